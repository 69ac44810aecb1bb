#pragma once

#include "platform/WorkQueue.h"

#include <future>

namespace skrim {

/// Runs `produce(index)` for 0 to count − 1 on several threads, and hands each result to `consume(index, result)` on
/// the calling thread, in order. At most two results per thread exist at a time, however many items there are.
/// Stops, and answers false, when `consume` does. An exception of `produce` comes out of this call.
template <class Produce, class Consume>
bool produceInOrder(qsizetype count, int threadCount, Produce produce, Consume consume)
{
    using Result = std::invoke_result_t<Produce, qsizetype>;
    const qsizetype window = 2 * std::max(threadCount, 1);

    std::deque<std::future<Result>> results;
    WorkQueue pool("pool", threadCount);
    for (qsizetype consumed = 0, posted = 0; consumed < count; ++consumed) {
        for (; posted < std::min(count, consumed + window); ++posted) {
            auto task = std::make_shared<std::packaged_task<Result()>>([&produce, posted] { return produce(posted); });
            results.push_back(task->get_future());
            pool.post([task] { (*task)(); });
        }
        if (!consume(consumed, results.front().get()))
            return false;
        results.pop_front();
    }
    return true;
}

} // namespace skrim
