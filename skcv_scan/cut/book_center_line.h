#pragma once

// The gutter of an open book, from the long straight segments of its photograph. Any thread.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// The two near-vertical sides of the quadrilateral that the image's long segments make, in pixels of `image` (8-bit
/// BGR), and `choice` 1 when the second has the more even brightness on its two sides, else 0. Returns 0; -1 without
/// such a quadrilateral; an OpenCV error's code, whose text goes to standard output.
int center_line_candidates(const cv::Mat& image, cv::Vec4f& first, cv::Vec4f& second, int& choice);

/// The chosen candidate and 0, or the image's vertical middle line and -1.
int detect_center_line_in_half_page(const cv::Mat& image, cv::Vec4f& line);

} // namespace skcv
