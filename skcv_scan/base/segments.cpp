#include "skcv_scan/base/segments.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace skcv {
namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

int whole_extent(const cv::Vec4f& segment, int axis)
{
    return static_cast<int>(std::abs(segment[axis] - segment[axis + 2]));
}

float manhattan_length(const cv::Vec4f& segment)
{
    return std::abs(segment[0] - segment[2]) + std::abs(segment[1] - segment[3]);
}

float midpoint_to_line(const cv::Vec4f& segment, const cv::Vec4f& line)
{
    const auto whole = [](float value) { return static_cast<std::int64_t>(value); };
    const auto a = whole(line[3] - line[1]);
    const auto b = whole(line[0] - line[2]);
    const auto c = whole(line[2] * line[1] - line[0] * line[3]);
    const auto x = whole((segment[0] + segment[2]) * 0.5f);
    const auto y = whole((segment[1] + segment[3]) * 0.5f);
    const double norm = std::sqrt(static_cast<double>(a * a + b * b));
    return std::abs(static_cast<float>(static_cast<float>(a * x + b * y + c) / norm));
}

/// The segment between the outermost ends of a group, along the main direction of its first member.
cv::Vec4f span_of(const Segments& group)
{
    const int axis = whole_extent(group[0], kAxisX) > whole_extent(group[0], kAxisY) ? kAxisX : kAxisY;
    const auto low = [axis](const cv::Vec4f& s) { return static_cast<int>(std::min(s[axis], s[axis + 2])); };
    const auto high = [axis](const cv::Vec4f& s) { return static_cast<int>(std::max(s[axis], s[axis + 2])); };
    const cv::Vec4f& first = *std::ranges::min_element(group, {}, low);
    const cv::Vec4f& last = *std::ranges::max_element(group, {}, high);
    const int from = first[axis] <= first[axis + 2] ? 0 : 2;
    const int to = last[axis] >= last[axis + 2] ? 0 : 2;
    return {first[from], first[from + 1], last[to], last[to + 1]};
}

/// Sorts by straightness along `axis`, length and position across it, best first.
int sort_by_side_score(Segments& segments, int axis, double straightness_weight, double position_weight)
{
    const int across = 1 - axis;
    std::ranges::stable_sort(segments, std::greater(), [&](const cv::Vec4f& s) {
        return straightness_weight * whole_extent(s, axis) / (whole_extent(s, across) + 1) + manhattan_length(s) +
               position_weight * (s[across] + s[across + 2]);
    });
    return segments.empty() ? -1 : 0;
}

} // namespace

int block_length(const cv::Vec4f& segment)
{
    return whole_extent(segment, kAxisX) + whole_extent(segment, kAxisY);
}

cv::Point2f line_intersection(const cv::Vec4f& a, const cv::Vec4f& b)
{
    const float p = a[0] * a[3] - a[1] * a[2];
    const float q = b[0] * b[3] - b[1] * b[2];
    const cv::Point2f along_a(a[0] - a[2], a[1] - a[3]);
    const cv::Point2f along_b(b[0] - b[2], b[1] - b[3]);
    const float determinant = along_a.x * along_b.y - along_a.y * along_b.x + FLT_EPSILON;
    return {(p * along_b.x - along_a.x * q) / determinant, (p * along_b.y - along_a.y * q) / determinant};
}

float segment_angle(const cv::Vec4f& a, const cv::Vec4f& b)
{
    const cv::Point2d along_a(a[2] - a[0], a[3] - a[1]);
    const cv::Point2d along_b(b[2] - b[0], b[3] - b[1]);
    const double lengths = std::sqrt(along_a.dot(along_a) * along_b.dot(along_b));
    const double cosine = lengths > 0 ? std::min(std::abs(along_a.dot(along_b)) / lengths, 1.0) : 0.0;
    return static_cast<float>(std::acos(cosine) * 180 / CV_PI);
}

float midpoint_distance(const cv::Vec4f& a, const cv::Vec4f& b)
{
    return (midpoint_to_line(a, b) + midpoint_to_line(b, a)) * 0.5f;
}

int nearest_segment(const cv::Vec4f& line, const Segments& segments, int& index, float& distance)
{
    if (segments.empty())
        return -1;
    distance = FLT_MAX;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float candidate = midpoint_distance(line, segments[i]);
        if (candidate < distance) {
            distance = candidate;
            index = static_cast<int>(i);
        }
    }
    return 0;
}

void merge_line_segments(const Segments& segments, Segments& merged, float max_angle, float max_distance)
{
    std::vector<bool> taken(segments.size());
    Segments lone;
    Segments spans;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (taken[i])
            continue;
        const cv::Vec4f& seed = segments[i];
        Segments group{seed};
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            if (!taken[j] && midpoint_distance(seed, segments[j]) < max_distance &&
                segment_angle(seed, segments[j]) < max_angle) {
                taken[j] = true;
                group.push_back(segments[j]);
            }
        }
        if (group.size() == 1)
            lone.push_back(seed);
        else
            spans.push_back(span_of(group));
    }
    merged.insert(merged.end(), lone.begin(), lone.end());
    merged.insert(merged.end(), spans.begin(), spans.end());
}

void split_segments_by_side(int width, int height, const Segments& segments, bool sort, Segments& top, Segments& bottom,
                            Segments& left, Segments& right)
{
    const auto file_under = [](const cv::Vec4f& segment, int axis, int low_limit, Segments& low, int high_limit,
                               Segments& high) {
        const float position = std::max(segment[axis], segment[axis + 2]);
        if (position < static_cast<float>(low_limit))
            low.push_back(segment);
        else if (position > static_cast<float>(high_limit))
            high.push_back(segment);
    };
    for (const cv::Vec4f& segment : segments) {
        const int dx = whole_extent(segment, kAxisX);
        const int dy = whole_extent(segment, kAxisY);
        if (dy < dx)
            file_under(segment, kAxisY, height / 2, top, height / 2, bottom);
        else if (dx < dy)
            file_under(segment, kAxisX, 2 * width / 5, left, 3 * width / 5, right);
    }
    if (sort) {
        for (Segments* side : {&top, &bottom, &left, &right})
            std::ranges::stable_sort(*side, std::greater(), manhattan_length);
    }
}

int split_segments_by_orientation(int /*width*/, int /*height*/, const Segments& segments, bool sort,
                                  Segments& wide_first, Segments& wide_second, Segments& tall_first,
                                  Segments& tall_second)
{
    for (const cv::Vec4f& segment : segments) {
        const int dx = whole_extent(segment, kAxisX);
        const int dy = whole_extent(segment, kAxisY);
        if (dy < dx) {
            wide_first.push_back(segment);
            wide_second.push_back(segment);
        } else if (dx < dy) {
            tall_first.push_back(segment);
            tall_second.push_back(segment);
        }
    }
    if (sort) {
        for (Segments* list : {&wide_first, &wide_second, &tall_first, &tall_second})
            std::ranges::stable_sort(*list, std::greater(), manhattan_length);
    }
    return 0;
}

int sort_top_segments(Segments& segments)
{
    return sort_by_side_score(segments, kAxisX, 2.8, -1.2);
}

int sort_bottom_segments(Segments& segments)
{
    return sort_by_side_score(segments, kAxisX, 1.6, 1.8);
}

int sort_left_segments(Segments& segments)
{
    return sort_by_side_score(segments, kAxisY, 4.0, -1.0);
}

int sort_right_segments(Segments& segments)
{
    return sort_by_side_score(segments, kAxisY, 2.0, 0.4);
}

cv::Mat draw_segment_lists(const cv::Mat& image, const Segments& first, const Segments& second, cv::LineTypes line_type)
{
    cv::Mat drawing = image.clone();
    const auto draw = [&](const Segments& segments, const cv::Scalar& colour) {
        for (const cv::Vec4f& s : segments) {
            cv::line(drawing, {static_cast<int>(s[0]), static_cast<int>(s[1])},
                     {static_cast<int>(s[2]), static_cast<int>(s[3])}, colour, 1, line_type);
        }
    };
    draw(first, {0, 255, 0});
    draw(second, {0, 0, 255});
    return drawing;
}

} // namespace skcv
