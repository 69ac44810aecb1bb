#pragma once

namespace skrim {

/// Makes OpenCV run its parallel loops on `threads` threads, the caller among them, whose idle workers sleep as soon
/// as a loop has no stripes left instead of looking for work for a while. A page job runs many short loops; the
/// workers of OpenCV's own pool spent a few percent of its processor time looking for work between them. Call once,
/// before any loop.
void runOpenCvOnSleepingPool(int threads);

} // namespace skrim
