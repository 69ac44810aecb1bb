#pragma once

// Which way a page's text lies. No state: any thread may call these with a network of its own.

#include <opencv2/dnn/dnn.hpp>

#include <string>

namespace skcv {

/// Reads an ONNX network or a TensorFlow graph. Returns 0, or -1 if it is empty. Throws if it cannot be read.
int load_text_rotation_net(const std::string& path, cv::dnn::Net& net);

/// By how many clockwise quarter turns (0 to 3) the text of a black-and-white page with three channels lies turned.
/// 0 for an image that is empty, uniform or has other channels; -1 for an empty network.
[[nodiscard]] int classify_text_orientation(const cv::Mat& image, cv::dnn::Net& net);

/// The page at the size at which the network sees it: halved, within limits, and always of the page's shape.
[[nodiscard]] cv::Mat reduce_for_orientation(const cv::Mat& image);

} // namespace skcv
