#include "skcv_scan/cut/ov_cut_page.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/cut/corner_white.h"
#include "skcv_scan/cut/page_detectors.h"
#include "skcv_scan/cut/page_sides.h"
#include "skcv_scan/cut/quad_warp.h"

namespace skcv {
namespace {

constexpr int kTrimAboveSensitivity = 80;
constexpr int kBrightestBorderGrey = 80;
constexpr int kTrimDepthDivisor = 20;
constexpr int kTrimSafetyPx = 5;

int count_bright(const cv::Mat& line)
{
    cv::Mat grey = line;
    if (line.channels() > 1)
        cv::cvtColor(line.clone().reshape(0, 1), grey, cv::COLOR_BGR2GRAY);
    return cv::countNonZero(grey > kBrightestBorderGrey);
}

/// How much to take off one side, whose rows or columns `line_at` gives from the outside in. `depth` is both how far
/// to look and how many bright pixels make a line part of the page.
template <class LineAt>
int border_width(int depth, LineAt line_at)
{
    for (int i = 0; i < depth; ++i) {
        if (count_bright(line_at(i)) > depth)
            return i + kTrimSafetyPx;
    }
    return depth;
}

} // namespace

cv::Mat trim_dark_border(const cv::Mat& page)
{
    const int depth = page.cols / kTrimDepthDivisor;
    if (page.rows <= depth)
        return page;
    const int top = border_width(depth, [&](int i) { return page.row(i); });
    const int bottom = border_width(depth, [&](int i) { return page.row(page.rows - 1 - i); });
    const int left = border_width(depth, [&](int i) { return page.col(i); });
    const int right = border_width(depth, [&](int i) { return page.col(page.cols - 1 - i); });
    const cv::Rect inside(left, top, page.cols - left - right, page.rows - top - bottom);
    return inside.empty() ? page : page(inside);
}

int ov_cut_single_page_by_keypoints(const cv::Mat& image, const std::vector<cv::Point2f>& corners, cv::Mat& out,
                                    int sensitivity, int extend_h, int extend_v, bool whiten_corners)
{
    return run_entry_point({"ov_cut_single_page_by_keypoints", kCutFileTag, 1130}, [&] {
        if (corners.size() != 4) {
            out = image;
            return -1;
        }
        PageCorners quad = PageCorners::from_clockwise(corners);
        extend_page_corners(quad, extend_h, extend_v);
        const cv::Size2f size(segment_length(segment_between(quad.top_left, quad.top_right)),
                              segment_length(segment_between(quad.top_left, quad.bottom_left)));

        cv::Mat page = warp_quad(image, quad, size, cv::INTER_CUBIC);
        if (sensitivity > kTrimAboveSensitivity && extend_h == 0 && extend_v == 0)
            page = trim_dark_border(page);
        if (whiten_corners)
            set_corner_white(page);
        out = page;
        return 0;
    });
}

int detect_and_cut_single_page(const cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners, int extend_h,
                               int extend_v, bool rounded_corners, int device_type)
{
    const int detected = device_type == kContourOnlyDeviceType
                             ? vurn_detect_single_page_keypoints(image, corners, kContourOnlySizeDivisor)
                             : ov_detect_single_page_keypoints(image, corners, kMinContourArea, rounded_corners, 0);
    if (detected != 0)
        return detected;
    return ov_cut_single_page_by_keypoints(image, corners, out, kDefaultCutSensitivity, extend_h, extend_v,
                                           rounded_corners);
}

} // namespace skcv
