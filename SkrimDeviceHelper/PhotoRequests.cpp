#include "SkrimDeviceHelper/PhotoRequests.h"

#include "platform/Log.h"

#include <algorithm>
#include <vector>

namespace skrim::helper {

bool PhotoRequests::isWithdrawn(Caller caller, int request) const
{
    const std::lock_guard lock(mutex_);
    const auto through = withdrawnThrough_.find(caller);
    return through != withdrawnThrough_.end() && request <= through->second;
}

void PhotoRequests::carryingOut(Caller caller, int request, ReadWhatWaits readWhatWaits)
{
    const std::lock_guard lock(mutex_);
    const auto through = withdrawnThrough_.find(caller);
    const bool isWithdrawn = through != withdrawnThrough_.end() && request <= through->second;
    awaitingShots_.push_back({caller, request, clock_.now(), std::move(readWhatWaits), isWithdrawn});
}

void PhotoRequests::notCarriedOut(Caller caller, int request)
{
    const std::lock_guard lock(mutex_);
    std::erase_if(awaitingShots_, [&](const Request& each) { return each.caller == caller && each.number == request; });
}

void PhotoRequests::withdraw(Caller caller, int throughRequest)
{
    const std::lock_guard lock(mutex_);
    int& through = withdrawnThrough_[caller];
    through = std::max(through, throughRequest);
    for (Request& request : awaitingShots_) {
        if (request.caller == caller && request.number <= throughRequest && !request.isWithdrawn) {
            request.isWithdrawn = true;
            logInfo("shot request %d was withdrawn after the device took it: its shot will not be passed on",
                    request.number);
        }
    }
}

void PhotoRequests::forget(Caller caller)
{
    const std::lock_guard lock(mutex_);
    withdrawnThrough_.erase(caller);
    // Another connection may come to have its address: it withdraws nothing of these.
    for (Request& request : awaitingShots_) {
        if (request.caller == caller) {
            request.caller = nullptr;
            request.readWhatWaits = nullptr;
        }
    }
}

void PhotoRequests::streamEnded()
{
    const std::lock_guard lock(mutex_);
    awaitingShots_.clear();
}

bool PhotoRequests::shotBeginsWithdrawn()
{
    std::vector<ReadWhatWaits> readers;
    {
        const std::lock_guard lock(mutex_);
        dropOverdue();
        for (const Request& request : awaitingShots_) {
            if (request.readWhatWaits)
                readers.push_back(request.readWhatWaits);
        }
    }
    for (const ReadWhatWaits& read : readers)
        read(kReadWithin);

    const std::lock_guard lock(mutex_);
    dropOverdue();
    if (awaitingShots_.empty())
        return false;
    const Request answered = std::move(awaitingShots_.front());
    awaitingShots_.pop_front();
    if (answered.isWithdrawn)
        logInfo("a shot has come for request %d, which was withdrawn: it is not passed on", answered.number);
    return answered.isWithdrawn;
}

void PhotoRequests::oldestShotLost()
{
    const std::lock_guard lock(mutex_);
    dropOverdue();
    if (awaitingShots_.empty())
        return;
    logInfo("no still came of the shot of request %d", awaitingShots_.front().number);
    awaitingShots_.pop_front();
}

void PhotoRequests::dropOverdue()
{
    const RunningClock::time_point now = clock_.now();
    while (!awaitingShots_.empty() && now - awaitingShots_.front().takenAt > kShotDue) {
        logWarning("the device took shot request %d and sent no shot for it", awaitingShots_.front().number);
        awaitingShots_.pop_front();
    }
}

} // namespace skrim::helper
