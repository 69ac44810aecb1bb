#pragma once

#include "skcv_scan/img_repair_v2/repair_types.h"

#include <opencv2/core/mat.hpp>

#include <utility>
#include <vector>

namespace skcv {

enum class FingerMaskKind;

/// What a page's finger repairs give: where the boxes lie apart and cover at most half of the page, the new pixels of
/// each, to be put into the page or into a copy of it; else the repaired page itself. Neither when no finger was found.
struct FingerRepairs {
    std::vector<std::pair<cv::Rect, cv::Mat>> boxes;
    cv::Mat page;
};

/// Repairs `boxes` of `image` into a copy in `result`: all at once where no two overlap, else one after the other.
/// `page_size` sets the scale, as for `remove_fingers_core`. Without boxes, a `result` that is `image` stays as it
/// is.
void repair_each_finger_box(const cv::Mat& image, const std::vector<cv::Rect>& boxes, cv::Mat& result,
                            FingerMaskKind kind, cv::Size page_size);
/// As `repair_each_finger_box`, but the whole image at once when the boxes cover more than half of it.
void repair_finger_boxes(const cv::Mat& image, const std::vector<cv::Rect>& boxes, cv::Mat& result, FingerMaskKind kind,
                         cv::Size page_size);

/// Removes fingers in yellow, patterned cots from a BGR page. Objects share no state.
///
/// `result` may be `image`. The pixels of `image` are never written: a repaired page gets new ones.
class FingerRemoverGloveAndPiece {
public:
    /// The size of the whole page, which sets the scale of the repairs. `run` writes it.
    cv::Size image_size;

    void run(const cv::Mat& image, cv::Mat& result, SKCV_FingerType type);
    /// As `run`, but boxes that lie apart are handed back rather than put into a copy of `image`.
    [[nodiscard]] FingerRepairs repairs(const cv::Mat& image, SKCV_FingerType type);

    void repair_regions(const cv::Mat& image, const std::vector<cv::Rect>& boxes, cv::Mat& result,
                        SKCV_FingerType type) const;
    void repair_whole_image(const cv::Mat& image, cv::Mat& result, SKCV_FingerType type) const;
};

} // namespace skcv
