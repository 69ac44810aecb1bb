#include "skcv_scan/edge_dewarp/contour_network.h"

#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/model_registry.h"

#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

constexpr double kMidGrey = 127.5;
constexpr const char* kBlobFunction = "skcvblobFromImages";
constexpr const char* kSourceFile = "edge_dewarp/src/a3_edge_dewarp";

void require(bool condition, const char* text, int line)
{
    if (!condition)
        cv::error(cv::Error::StsAssert, text, kBlobFunction, kSourceFile, line);
}

cv::dnn::Net contour_network()
{
    if (!is_model_registered(kContourModelKey))
        register_model_maybe(kContourModelKey, model_path(ModelSlot::PageContour));
    cv::dnn::Net net;
    CV_Assert(get_model(kContourModelKey, net) && !net.empty());
    return net;
}

/// 255 times the logistic of the logits, enlarged twice.
cv::Mat probability_map(const cv::Mat& logits)
{
    cv::Mat enlarged;
    cv::resize(logits, enlarged, {}, 2.0, 2.0, cv::INTER_LINEAR);
    cv::Mat odds;
    cv::exp(-enlarged, odds);
    cv::Mat probability;
    cv::pow(odds + 1, -1, probability);
    cv::Mat map;
    probability.convertTo(map, CV_8U, 255);
    return map;
}

} // namespace

void skcvblobFromImages(const std::vector<cv::Mat>& images, cv::Mat& blob)
{
    require(!images.empty(), "!images.empty()", 1);
    const cv::Size size(kContourFramePx, kContourFramePx);
    std::vector<cv::Mat> prepared;
    for (const cv::Mat& image : images) {
        cv::Mat resized = image;
        if (image.size() != size)
            cv::resize(image, resized, size, 0, 0, cv::INTER_LINEAR);
        if (resized.depth() == CV_8U)
            resized.convertTo(resized, CV_32F, 1.0);
        else
            resized = resized.clone();
        cv::subtract(resized, cv::Scalar::all(kMidGrey), resized);
        prepared.push_back(resized);
    }
    const cv::Mat& first = prepared.front();
    require(first.dims == 2, "image0.dims == 2", 2);
    const int channels = first.channels();
    const int count = static_cast<int>(prepared.size());
    if (channels == 3 || channels == 4) {
        blob.create(std::vector<int>{count, channels, first.rows, first.cols}, CV_32F);
        for (int i = 0; i < count; ++i) {
            const cv::Mat& image = prepared[i];
            require(image.depth() == blob.depth(), "image.depth() == blob_.depth()", 3);
            require(image.dims == 2 && (image.channels() == 3 || image.channels() == 4),
                    "image.dims == 2 && (nch == 3 || nch == 4)", 4);
            require(image.size() == first.size(), "image.size() == image0.size()", 5);
            std::vector<cv::Mat> planes;
            for (int c = 0; c < channels; ++c)
                planes.emplace_back(first.rows, first.cols, CV_32F, blob.ptr<float>(i, c));
            cv::split(image, planes);
            for (cv::Mat& plane : planes)
                plane *= static_cast<double>(1.0f / static_cast<float>(kMidGrey));
        }
        return;
    }
    require(channels == 1, "nch == 1", 6);
    blob.create(std::vector<int>{count, 1, first.rows, first.cols}, CV_32F);
    for (int i = 0; i < count; ++i) {
        const cv::Mat& image = prepared[i];
        require(image.depth() == blob.depth(), "image.depth() == blob_.depth()", 7);
        require(image.dims == 2 && image.channels() == 1, "image.dims == 2 && (nch == 1)", 8);
        require(image.size() == first.size(), "image.size() == image0.size()", 9);
        image.copyTo(cv::Mat(first.rows, first.cols, CV_32F, blob.ptr<float>(i, 0)));
    }
}

void run_contour_network(const cv::Mat& image, std::vector<cv::Mat>& maps)
{
    cv::dnn::Net net = contour_network();
    cv::Mat small;
    cv::resize(image, small, {kContourFramePx, kContourFramePx}, 0, 0, cv::INTER_LINEAR);
    cv::cvtColor(small, small, cv::COLOR_BGR2RGBA);
    cv::Mat blob;
    skcvblobFromImages({small}, blob);
    net.setInput(blob, "", 1.0, cv::Scalar());
    const cv::Mat output = net.forward("mask");

    // A network of another shape must not be read past its end.
    CV_Assert(output.dims == 4 && output.type() == CV_32F && output.size[0] == 1 &&
              output.size[1] >= kContourMapCount && output.size[2] > 0 && output.size[3] > 0);
    const int rows = output.size[2];
    const int cols = output.size[3];
    maps.clear();
    for (int c = 0; c < output.size[1]; ++c) {
        const cv::Mat logits(rows, cols, CV_32F, const_cast<float*>(output.ptr<float>(0, c)));
        maps.push_back(probability_map(logits));
    }
}

} // namespace skcv
