#pragma once

#include <memory>

namespace cv::parallel {
class ParallelForAPI;
}

namespace skrim {

/// A pool of `threads` threads, the callers among them, that serves any number of parallel loops at once and whose
/// idle workers sleep as soon as no loop has stripes left instead of looking for work for a while. A page job runs
/// many short loops, and several of them side by side on the branches of one job; a pool that took one loop at a time
/// left the other branches on one core each. Thread-safe; a stripe may start loops of its own.
std::shared_ptr<cv::parallel::ParallelForAPI> makeSleepingPool(int threads);

/// Makes OpenCV and the image library run their parallel loops on one sleeping pool of `threads` threads. The image
/// library's loops go to the pool directly, past OpenCV's guard that runs a loop alone on its thread while another
/// thread is inside one. Call once, before any loop.
void runOpenCvOnSleepingPool(int threads);

} // namespace skrim
