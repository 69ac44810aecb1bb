#include "skcv_scan/img_repair_v2/FingerRemoverGloveAndPiece.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/rects.h"
#include "skcv_scan/img_repair_v2/DetectFingerWithColor.h"
#include "skcv_scan/img_repair_v2/finger_core.h"

#include <future>

namespace skcv {
namespace {

FingerMaskKind mask_kind(SKCV_FingerType type)
{
    return type == SKCV_FingerType::CotShapeMask ? FingerMaskKind::Shape : FingerMaskKind::Refined;
}

bool any_overlap(const std::vector<cv::Rect>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (!(boxes[i] & boxes[j]).empty())
                return true;
        }
    }
    return false;
}

/// Each box repaired from `image` itself on a thread of its own, where no two boxes overlap.
std::vector<std::future<cv::Mat>> repairs_beside(const cv::Mat& image, const std::vector<cv::Rect>& boxes,
                                                 FingerMaskKind kind, cv::Size page_size)
{
    std::vector<std::future<cv::Mat>> repairs;
    for (const cv::Rect& box : boxes) {
        repairs.push_back(std::async(std::launch::async, [&image, kind, page_size, box] {
            cv::Mat repaired;
            remove_fingers_core(image(box), repaired, kind, {}, page_size);
            return repaired;
        }));
    }
    return repairs;
}

} // namespace

void repair_each_finger_box(const cv::Mat& image, const std::vector<cv::Rect>& boxes, cv::Mat& result,
                            FingerMaskKind kind, cv::Size page_size)
{
    // Most spreads come this way, and a copy of one would cost as much as the whole search.
    if (boxes.empty() && &result == &image)
        return;
    if (!any_overlap(boxes)) {
        // Apart, no box sees another's repair, so each is repaired from the image itself on a thread of its own
        // (mostly a hand each side), while this one copies the image.
        const cv::Mat original = image; // `result` may be `image`, and is replaced by the copy meanwhile
        std::vector<std::future<cv::Mat>> repairs = repairs_beside(original, boxes, kind, page_size);
        result = original.clone();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            repairs[i].get().copyTo(result(boxes[i]));
        return;
    }
    result = image.clone();
    for (const cv::Rect& box : boxes) {
        cv::Mat repaired;
        remove_fingers_core(result(box), repaired, kind, {}, page_size);
        repaired.copyTo(result(box));
    }
}

void repair_finger_boxes(const cv::Mat& image, const std::vector<cv::Rect>& boxes, cv::Mat& result, FingerMaskKind kind,
                         cv::Size page_size)
{
    if (total_rect_area(boxes) > 0.5 * image.rows * image.cols)
        remove_fingers_core(image, result, kind, {}, page_size);
    else
        repair_each_finger_box(image, boxes, result, kind, page_size);
}

void FingerRemoverGloveAndPiece::run(const cv::Mat& image, cv::Mat& result, SKCV_FingerType type)
{
    run_entry_point({"FingerRemoverGloveAndPiece::run", "skcv_img_repair.sourcefile", 298}, [&] {
        std::vector<cv::Rect> boxes;
        DetectFingerWithColor().detect(image, boxes);
        image_size = image.size();
        repair_finger_boxes(image, boxes, result, mask_kind(type), image_size);
    });
}

FingerRepairs FingerRemoverGloveAndPiece::repairs(const cv::Mat& image, SKCV_FingerType type)
{
    FingerRepairs found;
    run_entry_point({"FingerRemoverGloveAndPiece::run", "skcv_img_repair.sourcefile", 298}, [&] {
        std::vector<cv::Rect> boxes;
        DetectFingerWithColor().detect(image, boxes);
        image_size = image.size();
        if (boxes.empty())
            return;
        if (total_rect_area(boxes) > 0.5 * image.rows * image.cols || any_overlap(boxes)) {
            repair_finger_boxes(image, boxes, found.page, mask_kind(type), image_size);
            return;
        }
        std::vector<std::future<cv::Mat>> repairs = repairs_beside(image, boxes, mask_kind(type), image_size);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            found.boxes.emplace_back(boxes[i], repairs[i].get());
    });
    return found;
}

void FingerRemoverGloveAndPiece::repair_regions(const cv::Mat& image, const std::vector<cv::Rect>& boxes,
                                                cv::Mat& result, SKCV_FingerType type) const
{
    repair_each_finger_box(image, boxes, result, mask_kind(type), image_size);
}

void FingerRemoverGloveAndPiece::repair_whole_image(const cv::Mat& image, cv::Mat& result, SKCV_FingerType type) const
{
    remove_fingers_core(image, result, mask_kind(type), {}, image_size);
}

} // namespace skcv
