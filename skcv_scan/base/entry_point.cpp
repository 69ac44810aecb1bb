#include "skcv_scan/base/entry_point.h"

#include <glog/logging.h>
#include <opencv2/core.hpp>

#include <new>
#include <system_error>

namespace skcv {
namespace {

constexpr const char* kImageCheckFile = "skcv_innerfile";

bool is_want_of_memory(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return true;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system && (system->code() == std::errc::resource_unavailable_try_again ||
                      system->code() == std::errc::not_enough_memory);
}

} // namespace

void rethrow_from_entry_point(const EntryPoint& entry)
{
    try {
        throw;
    } catch (const cv::Exception& error) {
        throw SKCV_Exception(error.code, error.err, error.func, error.file, error.line, entry.function, entry.file);
    } catch (const SKCV_Exception&) {
        throw;
    } catch (const std::exception& error) {
        // The caller is not told the reason, so the log is the only place for it.
        LOG(ERROR) << entry.function << ": " << error.what();
        // Memory refused, or the stack of a thread, is no fault of the input, and a try with more memory succeeds:
        // the caller is to hear of it as such.
        if (is_want_of_memory(error))
            throw SKCV_Exception(cv::Error::StsNoMem, error.what(), entry.function, entry.file, entry.line);
        throw std::exception();
    } catch (...) {
        throw SKCV_Exception(cv::Error::StsError, "Unkown error, Please contact SKCV!", entry.function, entry.file,
                             entry.line);
    }
}

void check_image_data(const cv::Mat& image, const char* function, int line)
{
    if (image.empty())
        throw SKCV_Exception(cv::Error::BadDataPtr, "Bad image data!", function, kImageCheckFile, line);
}

void check_image(const cv::Mat& image, const char* function, int line, int channels)
{
    check_image_data(image, function, line);
    if (image.depth() != CV_8U || image.channels() != channels)
        throw SKCV_Exception(cv::Error::BadDepth, "Bad image depth!", function, kImageCheckFile, line);
}

} // namespace skcv
