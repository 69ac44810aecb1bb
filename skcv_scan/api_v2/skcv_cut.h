#pragma once

// Finding pages in a picture and cutting them out. Pictures are 8-bit BGR; failures leave as `SKCV_Exception`.

#include "skcv_scan/color_filter/ColorMode.h"
#include "skcv_scan/cut/PageCorners.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// What is done to the page after the cut. Every other value does nothing.
enum class CutMode : int {
    None = 0,
    FillBlackEdge = 1,       ///< Only without extends.
    FillBlackBackground = 2, ///< Only without extends.
    FillHoles = 4,
    RoundCornersBySegmentation = 5, ///< This and the next also refine the corners that are detected.
    RoundCornersByTemplate = 6,
};

/// The request and the result of the three operations below.
struct _CutParams {
    int width = 0; ///< This and the next three: for the buffer forms, as in `_InputDataInfo`.
    int height = 0;
    bool bgr_order = false;
    bool row_padded = false;
    bool multi_page = false; ///< Look for several documents.
    int device_type = 0;     ///< The kind of scanner. Type 2 has a detector of its own.
    int extend_h = 0;        ///< Pixels that the cut adds left and right; negative takes them away.
    int extend_v = 0;        ///< The same above and below.
    CutMode cut_mode = CutMode::None;
    ColorMode color_mode = ColorMode::None;
    int out_width = 0;
    int out_height = 0;
    int out_channels = 0;
    std::vector<PageCorners> pages;
};

/// Appends the pages found to `params.pages`, in reading order; the whole picture if there is none. Looks only in the
/// area that "__single_detect_area_xmin_f__" and its like (ymin, xmax, ymax) give as fractions.
void page_keypoints_detect(cv::Mat& image, _CutParams& params);
void page_keypoints_detect(unsigned char* input, _CutParams& params);

/// Cuts out the first of `params.pages`, sets its text upright if "_single_cut_auto_rotate_by_text_b_" says so,
/// then applies the cut mode and the colour mode. `out` may be `image`, and may
/// come back as a view. Without a page it is `image` itself, and nothing else happens.
void cut_page_by_keypoints(cv::Mat& image, cv::Mat& out, _CutParams& params);
void cut_page_by_keypoints(unsigned char* input, unsigned char*& output, _CutParams& params);

/// The two in turn. With "_single_cut_pipeline_wild_" on, all three hand detection and the cut to the outside library
/// of `cut/mobile_scan.h` and throw -27 without it; the pipeline then runs only the colour mode after it.
void single_cut_pipeline(cv::Mat& image, cv::Mat& out, _CutParams& params);
void single_cut_pipeline(unsigned char* input, unsigned char*& output, _CutParams& params);

} // namespace skcv
