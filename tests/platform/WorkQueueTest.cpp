#include "platform/OrderedPool.h"
#include "tests/support/QtSupport.h"

namespace skrim::test {
namespace {

TEST(WorkQueue, BoundsAndDropsOnlyWhatWaits)
{
    std::promise<void> started, release;
    std::vector<int> ran;
    WorkQueue queue("test");
    queue.post([&] {
        started.set_value();
        release.get_future().wait();
        throw std::runtime_error("does not end the queue");
    });
    started.get_future().wait();

    EXPECT_TRUE(queue.tryPost([&] { ran.push_back(1); }, 1));
    EXPECT_FALSE(queue.tryPost([&] { ran.push_back(2); }, 1));
    queue.postLatest([&] { ran.push_back(3); });
    queue.post([&] { ran.push_back(4); });
    release.set_value();
    queue.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector{3, 4}));
}

// Each task wakes one worker, so a thread that waits for the queue to be idle must never take that wake-up: the task
// would then wait while every worker sleeps.
TEST(WorkQueue, RunsEveryTaskWhileOthersWaitForIdle)
{
    constexpr int kTasks = 2000;
    std::atomic<int> ran = 0;
    std::atomic<bool> posting = true;
    WorkQueue queue("test", 4);
    std::vector<std::thread> waiters;
    for (int waiter = 0; waiter < 3; ++waiter)
        waiters.emplace_back([&] {
            while (posting)
                queue.waitUntilIdle();
        });
    for (int task = 0; task < kTasks; ++task) {
        queue.post([&] { ++ran; });
        if (task % 7 == 0)
            std::this_thread::yield();
    }
    queue.waitUntilIdle();
    EXPECT_EQ(ran, kTasks);
    EXPECT_EQ(queue.pendingCount(), 0u);
    posting = false;
    for (std::thread& waiter : waiters)
        waiter.join();
}

TEST(WorkQueue, ResultsReachOnlyALivingContext)
{
    std::vector<int> results;
    const auto collect = [&](int result) { results.push_back(result); };
    QObject living;
    WorkQueue queue("test");
    {
        QObject gone;
        queue.run(
            &gone, [] { return 1; }, collect);
    }
    queue.run(
        &living, [] { return 2; }, collect);
    ASSERT_TRUE(waitUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector{2});
}

TEST(OrderedPool, KeepsTheOrderAndDoesNotRunAhead)
{
    std::atomic<int> produced = 0;
    const auto produce = [&](qsizetype index) {
        ++produced;
        return index * index;
    };
    qsizetype expected = 0;
    EXPECT_FALSE(produceInOrder(1000, 4, produce, [&](qsizetype index, qsizetype square) {
        EXPECT_EQ(square, expected * expected);
        EXPECT_LE(produced, ++expected + 8);
        return index < 500;
    }));
    EXPECT_EQ(expected, 501);
}

} // namespace
} // namespace skrim::test
