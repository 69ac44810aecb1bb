#pragma once

#include <opencv2/core/mat.hpp>

#include <span>

namespace skrim::engine {

/// A baseline JPEG with 8-bit YCbCr or grey samples, decoded into BGR or grey (`channels` 3 or 1) by `bands` threads,
/// each of which decodes a band of rows and steps over the rows above it without their transform. The pixels are those
/// of one decoder that reads the whole file, with the accurate transform and smooth chroma upsampling. Empty for any
/// other file, and for one that makes the decoder warn or fail.
[[nodiscard]] cv::Mat decodedJpegInBands(std::span<const unsigned char> bytes, int channels, int bands);

} // namespace skrim::engine
