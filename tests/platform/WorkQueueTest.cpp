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
