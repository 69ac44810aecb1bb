#include "skcv_scan/img_repair_v2/finger_core.h"

#include "skcv_scan/img_repair_v2/column_fill.h"
#include "skcv_scan/img_repair_v2/finger_grouping.h"
#include "skcv_scan/img_repair_v2/finger_mask.h"
#include "skcv_scan/img_repair_v2/finger_pattern.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

constexpr float kWorkPageWidth = 4608;
constexpr float kWorkPageHeight = 3456;
constexpr double kMinDotArea = 200;
constexpr double kMaxDotArea = 2600;
constexpr double kDotAreaTolerance = 10;

struct Fingers {
    FingerGroups groups;
    std::vector<float> tilts;
    float scale = 0;
};

cv::Mat at_working_scale(const cv::Mat& image, cv::Size page_size)
{
    const cv::Size2f size = image.size();
    const cv::Size work_size(static_cast<int>(size.width * kWorkPageWidth / static_cast<float>(page_size.width)),
                             static_cast<int>(size.height * kWorkPageHeight / static_cast<float>(page_size.height)));
    if (work_size == image.size())
        return image;
    cv::Mat work;
    cv::resize(image, work, work_size);
    return work;
}

/// Each marked area of `work` with its contrast stretched, on black. Empty when there is none or one is flat.
cv::Mat stretch_marked_areas(const cv::Mat& work, const cv::Mat& grey, const cv::Mat& marks)
{
    std::vector<cv::Rect> boxes;
    mask_bounding_boxes(marks, boxes);
    if (boxes.empty())
        return {};
    cv::Mat areas = cv::Mat::zeros(work.size(), CV_8UC3);
    for (const cv::Rect& box : boxes) {
        double low = 0;
        double high = 0;
        cv::minMaxLoc(grey(box), &low, &high);
        if (low == high)
            return {};
        cv::Mat area = areas(box);
        stretch_finger_contrast(work(box), area, low, high);
    }
    return areas;
}

Fingers find_fingers(const cv::Mat& work, const cv::Rect& ignored)
{
    // With red and blue exchanged, on purpose: the thresholds downstream were chosen for this grey.
    cv::Mat grey;
    cv::cvtColor(work, grey, cv::COLOR_RGB2GRAY);
    grey(ignored).setTo(0);

    FingerSegments segments;
    find_finger_edge_segments(grey, segments);
    cv::Mat marks = cv::Mat::zeros(grey.size(), CV_8UC1);
    mark_parallel_segment_regions(marks, segments);
    cv::Mat areas = stretch_marked_areas(work, grey, marks);
    if (areas.empty())
        return {};

    find_finger_edge_segments(areas, segments);
    filter_segments_by_mask(marks, segments);
    std::vector<cv::RotatedRect> candidates;
    find_fingertip_ellipses(areas, candidates, kMinDotArea, kMaxDotArea, kDotAreaTolerance);

    std::vector<cv::RotatedRect> fingertips;
    FingerGroups groups;
    group_finger_segments(candidates, segments, fingertips, groups);
    Fingers fingers;
    fingers.scale = finger_scale(fingertips);
    fuse_finger_groups(segments, groups, fingers.groups, fingers.tilts, fingers.scale);
    return fingers;
}

} // namespace

void remove_fingers_core(const cv::Mat& image, cv::Mat& result, FingerMaskKind kind, const cv::Rect& ignored,
                         cv::Size page_size)
{
    const cv::Mat work = at_working_scale(image, page_size);
    Fingers fingers = find_fingers(work, ignored);
    if (fingers.groups.empty()) {
        result = image.clone();
        return;
    }

    const auto build_mask = kind == FingerMaskKind::Refined ? build_refined_finger_mask : build_finger_shape_mask;
    cv::Mat mask;
    std::vector<FingerAxis> axes;
    build_mask(work, fingers.groups, fingers.tilts, mask, axes, fingers.scale);
    cv::resize(mask, mask, image.size());
    fill_finger_columns(image, result, mask);
}

} // namespace skcv
