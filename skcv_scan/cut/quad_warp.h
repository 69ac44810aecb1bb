#pragma once

// Warping a quadrilateral of an image onto an upright rectangle. What lies outside the image comes out black.

#include "skcv_scan/cut/PageCorners.h"

#include <opencv2/imgproc.hpp>

namespace skcv {

/// Throws -5 unless both sides of `size`, truncated, are from 1 to 32767.
[[nodiscard]] cv::Mat warp_quad(const cv::Mat& image, const PageCorners& quad, cv::Size2d size,
                                cv::InterpolationFlags interpolation);

/// To the size of the quad's bounding box. Returns `image` itself if the box overhangs it by more than 50 pixels.
[[nodiscard]] cv::Mat rect_cut_warp(const cv::Mat& image, const PageCorners& quad);

/// The same, less a hundredth on every side.
[[nodiscard]] cv::Mat rect_cut_warp_cropped(const cv::Mat& image, const PageCorners& quad);

/// To the size of the quad's longer sides, undoing the foreshortening of a camera tilted by less than 45 degrees.
/// Returns a copy of `image` if the quad cannot be warped.
[[nodiscard]] cv::Mat rect_cut_warp_with_angles(const cv::Mat& image, const PageCorners& quad, float angle_x,
                                                float angle_y);

} // namespace skcv
