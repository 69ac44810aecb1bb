#include "image_service/SleepingPool.h"
#include "skcv_scan/base/parallel.h"

#include <gtest/gtest.h>
#include <opencv2/core/parallel/parallel_backend.hpp>
#include <opencv2/core/utility.hpp>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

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

/// Waits until `count` stripes are inside at once, for at most ten seconds; true if they were.
bool meet(std::atomic<int>& arrived, int count)
{
    ++arrived;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (arrived < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return arrived >= count;
}

TEST_F(SleepingPoolTest, RunsStripesSideBySide)
{
    std::atomic<int> arrived = 0;
    std::atomic<int> met = 0;
    cv::parallel_for_(cv::Range(0, 2), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            met += meet(arrived, 2);
    });
    EXPECT_EQ(met, 2);
}

TEST_F(SleepingPoolTest, ServesLoopsOfSeveralThreadsAtOnce)
{
    // Two branches of a job, each in a loop of two stripes: all four run at once, none waits for the other loop.
    std::atomic<int> arrived = 0;
    std::atomic<int> met = 0;
    const auto branch = [&] { skcv::parallel_for_each(2, [&](int) { met += meet(arrived, 4); }); };
    std::jthread other(branch);
    branch();
    other.join();
    EXPECT_EQ(met, 4);
}

TEST_F(SleepingPoolTest, WakesAWorkerForEveryStripeOfLoopsOfSeveralThreads)
{
    // Again and again, two branches open a loop of three stripes and one of two at once, every stripe waiting for the
    // four others: each of the three workers must be woken for one of them, whichever loop woke it.
    constexpr int kRounds = 300;
    std::vector<std::atomic<int>> arrived(kRounds);
    std::atomic<bool> stalled = false;
    const auto branch = [&](int stripes) {
        for (int round = 0; round < kRounds && !stalled; ++round) {
            skcv::parallel_for_each(stripes, [&](int) {
                if (!meet(arrived[size_t(round)], 5))
                    stalled = true;
            });
        }
    };
    std::jthread other(branch, 2);
    branch(3);
    other.join();
    EXPECT_FALSE(stalled);
}

TEST_F(SleepingPoolTest, RunsLoopsThatStripesStartAndOpenCvsInsideOurs)
{
    std::atomic<int> inner = 0;
    std::atomic<int> opencv = 0;
    std::vector<std::jthread> branches;
    for (int branch = 0; branch < 3; ++branch) {
        branches.emplace_back([&] {
            for (int loop = 0; loop < 50; ++loop) {
                skcv::parallel_for_each(8, [&](int) {
                    skcv::parallel_for_each(16, [&](int) { ++inner; });
                    cv::parallel_for_(cv::Range(0, 4), [&](const cv::Range& range) { opencv += range.size(); });
                });
            }
        });
    }
    branches.clear();
    EXPECT_EQ(inner, 3 * 50 * 8 * 16);
    EXPECT_EQ(opencv, 3 * 50 * 8 * 4);
}

TEST_F(SleepingPoolTest, OurLoopsGetTheStripesAndRandomStateOfOpenCvs)
{
    // A body sees the same rows and draws the same numbers on either road, and the caller's state moves on alike.
    using Stripe = std::tuple<int, int, unsigned>;
    const auto stripesOf = [](const auto& loop, const cv::Range& range, double stripes) {
        std::mutex mutex;
        std::vector<Stripe> seen;
        cv::theRNG() = cv::RNG(42);
        loop(
            range,
            [&](const cv::Range& rows) {
                const unsigned drawn = cv::theRNG().next();
                const std::scoped_lock lock(mutex);
                seen.emplace_back(rows.start, rows.end, drawn);
            },
            stripes);
        std::ranges::sort(seen);
        seen.emplace_back(-1, -1, cv::theRNG().next());
        return seen;
    };
    const auto opencvs = [](const cv::Range& range, const auto& body, double stripes) {
        cv::parallel_for_(range, body, stripes);
    };
    const auto ours = [](const cv::Range& range, const auto& body, double stripes) {
        skcv::parallel_for(range, body, stripes);
    };
    const std::tuple<cv::Range, double> cases[] = {
        {{0, 1}, -1}, {{0, 7}, -1}, {{3, 1000}, 16}, {{0, 100}, 3.4}, {{-5, 37}, 100}, {{0, 10}, 1}, {{0, 3456}, 60},
    };
    for (const auto& [range, stripes] : cases) {
        EXPECT_EQ(stripesOf(ours, range, stripes), stripesOf(opencvs, range, stripes))
            << range.start << ".." << range.end << " in " << stripes;
    }
}

TEST_F(SleepingPoolTest, LoopsOfEachIndexRunEveryIndexOnceInRunsOfNeighbours)
{
    // Neighbouring rows or columns share cache lines: a thread takes a run of them, not one index after another's.
    for (const int count : {0, 1, 5, 16, 17, 1000}) {
        std::vector<std::thread::id> ranOn(static_cast<size_t>(count));
        std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
        skcv::parallel_for_each(count, [&](int i) {
            ++calls[size_t(i)];
            ranOn[size_t(i)] = std::this_thread::get_id();
            // Long enough for every worker to join in.
            std::this_thread::sleep_for(20us);
        });
        int runs = count > 0 ? 1 : 0;
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(calls[size_t(i)], 1) << "index " << i << " of " << count;
            runs += i > 0 && ranOn[size_t(i)] != ranOn[size_t(i - 1)];
        }
        EXPECT_LE(runs, std::min(count, 4 * kThreads)) << count << " indices";
    }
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

/// The times that the threads other than this one went to sleep: the pool's workers'.
long workersGoneToSleep()
{
    long switches = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == std::to_string(gettid()))
            continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:"))
                switches += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return switches;
}

TEST_F(SleepingPoolTest, WakesNoMoreWorkersThanALoopCanUse)
{
    // A loop of two stripes has room for one worker beside its caller. Waking every worker for each loop woke the
    // others for nothing: each took the lock, found no stripe and went back to sleep.
    constexpr int kLoops = 200;
    const auto loops = [] {
        for (int loop = 0; loop < kLoops; ++loop) {
            cv::parallel_for_(cv::Range(0, 2), [](const cv::Range&) {});
            std::this_thread::sleep_for(1ms);
        }
    };
    loops();
    const long before = workersGoneToSleep();
    loops();
    // One worker woken a loop, against the three that all were.
    EXPECT_LT(workersGoneToSleep() - before, 2 * kLoops);
}

TEST_F(SleepingPoolTest, LoopsOfManyBranchesAtOnceRunEveryStripeOnceAndLeaveNoneWaiting)
{
    // The branches of jobs open small loops at once, some inside others, some that throw, now and then a large one.
    // A loop's first stripe is its caller's, and there it waits until every other stripe has started, which only the
    // workers can do: a loop whose stripes are left while every worker sleeps keeps its caller waiting in vain.
    constexpr int kBranches = 6;
    constexpr int kLoops = 400;
    std::atomic<int> miscounted = 0;
    std::atomic<int> leftWaiting = 0;
    std::atomic<int> unreported = 0;
    const auto branch = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int loop = 0; loop < kLoops && leftWaiting == 0; ++loop) {
            const int kind = std::uniform_int_distribution(0, 9)(random);
            const int count = kind == 0 ? 2000 : std::uniform_int_distribution(1, 6)(random);
            const bool nested = kind == 1;
            const bool throws = kind == 2;
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            std::atomic<int> innerRuns = 0;
            std::atomic<int> started = 0;
            const auto body = [&](const cv::Range& range) {
                for (int i = range.start; i < range.end; ++i) {
                    ++runs[size_t(i)];
                    if (i > 0)
                        ++started;
                    if (nested)
                        skcv::parallel_for_each(3, [&](int) { ++innerRuns; });
                    if (throws && i == count - 1)
                        throw std::runtime_error("last stripe");
                    if (i == 0 && count > 1 && count < 100) {
                        const auto deadline = std::chrono::steady_clock::now() + 10s;
                        while (started < count - 1 && std::chrono::steady_clock::now() < deadline)
                            std::this_thread::yield();
                        leftWaiting += started < count - 1;
                    }
                }
            };
            bool thrown = false;
            try {
                skcv::parallel_for(cv::Range(0, count), body, count);
            } catch (const std::runtime_error&) {
                thrown = true;
            }
            unreported += thrown != throws;
            for (const auto& run : runs)
                miscounted += run != 1;
            if (nested)
                miscounted += innerRuns != 3 * count;
        }
    };
    std::vector<std::jthread> branches;
    for (int seed = 1; seed <= kBranches; ++seed)
        branches.emplace_back(branch, unsigned(seed));
    branches.clear();
    EXPECT_EQ(miscounted, 0);
    EXPECT_EQ(leftWaiting, 0);
    EXPECT_EQ(unreported, 0);
}

TEST(SleepingPoolLifetime, EndsWithItsWorkersAsleepOrJustWoken)
{
    for (int round = 0; round < 200; ++round) {
        std::shared_ptr<cv::parallel::ParallelForAPI> pool = makeSleepingPool(1 + round % 4);
        std::atomic<int> runs = 0;
        if (round % 2 == 0) {
            pool->parallel_for(
                5, [](int start, int end, void* data) { *static_cast<std::atomic<int>*>(data) += end - start; }, &runs);
        }
        pool.reset();
        EXPECT_EQ(runs, round % 2 == 0 ? 5 : 0);
    }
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
