#pragma once

// The page repairs and page tools. Pages are 8-bit BGR unless stated, `dst` may be `src`, and failures are
// `SKCV_Exception`. Only the page-turn detector has state; the rest may run on several threads at once.

#include "skcv_scan/base/img_io.h"
#include "skcv_scan/img_repair_v2/FingerRemoverGloveAndPiece.h"
#include "skcv_scan/img_repair_v2/repair_types.h"
#include "skcv_scan/optional/PageTurningDetector.h"

#include <opencv2/core/mat.hpp>

#include <exception>
#include <functional>
#include <span>

namespace skcv {

/// Values without a name turn nothing.
enum class SKCV_Rotation { None = 0, Clockwise = 1, Half = 2, CounterClockwise = 3 };

/// The family of the scanner.
enum class ScanDeviceType {
    Type0 = 0,
    Type1 = 1,
    Type2 = 2, ///< Has a page detector of its own and needs fewer frames for a page turn.
};

/// Paints over the fingers that hold the page. The size stays; so does a page without fingers.
void remove_finger(cv::Mat& src, cv::Mat& dst, SKCV_FingerType type);
/// As `remove_finger`, but where the repaired boxes lie apart it hands back their pixels rather than a copy of `src`
/// with them, for a caller that can put them into `src` itself (`with_finger_repairs`). `src` is only read.
[[nodiscard]] FingerRepairs finger_repairs(const cv::Mat& src, SKCV_FingerType type);
/// `page` with `repairs`: in its own pixels where no other image holds them, else in a copy.
[[nodiscard]] cv::Mat with_finger_repairs(const cv::Mat& page, const FingerRepairs& repairs);

/// Replaces every dark area that reaches the border with paper. `dst` is at least 4 pixels narrower and lower than
/// `src` and not continuous, or it is `src` when the page is too dark. An empty `src` leaves `dst` alone.
void page_filling_black_background(cv::Mat& src, cv::Mat& dst);
/// Also reports the part of `src` that `dst` shows.
void page_filling_black_background(cv::Mat& src, cv::Mat& dst, cv::Rect& kept);

/// Likewise, but only black strips along the sides and small corner pieces. The two fractions have no effect.
void page_filling_black_egde(cv::Mat& src, cv::Mat& dst, SKCV_EdgeSensitivity sensitivity, float width_fraction,
                             float aspect_limit);

/// Fills punched holes within `margin` percent of the sides, in the pixels of `src`, which may also be grey.
/// In spite of their names, the two radii bound a hole's diameter.
void page_filling_black_hole(cv::Mat& src, cv::Mat& dst, int min_radius, int max_radius, float margin);

/// Paints handwriting white. With `preprocess` the paper becomes white too, in `src` as well.
/// OpenCV's errors pass through unchanged.
void Handwritten_erase(cv::Mat& src, cv::Mat& dst, bool preprocess);

/// OpenCV's errors pass through unchanged.
void rotate_image(cv::Mat& img, SKCV_Rotation rotation);

/// Levels the text lines of a page of any channel count in its own pixels, so that a view into a larger picture is
/// levelled where it lies, unless they lean by more than `max_angle` or disagree.
/// Returns the lean in degrees (positive falls to the right), or 0 if there is too little text to measure it.
/// With `use_network` the straightening network measures the lean instead, and the page is always turned.
/// OpenCV's errors pass through unchanged.
float deskew_page_by_text_line(cv::Mat& img, float max_angle, int replicate_border, int border_value, int use_network);

/// `deskew_page_by_text_line` without the network on each of several pages, faster than one call per page on
/// threads of their own: each page's lean goes into `angles`, and each page gets new pixels, so that the picture
/// that a page is a view into stays as it was. A page whose straightening throws stays as it was, with the exception
/// in `failures`, and the other pages are straightened all the same. One entry per page in each. `page_done`, if
/// given, is called with a page's index as soon as that page and its entries are final, on the thread that
/// straightened it, while the others may still be at work; it must not throw.
void deskew_pages_by_text_line(std::span<cv::Mat> pages, std::span<float> angles,
                               std::span<std::exception_ptr> failures, float max_angle, int replicate_border,
                               int border_value, const std::function<void(std::size_t)>& page_done = {});

/// Cuts the person out of a portrait photographed on white: `dst` is 8-bit BGRA, the colours of `src` with the
/// background, every part that the near-white areas tell apart from the person, transparent. A photograph without any
/// near-white area (above 250), or nothing but, has no background or no person to learn from and throws -215.
void idcard_icon_segmentation(cv::Mat& src, cv::Mat& dst);
/// The same on a 3-channel buffer; `dst` is a new 4-channel buffer whose size `info` receives, freed with
/// `release_img_data_buffer`.
void idcard_icon_segmentation(unsigned char* src, unsigned char*& dst, _InputDataInfo& info);

/// Makes `bgra` opaque where `mask` is not 0 and transparent elsewhere.
void set_alpha_by_mask(const cv::Mat& mask, cv::Mat& bgra);

/// Starts watching for page turns from this preview frame. There is one detector for the process, and calls to it
/// must not overlap. Any device but `Type2` raises the frames that make a turn to 6 moving and 6 still, for good.
/// A frame that puts red first is read in its own order with `FrameColours::RedFirst`, as alike in each call.
void init_page_turning(cv::Mat& frame, ScanDeviceType device, FrameColours colours = FrameColours::BlueFirst);
void init_page_turning(unsigned char* data, _InputDataInfo& info, ScanDeviceType device);

/// Takes the next preview frame. True once for each completed turn; always false before `init_page_turning`.
[[nodiscard]] bool has_detect_page_turning(cv::Mat& frame, FrameColours colours = FrameColours::BlueFirst);
[[nodiscard]] bool has_detect_page_turning(unsigned char* data, _InputDataInfo& info);

} // namespace skcv
