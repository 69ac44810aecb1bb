#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Makes `LaserExtractor::run` take the UMat form below. Set it before any extraction starts.
extern bool laser_mask_use_umat;

/// Finds the pixels of the laser lines by comparing the laser frame with the page image (both 8-bit BGR).
/// Holds only settings; any thread.
struct LaserExtractorV2 {
    bool use_blur = true;
    float resize_scale = 1; ///< Of the masks against the laser frame.
    int min_region_size = 3;

    /// Both masks hold 0 and 1. `local` has the lines, one pixel thick in each column; `global` only their strong
    /// parts. `image` and `laser` are rebound to resized and blurred copies; their former pixels stay as they are.
    void get_global_local_laser_mask(cv::Mat& image, cv::Mat& laser, cv::Mat& local, cv::Mat& global) const;

    /// The same by a shorter recipe that can use OpenCL, and needs frames that are exactly aligned.
    void get_global_local_laser_mask_umat(cv::Mat& image, cv::Mat& laser, cv::Mat& local, cv::Mat& global) const;

    /// 255 in the parts of `local` that hold a pixel of `global`. Those parts are cleared in `local`.
    void extend_mask(cv::Mat& local, const cv::Mat& global, cv::Mat& extended) const;
};

/// Only the local threshold: the lines at their full width, as 255. Rebinds the frames as above.
void get_local_laser_mask(cv::Mat& image, cv::Mat& laser, cv::Mat& local, bool use_blur, float scale);

} // namespace skcv
