#pragma once

// Flattening an open book by a second picture of it, the laser frame, in which three red lines cross both pages.
//
// Pictures are 8-bit BGR of any size, and failures are `SKCV_Exception`. The process has one calibration and one
// dewarper, so calls that load, release or flatten must not overlap.

#include "skcv_scan/color_filter/ColorMode.h"
#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/DewarpInfoExtractParamsCV.h"
#include "skcv_scan/img_repair_v2/repair_types.h"

#include <opencv2/core/mat.hpp>

#include <string>
#include <vector>

namespace skcv {

/// Which page to keep. Values without a name keep both.
enum class HalfPage { Both = 0, Left = 1, Right = 2 };

struct _DewarpParams {
    int width = 0; ///< This and the next five: for the buffer form, as in `_InputDataInfo`.
    int height = 0;
    int laser_width = 0;
    int laser_height = 0;
    bool bgr_order = false;
    bool row_padded = false;

    int extend_width = 0; ///< Pixels to keep around the pages.
    int extend_height = 0;
    SKCV_FingerType finger_type = SKCV_FingerType::Default; ///< Here `Default` removes nothing.
    ColorMode color_mode = ColorMode::None;
    HalfPage half_page = HalfPage::Both;
    cv::Vec4f guide_center_line; ///< About where the gutter is in the 1536 x 1152 work frame; none if x1 is 0.

    int out_width = 0; ///< This and the rest are written.
    int out_height = 0;
    int split_column = 0; ///< Where the right page begins; 0 for a single page.
    int out_channels = 0;
};

/// Loads "laser.data", expecting images of this size. Throws -302 for a file that is missing or cut off, and the
/// earlier calibration then stays in force.
void load_laser_config(const char* path, int width, int height);

/// Flattening throws -303 again. The calibration itself stays, for the parameter "_laser_dewarp_ignore_cfg".
void release_laser_config();

/// Finds the lines, removes the fingers from `image` itself, flattens, crops and applies the colour mode. `laser` stays
/// as it is. A single page in `out` is a view, so not continuous.
void dewarp_by_laser(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params);
void dewarp_by_laser(unsigned char* image, unsigned char* laser, unsigned char*& out, _DewarpParams& params);
void dewarp_by_laser(const std::string& image_path, const std::string& laser_path, const std::string& out_path,
                     _DewarpParams& params);

/// Only finds the lines: sets the centre line of `guides`, and appends three sets of control points and their curves
/// for each page. Needs no calibration.
void laser_info_extract(const cv::Mat& image, const cv::Mat& laser, DewarpInfoExtractParamsCV& guides,
                        const _DewarpParams& params);

/// As `dewarp_by_laser`, by the centre line and control points of `guides`. Sorts those and replaces the curves. Throws
/// -300 if they describe no book: not three lines for each page, the top and bottom line crossing, and the like; -17
/// for a still that is not 8-bit BGR or BGRA.
void dewarp_by_laser_info(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params,
                          DewarpInfoExtractParamsCV& guides);

/// The same from the record's parts. Unless `lines` is the left, centre and right line, `out` becomes `image`.
void dewarp_by_laser_info(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params,
                          const std::vector<cv::Vec4f>& lines,
                          const DewarpInfoExtractParamsCV::PointSets& left_control_points,
                          const DewarpInfoExtractParamsCV::PointSets& right_control_points,
                          const DewarpInfoExtractParamsCV::PointSets& left_curves,
                          const DewarpInfoExtractParamsCV::PointSets& right_curves);

} // namespace skcv
