#pragma once

#include <opencv2/dnn/dnn.hpp>

#include <vector>

namespace skcv {

struct HandBox {
    cv::Rect box; ///< Never empty, and inside the image.
    float score = 0;
};

/// Appends the hands in a BGR image, the surest first. No other thread may run `net` meanwhile.
void detect_hands(const cv::Mat& image, cv::dnn::Net& net, std::vector<HandBox>& boxes, float score_threshold,
                  float overlap_threshold);

/// The hands in the network's output, whose rows are: image, class, confidence, then left, top, right and bottom as
/// shares of `image_size`.
[[nodiscard]] std::vector<HandBox> hands_in_rows(const cv::Mat1f& rows, cv::Size image_size, float score_threshold,
                                                 float overlap_threshold);

} // namespace skcv
