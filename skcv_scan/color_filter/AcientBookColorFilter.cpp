#include "skcv_scan/color_filter/AcientBookColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/DefaultColorFilter.h"
#include "skcv_scan/color_filter/strips.h"
#include "skcv_scan/img_repair_v2/ring_growth.h"

namespace skcv {
namespace {

constexpr double kPaperDeviations = 4;
constexpr int kAlwaysLightAbove = 90;

/// Erodes or dilates with a disc. Views read their neighbours' rows, so strips give the same result as the whole.
cv::Mat morph_by_disc(const cv::Mat& mask, cv::MorphTypes operation, int diameter,
                      const cv::Scalar& border = cv::morphologyDefaultBorderValue())
{
    constexpr int kTallStripRows = 128;
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, {diameter, diameter});
    cv::Mat result(mask.size(), mask.type());
    for_each_strip(
        mask.rows,
        [&](const cv::Range& rows) {
            cv::morphologyEx(mask.rowRange(rows), result.rowRange(rows), operation, disc, {-1, -1}, 1,
                             cv::BORDER_CONSTANT, border);
        },
        kTallStripRows);
    return result;
}

/// Marks the pixels whose colour is close to that of the pixels under `sample`.
cv::Mat paper_mask(const cv::Mat& bright, const cv::Mat& sample)
{
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(bright, mean, deviation, sample);
    cv::Scalar least;
    cv::Scalar greatest;
    for (int channel = 0; channel < 3; ++channel) {
        const double band = kPaperDeviations * deviation[channel];
        least[channel] = std::floor(static_cast<float>(mean[channel] - band)) + 1;
        greatest[channel] = std::ceil(static_cast<float>(mean[channel] + band)) - 1;
    }
    cv::Mat paper(bright.size(), CV_8U);
    for_each_strip(bright.rows, [&](const cv::Range& rows) {
        cv::inRange(bright.rowRange(rows), least, greatest, paper.rowRange(rows));
    });
    return paper;
}

/// Every second pixel of every second row.
void half_sample(const cv::Mat& in, cv::Mat& out)
{
    const cv::Size half = in.size() / 2;
    cv::resize(in(cv::Rect({}, half * 2)), out, half, 0, 0, cv::INTER_NEAREST);
}

void half_sample_color(const cv::Mat& in, cv::Mat& out)
{
    CV_Assert(in.type() == CV_8UC3);
    half_sample(in, out);
}

void half_sample_gray(const cv::Mat& in, cv::Mat& out)
{
    CV_Assert(in.type() == CV_8UC1);
    half_sample(in, out);
}

/// `img` with paper grown over all that is not paper. Empty if the paper is too thin to grow from.
cv::Mat estimate_paper_background(const cv::Mat& img, const cv::Mat& paper)
{
    if (std::min(img.rows, img.cols) < 2)
        return {};
    cv::Mat half;
    half_sample_color(img, half);
    cv::Mat known;
    half_sample_gray(paper, known);
    known &= 1;
    cv::erode(known, known, cv::Mat::ones(5, 5, CV_8U));
    if (!grow_into_unmasked(half, known))
        return {};
    cv::blur(half, half, {2, 2});
    cv::Mat background;
    cv::resize(half, background, img.size());
    return background;
}

/// `mask` with every unset region that does not reach the border set.
cv::Mat fill_mask_holes(const cv::Mat& mask)
{
    constexpr int kOutside = 128;
    cv::Mat padded;
    cv::copyMakeBorder(mask, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, 0);
    cv::floodFill(padded, {0, 0}, kOutside);
    return padded(cv::Rect({1, 1}, mask.size())) != kOutside;
}

/// The light area with all that it encloses.
cv::Mat page_region(const cv::Mat& light)
{
    constexpr int kClosingPx = 11;
    const cv::Mat closed =
        morph_by_disc(morph_by_disc(light, cv::MORPH_DILATE, kClosingPx, 0), cv::MORPH_ERODE, kClosingPx, 0);
    return fill_mask_holes(morph_by_disc(closed, cv::MORPH_ERODE, 3));
}

cv::Mat restore_old_page(const cv::Mat& src)
{
    cv::Mat gray;
    cv::cvtColor(src, gray, cv::COLOR_BGR2GRAY);
    cv::normalize(gray, gray, 0, 255, cv::NORM_MINMAX);
    cv::Mat light;
    cv::threshold(gray, light, 0, 255, cv::THRESH_OTSU);
    cv::Mat bright;
    SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(src, bright, kDefaultBrightness);

    const cv::Mat paper = paper_mask(bright, morph_by_disc(light, cv::MORPH_ERODE, 5));
    if (cv::countNonZero(paper) == 0)
        return src;
    cv::Mat page = estimate_paper_background(bright, paper);
    if (page.empty())
        return bright;
    bright.copyTo(page, page_region(light | (gray > kAlwaysLightAbove)));
    return page;
}

} // namespace

void AcientBookColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point({"AcientBookColorFilter::run", kOtherFilterFileTag, 210}, [&] {
        check_image(src, "run", 124);
        dst = restore_old_page(src);
    });
}

} // namespace skcv
