#include "skcv_scan/base/line_detectors.h"

namespace skcv {

Segments detect_lines_by_length(const cv::Mat& grey, int minimum, int maximum)
{
    constexpr float kDistanceThreshold = 1.4142135f;
    constexpr double kCannyThreshold = 50;
    constexpr int kCannyAperture = 3;
    // The detector clears a 6 x 6 patch in a corner without looking at the size.
    constexpr int kMinSidePx = 6;

    Segments segments;
    if (!grey.empty() && std::min(grey.rows, grey.cols) < kMinSidePx)
        return segments;
    createFastLineDetector(minimum, kDistanceThreshold, kCannyThreshold, kCannyThreshold, kCannyAperture, false)
        ->detect(grey, segments);
    std::erase_if(segments,
                  [&](const cv::Vec4f& s) { return block_length(s) <= minimum || block_length(s) >= maximum; });
    return segments;
}

Segments detect_long_lines_lsd(const cv::Mat& grey, int minimum)
{
    Segments segments;
    skcv_lsd::createLineSegmentDetector(cv::LSD_REFINE_NONE, 0.8, 0.6, 0.7, 24.5, 0, 0.7, 1024)->detect(grey, segments);
    std::erase_if(segments, [&](const cv::Vec4f& s) { return block_length(s) <= minimum; });
    return segments;
}

int sobel_gradient_magnitude(const cv::Mat& src, cv::Mat& dst, double wx, double wy)
{
    const auto absolute_derivative = [&](int dx, int dy) {
        cv::Mat derivative;
        cv::Sobel(src, derivative, CV_16S, dx, dy);
        cv::convertScaleAbs(derivative, derivative);
        return derivative;
    };
    cv::addWeighted(absolute_derivative(1, 0), wx, absolute_derivative(0, 1), wy, 0, dst);
    return 0;
}

int block_otsu_threshold(const cv::Mat& src, cv::Mat& dst, int n_cols, int n_rows)
{
    CV_Assert(n_cols > 0 && n_rows > 0);
    const auto tile_range = [](int index, int count, int length) {
        const int size = length / count;
        return cv::Range(index * size, index + 1 == count ? length : (index + 1) * size);
    };

    dst = src.clone();
    int level_sum = 0;
    for (int row = 0; row < n_rows; ++row) {
        for (int col = 0; col < n_cols; ++col) {
            cv::Mat tile = dst(tile_range(row, n_rows, dst.rows), tile_range(col, n_cols, dst.cols));
            level_sum += static_cast<int>(cv::threshold(tile, tile, 0, 255, cv::THRESH_OTSU));
        }
    }
    return level_sum / (n_cols * n_rows);
}

} // namespace skcv
