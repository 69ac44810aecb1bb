#include "skcv_scan/color_filter/BWColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/color_filter/lab_background.h"
#include "skcv_scan/color_filter/stretch.h"
#include "skcv_scan/img_repair_v2/halftone.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace skcv {
namespace {

constexpr const char* kFunctionTag = "BWColorFilter::run";

/// result = constant + grey_factor x grey - mean_factor x (mean of the box around the pixel)
struct Binarization {
    int box_px;
    float mean_factor;
    float grey_factor;
    int constant;
};

constexpr int kDefaultLevel = 3;
constexpr std::array<Binarization, 6> kLevels{{
    {43, 9.8f, 10.1f, 250},
    {43, 6.8f, 7.1f, 250},
    {53, 4.8f, 5.1f, 250},
    {53, 3.8f, 4.0f, 255},
    {53, 2.8f, 3.0f, 250},
    {53, 1.9f, 2.1f, 250},
}};
constexpr Binarization kWideBinarization{155, 3.8f, 4.0f, 255};

Binarization bw_level_params(int level)
{
    const int row = level % static_cast<int>(kLevels.size());
    return kLevels[row < 0 ? kDefaultLevel : row];
}

cv::Mat grey_of(const cv::Mat& src)
{
    cv::Mat grey;
    cv::cvtColor(src, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

/// The result for each grey (row) and mean (column). The factors are worked in double precision: in single
/// precision, as `cv::addWeighted` works, results that lie just off a half round the other way.
cv::Mat_<uchar> binarization_table(const Binarization& rule)
{
    cv::Mat_<uchar> table(256, 256);
    for (int grey = 0; grey < table.rows; ++grey) {
        for (int mean = 0; mean < table.cols; ++mean)
            table(grey, mean) = cv::saturate_cast<uchar>(double(rule.grey_factor) * grey -
                                                         double(rule.mean_factor) * mean + rule.constant);
    }
    return table;
}

cv::Mat binarize(const cv::Mat& src, const Binarization& rule)
{
    cv::Mat page = grey_of(src);
    cv::Mat mean;
    cv::blur(page, mean, {rule.box_px, rule.box_px});
    const cv::Mat_<uchar> table = binarization_table(rule);
    for_each_strip(page.rows, [&](const cv::Range& rows) {
        for (int row = rows.start; row < rows.end; ++row) {
            uchar* const pixels = page.ptr(row);
            const uchar* const means = mean.ptr(row);
            for (int col = 0; col < page.cols; ++col)
                pixels[col] = table(pixels[col], means[col]);
        }
    });
    return page;
}

cv::Mat bw_local_mean_binarize(const cv::Mat& src, int level)
{
    Binarization rule = bw_level_params(level);
    if (const int forced_box_px = cfg::read_param("_bw_force_k_i_", 0); forced_box_px != 0)
        rule.box_px = forced_box_px;
    return binarize(src, rule);
}

cv::Mat bw_otsu(const cv::Mat& src)
{
    cv::Mat page = grey_of(src);
    // On a blank page Otsu's level would split the noise, and turn half of it black.
    cv::threshold(page, page, 0, 255, is_blank_range(value_range(page)) ? cv::THRESH_BINARY : cv::THRESH_OTSU);
    return page;
}

cv::Mat bw_halftone(const cv::Mat& src, int brightness_level)
{
    cv::Mat page = grey_of(src);
    cv::Mat out;
    gray_img_halftone(page, out, 1, std::clamp(brightness_level, 0, 2));
    return out;
}

cv::Mat paper_by_box_mean(const cv::Mat& lightness)
{
    constexpr int kSmoothingPx = 55;
    cv::Mat paper;
    cv::resize(lightness, paper, {kBackgroundSidePx, kBackgroundSidePx});
    bridge_dark_regions(paper, [](const std::vector<cv::Point>&) { return true; });
    cv::blur(paper, paper, {kSmoothingPx, kSmoothingPx}, {-1, -1}, cv::BORDER_REFLECT);
    return paper;
}

/// Whitens the marks that are roughly round and whose box is under `area_limit`.
void remove_specks(cv::Mat& page, int area_limit)
{
    constexpr int kBrightestInk = 200;
    constexpr double kMinAspect = 0.3;
    constexpr double kMaxAspect = 3;
    cv::Mat ink = page <= kBrightestInk;
    cv::dilate(ink, ink, cv::getStructuringElement(cv::MORPH_ELLIPSE, {3, 3}));
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(ink, outlines, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    for (const auto& outline : outlines) {
        const cv::Rect box = cv::boundingRect(outline);
        const float aspect = static_cast<float>(box.height) / static_cast<float>(box.width);
        if (aspect > kMinAspect && aspect < kMaxAspect && box.area() < area_limit)
            page(box) = 255;
    }
}

cv::Mat bw_noise_remove(cv::Mat& src, int speck_area_limit)
{
    src = flatten_lab_background(src, paper_by_box_mean, 0);
    cv::Mat page = binarize(src, kWideBinarization);
    brighten_border_band(page);
    remove_specks(page, speck_area_limit);
    return page;
}

} // namespace

void BWColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    constexpr int kLine = 216;
    run_entry_point({kFunctionTag, kFilterFileTag, kLine}, [&] {
        const auto variant = cfg::read_param<std::string>(_options, "bw_filter.mode", "default");
        if (variant == "default")
            dst = bw_local_mean_binarize(src, cfg::read_param("_bw_mode_level_i_", kDefaultLevel));
        else if (variant == "normal")
            dst = bw_otsu(src);
        else if (variant == "halftone")
            dst = bw_halftone(src, cfg::read_param("_halftone_bright_level_i_", 0));
        else if (variant == "noise_remove")
            dst = bw_noise_remove(src, cfg::read_param("_bw_noise_thresh_i_", 200));
        else
            throw SKCV_Exception(cv::Error::StsBadArg, "unknown variant " + variant, kFunctionTag, kFilterFileTag,
                                 kLine);
    });
}

} // namespace skcv
