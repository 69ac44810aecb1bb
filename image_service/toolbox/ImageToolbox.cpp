#include "image_service/toolbox/ImageToolbox.h"

#include <QImage>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <iostream>

namespace skrim::engine {
namespace {

constexpr int kBarSearchReduction = 4;
constexpr double kBarGradientThreshold = 80;
constexpr float kBarRegionGrowth = 1.5f;

/// The start and the length of a grown span.
std::pair<int, int> grown(int start, int length, float factor, int limit)
{
    const int newStart = int(std::max(0.0f, float(start) + (1 - factor) * float(length) / 2));
    const float wanted = factor * float(length);
    return {newStart, float(newStart) + wanted > float(limit) ? limit - newStart : int(wanted - 1)};
}

/// Where vertical edges lie close together.
cv::Mat barMask(const cv::Mat& image)
{
    cv::Mat mask;
    cv::resize(image, mask, image.size() / kBarSearchReduction);
    cv::GaussianBlur(mask, mask, {3, 3}, 0);
    grad_with_sobel(mask, mask, 1, 0);
    cv::blur(mask, mask, {3, 3});
    cv::normalize(mask, mask, 0, 255, cv::NORM_MINMAX);
    cv::threshold(mask, mask, kBarGradientThreshold, 255, cv::THRESH_BINARY);

    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, {7, 7});
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, element);
    cv::erode(mask, mask, element);
    cv::dilate(mask, mask, element, {-1, -1}, 3);
    return mask;
}

} // namespace

bool matWrite(const std::string& path, const cv::Mat& matrix)
{
    std::ofstream file(path, std::ios::binary);
    if (!file || matrix.empty())
        return false;
    const std::int32_t header[] = {matrix.cols, matrix.rows, matrix.type()};
    file << "CmMat";
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    // Row by row: the header has no place for the gaps between the rows of a view.
    for (int y = 0; y < matrix.rows; ++y)
        file.write(matrix.ptr<char>(y), std::streamsize(matrix.cols * matrix.elemSize()));
    file.close();
    return bool(file);
}

QImage imageWithCVMat(const cv::Mat& matrix)
{
    const auto format = matrix.elemSize() == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    return QImage(matrix.ptr(), matrix.cols, matrix.rows, qsizetype(matrix.step), format).copy();
}

void grad_with_sobel(const cv::Mat& source, cv::Mat& destination, float weightX, float weightY)
{
    cv::Mat alongX, alongY;
    cv::Sobel(source, alongX, CV_16S, 1, 0);
    cv::Sobel(source, alongY, CV_16S, 0, 1);
    cv::convertScaleAbs(alongX, alongX);
    cv::convertScaleAbs(alongY, alongY);
    cv::addWeighted(alongX, weightX, alongY, weightY, 0, destination, source.depth());
}

cv::Rect get_larger_rect(const cv::Mat& image, cv::Rect rect, float factorX, float factorY)
{
    const auto [x, width] = grown(rect.x, rect.width, factorX, image.cols);
    const auto [y, height] = grown(rect.y, rect.height, factorY, image.rows);
    return {x, y, width, height};
}

int one_dim_bar_detect(const cv::Mat& image, std::vector<cv::Rect>& regions)
{
    try {
        const cv::Mat mask = barMask(image);
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
        for (const auto& contour : contours) {
            const cv::Rect region =
                get_larger_rect(mask, cv::boundingRect(contour), kBarRegionGrowth, kBarRegionGrowth);
            regions.emplace_back(region.tl() * kBarSearchReduction, region.size() * kBarSearchReduction);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    } catch (...) {
        std::cerr << "catch unkown exception in: one_dim_bar_detect\n";
    }
    return -1;
}

} // namespace skrim::engine
