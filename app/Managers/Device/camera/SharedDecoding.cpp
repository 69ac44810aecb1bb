#include "app/Managers/Device/camera/SharedDecoding.h"

#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

#include <atomic>

namespace skrim {
namespace {

/// The copies given and not yet taken, of every frame.
std::atomic<int> waitingCopies = 0;

} // namespace

SharedDecoding::~SharedDecoding()
{
    if (state_ == State::Given)
        --waitingCopies;
}

void SharedDecoding::want()
{
    const std::scoped_lock lock(mutex_);
    wanted_ = true;
}

bool SharedDecoding::claim()
{
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Waiting || !wanted_ || waitingCopies >= kMostWaitingCopies)
        return false;
    state_ = State::Claimed;
    return true;
}

void SharedDecoding::give(std::optional<VideoFrame> reduced)
{
    {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::Claimed)
            return;
        reduced_ = std::move(reduced);
        state_ = State::Given;
        ++waitingCopies;
    }
    settled_.notify_all();
}

void SharedDecoding::leave()
{
    {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::Waiting && state_ != State::Claimed)
            return;
        state_ = State::Left;
    }
    settled_.notify_all();
}

std::optional<VideoFrame> SharedDecoding::take(SKMJPEGDecoder& decoder)
{
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return state_ != State::Waiting && state_ != State::Claimed; });
    if (std::exchange(state_, State::Taken) == State::Given) {
        --waitingCopies;
        return std::exchange(reduced_, std::nullopt);
    }
    lock.unlock();
    return decoder.decodeReduced(jpeg_, kLeastWidthPx);
}

} // namespace skrim
