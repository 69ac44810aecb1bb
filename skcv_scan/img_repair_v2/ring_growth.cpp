#include "skcv_scan/img_repair_v2/ring_growth.h"

#include <opencv2/imgproc.hpp>

#include <vector>

namespace skcv {
namespace {

constexpr int kRingWidthPx = 3;
constexpr int kSourceReachPx = 11;

using Ring = std::vector<cv::Point>;

/// The rings that repeated 7 x 7 dilations would add, innermost first and each in row order. A dilation reaches 3 in
/// chessboard distance, so one distance transform gives them all.
std::vector<Ring> rings_around(const cv::Mat& mask)
{
    cv::Mat distances;
    cv::distanceTransform(mask == 0, distances, cv::DIST_C, 3);
    std::vector<Ring> rings(std::max(mask.rows, mask.cols) / kRingWidthPx + 1);
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* set = mask.ptr(y);
        const float* distance = distances.ptr<float>(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (set[x] == 0)
                rings.at((static_cast<int>(distance[x]) - 1) / kRingWidthPx).emplace_back(x, y);
        }
    }
    return rings;
}

cv::Point random_set_pixel_near(cv::Point pixel, const cv::Mat& mask, cv::RNG& random)
{
    const auto draw = [&random](int centre, int extent) {
        return random.uniform(std::max(centre - kSourceReachPx, 0), std::min(centre + kSourceReachPx + 1, extent));
    };
    cv::Point source;
    do {
        source.y = draw(pixel.y, mask.rows);
        source.x = draw(pixel.x, mask.cols);
    } while (mask.at<uchar>(source) == 0);
    return source;
}

/// One step of the growth: each pixel of `ring`, in its order, copies a random set pixel near it and is set. Pixels
/// set earlier in the ring may be drawn.
void fill_mask_ring(cv::Mat& image, cv::Mat& mask, const Ring& ring, cv::RNG& random)
{
    for (const cv::Point& pixel : ring) {
        image.at<cv::Vec3b>(pixel) = image.at<cv::Vec3b>(random_set_pixel_near(pixel, mask, random));
        mask.at<uchar>(pixel) = 1;
    }
}

} // namespace

bool grow_into_unmasked(cv::Mat& image, cv::Mat& mask)
{
    CV_Assert(image.type() == CV_8UC3 && mask.type() == CV_8UC1 && image.size() == mask.size());
    if (cv::countNonZero(mask) == 0)
        return false;

    cv::RNG random;
    for (const Ring& ring : rings_around(mask))
        fill_mask_ring(image, mask, ring, random);
    return true;
}

} // namespace skcv
