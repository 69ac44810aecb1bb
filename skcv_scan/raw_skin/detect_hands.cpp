#include "skcv_scan/raw_skin/detect_hands.h"

namespace skcv {
namespace {

const cv::Size kNetworkInput(300, 300);
enum Column { kImage, kClass, kConfidence, kLeft, kTop, kRight, kBottom, kColumnCount };

/// The pixel at `share` of `length`, kept inside the image whatever the network says.
int pixel_at(float share, int length)
{
    const float position = share * float(length);
    return position > 0 ? int(std::min(position, float(length - 1))) : 0;
}

} // namespace

void detect_hands(const cv::Mat& image, cv::dnn::Net& net, std::vector<HandBox>& boxes, float score_threshold,
                  float overlap_threshold)
{
    constexpr bool kSwapRedAndBlue = true;
    net.setInput(cv::dnn::blobFromImage(image, 1.0, kNetworkInput, {}, kSwapRedAndBlue));
    cv::Mat output = net.forward();
    CV_Assert(output.dims == 4 && output.type() == CV_32F);
    const cv::Mat1f rows(output.size[2], output.size[3], output.ptr<float>());
    const std::vector<HandBox> found = hands_in_rows(rows, image.size(), score_threshold, overlap_threshold);
    boxes.insert(boxes.end(), found.begin(), found.end());
}

std::vector<HandBox> hands_in_rows(const cv::Mat1f& rows, cv::Size image_size, float score_threshold,
                                   float overlap_threshold)
{
    CV_Assert(rows.cols >= kColumnCount);
    std::vector<cv::Rect> candidates;
    std::vector<float> confidences;
    for (int index = 0; index < rows.rows; ++index) {
        const float* row = rows[index];
        const int left = pixel_at(row[kLeft], image_size.width);
        const int top = pixel_at(row[kTop], image_size.height);
        const cv::Rect box(left, top, pixel_at(row[kRight], image_size.width) - left,
                           pixel_at(row[kBottom], image_size.height) - top);
        if (row[kConfidence] > score_threshold && !box.empty()) {
            candidates.push_back(box);
            confidences.push_back(row[kConfidence]);
        }
    }

    std::vector<int> kept;
    cv::dnn::NMSBoxes(candidates, confidences, score_threshold, overlap_threshold, kept);
    std::vector<HandBox> hands;
    hands.reserve(kept.size());
    for (const int index : kept)
        hands.push_back({candidates[index], confidences[index]});
    return hands;
}

} // namespace skcv
