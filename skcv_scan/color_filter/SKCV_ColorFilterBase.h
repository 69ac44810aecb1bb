#pragma once

#include "skcv_scan/base/params.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// The tags under which filters report failures. Both spellings are known to those who read the logs.
inline constexpr const char* kFilterFileTag = "color_filter.sourcefile";
inline constexpr const char* kOtherFilterFileTag = "corlor_filter.sourcefile";

/// The base of the colour filters, and itself the one that changes nothing. A filter keeps no state between runs.
///
/// Here and in every filter, `dst` may be `src`. It is given new pixels; those that it had are not written to.
class SKCV_ColorFilterBase {
public:
    virtual ~SKCV_ColorFilterBase() = default;

    virtual void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options);

    /// In the box of `contour`, replaces each row's masked span by a ramp between the smoothed values at its ends.
    static void fill_hole(cv::Mat& img, const cv::Mat& mask, const std::vector<cv::Point>& contour);

    /// Stretches the HSV value between its percentiles; the brightest pixels get 255 x `strength`.
    static void brighten_by_hist_in_v_channel(const cv::Mat& src, cv::Mat& dst, float strength);

    /// Makes the paper evenly white. Each step of `strength` lightens the page by 5 more.
    static void light_uniform_by_backgroud_sub_in_L_channel(const cv::Mat& src, cv::Mat& dst, int strength);

    /// Raises the saturation by a positive `increment`, lowers it by a negative one. Works in place if `dst` is `src`.
    static void saturaten_in_rgb_channel(const cv::Mat& src, cv::Mat& dst, float increment);

    /// The first 256 of `bins` (at least 256) counts of equal bins over [0, 255), so that white is not counted.
    static void calculate_gray_img_hist(const cv::Mat& gray, std::vector<int>& hist, int bins);

    /// Tells the variants of one filter apart.
    ParamMap _options;
};

} // namespace skcv
