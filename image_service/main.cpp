#include "image_service/ServiceDelegate.h"
#include "image_service/SleepingPool.h"
#include "platform/ServiceProcess.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstdio>

namespace {

/// OpenCV's pool threads for a service that may use these cores, the callers among them: all of them up to three, and
/// three beyond. A page job runs a few branches side by side and many short parallel loops, and the more cores work on
/// a spread at once, the more processor time each step takes as its images move between their caches: a fourth thread
/// saved some tenth of a floor of a spread's time for 2 to 3 % more of its processor time.
int poolThreadsFor(int cores)
{
    constexpr int kAllCoresUpTo = 3;
    return std::min(cores, kAllCoresUpTo);
}

} // namespace

int main()
{
    skrim::UniqueFd socket = skrim::ServiceProcess::inheritedSocket();
    if (!socket) {
        std::fputs("This is the image service of Skrim Scanner, which starts it.\n", stderr);
        return 2;
    }
    // The cores that this process may run on, which a `taskset` narrows.
    const int threads = poolThreadsFor(cv::getNumberOfCPUs());
#if defined(__SANITIZE_THREAD__)
    // The sanitizer's builds keep the pool that it can follow.
    cv::setNumThreads(threads);
#else
    skrim::runOpenCvOnSleepingPool(threads);
#endif
    skrim::ServiceDelegate::serve(std::move(socket));
    return 0;
}
