#include "skcv_scan/color_filter/dehaze.h"

#include "skcv_scan/color_filter/stretch.h"

#include <cfloat>

namespace skcv {
namespace {

constexpr int kMaxAirlightPixels = 16;

/// The search multiplies by 1 / transmission in fixed point, with this many fractional bits.
constexpr int kFractionBits = 7;
constexpr int kFixedOne = 1 << kFractionBits;

struct Candidate {
    float transmission;
    int reciprocal;
};

constexpr auto kCandidates = [] {
    std::array<Candidate, 30> candidates{};
    float transmission = 0.7f;
    for (Candidate& candidate : candidates) {
        candidate = {transmission, static_cast<int>(1 / transmission * kFixedOne)};
        transmission += 0.01f;
    }
    return candidates;
}();

float haziness(const cv::Mat& region)
{
    if (region.empty())
        return -FLT_MAX;
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(region, mean, deviation);
    return static_cast<float>(cv::sum(mean - deviation)[0]);
}

cv::Mat haziest_quadrant(const cv::Mat& region)
{
    const cv::Range top(0, region.rows / 2);
    const cv::Range bottom(top.end, region.rows);
    const cv::Range left(0, region.cols / 2);
    const cv::Range right(left.end, region.cols);
    const std::array quadrants{region(top, left), region(top, right), region(bottom, left), region(bottom, right)};
    std::array<float, 4> scores{};
    std::ranges::transform(quadrants, scores.begin(), haziness);
    return quadrants[std::ranges::max_element(scores) - scores.begin()];
}

} // namespace

cv::Vec3i estimate_airlight(const cv::Mat& img)
{
    CV_Assert(!img.empty() && img.type() == CV_8UC3);
    cv::Mat region = img;
    while (region.total() > kMaxAirlightPixels)
        region = haziest_quadrant(region);

    const auto distance_to_white = [](const cv::Vec3b& pixel) {
        return static_cast<int>(cv::norm(cv::Vec3f::all(255) - cv::Vec3f(pixel)));
    };
    return *std::min_element(
        region.begin<cv::Vec3b>(), region.end<cv::Vec3b>(),
        [&](const cv::Vec3b& a, const cv::Vec3b& b) { return distance_to_white(a) < distance_to_white(b); });
}

float estimate_transmission_at(const cv::Mat& img, const cv::Rect& window, float lambda, const cv::Vec3i& airlight)
{
    const cv::Rect inside = window & cv::Rect({}, img.size());
    std::array<float, kCandidates.size()> loss{};
    std::array<float, kCandidates.size()> sum{};
    std::array<float, kCandidates.size()> squares{};
    for (int row = inside.y; row < inside.br().y; ++row) {
        for (int index = 3 * inside.x; index < 3 * inside.br().x; ++index) {
            const int air = airlight[index % 3];
            const int seen = img.ptr(row)[index];
            for (std::size_t i = 0; i < kCandidates.size(); ++i) {
                const int restored = (air * kFixedOne + (seen - air) * kCandidates[i].reciprocal) >> kFractionBits;
                const int clipped = restored - std::clamp(restored, 0, 255);
                loss[i] += static_cast<float>(clipped * clipped);
                sum[i] += static_cast<float>(restored);
                squares[i] += static_cast<float>(restored * restored);
            }
        }
    }

    const auto n = static_cast<float>(3 * inside.area());
    std::array<float, kCandidates.size()> cost{};
    for (std::size_t i = 0; i < cost.size(); ++i)
        cost[i] = lambda * loss[i] / n - (squares[i] / n - (sum[i] / n) * (sum[i] / n));
    return kCandidates[std::ranges::min_element(cost) - cost.begin()].transmission;
}

cv::Mat estimate_transmission_blocks(const cv::Mat& img, int block, float lambda, const cv::Vec3i& airlight)
{
    CV_Assert(img.type() == CV_8UC3 && block > 0);
    cv::Mat_<float> map(img.size());
    for_each_strip(
        img.rows,
        [&](const cv::Range& rows) {
            for (int x = 0; x < img.cols; x += block) {
                const float transmission =
                    estimate_transmission_at(img, {x, rows.start, block, block}, lambda, airlight);
                for (int y = rows.start; y < rows.end; ++y)
                    std::fill_n(&map(y, x), std::min(block, img.cols - x), transmission);
            }
        },
        block);
    return map;
}

cv::Mat guided_filter(const cv::Mat& guide, const cv::Mat& input, int window, double eps)
{
    const auto local_mean = [window](const cv::Mat& image) {
        cv::Mat mean;
        cv::boxFilter(image, mean, CV_32F, {window, window});
        return mean;
    };
    cv::Mat edges;
    guide.convertTo(edges, CV_32F);
    const cv::Mat edges_mean = local_mean(edges);
    const cv::Mat input_mean = local_mean(input);
    const cv::Mat covariance = local_mean(edges.mul(input)) - edges_mean.mul(input_mean);
    // Rounding can take the variance of an even area below zero, and the divisor to zero.
    const cv::Mat variance = cv::max(local_mean(edges.mul(edges)) - edges_mean.mul(edges_mean), 0);
    const cv::Mat slope = covariance / (variance + eps);
    const cv::Mat intercept = input_mean - slope.mul(edges_mean);
    return local_mean(slope).mul(edges) + local_mean(intercept);
}

cv::Mat make_gamma_table(float gamma_base)
{
    constexpr double kLogScale = 45.985904693603516; // 255 / ln 256
    return make_table([&](int value) {
        const auto relief = static_cast<float>((std::log(value + 1.0) * kLogScale + 0.5) * 0.1f / 255);
        return static_cast<uchar>(255 * std::pow(static_cast<float>(value) / 255, std::max(0.0f, gamma_base - relief)));
    });
}

cv::Mat restore_with_transmission(const cv::Mat& src, const cv::Mat& transmission, const cv::Mat& gamma_table,
                                  const cv::Vec3i& airlight)
{
    constexpr double kMinTransmission = 1e-3;
    const cv::Mat divisor = cv::min(cv::Mat(cv::max(transmission, kMinTransmission)), 1.0);
    std::array<cv::Mat, 3> planes;
    cv::split(src, planes.data());
    for (int channel = 0; channel < 3; ++channel) {
        uchar* values = planes[channel].data;
        std::transform(values, values + src.total(), divisor.ptr<float>(), values,
                       [air = float(airlight[channel])](uchar seen, float t) {
                           return static_cast<uchar>(std::clamp(static_cast<int>((seen - air) / t + air), 0, 255));
                       });
    }
    cv::Mat restored;
    cv::merge(planes.data(), planes.size(), restored);
    cv::LUT(restored, gamma_table, restored);
    return restored;
}

} // namespace skcv
