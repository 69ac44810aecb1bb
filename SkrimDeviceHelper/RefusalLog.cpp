#include "SkrimDeviceHelper/RefusalLog.h"

#include "platform/Log.h"

namespace skrim::helper {

bool RefusalLog::admit()
{
    using namespace std::chrono_literals;
    const std::scoped_lock lock(mutex_);
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (now - lastAdmitted_ < 1s) {
        ++leftOut_;
        return false;
    }
    if (leftOut_ > 0)
        logWarning("%d more refusals, not logged one by one", leftOut_);
    lastAdmitted_ = now;
    leftOut_ = 0;
    return true;
}

} // namespace skrim::helper
