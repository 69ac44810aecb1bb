#include "image_service/WorkingMemory.h"

#include <malloc.h>

#include <climits>
#include <condition_variable>

namespace skrim {
namespace {

constexpr std::chrono::seconds kIdleTime(15);

} // namespace

WorkingMemory::WorkingMemory()
{
    // One heap for all threads, since the heaps of further threads cannot hold a still.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    watcher_ = std::jthread([this](const std::stop_token& stop) { releaseWhenIdle(stop); });
}

void WorkingMemory::releaseWhenIdle(const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any stopped;
    while (!stopped.wait_for(lock, stop, kIdleTime, [&] { return stop.stop_requested(); })) {
        if (!used_.exchange(false))
            malloc_trim(0);
    }
}

} // namespace skrim
