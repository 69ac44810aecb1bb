#pragma once

// Room for a loop's intermediate images that each thread keeps from one strip to the next. The library's loops make
// such images for every strip of a few rows, on all of the pool's threads at once, and the one heap hands each of them
// out and takes it back under its lock; a thread that keeps its own takes that lock once.

#include <opencv2/core/mat.hpp>

#include <cstddef>

namespace skcv {

/// An image of `size` and `type` in memory that the calling thread keeps for its next call at the same place. `Place`
/// is a type of the caller's own, and `Index` tells apart the images that one place needs at once. The image does not
/// own its pixels, which hold whatever was left there, and is only good until the thread's next call at that place:
/// it must not leave the strip that it serves, nor be used at that place by a loop that the strip runs.
template <class Place, int Index = 0>
[[nodiscard]] cv::Mat kept_image(cv::Size size, int type)
{
    thread_local cv::Mat kept;
    const std::size_t bytes = std::size_t(size.area()) * CV_ELEM_SIZE(type);
    if (kept.total() < bytes) {
        kept.release();
        kept.create(1, static_cast<int>(bytes), CV_8U);
    }
    return {size, type, kept.data};
}

} // namespace skcv
