#include "app/Common/Foundation/SKLock.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace skrim::test {
namespace {

bool triedFromAnotherThread(SKLocking& lock)
{
    return std::async(std::launch::async,
                      [&] {
                          const bool taken = lock.tryLock();
                          if (taken)
                              lock.unlock();
                          return taken;
                      })
        .get();
}

TEST(SKLock, ATryAnswersAtOnceWhetherItTookTheLock)
{
    const std::unique_ptr<SKLocking> lock = SKLockCreate();
    const std::unique_ptr<SKLocking> other = SKLockCreate();
    ASSERT_TRUE(lock->tryLock());
    EXPECT_FALSE(triedFromAnotherThread(*lock));
    EXPECT_FALSE(lock->tryLock()) << "not even its holder takes it twice";
    EXPECT_TRUE(triedFromAnotherThread(*other)) << "two locks are independent";
    lock->unlock();
    EXPECT_TRUE(triedFromAnotherThread(*lock));
}

TEST(SKLock, KeepsThreadsApart)
{
    const std::unique_ptr<SKLocking> lock = SKLockCreate();
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    // Read and written in two steps, so that an unguarded pair of threads loses counts.
    volatile long count = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                const std::scoped_lock guard(*lock);
                const long seen = count;
                count = seen + 1;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(count, long(kThreads) * kRounds);
}

TEST(SKLockDeathTest, AMisuseEndsTheProgramInsteadOfHanging)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SKLock lock;
            lock.lock();
            lock.lock();
        },
        "taken by the thread that holds it");
    EXPECT_DEATH(
        {
            SKLock lock;
            lock.lock();
            std::thread([&] { lock.unlock(); }).join();
        },
        "released by a thread that does not hold it");
}

} // namespace
} // namespace skrim::test
