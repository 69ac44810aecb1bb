#pragma once

// Between images and the pixel buffers and files that the buffer and path forms of the entry points take.

#include <opencv2/core/mat.hpp>

#include <string>

namespace skcv {

/// Describes a buffer of interleaved 8-bit pixels. Every other request record opens with the same four fields.
struct _InputDataInfo {
    int width = 0;
    int height = 0;
    bool bgr_order = false;  ///< The input is blue-green-red already. Output always is.
    bool row_padded = false; ///< Rows take a multiple of 4 bytes, in input and output.
    int channels = 3;
    int out_channels = 0;
};

/// Copies a buffer into `out`, in blue-green-red order.
void imread(const unsigned char* data, int width, int height, cv::Mat& out, int channels, bool row_padded,
            bool bgr_order);

/// Copies `image` into a new buffer, which the caller frees with `release_img_data_buffer`.
void imwrite(unsigned char*& out, int& width, int& height, int& channels, const cv::Mat& image, bool row_padded);

void release_img_data_buffer(void* buffer);

/// The image in a buffer that a request record describes.
template <class Record>
[[nodiscard]] cv::Mat image_from_buffer(const unsigned char* data, const Record& record, int channels = 3)
{
    cv::Mat image;
    imread(data, record.width, record.height, image, channels, record.row_padded, record.bgr_order);
    return image;
}

/// Reads a file in colour. `out` is empty if that fails, or at once if the path names no regular file.
void read_image_file(const std::string& path, cv::Mat& out);

/// Writes a file in the format of its extension. Throws -2 if that fails, or if the path names something other than a
/// regular file.
void write_image_file(const std::string& path, const cv::Mat& image);

} // namespace skcv
