// Linked into every program of the tsan preset that uses OpenCV.

#include <opencv2/core/utility.hpp>

namespace {

/// OpenCV hands the rows of a parallel loop to the workers of a thread pool through atomics of its own, which the
/// sanitizer does not see: each of their accesses would be a report, taken under the sanitizer's global lock, and a
/// test that renders or cleans many pages would crawl. On one thread every loop runs on its caller, whose accesses
/// are checked as they stand. Set before `main`, so that no loop has started yet; release builds keep their threads.
const bool kOneOpenCVThread = [] {
    cv::setNumThreads(1);
    return true;
}();

} // namespace
