#include "skcv_scan/classify/text_orientation.h"

#include "skcv_scan/base/model_registry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace skcv {
namespace {

const cv::Size kLargestPage(4896, 3672);
constexpr int kShortestSide = 193;
const cv::Scalar kChannelMeans(153, 167, 163);
constexpr int kClasses = 4;

cv::Size halved_size(cv::Size page)
{
    if (page.width <= kLargestPage.width && page.height <= kLargestPage.height)
        return page / 2;
    const cv::Size2f size = page;
    const float scale = std::min(float(kLargestPage.width) / size.width, float(kLargestPage.height) / size.height);
    return {int(size.width * scale) / 2, int(size.height * scale) / 2};
}

cv::Size enlarged_size(cv::Size2f size)
{
    if (size.width < size.height)
        return {kShortestSide, int(size.height / size.width * kShortestSide)};
    return {int(size.width / size.height * kShortestSide), kShortestSide};
}

/// Returns false, changing nothing, if the image is uniform.
bool stretch_contrast(cv::Mat& image)
{
    cv::Mat blurred;
    cv::GaussianBlur(image, blurred, {5, 5}, 2.0);
    double low = 0, high = 0;
    cv::minMaxLoc(blurred.reshape(1), &low, &high);
    if (high == low)
        return false;
    const double gain = 255 / (high - low);
    cv::transform(image, image, cv::Matx34d(gain, 0, 0, -low * gain, 0, gain, 0, 0, 0, 0, gain, 0));
    return true;
}

int class_with_largest_mean(const cv::Mat& scores)
{
    cv::Mat1f means;
    cv::reduce(scores.reshape(0, kClasses), means, 1, cv::REDUCE_AVG);
    return int(std::max_element(means.begin(), means.end()) - means.begin());
}

} // namespace

int load_text_rotation_net(const std::string& path, cv::dnn::Net& net)
{
    net = read_plain_network(path);
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    return net.empty() ? -1 : 0;
}

cv::Mat reduce_for_orientation(const cv::Mat& image)
{
    cv::Mat reduced;
    cv::resize(image, reduced, halved_size(image.size()));
    if (std::min(reduced.cols, reduced.rows) < kShortestSide)
        cv::resize(reduced, reduced, enlarged_size(reduced.size()));
    return reduced;
}

int classify_text_orientation(const cv::Mat& image, cv::dnn::Net& net)
{
    // A picture a pixel across halves to nothing, and holds no text to turn.
    if (halved_size(image.size()).empty())
        return 0;
    if (net.empty())
        return -1;
    if (image.channels() != 3)
        return 0;

    // The network is trained on exactly this input (training/train_text_rotation.py), oddities included: only the
    // first channel loses its minimum, and the means are taken off twice.
    cv::Mat reduced = reduce_for_orientation(image);
    if (!stretch_contrast(reduced))
        return 0;
    reduced -= kChannelMeans;
    net.setInput(cv::dnn::blobFromImage(reduced, 1.0, reduced.size(), kChannelMeans));
    return class_with_largest_mean(net.forward());
}

} // namespace skcv
