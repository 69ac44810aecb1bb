#include "image_service/engine/WantOfMemory.h"

#include "skcv_scan/base/SKCV_Exception.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <new>
#include <system_error>

namespace skrim::engine {
namespace {

std::atomic<bool> wantedMemory = false;

} // namespace

bool isWantOfMemory(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return true;
    if (const auto* library = dynamic_cast<const skcv::SKCV_Exception*>(&error))
        return library->code == cv::Error::StsNoMem;
    if (const auto* opencv = dynamic_cast<const cv::Exception*>(&error))
        return opencv->code == cv::Error::StsNoMem;
    // A thread's stack is memory too: where none can be mapped, the thread is refused with EAGAIN.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return system->code() == std::errc::resource_unavailable_try_again ||
               system->code() == std::errc::not_enough_memory;
    return false;
}

void noteFailure(const std::exception& error)
{
    if (isWantOfMemory(error))
        wantedMemory = true;
}

bool takeWantOfMemory()
{
    return wantedMemory.exchange(false);
}

} // namespace skrim::engine
