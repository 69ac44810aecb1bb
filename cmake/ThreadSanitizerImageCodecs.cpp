// Linked into every program of the tsan preset that reads or writes pictures with OpenCV.

#include <opencv2/imgcodecs.hpp>

namespace {

/// OpenCV registers its codecs on first use, and later callers find them by the fast path of a guard: an atomic load
/// inside the library that the sanitizer does not see. Each lookup on another thread would be taken for a race with
/// the registration. Done here, before `main` starts a thread, the registration comes before everything else.
const bool kCodecsRegistered = cv::haveImageWriter(".jpg");

} // namespace
