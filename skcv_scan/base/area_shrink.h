#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// `cv::resize` with `cv::INTER_AREA` to a smaller `size`, with the same bytes, its rows on the library's loops, so
/// that it keeps its threads while another thread is inside one of OpenCV's loops. For 8-bit images of one or three
/// channels shrunk by factors that are not whole; everything else goes to `cv::resize` itself. Any thread may call it;
/// `src` is only read.
void shrink_by_area(const cv::Mat& src, cv::Mat& dst, cv::Size size);

} // namespace skcv
