#pragma once

#include "skcv_scan/base/ModelCipher.h"

#include <opencv2/dnn/dnn.hpp>

namespace skcv {

/// A network that gives three class scores for each place of a page. It runs on overlapping tiles, so its memory does
/// not grow with the page. One thread at a time.
class SegmentationNet {
public:
    /// The network takes only sides that are multiples of this.
    static constexpr int kSideStep = 32;

    /// `layers` and `weights` are two ONNX messages that make the network when joined. Throws if they do not.
    SegmentationNet(Bytes layers, const Bytes& weights);

    /// The scores of an 8-bit RGB page, at whatever fraction of its size the network works.
    [[nodiscard]] cv::Mat3f scores(const cv::Mat& rgb);

private:
    cv::Mat3f tile_scores(const cv::Mat& rgb);

    cv::dnn::Net net;
};

} // namespace skcv
