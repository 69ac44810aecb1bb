#include "skcv_scan/edge_dewarp/border_finder.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/edge_dewarp/border_edge_stats.h"
#include "skcv_scan/edge_dewarp/border_sides.h"

#include <opencv2/imgproc.hpp>

#include <numbers>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

const cv::Size kWorkingSize(2400, 1800);
constexpr float kUprightTilt = 5;
constexpr int kPeakMergeDy = 10;
constexpr int kPeakMergeDx = 50;
constexpr float kSpineMergeAngle = 1;
constexpr float kSpineMergeDistance = 8;

cv::Mat grey_of(const cv::Mat& colour)
{
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

void turn(cv::Mat& image, float angle)
{
    const cv::Point2f centre(static_cast<float>(image.cols / 2), static_cast<float>(image.rows / 2));
    cv::warpAffine(image, image, cv::getRotationMatrix2D(centre, angle, 1.0), image.size(), cv::INTER_AREA,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
}

/// A candidate of the segment fallback: the segment as it stands, then put upper end first in its list.
SpineCandidate segment_candidate(const PageBorderState& state, cv::Vec4f& segment)
{
    SpineCandidate candidate;
    candidate.from_segment = true;
    candidate.bounds = state.bounds;
    candidate.spine = segment;
    put_upper_end_first(segment);
    candidate.tilt = std::abs(segment_tilt(segment));
    score_spine_candidate(candidate);
    return candidate;
}

cv::Vec4f best_of(std::vector<SpineCandidate>& candidates)
{
    std::sort(candidates.begin(), candidates.end(),
              [](const SpineCandidate& a, const SpineCandidate& b) { return a.score > b.score; });
    return candidates.front().spine;
}

} // namespace

void edge_peak_points(const std::vector<cv::Point2f>& edge, std::vector<PeakPoint>& peaks, bool bottom)
{
    find_peak_points(edge, peaks, bottom);
    if (peaks.size() >= 2)
        merge_peak_points(peaks, kPeakMergeDy, kPeakMergeDx, bottom);
}

void spine_from_segments(PageBorderState& state, const cv::Mat& work, const std::vector<PeakPoint>& top_peaks,
                         const std::vector<PeakPoint>& bottom_peaks, cv::Vec4f& spine)
{
    if (state.segments.empty()) {
        if (state.grey.empty())
            state.grey = grey_of(work);
        detect_upright_segments(state.grey, state.segments, kUprightTilt);
    }
    const std::vector<PeakPoint>& peaks = top_peaks.empty() ? bottom_peaks : top_peaks;
    const auto tolerance = static_cast<float>(state.grey.rows / 50);
    std::vector<SpineCandidate> candidates;
    for (const PeakPoint& peak : peaks) {
        int index = 0;
        float distance = 0;
        if (nearest_segment_line(peak.vertex, state.segments, index, distance) == 0 && distance < tolerance)
            candidates.push_back(segment_candidate(state, state.segments[index]));
    }
    if (!candidates.empty()) {
        spine = best_of(candidates);
        return;
    }

    const auto [left, right, top, bottom] =
        std::array{state.bounds[0], state.bounds[1], state.bounds[2], state.bounds[3]};
    const auto lo = static_cast<float>(left + 0.4 * (right - left));
    const auto hi = static_cast<float>(left + 0.6 * (right - left));
    Segments middle;
    for (const cv::Vec4f& s : state.segments) {
        if (s[0] > lo && s[0] < hi && s[2] > lo && s[2] < hi)
            middle.push_back(s);
    }
    if (middle.empty()) {
        const float x = (left + right) * 0.5f;
        spine = cv::Vec4f(x, top, x, bottom);
        return;
    }
    Segments merged;
    merge_line_segments(middle, merged, kSpineMergeAngle, kSpineMergeDistance);
    for (cv::Vec4f& segment : merged)
        candidates.push_back(segment_candidate(state, segment));
    spine = best_of(candidates);
}

int detect_page_border_by_lines(PageBorderState& state, cv::Mat& image, Points& left_top, Points& right_top,
                                Points& left_bottom, Points& right_bottom, cv::Vec4f& spine, cv::Vec4f& left_side,
                                cv::Vec4f& right_side, float& angle, bool straighten_image)
{
    cv::Mat work;
    cv::resize(image, work, kWorkingSize, 0, 0, cv::INTER_LINEAR);
    const float tilt = get_vertical_line_angle(state.cache, grey_of(work));
    angle = tilt;
    turn(work, tilt);
    state.grey = grey_of(work);
    detect_upright_segments(state.grey, state.segments, kUprightTilt);

    Points top;
    Points bottom;
    cv::Point2f top_left(0, 0);
    cv::Point2f top_right(0, 0);
    cv::Point2f bottom_left(0, 0);
    cv::Point2f bottom_right(0, 0);
    cv::Vec4f bounds;
    cv::Rect region;
    get_page_edge_stats(state.cache, work, bounds, region, top, bottom, top_left, top_right, bottom_left, bottom_right);
    // Without both edges there is no spread to divide: the caller takes its single-page fallback.
    if (top.empty() || bottom.empty())
        return -1;
    state.bounds = cv::Vec4f(std::min(bottom_left.x, top_left.x), std::max(bottom_right.x, top_right.x),
                             std::min(top_right.y, top_left.y), std::max(bottom_right.y, bottom_left.y));

    std::vector<PeakPoint> top_peaks;
    std::vector<PeakPoint> bottom_peaks;
    edge_peak_points(top, top_peaks, false);
    edge_peak_points(bottom, bottom_peaks, true);
    cv::Vec4f found_spine;
    if (top_peaks.empty() || bottom_peaks.empty())
        spine_from_segments(state, work, top_peaks, bottom_peaks, found_spine);
    else if (top_peaks.size() == 1 && bottom_peaks.size() == 1)
        found_spine =
            cv::Vec4f(top_peaks[0].vertex.x, top_peaks[0].vertex.y, bottom_peaks[0].vertex.x, bottom_peaks[0].vertex.y);
    else
        pair_peak_points(state, top_peaks, bottom_peaks, found_spine);

    Points page_top[2];
    Points page_bottom[2];
    for (const cv::Point2f& p : top)
        page_top[p.x < found_spine[0] ? 0 : 1].push_back(p);
    for (const cv::Point2f& p : bottom)
        page_bottom[p.x < found_spine[2] ? 0 : 1].push_back(p);
    const double width = state.bounds[1] - state.bounds[0];
    cv::Vec4f found_left;
    cv::Vec4f found_right;
    fit_page_side(state, page_top[0], page_bottom[0], static_cast<int>(state.bounds[0] + 0.1 * width), found_left,
                  found_spine, true);
    fit_page_side(state, page_top[1], page_bottom[1], static_cast<int>(state.bounds[0] + 0.9 * width), found_right,
                  found_spine, false);

    const cv::Point2f centre(static_cast<float>(kWorkingSize.width / 2), static_cast<float>(kWorkingSize.height / 2));
    const auto radians = static_cast<float>(tilt * std::numbers::pi / 180);
    const float scale_x = static_cast<float>(image.cols) / static_cast<float>(kWorkingSize.width);
    const float scale_y = static_cast<float>(image.rows) / static_cast<float>(kWorkingSize.height);
    const auto to_input = [&](cv::Point2f& point) {
        if (!straighten_image)
            rotate_point(centre, point, radians);
        point.x *= scale_x;
        point.y *= scale_y;
    };
    for (auto [found, out] :
         {std::pair{&found_spine, &spine}, std::pair{&found_left, &left_side}, std::pair{&found_right, &right_side}}) {
        cv::Point2f upper((*found)[0], (*found)[1]);
        cv::Point2f lower((*found)[2], (*found)[3]);
        to_input(upper);
        to_input(lower);
        *out = cv::Vec4f(upper.x, upper.y, lower.x, lower.y);
    }
    for (cv::Point2f p : top) {
        to_input(p);
        (p.x < spine[0] ? left_top : right_top).push_back(p);
    }
    for (cv::Point2f p : bottom) {
        to_input(p);
        (p.x < spine[2] ? left_bottom : right_bottom).push_back(p);
    }
    if (straighten_image)
        turn(image, tilt);
    return 0;
}

} // namespace skcv
