#pragma once

#include "SkrimDeviceHelper/RunningClock.h"

#include <deque>
#include <functional>
#include <map>

namespace skrim::helper {

/// The shots that callers have asked the device for (`kTakePhoto`) and whose first still has yet to come, in the order
/// in which the device took their requests, and what the callers have withdrawn of them. The device answers each
/// request with one shot, and a press of its own button with one more: a shot that begins while a request waits for its
/// shot is that request's. Any thread.
class PhotoRequests {
public:
    /// Who asked: the connection, which it only names.
    using Caller = const void*;
    /// Waits until the caller's connection has read what its peer wrote so far (`Channel::readerOfWhatWaits`).
    using ReadWhatWaits = std::function<void(std::chrono::milliseconds within)>;

    /// A request taken by the device this long ago, in time in which the helper ran, that still has no shot, gets
    /// none: a shot that begins later is one of the device's own button, and passed on.
    static constexpr std::chrono::seconds kShotDue{10};
    /// How long a beginning shot waits for its caller's connection to read a withdrawal that may be on its way.
    static constexpr std::chrono::milliseconds kReadWithin{500};

    [[nodiscard]] bool isWithdrawn(Caller caller, int request) const;
    /// Before the request goes to the device, which may begin its shot at once.
    void carryingOut(Caller caller, int request, ReadWhatWaits readWhatWaits);
    /// The device did not take it.
    void notCarriedOut(Caller caller, int request);
    /// Up to and including `throughRequest`, those of the caller that have not begun to come.
    void withdraw(Caller caller, int throughRequest);
    /// The caller's connection has closed. What the device took for it stays, withdrawn or not, for its shots to come.
    void forget(Caller caller);

    /// The device drops the shots that it has yet to send when its stream stops: none of those requests gets one.
    void streamEnded();

    /// A shot has begun to come. True when it answers a withdrawn request: it must not reach the caller. Reads first
    /// what the callers have written, so that a withdrawal that waited to be read, as while the helper stood still,
    /// counts. The stream's delivery thread calls it.
    [[nodiscard]] bool shotBeginsWithdrawn();
    /// The device has told that the oldest shot that it holds came without either still: that of the oldest request
    /// waiting for one, which gets no other. A later shot, as the re-scan of a withdrawn one, is not taken for it.
    void oldestShotLost();

private:
    struct Request {
        Caller caller;
        int number;
        RunningClock::time_point takenAt;
        ReadWhatWaits readWhatWaits;
        bool isWithdrawn = false;
    };

    void dropOverdue();

    mutable std::mutex mutex_;
    RunningClock clock_;
    std::deque<Request> awaitingShots_;
    std::map<Caller, int> withdrawnThrough_;
};

} // namespace skrim::helper
