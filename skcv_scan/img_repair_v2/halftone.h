#pragma once

#include <opencv2/core/mat.hpp>

#include <array>

namespace skcv {

/// Shares of a pixel's rounding error that go to its right, below-left and below neighbours, before each row is
/// divided by its own sum.
struct ErrorShares {
    double right;
    double below_left;
    double below;
};

/// The published coefficients of the variable-coefficient error diffusion, for grey levels 0 to 127; a level v above
/// 127 takes the row of 255 - v. Constant.
const std::array<ErrorShares, 128>& error_diffusion_shares();

/// Renders an 8-bit grey page in pure black and white that keeps its tones.
///
/// With `by_diffusion` the result has the page's size: each pixel's rounding error spreads to its unvisited
/// neighbours with coefficients that vary with the grey level. `brightness_level` 1 or 2 lightens the page by a tenth
/// or a fifth first; other levels leave it. Without `by_diffusion`, `src` is reduced to a third of its size and each of
/// its pixels becomes a 3 x 3 pattern with as many white cells, out of 9, as its grey level allows.
/// Throws -12 for an image without pixels, -17 for one that is not 8-bit grey; `dst` is then left alone.
void gray_img_halftone(cv::Mat& src, cv::Mat& dst, int by_diffusion, int brightness_level);

/// The pattern form of `gray_img_halftone`, without its checks.
void halftone_by_patterns(cv::Mat& src, cv::Mat& dst);

} // namespace skcv
