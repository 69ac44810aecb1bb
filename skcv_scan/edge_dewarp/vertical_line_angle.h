#pragma once

// How far an image leans, judged by its long, nearly vertical straight segments.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

struct VerticalSegment {
    cv::Vec4f segment; ///< Upper end first, in pixels of the input image.
    float length = 0;  ///< |dx| + |dy| in the working image, which is at most 960 wide.
    float angle = 0;   ///< Degrees; positive when the upper end lies to the right.
};

/// What has been found in one image. Make a new one for each image, and keep it to one thread.
struct PageEdgeCache {
    std::vector<VerticalSegment> vertical_segments; ///< Empty until some are found.
    std::vector<cv::Point2f> top_samples;
    std::vector<cv::Point2f> bottom_samples;
};

/// Appends the segments of `grey` that lean by less than `max_angle` degrees, and caches the list. If the cache holds
/// segments already, `segments` becomes a copy of those.
void detect_vertical_line_segments(PageEdgeCache& cache, const cv::Mat& grey, std::vector<VerticalSegment>& segments,
                                   float max_angle);

/// The mean angle of the cached segments, or else of those within 10 degrees; 0 if there are none. Turning the image
/// counter-clockwise by it makes it upright.
[[nodiscard]] float get_vertical_line_angle(PageEdgeCache& cache, const cv::Mat& grey);

} // namespace skcv
