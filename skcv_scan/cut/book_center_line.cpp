#include "skcv_scan/cut/book_center_line.h"

#include "skcv_scan/base/segments.h"
#include "skcv_scan/cut/ov_rect_cut.h"

#include <opencv2/imgproc.hpp>

#include <iostream>

namespace skcv {
namespace {

constexpr int kWorkWidth = 720;
constexpr int kWorkHeight = 640;
constexpr int kRegionWidth = 180;
constexpr int kRegionHeight = 40;

/// Mean blue left of the candidate's middle less that right of it, over a band above the middle.
double brightness_step(const cv::Mat& blurred, const cv::Vec4f& line)
{
    const int m = static_cast<int>((line[0] + line[2]) * 0.5f);
    const int t = static_cast<int>((line[1] + line[3]) * 0.5f);
    const int top = std::max(t - kRegionHeight, 0);
    const auto mean_of = [&](int from, int to) {
        const cv::Rect region = cv::Rect(from, top, to - from, t - top) & cv::Rect({}, blurred.size());
        return region.empty() ? 0.0 : cv::mean(blurred(region))[0];
    };
    const int right_end = m + kRegionWidth <= kWorkWidth ? m + kRegionWidth : kWorkWidth;
    return mean_of(std::max(m - kRegionWidth, 0), m) - mean_of(m, right_end);
}

cv::Vec4f to_image(const cv::Vec4f& line, cv::Size size)
{
    const float sx = static_cast<float>(size.width) / kWorkWidth;
    const float sy = static_cast<float>(size.height) / kWorkHeight;
    return {line[0] * sx + 0.5f * sx, line[1] * sy + 0.5f * sy, line[2] * sx + 0.5f * sx, line[3] * sy + 0.5f * sy};
}

} // namespace

int center_line_candidates(const cv::Mat& image, cv::Vec4f& first, cv::Vec4f& second, int& choice)
{
    try {
        cv::Mat blurred;
        cv::resize(image, blurred, {kWorkWidth, kWorkHeight}, 0, 0, cv::INTER_LINEAR);
        cv::blur(blurred, blurred, {5, 5});
        cv::Mat grey;
        cv::cvtColor(blurred, grey, cv::COLOR_BGR2GRAY);

        const RectCutContext context;
        const Segments segments = rect_cut_extract_segments(context, grey,
                                                            {.minimum = kWorkHeight / 4,
                                                             .drop_near_border = false,
                                                             .margin_px = 6,
                                                             .merge_angle = 0.5f,
                                                             .merge_distance_px = 8,
                                                             .merge = true});
        Segments top;
        Segments bottom;
        Segments left;
        Segments right;
        split_segments_by_orientation(kWorkWidth, kWorkHeight, segments, true, top, bottom, left, right);
        const std::optional<PageSides> sides = rect_cut_search_sides(top, bottom, left, right);
        if (!sides)
            return -1;
        const double first_step = brightness_step(blurred, sides->left);
        const double second_step = brightness_step(blurred, sides->right);
        choice = static_cast<int>(std::abs(first_step)) > static_cast<int>(std::abs(second_step)) ? 1 : 0;
        first = to_image(sides->left, image.size());
        second = to_image(sides->right, image.size());
        return 0;
    } catch (const cv::Exception& error) {
        std::cout << error.what() << std::endl;
        return error.code;
    } catch (...) {
        return -1;
    }
}

int detect_center_line_in_half_page(const cv::Mat& image, cv::Vec4f& line)
{
    cv::Vec4f first;
    cv::Vec4f second;
    int choice = 0;
    if (center_line_candidates(image, first, second, choice) != 0) {
        const auto middle = static_cast<float>(image.cols / 2);
        line = {middle, 0, middle, static_cast<float>(image.rows)};
        return -1;
    }
    line = choice == 1 ? second : first;
    return 0;
}

} // namespace skcv
