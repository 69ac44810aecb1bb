#pragma once

#include <opencv2/core/mat.hpp>

#include <optional>
#include <span>
#include <vector>

namespace skrim::engine {

/// A baseline JPEG with 8-bit YCbCr or grey samples, decoded into BGR or grey (`channels` 3 or 1) by `bands` threads,
/// each of which decodes a band of rows and steps over the rows above it without their transform. The pixels are those
/// of one decoder that reads the whole file, with the accurate transform and smooth chroma upsampling. Empty for any
/// other file, and for one that makes the decoder warn or fail.
[[nodiscard]] cv::Mat decodedJpegInBands(std::span<const unsigned char> bytes, int channels, int bands);

/// The bytes that one encoder writes for an 8-bit BGR (4:2:0) or grey `image` at `quality`, with the accurate transform
/// and the standard tables, worked out by `bands` threads: each transforms, quantises and codes a band of rows, its
/// first MCU coded after the band above has given the DC values that it follows, and the bands' bits are joined.
/// Empty if the encoder fails. Any thread.
[[nodiscard]] std::optional<std::vector<unsigned char>> encodedJpegInBands(const cv::Mat& image, int quality,
                                                                           int bands);

} // namespace skrim::engine
