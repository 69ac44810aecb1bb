#include "skcv_scan/classify/Hog.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace tobrask {
namespace {

constexpr int kCellsPerSide = 3;
constexpr int kBins = 8;

void count_gradients(const cv::Mat1s& gx, const cv::Mat1s& gy, float image_area, std::span<float> bins)
{
    for (int y = 0; y < gx.rows; ++y) {
        for (int x = 0; x < gx.cols; ++x) {
            const float dx = gx(y, x);
            const float dy = gy(y, x);
            const double angle = std::atan2(dy, dx);
            bins[int(angle < 0 ? angle + 2 * CV_PI : angle)] += std::hypot(dx, dy) / image_area;
        }
    }
}

void scale_to_largest(std::span<float> bins)
{
    const float largest = std::ranges::max(bins);
    if (largest == 0)
        return;
    for (float& value : bins)
        value /= largest;
}

} // namespace

cv::Mat Hog::extract_vl_hog(const cv::Mat& grey)
{
    cv::Mat1s gx, gy;
    cv::Sobel(grey, gx, CV_16S, 1, 0);
    cv::Sobel(grey, gy, CV_16S, 0, 1);

    cv::Mat1f histogram = cv::Mat1f::zeros(1, kCellsPerSide * kCellsPerSide * kBins);
    const cv::Size cell_size(grey.cols / kCellsPerSide, grey.rows / kCellsPerSide);
    for (int cell = 0; cell < kCellsPerSide * kCellsPerSide; ++cell) {
        const cv::Rect area({cell % kCellsPerSide * cell_size.width, cell / kCellsPerSide * cell_size.height},
                            cell_size);
        const std::span bins(&histogram(0, cell * kBins), kBins);
        count_gradients(gx(area), gy(area), float(grey.total()), bins);
        scale_to_largest(bins);
    }
    return histogram;
}

} // namespace tobrask
