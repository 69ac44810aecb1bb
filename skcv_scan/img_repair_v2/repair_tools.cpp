#include "skcv_scan/img_repair_v2/repair_tools.h"

#include <opencv2/imgproc.hpp>

#include <fstream>

namespace skcv {
namespace {

constexpr double kUnsharpGain = 20;
constexpr double kUnsharpThreshold = 127;
constexpr float kCalibrationBoundsMargin = 50;

static_assert(sizeof(CalibrationRecord) == 41508);

void binarise_against_blur(const cv::Mat& source, cv::Mat& destination, cv::Size kernel, double weight)
{
    cv::Mat detail;
    cv::GaussianBlur(source, detail, kernel, kernel.height);
    cv::addWeighted(source, kUnsharpGain, detail, -kUnsharpGain * weight, 0, detail);
    cv::threshold(detail, destination, kUnsharpThreshold, 255, cv::THRESH_BINARY);
}

} // namespace

void unsharp_binarise(const cv::Mat& source, cv::Mat& destination, int kernel, double weight)
{
    binarise_against_blur(source, destination, {kernel, kernel}, weight);
}

void unsharp_binarise_vertical(const cv::Mat& source, cv::Mat& destination, int kernel, double weight)
{
    binarise_against_blur(source, destination, {1, kernel}, weight);
}

cv::Size fit_size_to_side(cv::Size size, int side, bool side_is_width)
{
    CV_Assert(!size.empty());
    if (side_is_width)
        return {side, static_cast<int>(int64_t{size.height} * side / size.width)};
    return {static_cast<int>(int64_t{size.width} * side / size.height), side};
}

cv::Size fit_size_to_width(cv::Size size, int width)
{
    return fit_size_to_side(size, width, true);
}

void draw_column_profile(cv::Mat& image, const std::vector<float>& values, const cv::Scalar& colour, int thickness)
{
    const int columns = std::min(image.cols, static_cast<int>(values.size()));
    for (int x = 1; x < columns; ++x) {
        if (values[x - 1] >= 0 && values[x] >= 0)
            cv::line(image, {x - 1, static_cast<int>(values[x - 1])}, {x, static_cast<int>(values[x])}, colour,
                     thickness);
    }
}

void rotate_about_centre(const cv::Mat& image, cv::Mat& result, double angle_degrees)
{
    const cv::Point centre(image.cols / 2, image.rows / 2);
    cv::warpAffine(image, result, cv::getRotationMatrix2D(centre, angle_degrees, 1), image.size());
}

int read_calibration_record(const std::string& path, CalibrationRecord& record)
{
    CalibrationRecord read{};
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&read), sizeof read))
        return -1;
    for (auto& block : read.blocks) {
        block[0] -= kCalibrationBoundsMargin;
        block[1] += kCalibrationBoundsMargin;
    }
    record = read;
    return 0;
}

void trace_point(const char* /*function*/, int /*line*/) {}

} // namespace skcv
