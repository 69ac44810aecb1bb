#pragma once

// The contour network: seven probability maps of an open book's page edges, outer sides and spine.
//
// The network is the model registry's; it is read from its file the first time it is needed and again after the
// registry was emptied. Only one thread may run it at a time.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// The channels of the maps, in the network's order.
enum class ContourMap {
    LeftTop = 0,
    RightTop = 1,
    LeftBottom = 2,
    RightBottom = 3,
    LeftSide = 4,
    Spine = 5,
    RightSide = 6,
};

inline constexpr int kContourMapCount = 7;
inline constexpr int kContourFramePx = 512;
inline constexpr const char* kContourModelKey = "_detect_contour_model_";

/// Replaces `maps` by one 8-bit map per output channel of the network, 255 times the probability, at twice the output's
/// resolution: map pixel (c, r) stands for the point (2c, 2r) of the image resized to 512 x 512. `image` is 8-bit BGR
/// of any size. Throws `cv::Exception` for a network whose output "mask" is not 1 x C x h x w with C of at least 7,
/// and what the registry throws for a missing or unreadable model file.
void run_contour_network(const cv::Mat& image, std::vector<cv::Mat>& maps);

/// `cv::dnn::blobFromImages` at 512 x 512 less a mean of 127.5, where each plane of a three- or four-channel image is
/// then scaled by 1 / 127.5, and a one-channel image is not scaled.
void skcvblobFromImages(const std::vector<cv::Mat>& images, cv::Mat& blob);

} // namespace skcv
