#include "image_service/ServiceDelegate.h"
#include "image_service/SleepingPool.h"
#include "platform/ServiceProcess.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstdio>

namespace {

/// OpenCV's pool threads for a service that may use these cores: all of them up to four, and four beyond. A page job
/// runs a few branches side by side and many short parallel loops; on TBB, whose idle workers look for work after every
/// loop, each worker past four cost more processor time than the time it saved. The size was measured there.
int poolThreadsFor(int cores)
{
    constexpr int kAllCoresUpTo = 4;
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
