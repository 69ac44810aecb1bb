#pragma once

// What every public operation of the library shares: the conversion of failures and the check of its image.

#include "skcv_scan/base/SKCV_Exception.h"

#include <opencv2/core/mat.hpp>

namespace skcv {

/// The tags under which an entry point reports what it converts.
struct EntryPoint {
    const char* function;
    const char* file;
    int line;
};

/// Throws the exception being handled again, as an `SKCV_Exception` or a plain `std::exception`; memory refused, or a
/// thread's stack, as -4 (`StsNoMem`).
[[noreturn]] void rethrow_from_entry_point(const EntryPoint& entry);

/// Runs `body` and returns its result, so that callers see no exception type of OpenCV or of our internals.
template <class Body>
decltype(auto) run_entry_point(const EntryPoint& entry, Body&& body)
{
    try {
        return body();
    } catch (...) {
        rethrow_from_entry_point(entry);
    }
}

/// Throws -12 "Bad image data!" for an image without pixels.
void check_image_data(const cv::Mat& image, const char* function, int line);

/// As `check_image_data`, and throws -17 "Bad image depth!" unless the image is 8-bit with `channels` channels.
void check_image(const cv::Mat& image, const char* function, int line, int channels = 3);

} // namespace skcv
