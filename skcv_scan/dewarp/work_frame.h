#pragma once

// The frame in which laser curves, guide lines and heights are measured, whatever size the pictures have.

#include <opencv2/core/mat.hpp>

namespace skcv {

inline constexpr int kWorkWidth = 1536;
inline constexpr int kWorkHeight = 1152;
inline constexpr int kWorkCentreColumn = kWorkWidth / 2;
inline constexpr int kWorkCentreRow = kWorkHeight / 2;

/// The scanner projects three lines, numbered from the top.
inline constexpr std::size_t kLaserLineCount = 3;

/// `picture` itself if it has this size, or else a resized copy.
[[nodiscard]] cv::Mat at_size(const cv::Mat& picture, cv::Size size);
[[nodiscard]] cv::Mat at_work_size(const cv::Mat& picture);

/// The rows `rows` of what `cv::resize(map, enlarged, size)` gives, to the bit, without the rest of the enlarged map:
/// each value is mixed with linear weights from the two columns and then the two rows of `map` it falls between, the
/// border's values standing in beyond it. `map` is CV_32FC1 and no larger than `size` either way.
void enlarge_rows_linear(const cv::Mat& map, cv::Size size, cv::Range rows, cv::Mat& out);

/// Turns counter-clockwise about the middle of the work frame.
[[nodiscard]] cv::Mat work_rotation(double angle_degrees);

/// The angle of the line from `top` to `bottom` against the vertical. Turning by its negative makes the line upright.
[[nodiscard]] float lean_degrees(cv::Point2f top, cv::Point2f bottom);

} // namespace skcv
