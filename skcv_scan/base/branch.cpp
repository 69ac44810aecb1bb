#include "skcv_scan/base/branch.h"

#include <condition_variable>
#include <mutex>

namespace skcv {
namespace {

/// The room left for threads at work, and what wakes the pool's workers when some is given back.
struct Room {
    std::mutex mutex;
    std::condition_variable freed;
    int limit = 0;
    int free = 0;
    std::function<void()> wake_pool;
};

/// Never destroyed: the pool's workers may give room back while the process ends.
Room& room()
{
    static Room& shared = *new Room;
    return shared;
}

/// How many counted scopes this thread is in; it holds room while this is above nought.
thread_local int depth = 0;

void take_room()
{
    Room& shared = room();
    std::unique_lock lock(shared.mutex);
    if (shared.limit == 0)
        return;
    shared.freed.wait(lock, [&] { return shared.free > 0; });
    --shared.free;
}

void give_room(bool tell_pool)
{
    Room& shared = room();
    std::function<void()> wake;
    {
        const std::scoped_lock lock(shared.mutex);
        if (shared.limit == 0)
            return;
        ++shared.free;
        if (tell_pool)
            wake = shared.wake_pool;
    }
    shared.freed.notify_one();
    if (wake)
        wake();
}

} // namespace

void limit_threads_at_work(int threads)
{
    Room& shared = room();
    const std::scoped_lock lock(shared.mutex);
    shared.limit = std::max(threads, 0);
    shared.free = shared.limit;
}

AtWork::AtWork()
{
    if (depth++ == 0)
        take_room();
}

AtWork::~AtWork()
{
    if (--depth == 0)
        give_room(true);
}

Waiting::Waiting() : depth_(depth)
{
    if (depth_ > 0) {
        depth = 0;
        give_room(true);
    }
}

Waiting::~Waiting()
{
    if (depth_ > 0) {
        take_room();
        depth = depth_;
    }
}

namespace at_work {

bool try_start()
{
    Room& shared = room();
    {
        const std::scoped_lock lock(shared.mutex);
        if (shared.limit != 0) {
            if (shared.free == 0)
                return false;
            --shared.free;
        }
    }
    ++depth;
    return true;
}

void end(bool tell_pool)
{
    if (--depth == 0)
        give_room(tell_pool);
}

void on_room(std::function<void()> wake)
{
    Room& shared = room();
    const std::scoped_lock lock(shared.mutex);
    shared.wake_pool = std::move(wake);
}

} // namespace at_work
} // namespace skcv
