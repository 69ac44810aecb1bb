#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

#include <array>
#include <vector>

namespace skcv {

/// Turns a page grey: plainly if the option "gray_filter.mode" is "normal", else after evening out its light (in the
/// pixels of `src`) and restoring its contrast.
class GrayColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

// The steps of the default variant, for any thread.

/// Spreads an 8-bit plane's values between its dark and bright percentiles (values of 30 and below not counted) along
/// a curve that lifts the mid tones, to at most 255 x `gain_percent` / 100. `in` and `out` may be one image. Returns 0.
int stretch_v_by_hist(const cv::Mat& in, cv::Mat& out, int gain_percent);

/// Divides a value plane in place by the square root of its light, once for each scale: a Gaussian blur of that sigma
/// in pixels, normalised to 255. Float planes keep their precision; 8-bit ones are rounded after each scale.
void illumination_normalize(cv::Mat& v, const std::vector<float>& scales);

/// A square float Gaussian of 2n + 1 entries a side, n = (int)((sigma - 0.8) / 0.3 + 1), that sums to 1.
[[nodiscard]] cv::Mat gaussian_kernel(double sigma);

/// The convolution of a float plane with `kernel` (odd and square), its borders reflected, through the discrete
/// Fourier transform. Returns 0.
int convolve_dft(const cv::Mat& src, const cv::Mat& kernel, cv::Mat& dst);

/// Enlarges the rough transmission of an 8-bit BGR page to the page's size, guided by each of its channels at a fifth
/// of its size, so that it follows the page's edges. The three guided maps are averaged as a third of each, added in
/// channel order.
[[nodiscard]] cv::Mat refine_transmission(const cv::Mat& page, const cv::Mat& rough);

/// The three channels of an 8-bit BGR image as int planes of `width` x `height`.
void split_bgr_to_int(const cv::Mat& image, int width, int height, std::array<cv::Mat, 3>& planes);

} // namespace skcv
