#include "skcv_scan/img_repair_v2/earlier_finger_remover.h"

#include "skcv_scan/img_repair_v2/FingerRemoverGloveAndPiece.h"
#include "skcv_scan/img_repair_v2/finger_core.h"
#include "skcv_scan/img_repair_v2/repair_tools.h"

#include <iostream>

namespace ov::core {
namespace {

const cv::Size kPageSize(4608, 3456);
constexpr float kEarlierSmallBoxEnlargement = 2.0f;

skcv::FingerMaskKind mask_kind(int mode)
{
    return mode == 1 ? skcv::FingerMaskKind::Refined : skcv::FingerMaskKind::Shape;
}

} // namespace

DetectFingerWithColor::DetectFingerWithColor()
{
    colour.small_box_enlargement = kEarlierSmallBoxEnlargement;
    colour.narrows_hue_for_print = false;
}

int DetectFingerWithColor::detect(const cv::Mat& image, std::vector<cv::Rect>& boxes)
try {
    colour.detect(image, boxes);
    return 0;
} catch (...) {
    return -1;
}

int repair_finger_regions(const cv::Mat& image, const std::vector<cv::Rect>& regions, cv::Mat& result, int mode)
{
    cv::Mat repaired;
    skcv::repair_each_finger_box(image, regions, repaired, mask_kind(mode), kPageSize);
    result = repaired;
    return 0;
}

int remove_finger_fast(cv::Mat& image, cv::Mat& result, int mode)
{
    std::vector<cv::Rect> boxes;
    // A detector that fails has found nothing; that is reported like any other failure, not as a clean page.
    if (DetectFingerWithColor().detect(image, boxes) != 0)
        return -1;
    cv::Mat repaired;
    skcv::repair_finger_boxes(image, boxes, repaired, mask_kind(mode), kPageSize);
    result = repaired;
    return 0;
}

} // namespace ov::core

int ov_remove_finger_fast(cv::Mat& image, cv::Mat& result, int mode)
{
    int status = -1;
    try {
        status = ov::core::remove_finger_fast(image, result, mode);
    } catch (...) {
        status = -1;
    }
    if (status != 0) {
        skcv::trace_point("ov_remove_finger_fast", 65);
        result = image;
        std::cout << "*****---Unknow Exception At:"
                  << "ov_remove_finger_fast"
                  << "()---" << 64 << std::endl;
    }
    return status;
}
