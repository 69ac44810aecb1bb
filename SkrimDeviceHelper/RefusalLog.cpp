#include "SkrimDeviceHelper/RefusalLog.h"

#include "platform/Log.h"

namespace skrim::helper {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLoggedEvery = 1s;

} // namespace

RefusalLog::~RefusalLog()
{
    const std::scoped_lock lock(mutex_);
    logLeftOut();
}

bool RefusalLog::admit()
{
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now - lastAdmitted_ < kLoggedEvery) {
        ++leftOut_;
        return false;
    }
    logLeftOut();
    lastAdmitted_ = now;
    return true;
}

void RefusalLog::settle()
{
    const std::scoped_lock lock(mutex_);
    if (Clock::now() - lastAdmitted_ >= kLoggedEvery)
        logLeftOut();
}

void RefusalLog::logLeftOut()
{
    if (leftOut_ > 0)
        logWarning("%d more refusals, not logged one by one", leftOut_);
    leftOut_ = 0;
}

} // namespace skrim::helper
