#include "image_service/SleepingPool.h"

#include <gtest/gtest.h>
#include <opencv2/core/utility.hpp>

#include <atomic>
#include <chrono>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr int kThreads = 4;

class SleepingPoolTest : public testing::Test {
protected:
    static void SetUpTestSuite() { runOpenCvOnSleepingPool(kThreads); }
};

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

TEST_F(SleepingPoolTest, RunsEveryStripeOfLoopsBackToBackOnce)
{
    // A worker that is late from one loop must take no stripe of the next.
    std::mt19937 random(7);
    std::vector<std::atomic<int>> calls(64);
    for (int loop = 0; loop < 3000; ++loop) {
        const int count = std::uniform_int_distribution(1, 64)(random);
        for (auto& call : calls)
            call = 0;
        cv::parallel_for_(cv::Range(0, count), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                ++calls[i];
        });
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(calls[i], i < count ? 1 : 0) << "loop " << loop << " of " << count << ", index " << i;
    }
    EXPECT_EQ(cv::getNumThreads(), kThreads);
}

TEST_F(SleepingPoolTest, RunsStripesSideBySide)
{
    std::atomic<int> arrived = 0;
    std::atomic<int> met = 0;
    cv::parallel_for_(cv::Range(0, 2), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            ++arrived;
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (arrived < 2 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            met += arrived >= 2;
        }
    });
    EXPECT_EQ(met, 2);
}

TEST_F(SleepingPoolTest, HandsAFailedStripeToTheCallerAndGoesOn)
{
    const auto failing = [](const cv::Range& range) {
        if (range.start <= 5 && 5 < range.end)
            throw std::runtime_error("stripe 5");
    };
    EXPECT_ANY_THROW(cv::parallel_for_(cv::Range(0, 16), failing));
    std::atomic<int> sum = 0;
    cv::parallel_for_(cv::Range(0, 100), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            sum += i;
    });
    EXPECT_EQ(sum, 4950);
}

TEST_F(SleepingPoolTest, WorkersDoNotLookForWorkBetweenLoops)
{
    // Short loops with pauses between them, as a page job has: workers that spin in the pauses cost the most.
    const auto loops = [] {
        for (int loop = 0; loop < 100; ++loop) {
            cv::parallel_for_(cv::Range(0, 8), [](const cv::Range&) {});
            std::this_thread::sleep_for(2ms);
        }
    };
    loops();
    const double before = processCpuMs();
    loops();
    EXPECT_LT(processCpuMs() - before, 40);
}

} // namespace
} // namespace skrim
