#pragma once

// Cutting a page out of a picture. No state; any thread.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

inline constexpr int kDefaultCutSensitivity = 100;

/// Warps the page at `corners` (clockwise from the top-left), moved outwards by the extends, onto a rectangle as long
/// as its top and left sides. With no extend and a sensitivity above 80, a dark border is trimmed and `out` is a view.
/// `out` may be `image`. Without exactly four corners it is `image` and the result -1, else the result is 0.
int ov_cut_single_page_by_keypoints(const cv::Mat& image, const std::vector<cv::Point2f>& corners, cv::Mat& out,
                                    int sensitivity, int extend_h, int extend_v, bool whiten_corners);

/// A view of `page` without its dark border, and a few pixels more. A strip too narrow for that comes back whole.
[[nodiscard]] cv::Mat trim_dark_border(const cv::Mat& page);

/// Finds the one page, appends its corners and cuts it. Returns the detector's result if that is not 0.
int detect_and_cut_single_page(const cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners, int extend_h,
                               int extend_v, bool rounded_corners, int device_type);

} // namespace skcv
