#pragma once

// Where a bright open book lies on a darker background: its bounds, and its top and bottom edges sampled column by
// column. Any thread; nothing is shared.

#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

namespace skcv {

/// Bounds (left, right, top, bottom) of the bright region, 40 px outside it and not clamped to the image; the region
/// as a rectangle; the top and bottom edges (appended to, by ascending x) cut at their ends, where the edge leaves the
/// page. The ends are left alone when an edge has no run of samples (a blank image). Appends the raw samples to the
/// cache, which therefore serves one image. Needs at least width / 3 + 1 rows. Returns 0.
int get_page_edge_stats(PageEdgeCache& cache, const cv::Mat& image, cv::Vec4f& bounds, cv::Rect& region,
                        std::vector<cv::Point2f>& top, std::vector<cv::Point2f>& bottom, cv::Point2f& top_left,
                        cv::Point2f& top_right, cv::Point2f& bottom_left, cv::Point2f& bottom_right);

/// In every third column, the first and the last pixel between the two rows that is an edge above `threshold` inside
/// the mask; a column with both appends one point to each list.
void sample_top_bottom_edges(const cv::Mat& edges, const cv::Mat& mask, std::vector<cv::Point2f>& top,
                             std::vector<cv::Point2f>& bottom, int first_row, int last_row, unsigned char threshold);

/// Appends the runs of samples (neighbours closer than `max_step` in y) that keep more than `least_run` samples
/// within the bounds' columns.
void group_edge_samples(const std::vector<cv::Point2f>& samples, std::vector<cv::Point2f>& grouped, int max_step,
                        int least_run, cv::Vec4f bounds);

/// Follows the edge outward from `middle` until it jumps by more than `least_jump` in the outer 30 % of the bounds,
/// gives those ends, and keeps only the points between them. `points` must not be empty.
void find_edge_ends(std::vector<cv::Point2f>& points, cv::Point2f& left_end, cv::Point2f& right_end, int middle,
                    int least_jump, cv::Vec4f bounds);

} // namespace skcv
