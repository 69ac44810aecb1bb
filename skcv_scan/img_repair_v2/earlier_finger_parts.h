#pragma once

// The earlier generation of the pieces behind the core finger remover (finger_pattern.h, finger_grouping.h,
// finger_mask.h): candidates, grouping, one box per finger and finger-shaped masks. Where a piece differs from its
// current counterpart only in its values, it is that piece with other limits. Stateless; any thread.

#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <opencv2/core/mat.hpp>

#include <utility>
#include <vector>

namespace ov::core {

/// One finger: its group's box and the box around its fingertips.
struct FingerRecord {
    float score = 0;
    cv::RotatedRect group_box;
    cv::RotatedRect tip_box;
};

using GroupedSegments = skcv::FingerSegments;
using SegmentGroups = skcv::FingerGroups;
using TipLists = std::vector<std::vector<cv::RotatedRect>>;

/// From the midpoint of one short side to that of the other.
cv::Vec4f rotated_rect_long_axis(const cv::RotatedRect& rect);
/// The length, and the angle atan2f(y2 - y1, x2 - x1).
std::pair<float, float> segment_length_angle(const cv::Vec4f& segment);

/// Appends the bars of cot print found in a grey image to `segments`, and the round dots to `tips`.
void find_finger_candidates(const cv::Mat& grey, std::vector<cv::Vec4f>& segments, std::vector<cv::RotatedRect>& tips);

/// Appends each dot that has a row of bars beside it to `accepted`, and the row, pointing away from it, to `groups`.
void group_segments_around_tips(const std::vector<cv::Vec4f>& segments, const std::vector<cv::RotatedRect>& tips,
                                SegmentGroups& groups, std::vector<cv::RotatedRect>& accepted);

skcv::FingerAxis segment_group_stats(const GroupedSegments& group);
/// Alike in angle (either way), length and place.
bool same_finger(const skcv::FingerAxis& a, const skcv::FingerAxis& b);
/// Joins the groups of one finger into `merged` and keeps the fingers of at least 10 bars.
void merge_finger_groups(const SegmentGroups& groups, SegmentGroups& merged);

/// The smallest rotated rectangle around the bars' ends, and around the rectangles.
cv::RotatedRect group_box(const GroupedSegments& group);
cv::RotatedRect union_box(const std::vector<cv::RotatedRect>& boxes);

/// For each finger the dots within 400 pixels of its group box, or that box alone; its tip box is their union.
void collect_tips_near_fingers(std::vector<FingerRecord>& fingers, const std::vector<cv::RotatedRect>& tips,
                               TipLists& finger_tips);

/// Groups, merges and boxes the fingers, keeping those with more than 10 bars and more than 4 dots, and at most 7
/// dots within 260 pixels for each. The three outputs are replaced and agree index by index.
void estimate_finger_boxes(const std::vector<cv::Vec4f>& segments, const std::vector<cv::RotatedRect>& tips,
                           SegmentGroups& groups, TipLists& finger_tips, std::vector<FingerRecord>& fingers);

/// An ellipse at the tip, a rectangle and a circle towards the hand, widened by 39 pixels; each pixel counts the
/// fingers on it. Only the size of `image` is read.
void build_finger_shape_mask(const cv::Mat& image, cv::Mat& mask, const SegmentGroups& groups,
                             const std::vector<FingerRecord>& fingers);
/// Tighter shapes, joined with the dark of `image` (BGR) near them, widened by 35 pixels.
void build_refined_finger_mask(const cv::Mat& image, cv::Mat& mask, const SegmentGroups& groups,
                               const std::vector<FingerRecord>& fingers);

/// Each column of the box of each region of `mask` ramped between the colours at its ends. Returns 0.
int fill_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

} // namespace ov::core
