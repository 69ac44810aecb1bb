#include "image_service/ServiceDelegate.h"
#include "platform/ServiceProcess.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstdio>

namespace {

/// OpenCV's pool threads for a service that may use these cores: all of them up to four, and four beyond. A page job
/// runs a few branches side by side and many short parallel loops; past four workers each loop gains less time than
/// the processor time that every idle worker spends looking for work after it before it sleeps.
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
    cv::setNumThreads(poolThreadsFor(cv::getNumberOfCPUs()));
    skrim::ServiceDelegate::serve(std::move(socket));
    return 0;
}
