#include "image_service/ServiceDelegate.h"
#include "platform/ServiceProcess.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstdio>

namespace {

/// OpenCV's pool threads for a service that may use these cores: all of them up to four, half of them beyond. A page
/// job's parallel loops are short and gain nothing from more than about half of a larger machine, while every idle
/// worker keeps a core busy for a while after each loop before it sleeps.
int poolThreadsFor(int cores)
{
    constexpr int kAllCoresUpTo = 4;
    return std::min(cores, std::max(kAllCoresUpTo, cores / 2));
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
