#pragma once

// The earlier generation of the glove-and-piece finger remover, kept beside FingerRemoverGloveAndPiece.h. It reports
// by return codes instead of exceptions. No state between calls; any thread, with images of its own.

#include "skcv_scan/img_repair_v2/DetectFingerWithColor.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace ov::core {

class DetectFinger {
public:
    virtual int detect(const cv::Mat& image, std::vector<cv::Rect>& boxes) = 0;

protected:
    ~DetectFinger() = default;
};

/// The current colour detector with the earlier values: small boxes grow by 2, and the hue is never narrowed.
class DetectFingerWithColor final : public DetectFinger {
public:
    DetectFingerWithColor();

    /// 0 with the boxes, or -1 after any failure inside, leaving `boxes` as they were.
    int detect(const cv::Mat& image, std::vector<cv::Rect>& boxes) override;

    skcv::DetectFingerWithColor colour; ///< Its fields hold the bounds, the last boxes, mask and image.
};

/// Each box of `regions` repaired by the core remover in a copy of `image` left in `result`, at the scale of a page
/// of 4608 x 3456 pixels. `mode` 1 draws the refined mask, any other the finger shape. Returns 0.
int repair_finger_regions(const cv::Mat& image, const std::vector<cv::Rect>& regions, cv::Mat& result, int mode);

/// `ov_remove_finger_fast` without its report of failures: -1 when the detector fails, otherwise 0. Failures of the
/// repair propagate.
int remove_finger_fast(cv::Mat& image, cv::Mat& result, int mode);

} // namespace ov::core

/// Removes the finger cots found by colour, box by box or, when the boxes cover more than half of the page, all at
/// once; `mode` as for `ov::core::repair_finger_regions`. Returns 0, or -1 with `result` a header of `image` after a
/// failure, which is also said on standard output.
int ov_remove_finger_fast(cv::Mat& image, cv::Mat& result, int mode);
