#include "skcv_scan/img_repair_v2/DetectFingerWithColor.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/rects.h"
#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace skcv {
namespace {

// Areas in pixels of the skin mask.
constexpr float kMinRegionArea = 400;
constexpr float kMaxRegionArea = 25000000;
constexpr float kMaxEnlargedRegionArea = 2500000;

constexpr float kRegionEnlargement = 2.6f;
constexpr size_t kMinSuspectCandidates = 3;
constexpr int kMaxFingerAspect = 3;
constexpr float kHueNarrowing = 4;

float area_of(const cv::Rect& box)
{
    return static_cast<float>(box.area());
}

cv::Size mask_size(cv::Size page, float scale)
{
    const cv::Size2f size = cv::Size2f(page) * scale;
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

} // namespace

void DetectFingerWithColor::detect(const cv::Mat& page, std::vector<cv::Rect>& boxes)
{
    run_entry_point({"finger detect", "finger_detect.sourcefile", 254}, [&] {
        image = page;
        // The mask is made at `scale` of the page, which leaves a page a pixel across empty: no finger is there.
        if (mask_size(page.size(), scale).empty()) {
            fingers.clear();
            boxes.clear();
            return;
        }
        build_skin_mask(image);
        std::vector<cv::Rect> candidates;
        find_candidates(candidates);
        if (narrows_hue_for_print && suggests_yellow_print(candidates))
            retry_with_narrower_hue(candidates);
        merge_overlapping(candidates);
        for (cv::Rect& box : candidates) {
            if (area_of(box) < min_area)
                box = clipped(scale_rect_in_image(image, box, small_box_enlargement, small_box_enlargement));
        }
        fingers.clear();
        filter_rects_by_area(candidates, fingers, min_area, max_area);
        boxes = fingers;
    });
}

void DetectFingerWithColor::build_skin_mask(const cv::Mat& page)
{
    cv::Mat small;
    cv::resize(page, small, mask_size(page.size(), scale));
    cv::Mat hsv;
    cv::cvtColor(small, hsv, cv::COLOR_BGR2HSV);
    cv::inRange(hsv, cv::Scalar(hue_low, sat_low, val_low), cv::Scalar(hue_high, sat_high, val_high), skin_mask);
    cv::morphologyEx(skin_mask, skin_mask, cv::MORPH_OPEN, square_element(5));
    cv::morphologyEx(skin_mask, skin_mask, cv::MORPH_CLOSE, square_element(3));
}

void DetectFingerWithColor::find_candidates(std::vector<cv::Rect>& candidates) const
{
    const auto to_image = [this](int mask_px) { return static_cast<int>(static_cast<float>(mask_px) / scale); };
    std::vector<Contour> regions;
    cv::findContours(skin_mask, regions, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    for (const Contour& region : regions) {
        const cv::RotatedRect tight = cv::minAreaRect(region);
        const float area = tight.size.area();
        if (area <= kMinRegionArea || area >= kMaxRegionArea)
            continue;
        cv::Rect box = tight.boundingRect();
        if (area < kMaxEnlargedRegionArea)
            box = scale_rect_in_image(skin_mask, box, kRegionEnlargement, kRegionEnlargement);
        box = clipped({to_image(box.x), to_image(box.y), to_image(box.width), to_image(box.height)});
        if (!box.empty())
            candidates.push_back(box);
    }
}

void DetectFingerWithColor::merge_overlapping(std::vector<cv::Rect>& boxes) const
{
    for (int i = 0; i < std::ssize(boxes); ++i) {
        for (int j = 0; j < std::ssize(boxes); ++j) {
            if (i == j || !rects_overlap(boxes[i], boxes[j]))
                continue;
            boxes[i] = merged_box(boxes[i], boxes[j]);
            boxes.erase(boxes.begin() + j);
            // Step back, so that the grown box is compared with the others again.
            i = std::max(i - 1, 0);
            j = std::max(j - 1, 0);
        }
    }
}

cv::Rect DetectFingerWithColor::merged_box(const cv::Rect& a, const cv::Rect& b) const
{
    return clipped(cv::boundingRect(Contour{a.tl(), b.tl(), a.br(), b.br()}));
}

// Fingers come in twos, at the sides, and are compact. Anything else is probably printed on the page.
bool DetectFingerWithColor::suggests_yellow_print(const std::vector<cv::Rect>& candidates) const
{
    const double fifth = image.cols / 5.0;
    return candidates.size() >= kMinSuspectCandidates && std::ranges::any_of(candidates, [&](const cv::Rect& box) {
               const int centre = box.x + box.width / 2;
               return (centre > 2 * fifth && centre < 3 * fifth) || box.height > kMaxFingerAspect * box.width ||
                      box.width > kMaxFingerAspect * box.height;
           });
}

bool DetectFingerWithColor::has_finger_on_both_sides(const std::vector<cv::Rect>& boxes) const
{
    const int middle = image.cols / 2;
    return std::ranges::any_of(boxes, [&](const cv::Rect& box) { return area_of(box) > min_area && box.x < middle; }) &&
           std::ranges::any_of(boxes, [&](const cv::Rect& box) { return area_of(box) > min_area && box.x > middle; });
}

void DetectFingerWithColor::retry_with_narrower_hue(std::vector<cv::Rect>& candidates)
{
    hue_low += kHueNarrowing;
    hue_high -= kHueNarrowing;
    build_skin_mask(image);
    std::vector<cv::Rect> narrower;
    find_candidates(narrower);
    merge_overlapping(narrower);
    if (has_finger_on_both_sides(narrower))
        candidates = std::move(narrower);
}

} // namespace skcv
