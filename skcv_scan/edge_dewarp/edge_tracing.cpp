#include "skcv_scan/edge_dewarp/edge_tracing.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skcv {
namespace {

constexpr int kEdgeCoefficients = 6;
constexpr int kLineCoefficients = 2;
constexpr float kSameDirectionRadians = 0.20943952f;
constexpr double kFollowsCurvePx = 20;
constexpr int kLeastEdgePoints = 6;
constexpr int kLeastLoneSideArea = 12;
constexpr int kLeastBlobArea = 4;
constexpr float kLowestStackedDegrees = 85;
constexpr float kHighestStackedDegrees = 95;
constexpr float kMidwaySpinePx = 40;
constexpr double kSpineProbability = 0.45;

/// The pixels of each label, in a scan row by row, as points of the network frame and weights.
struct Blobs {
    int count = 0;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    std::vector<EdgePoints> points;
    std::vector<std::vector<float>> weights;

    [[nodiscard]] int area(int label) const { return stats.at<int>(label, cv::CC_STAT_AREA); }
    [[nodiscard]] cv::Point2d centre(int label) const
    {
        return {centroids.at<double>(label, 0), centroids.at<double>(label, 1)};
    }
};

Blobs label_blobs(const cv::Mat& map, bool row_first)
{
    Blobs blobs;
    blobs.count = cv::connectedComponentsWithStats(map > 127, blobs.labels, blobs.stats, blobs.centroids, 8, CV_32S);
    blobs.points.resize(blobs.count);
    blobs.weights.resize(blobs.count);
    for (int r = 0; r < map.rows; ++r) {
        const int* label = blobs.labels.ptr<int>(r);
        const unsigned char* value = map.ptr<unsigned char>(r);
        for (int c = 0; c < map.cols; ++c) {
            if (label[c] == 0)
                continue;
            const auto x = static_cast<float>(2 * c);
            const auto y = static_cast<float>(2 * r);
            blobs.points[label[c]].push_back(row_first ? cv::Point2f(y, x) : cv::Point2f(x, y));
            blobs.weights[label[c]].push_back(static_cast<float>(value[c]) / 255.f);
        }
    }
    return blobs;
}

bool is_finite(const NormPolyCurve& curve)
{
    return !curve.coeffs.empty() && cv::checkRange(curve.coeffs) && std::isfinite(curve.x_mean) &&
           std::isfinite(curve.x_std);
}

void fit(const EdgePoints& points, const std::vector<float>& weights, int n, NormPolyCurve& curve)
{
    polyfit_normalized_weighted(points, curve.coeffs, curve.x_mean, curve.x_std, n, &weights);
}

/// The weighted mean distance of the points from the curve. Not a number when the curve is not finite.
double mean_deviation(const NormPolyCurve& curve, const EdgePoints& points, const std::vector<float>& weights)
{
    EdgePoints fitted = points;
    polyval_normalized(curve.coeffs, fitted, kEdgeCoefficients, curve.x_mean, curve.x_std);
    double deviation = 0;
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        deviation += std::abs(fitted[i].y - points[i].y) * weights[i];
        total += weights[i];
    }
    return deviation / total;
}

bool continues_main_blob(const Blobs& blobs, int main, int label, const NormPolyCurve& curve,
                         const EdgePoints& accepted, const std::vector<float>& accepted_weights)
{
    const cv::Point2d step = blobs.centre(main) - blobs.centre(label);
    const auto slope = static_cast<float>(step.y / step.x);
    if (std::atan(std::abs(slope)) < kSameDirectionRadians)
        return true;
    if (mean_deviation(curve, blobs.points[label], blobs.weights[label]) < kFollowsCurvePx)
        return true;
    NormPolyCurve own;
    fit(blobs.points[label], blobs.weights[label], kEdgeCoefficients, own);
    return mean_deviation(own, accepted, accepted_weights) < kFollowsCurvePx;
}

cv::Mat mask_of_labels(const cv::Mat& labels, const std::vector<int>& chosen)
{
    std::vector<unsigned char> is_chosen;
    for (const int label : chosen) {
        if (label >= static_cast<int>(is_chosen.size()))
            is_chosen.resize(label + 1, 0);
        is_chosen[label] = 255;
    }
    cv::Mat mask(labels.size(), CV_8U);
    for (int r = 0; r < labels.rows; ++r) {
        const int* label = labels.ptr<int>(r);
        unsigned char* out = mask.ptr<unsigned char>(r);
        for (int c = 0; c < labels.cols; ++c)
            out[c] = label[c] < static_cast<int>(is_chosen.size()) ? is_chosen[label[c]] : 0;
    }
    return mask;
}

cv::Point2f swapped(const cv::Point2f& point)
{
    return {point.y, point.x};
}

/// The mean reference end of the non-empty references, and a third of their mean length.
std::pair<cv::Point2f, float> reference_of(const EdgePoints& first, const EdgePoints& second, bool use_first_points)
{
    cv::Point2f sum;
    int ends = 0;
    double length = 0;
    int measured = 0;
    for (const EdgePoints* reference : {&first, &second}) {
        if (reference->empty())
            continue;
        sum += use_first_points ? reference->front() : reference->back();
        ++ends;
        if (reference->size() >= 2) {
            length += cv::arcLength(*reference, false);
            ++measured;
        }
    }
    const cv::Point2f point = ends ? sum * (1.f / static_cast<float>(ends)) : cv::Point2f();
    const double mean_length = measured ? length / measured : 100000.0;
    return {point, static_cast<float>(mean_length / 3)};
}

} // namespace

bool less_x(const cv::Point2f& a, const cv::Point2f& b)
{
    return a.x < b.x;
}

bool is_missing(const NormPolyCurve& curve)
{
    return curve.coeffs.rows == 0 || curve.coeffs.cols == 0;
}

float line_x_at(const NormPolyCurve& line, float y)
{
    EdgePoints point{{y, 0.f}};
    polyval_normalized(line.coeffs, point, kLineCoefficients, line.x_mean, line.x_std);
    return point[0].y;
}

void trace_page_edge(cv::Mat& map, NormPolyCurve& curve, EdgePoints& points)
{
    const Blobs blobs = label_blobs(map, false);
    if (blobs.count < 2) {
        map = cv::Mat::zeros(map.size(), CV_8U);
        return;
    }
    int main = 1;
    for (int label = 2; label < blobs.count; ++label) {
        if (blobs.area(label) > blobs.area(main))
            main = label;
    }

    EdgePoints accepted = blobs.points[main];
    std::vector<float> weights = blobs.weights[main];
    fit(accepted, weights, kEdgeCoefficients, curve);
    std::vector<int> chosen{main};
    for (int label = 1; label < blobs.count; ++label) {
        if (label == main || !continues_main_blob(blobs, main, label, curve, accepted, weights))
            continue;
        chosen.push_back(label);
        accepted.insert(accepted.end(), blobs.points[label].begin(), blobs.points[label].end());
        weights.insert(weights.end(), blobs.weights[label].begin(), blobs.weights[label].end());
        fit(accepted, weights, kEdgeCoefficients, curve);
    }
    map = mask_of_labels(blobs.labels, chosen);

    if (std::ssize(accepted) < kLeastEdgePoints)
        return;
    if (!is_finite(curve)) {
        curve = NormPolyCurve();
        return;
    }
    std::sort(accepted.begin(), accepted.end(), less_x);
    EdgePoints resampled;
    for (auto x = static_cast<float>(static_cast<int>(accepted.front().x)); x <= accepted.back().x; x += 1)
        resampled.emplace_back(x, 0.f);
    polyval_normalized(curve.coeffs, resampled, kEdgeCoefficients, curve.x_mean, curve.x_std);
    points.insert(points.end(), resampled.begin(), resampled.end());
}

void merge_label_groups(std::vector<std::vector<int>>& lists, int label)
{
    std::vector<int>& own = lists[label - 1];
    const std::vector<int> visited = own;
    for (const int other : visited) {
        if (other == label || lists[other - 1].empty())
            continue;
        merge_label_groups(lists, other);
        std::vector<int> taken;
        std::swap(taken, lists[other - 1]);
        for (const int member : taken) {
            if (std::ranges::find(lists[label - 1], member) == lists[label - 1].end())
                lists[label - 1].push_back(member);
        }
    }
}

void trace_page_side(cv::Mat& map, NormPolyCurve& line, EdgePoints& points, bool use_first_points,
                     EdgePoints first_reference, EdgePoints second_reference)
{
    const Blobs blobs = label_blobs(map, true);
    if (blobs.count < 2) {
        map = cv::Mat::zeros(map.size(), CV_8U);
        return;
    }
    std::vector<std::vector<int>> lists(blobs.count - 1);
    if (blobs.count == 2) {
        if (blobs.area(1) >= kLeastLoneSideArea)
            lists[0] = {1};
    } else {
        for (int i = 1; i < blobs.count; ++i) {
            if (blobs.area(i) < kLeastBlobArea)
                continue;
            lists[i - 1] = {i};
            for (int k = i + 1; k < blobs.count; ++k) {
                if (blobs.area(k) < kLeastBlobArea)
                    continue;
                const cv::Point2d step = blobs.centre(i) - blobs.centre(k);
                const float degrees = std::abs(std::atan2(static_cast<float>(step.y), static_cast<float>(step.x))) *
                                      180.f / static_cast<float>(CV_PI);
                if (degrees > kLowestStackedDegrees && degrees < kHighestStackedDegrees)
                    lists[i - 1].push_back(k);
            }
        }
    }
    for (int label = 1; label <= std::ssize(lists); ++label)
        merge_label_groups(lists, label);

    const auto [reference, tolerance] = reference_of(first_reference, second_reference, use_first_points);
    struct Group {
        cv::Mat mask;
        EdgePoints points; ///< Row coordinate first.
        std::vector<float> weights;
    };
    std::vector<Group> groups(lists.size());
    std::size_t best = 0;
    std::size_t best_count = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].empty())
            continue;
        Group& group = groups[i];
        const cv::Mat chosen = mask_of_labels(blobs.labels, lists[i]);
        group.mask = cv::Mat::zeros(map.size(), CV_8U);
        map.copyTo(group.mask, chosen);
        for (int r = 0; r < map.rows; ++r) {
            for (int c = 0; c < map.cols; ++c) {
                const unsigned char value = group.mask.at<unsigned char>(r, c);
                if (value >= 128) {
                    group.points.emplace_back(static_cast<float>(2 * r), static_cast<float>(2 * c));
                    group.weights.push_back(static_cast<float>(value) / 255.f);
                }
            }
        }
        if (blobs.count > 2) {
            if (group.points.empty())
                continue;
            NormPolyCurve candidate;
            fit(group.points, group.weights, kLineCoefficients, candidate);
            // A line that is not finite agrees with no reference.
            if (!(std::abs(line_x_at(candidate, reference.y) - reference.x) <= tolerance))
                continue;
        }
        if (group.points.size() > best_count) {
            best = i;
            best_count = group.points.size();
        }
    }

    const Group& chosen = groups[best];
    if (chosen.points.size() < 2)
        return;
    NormPolyCurve fitted;
    fit(chosen.points, chosen.weights, kLineCoefficients, fitted);
    if (!is_finite(fitted))
        return;
    line = fitted;
    EdgePoints on_line = chosen.points;
    polyval_normalized(line.coeffs, on_line, kLineCoefficients, line.x_mean, line.x_std);
    std::ranges::transform(on_line, std::back_inserter(points), swapped);
    map = chosen.mask.clone();
}

void select_spine_line(cv::Mat& spine_map, const NormPolyCurve& left_side, const NormPolyCurve& right_side,
                       NormPolyCurve& spine, EdgePoints& spine_points)
{
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(spine_map > 127, labels, stats, centroids, 8, CV_32S);
    std::vector<int> selected;
    if (count == 2 && stats.at<int>(1, cv::CC_STAT_AREA) >= kLeastLoneSideArea)
        selected.push_back(1);
    if (count > 2) {
        const bool sides_known = !is_missing(left_side) && !is_missing(right_side);
        int best_distance = 10000;
        int best_label = 0;
        for (int label = 1; label < count; ++label) {
            if (stats.at<int>(label, cv::CC_STAT_AREA) < kLeastBlobArea)
                continue;
            if (!sides_known) {
                selected.push_back(label);
                continue;
            }
            const auto x = static_cast<float>(2 * centroids.at<double>(label, 0));
            const auto y = static_cast<float>(2 * centroids.at<double>(label, 1));
            const float off_middle = std::abs((line_x_at(left_side, y) - x) + (line_x_at(right_side, y) - x));
            if (off_middle <= kMidwaySpinePx)
                selected.push_back(label);
            if (static_cast<float>(best_distance) > off_middle) {
                best_distance = static_cast<int>(off_middle);
                best_label = label;
            }
        }
        if (selected.empty() && best_label != 0)
            selected.push_back(best_label);
    }
    cv::Mat kept = cv::Mat::zeros(spine_map.size(), CV_8U);
    if (!selected.empty())
        spine_map.copyTo(kept, mask_of_labels(labels, selected));
    spine_map = kept.clone();

    cv::Mat probability;
    spine_map.convertTo(probability, CV_32F, 1.f / 255.f);
    EdgePoints points;
    std::vector<float> weights;
    for (int r = 0; r < probability.rows; ++r) {
        for (int c = 0; c < probability.cols; ++c) {
            const float value = probability.at<float>(r, c);
            if (static_cast<double>(value) > kSpineProbability) {
                points.emplace_back(static_cast<float>(2 * r), static_cast<float>(2 * c));
                weights.push_back(value);
            }
        }
    }
    if (points.size() < 2)
        return;
    NormPolyCurve fitted;
    fit(points, weights, kLineCoefficients, fitted);
    if (!is_finite(fitted))
        return;
    spine = fitted;
    polyval_normalized(spine.coeffs, points, kLineCoefficients, spine.x_mean, spine.x_std);
    std::ranges::transform(points, std::back_inserter(spine_points), swapped);
}

} // namespace skcv
