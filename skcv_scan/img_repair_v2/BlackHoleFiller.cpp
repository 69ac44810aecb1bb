#include "skcv_scan/img_repair_v2/BlackHoleFiller.h"

#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <array>
#include <cmath>

namespace skcv {
namespace {

// Grey or channel values up to which a pixel is dark.
constexpr double kCandidateLevel = 125;
constexpr double kColourHoleLevel = 145;
constexpr double kGreyHoleLevel = 75;
constexpr double kRemainsLevel = 20;

constexpr int kHaloElementPx = 11;
constexpr float kMaxAspect = 4;
constexpr float kMinDarkShare = 0.45f;
constexpr double kInpaintRadiusPx = 5;
constexpr int kInpaintContextPx = 16;

struct Blend {
    float own;
    float sample;
};
constexpr Blend kRemainsBlend{1 - 0.6f, 0.6f};
constexpr Blend kPaperBlend{0.7f, 0.3f};

/// 255 on and around the pixels of at most `level`.
cv::Mat dark_with_halo(const cv::Mat& image, double level)
{
    cv::Mat dark;
    if (image.channels() == 3)
        cv::cvtColor(image, dark, cv::COLOR_BGR2GRAY);
    else
        dark = image.clone();
    cv::threshold(dark, dark, level, 255, cv::THRESH_BINARY_INV);
    cv::dilate(dark, dark, disc_element(kHaloElementPx));
    return dark;
}

float percent_of(int extent, float percent)
{
    return static_cast<float>(extent) * percent / 100;
}

int from_far_strip(int position, int extent, float margin_percent)
{
    return static_cast<int>(static_cast<float>(position) +
                            (static_cast<float>(extent) - percent_of(extent, margin_percent)));
}

void blend_pixel(uchar* pixel, const uchar* sample, int channels, const Blend& blend)
{
    for (int c = 0; c < channels; ++c)
        pixel[c] = cv::saturate_cast<uchar>(cvRound(pixel[c] * blend.own) + cvRound(sample[c] * blend.sample));
}

} // namespace

BlackHoleFiller::BlackHoleFiller(float height_percent, float width_percent)
    : margin_of_height(height_percent), margin_of_width(width_percent)
{
}

int BlackHoleFiller::run(cv::Mat& src, cv::Mat& dst, int min_size_px, int max_size_px)
{
    CV_Assert(!src.empty());
    min_size = min_size_px;
    max_size = max_size_px;
    image = src;

    const auto width = static_cast<int>(percent_of(src.cols, margin_of_width));
    const auto height = static_cast<int>(percent_of(src.rows, margin_of_height));
    std::vector<cv::Rect> holes;
    find_holes_in_strip(src.colRange(0, width), holes, Side::Left);
    find_holes_in_strip(src.colRange(src.cols - width, src.cols), holes, Side::Right);
    find_holes_in_strip(src.rowRange(0, height), holes, Side::Top);
    find_holes_in_strip(src.rowRange(src.rows - height, src.rows), holes, Side::Bottom);

    inpaint_holes(holes);
    texture_first_hole(holes);
    dst = image;
    return 0;
}

void BlackHoleFiller::find_holes_in_strip(const cv::Mat& strip, std::vector<cv::Rect>& holes, Side side) const
{
    if (strip.empty())
        return;
    for (const Contour& contour : find_contours(dark_with_halo(strip, kCandidateLevel), cv::RETR_EXTERNAL)) {
        cv::Rect box = cv::boundingRect(contour);
        if (!has_hole_size(box))
            continue;
        if (side == Side::Bottom)
            box.y = from_far_strip(box.y, image.rows, margin_of_height);
        if (side == Side::Right)
            box.x = from_far_strip(box.x, image.cols, margin_of_width);
        if (is_dark_hole(box, image))
            holes.push_back(box);
    }
}

bool BlackHoleFiller::has_hole_size(const cv::Rect& box) const
{
    const float size = std::sqrt(static_cast<float>(box.area()));
    return box.size().aspectRatio() <= kMaxAspect && size >= static_cast<float>(min_size) &&
           size <= static_cast<float>(max_size);
}

bool BlackHoleFiller::is_dark_hole(const cv::Rect& box, const cv::Mat& page)
{
    const bool colour = page.channels() == 3;
    cv::Mat light;
    cv::threshold(page(box), light, colour ? kColourHoleLevel : kGreyHoleLevel, 255, cv::THRESH_BINARY);
    cv::Mat disc;
    if (colour) {
        disc = cv::Mat::zeros(box.size(), CV_8UC1);
        cv::ellipse(disc, cv::Point(box.size() / 2), box.size() / 2, 360, 0, 360, 1, cv::FILLED);
    }
    const cv::Scalar means = cv::mean(light, disc);
    const auto lightest = static_cast<float>(std::max({means[0], means[1], means[2]}));
    return 1 - lightest / 255 >= kMinDarkShare;
}

cv::Mat BlackHoleFiller::build_hole_mask(const std::vector<cv::Rect>& holes) const
{
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (const cv::Rect& hole : holes)
        mask(hole).setTo(255);
    return mask;
}

// Inpainting reads only a few pixels around a hole but pays for every pixel it is given, so it gets just a window
// around each cluster of holes.
void BlackHoleFiller::inpaint_holes(const std::vector<cv::Rect>& holes)
{
    if (holes.empty())
        return;
    const cv::Mat mask = build_hole_mask(holes);
    std::vector<cv::Rect> surroundings;
    for (const cv::Rect& hole : holes) {
        const cv::Point context(kInpaintContextPx, kInpaintContextPx);
        surroundings.push_back(cv::Rect(hole.tl() - context, hole.br() + context) & cv::Rect({}, image.size()));
    }
    for (const Contour& cluster : find_contours(build_hole_mask(surroundings), cv::RETR_EXTERNAL)) {
        const cv::Rect window = cv::boundingRect(cluster);
        cv::Mat filled;
        cv::inpaint(image(window), mask(window), filled, kInpaintRadiusPx, cv::INPAINT_TELEA);
        filled.copyTo(image(window));
    }
}

void BlackHoleFiller::texture_first_hole(const std::vector<cv::Rect>& holes)
{
    if (holes.empty())
        return;
    const cv::Rect& box = holes.front();
    cv::Mat patch = image(box);
    const cv::Mat remains = dark_with_halo(patch, kRemainsLevel);
    for (int y = 0; y < patch.rows; ++y) {
        const Side row_side = random_side();
        for (int x = 0; x < patch.cols; ++x) {
            const bool still_dark = remains.at<uchar>(y, x) != 0;
            const uchar* sample = still_dark ? sample_box_position(box, row_side) : sample_box_edge(box, random_side());
            blend_pixel(patch.ptr(y, x), sample, patch.channels(), still_dark ? kRemainsBlend : kPaperBlend);
        }
    }
    cv::medianBlur(patch, patch, 3);
}

BlackHoleFiller::Side BlackHoleFiller::random_side()
{
    constexpr std::array kSides{Side::Right, Side::Top, Side::Left, Side::Bottom, Side::Right};
    return kSides.at(random(kSides.size()));
}

const uchar* BlackHoleFiller::sample_box_edge(const cv::Rect& box, Side side)
{
    if (side == Side::Top || side == Side::Bottom)
        return image.ptr(side == Side::Top ? box.y : box.br().y - 1, box.x + random.uniform(0, box.width - 1));
    return image.ptr(box.y + random.uniform(0, box.height - 1), side == Side::Left ? box.x : box.br().x - 1);
}

const uchar* BlackHoleFiller::sample_box_position(const cv::Rect& box, Side side)
{
    const int column = box.x + random.uniform(0, box.width - 1);
    const int row = box.y + random.uniform(0, box.height - 1);
    if (side == Side::Top || side == Side::Bottom)
        return image.ptr(side == Side::Top ? box.y : box.br().y - 1, column);
    return image.ptr(row, side == Side::Left ? box.x : box.br().x - 1);
}

} // namespace skcv
