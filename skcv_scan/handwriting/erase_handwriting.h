#pragma once

// Takes handwriting off an 8-bit BGR page. Any thread; calls take turns at the one network.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// `out` becomes a copy of the page in which the handwriting is white. With `preprocess`, `in` itself first goes
/// through `handwriting_preprocess`. If the network cannot be loaded, neither image changes.
void erase_handwriting(cv::Mat& in, cv::Mat& out, bool preprocess);

/// Reads the network from its two enciphered files; the first erasure does so by itself.
/// Throws `SKCV_Exception`, naming the file, if one is missing or damaged.
void load_handwriting_net();

/// Whitens everything lighter than Otsu's level.
void handwriting_preprocess(cv::Mat& img);

/// The size at which the network sees a page: the shorter side at most 2048, both rounded up to multiples of 32.
[[nodiscard]] cv::Size handwriting_working_size(cv::Size page);

} // namespace skcv
