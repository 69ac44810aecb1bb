#include "skcv_scan/base/img_io.h"

#include "skcv_scan/base/SKCV_Exception.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace skcv {
namespace {

constexpr const char* kFileTag = "img_io";

std::size_t row_stride(std::size_t pixel_bytes, bool row_padded)
{
    constexpr int kRowAlignment = 4;
    return row_padded ? cv::alignSize(pixel_bytes, kRowAlignment) : pixel_bytes;
}

} // namespace

void imread(const unsigned char* data, int width, int height, cv::Mat& out, int channels, bool row_padded,
            bool bgr_order)
{
    if (channels != 1 && channels != 3 && channels != 4)
        throw SKCV_Exception(cv::Error::BadDepth, "channel should be in [1,3,4]", "imread", kFileTag, 87);
    CV_Assert(width >= 0 && height >= 0);

    const std::size_t stride =
        row_stride(static_cast<std::size_t>(width) * static_cast<std::size_t>(channels), row_padded);
    const cv::Mat view(height, width, CV_8UC(channels), const_cast<unsigned char*>(data), stride);
    cv::Mat copy;
    if (bgr_order)
        view.copyTo(copy);
    else
        cv::cvtColor(view, copy, cv::COLOR_RGB2BGR);
    out = copy;
}

void imwrite(unsigned char*& out, int& width, int& height, int& channels, const cv::Mat& image, bool row_padded)
{
    if (image.empty())
        throw SKCV_Exception(cv::Error::BadDataPtr, "Bad image data!", "imwrite", kFileTag, 132);

    const std::size_t stride = row_stride(static_cast<std::size_t>(image.cols) * image.elemSize(), row_padded);
    out = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(image.rows), stride));
    if (!out)
        throw SKCV_Exception(cv::Error::StsNoMem, "Calloc failed!", "imwrite", kFileTag, 143);

    width = image.cols;
    height = image.rows;
    channels = image.channels();
    image.copyTo(cv::Mat(image.size(), image.type(), out, stride));
}

void release_img_data_buffer(void* buffer)
{
    std::free(buffer);
}

void read_image_file(const std::string& path, cv::Mat& out)
{
    // A FIFO would hold the reader until some writer came, and a device need never end.
    std::error_code unreadable;
    out = std::filesystem::is_regular_file(path, unreadable) ? cv::imread(path, cv::IMREAD_COLOR) : cv::Mat();
}

void write_image_file(const std::string& path, const cv::Mat& image)
{
    // Some of OpenCV's encoders do not notice a full disk, so the file is written here. What is already there and is
    // no file is left alone: a FIFO would hold the writer until someone read it, and a device would swallow the page.
    std::error_code absent;
    const auto there = std::filesystem::status(path, absent).type();
    const bool writable =
        there == std::filesystem::file_type::not_found || there == std::filesystem::file_type::regular;
    std::vector<unsigned char> encoded;
    if (writable && cv::imencode(std::filesystem::path(path).extension().string(), image, encoded)) {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(encoded.data()), std::ssize(encoded));
        file.close();
        if (file)
            return;
    }
    throw SKCV_Exception(cv::Error::StsError, "cannot write " + path, "write_image_file", kFileTag, 0);
}

} // namespace skcv
