#pragma once

// The earlier generation's masks of hands and finger cots, and the column fills that paint them over. Hands are
// looked for where they enter from the right edge. Masks are 8-bit, 0 or 255. Stateless; any thread, but the
// diagnostic lines on standard output of two threads may interleave.

#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <opencv2/core/mat.hpp>

#include <array>
#include <vector>

namespace ov::core {

/// A fingertip: centre and radius.
struct FingertipRecord {
    float x = 0;
    float y = 0;
    float radius = 0;
};

/// By saturation, in an RGB image, at a quarter of its size; holes in the hand are part of it. Returns 0.
int hand_mask_by_saturation(const cv::Mat& image, cv::Mat& mask);

/// The earlier twin of `skcv::fill_finger_columns`: each column of each region's box ramps from the colour at its
/// lower end, or, for a box within 40 rows of the top or bottom edge, takes the colour of the end away from it.
void fill_finger_columns(const cv::Mat& image, const cv::Mat& mask, cv::Mat& result);

/// The number of 255 pixels of a 0/255 mask.
double count_mask_pixels(const cv::Mat& mask);

/// By skin hue and the edges next to the skin, at half size; all right of the first hand pixel of a row is hand.
/// Returns 0.
int hand_mask_by_skin_hue(const cv::Mat& image, cv::Mat& mask);
/// The same at the size of `image`. Returns 0.
int hand_mask(const cv::Mat& image, cv::Mat& mask);

/// The hands on the outer sides of a spread split at column `split_x`, painted over. Returns 0, or 104 when
/// `split_x` lies outside the image. A half without columns is left as it is.
int remove_fingers_two_pages(const cv::Mat& image, cv::Mat& result, float split_x);

/// Cyan, magenta, yellow and black of red, green and blue in 0..1. Black is (0, 0, 0, 1).
std::array<float, 4> rgb_to_cmyk(float red, float green, float blue);
/// Four float planes C, M, Y and K of a BGR image.
void image_to_cmyk(const cv::Mat& image, std::vector<cv::Mat>& planes);

/// The blob closest in CMYK to `reference` that `guide` touches (101 or more) and that lies furthest right; its
/// areas are written to standard output.
void cover_mask_by_cmyk_distance(const cv::Mat& image, cv::Mat& mask, const cv::Mat& guide,
                                 const std::array<float, 4>& reference);

/// A thick line along the edge nearest the top-right corner, a hundred times as long; its angle goes to standard
/// output.
void finger_axis_line(const cv::Mat& image, cv::Mat& line_mask);

/// Yellow finger cots near the line of `finger_axis_line`, measured at 500 x 500. Returns 0.
int yellow_cover_mask(const cv::Mat& image, cv::Mat& mask);

/// Fills, within 1000 pixels of each point (the third and fourth values of each record), the columns of `mask` that
/// lie between runs of a free band next to it, with ramps between the colours at their ends.
void fill_finger_columns_near_points(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask,
                                     const std::vector<cv::Vec4f>& points);

/// For each fingertip with a row of bars beside it, the nails: ellipses of dark near it. Each nail comes with its
/// row in `groups`. `nails` is replaced, `groups` appended to.
void find_finger_nails(const cv::Mat& image, const std::vector<FingertipRecord>& tips,
                       const skcv::FingerSegments& segments, std::vector<cv::RotatedRect>& nails,
                       skcv::FingerGroups& groups);

} // namespace ov::core
