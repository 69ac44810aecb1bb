#include "skcv_scan/base/branch.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace skcv {
namespace {

using namespace std::chrono_literals;

TEST(Branches, GiveTheirResultsAndWhatTheyThrew)
{
    EXPECT_EQ(beside([] { return 7; }).get(), 7);
    EXPECT_EQ(*beside([] { return std::make_unique<int>(8); }).get(), 8);
    bool ran = false;
    beside([&] { ran = true; }).get();
    EXPECT_TRUE(ran);

    Branch<int> failing = beside([]() -> int { throw std::out_of_range("no such page"); });
    EXPECT_THROW(
        try { (void)failing.get(); } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "no such page");
            throw;
        },
        std::out_of_range);
}

/// Waits until `count` have arrived, for at most ten seconds; true if they did.
bool meet(std::atomic<int>& arrived, int count)
{
    ++arrived;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (arrived < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return arrived >= count;
}

/// Starts `depth` branches each inside the one before, and waits for them; true if `siblings` more at each level
/// ran at the same time as each other.
bool nest(int depth, int siblings)
{
    if (depth == 0)
        return true;
    std::atomic<int> arrived = 0;
    std::vector<Branch<bool>> beside_each_other;
    for (int sibling = 0; sibling < siblings; ++sibling)
        beside_each_other.push_back(beside([&] { return meet(arrived, siblings); }));
    bool met = beside([=] { return nest(depth - 1, siblings); }).get();
    for (Branch<bool>& branch : beside_each_other)
        met = branch.get() && met;
    return met;
}

TEST(Branches, EachRunsAtOnceHoweverTheyNestAndWait)
{
    // A branch that waits for another must never be what keeps that one from a thread.
    EXPECT_TRUE(nest(12, 3));
}

TEST(Branches, RunOneAfterAnotherOnOneThreadWithANewThreadsRandomState)
{
    thread_local int runs = 0;
    const auto run = [] {
        const int turn = ++runs;
        const unsigned drawn = cv::theRNG().next();
        cv::theRNG().next();
        return std::pair(turn, drawn);
    };
    unsigned fresh = 0;
    std::thread([&] { fresh = cv::theRNG().next(); }).join();

    const auto [first, firstDrawn] = beside(run).get();
    EXPECT_EQ(firstDrawn, fresh);
    for (int next = first + 1; next < first + 10; ++next) {
        const auto [turn, drawn] = beside(run).get();
        EXPECT_EQ(turn, next) << "a new thread";
        EXPECT_EQ(drawn, fresh);
    }
}

} // namespace
} // namespace skcv
