#pragma once

// The colour modes. Their levels are named parameters (see `ColorMode`), so calls that set one run one at a time.

#include "skcv_scan/color_filter/ColorMode.h"

#include <opencv2/core/mat.hpp>

#include <string>

namespace skcv {

struct _ColorFilterParams {
    int width = 0; ///< This and the next three: for the buffer form, as in `_InputDataInfo`.
    int height = 0;
    bool bgr_order = false;
    bool row_padded = false;
    int channels = 3;     ///< The input must be 8-bit with this many.
    int out_channels = 0; ///< Written.
    ColorMode mode = ColorMode::None;
};

/// `dst` may be `src`. The modes `Auto`, `Gray` and `BlackWhiteDespeckled` also change `src`, the first two in its
/// pixels, and `NeuralBlackWhite` cuts it to its top-left part with sides that are multiples of 4: pass a copy of an
/// image that is still needed.
void color_filter(cv::Mat& src, cv::Mat& dst, _ColorFilterParams& params);
void color_filter(unsigned char* src, unsigned char*& dst, _ColorFilterParams& params);
void color_filter(const std::string& src_path, const std::string& dst_path, _ColorFilterParams& params);

/// Whether `color_filter` in this mode is known to leave the pixels of `src` as they were, so that a caller can pass
/// an image that it still needs without copying it.
[[nodiscard]] bool color_filter_keeps_its_input(ColorMode mode);

/// `color_filter` from `image` into itself, whatever its number of channels.
void apply_color_mode(cv::Mat& image, ColorMode mode);

/// Changes contrast and brightness by "_contrast_value_f_" and "_lighten_value_i_", in the way that
/// "_color_filter_extend_method_s_" names: "nothing", "light_and_contrast_in_hsv" or "light_and_contrast_in_rgb".
void color_filter_extend(cv::Mat& src, cv::Mat& dst);

} // namespace skcv
