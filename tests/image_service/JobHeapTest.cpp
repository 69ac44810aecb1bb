// A program of its own: it counts the whole process's heap.

#include "image_service/Rastra.h"
#include "image_service/SleepingPool.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/image_service/SceneJob.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace skrim::test {
namespace {

std::ptrdiff_t heapInUseBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return std::ptrdiff_t(heap.uordblks + heap.hblkhd);
}

/// Each thread's cache of small freed blocks counts as in use, and fills over many jobs.
bool threadCachesOff()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::string_view(tunables).find("glibc.malloc.tcache_count=0") != std::string_view::npos;
}

TEST(PageJobs, LeaveNothingOnTheHeap)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    if (!threadCachesOff())
        GTEST_SKIP() << "needs GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as CTest sets it";
    // As in the service. A job starts branches beside its own thread; threads that ended left behind what OpenCV
    // keeps for each thread that ran one of its loops, and the heap grew with every job.
    runOpenCvOnSleepingPool(4);
    const TempDir folder;
    sim::writeSceneFiles(sim::sceneNamed("sheet").value(), folder.path(), {2304, 1728});
    const PageParamModel job = sceneJob(folder.path(), SKImageProcessingMethod::FlatSinglePage);
    Rastra service;
    constexpr int kWarmJobs = 3;
    constexpr int kCountedJobs = 15;
    std::vector<std::ptrdiff_t> growthBytes;
    std::ptrdiff_t before = 0;
    for (int index = 0; index < kWarmJobs + kCountedJobs; ++index) {
        (void)service.pageProcessDispatch(job);
        const std::ptrdiff_t after = heapInUseBytes();
        if (index >= kWarmJobs)
            growthBytes.push_back(after - before);
        before = after;
    }
    // The median: a job that happens to need one more thread than any before it keeps that thread's data for good.
    std::ranges::nth_element(growthBytes, growthBytes.begin() + kCountedJobs / 2);
    EXPECT_LT(growthBytes[kCountedJobs / 2], 64) << "bytes a job";
}

} // namespace
} // namespace skrim::test
