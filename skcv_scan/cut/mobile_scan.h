#pragma once

// The binding to the optional outside library of page detection and cutting, "libskcv_mobile_scan.so" in the model
// directory. It is opened on first use and kept for the life of the process; the first use is serialised, the calls
// themselves are not.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

inline constexpr int kMobileScanUnavailable = -27;

/// The library's algorithm object, opened and made once; null when the library, one of its four entry points or the
/// object is missing (logged). A null result is not kept: the next call tries again.
[[nodiscard]] void* get_mobile_scan_alg();

/// Each forwards to the entry point of the same name with the library's object and returns what that returns.
/// Without the library they throw `SKCV_Exception` -27.
///
/// Appends the corners of the page, four clockwise from the top-left.
int mobile_single_page_detect(cv::Mat& image, std::vector<cv::Point2f>& corners);
/// Cuts the page at `corners`, clockwise from the top-left, into `out`.
int mobile_single_page_cut(cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners);
/// Both: the page into `out`, its corners appended.
int mobile_single_page_detect_cut(cv::Mat& image, cv::Mat& out, std::vector<cv::Point2f>& corners);

} // namespace skcv
