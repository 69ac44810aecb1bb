#pragma once

#include <opencv2/core/utility.hpp>

namespace skcv {

/// Calls `body(i)` for 0 <= i < count on OpenCV's threads. Each call writes only its own row, column or curve.
template <class Body>
void parallel_for_each(int count, Body&& body)
{
    cv::parallel_for_(cv::Range(0, count), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            body(i);
    });
}

} // namespace skcv
