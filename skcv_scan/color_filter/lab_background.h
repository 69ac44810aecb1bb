#pragma once

// Evening out the light by subtracting the paper's lightness from the page's.

#include <opencv2/core/mat.hpp>

#include <functional>
#include <vector>

namespace skcv {

/// The paper's lightness is estimated on a square of this side, whatever the page's size.
inline constexpr int kBackgroundSidePx = 300;

/// Makes the small 8-bit estimate of the paper from a page's Lab lightness.
using BackgroundEstimator = std::function<cv::Mat(const cv::Mat& lightness)>;

/// A new BGR image in which the paper is evenly white. `lift` is added to the lightness before it is stretched.
[[nodiscard]] cv::Mat flatten_lab_background(const cv::Mat& src, const BackgroundEstimator& estimate, double lift);

/// Chooses dark regions of the background by their outline.
using RegionChoice = std::function<bool(const std::vector<cv::Point>& outline)>;

/// Paints over the dark regions of `background` that `accept` chooses by their outline, with the paper beside them.
void bridge_dark_regions(cv::Mat& background, const RegionChoice& accept);

/// The paper of a page from its lightness: the reduced median with the dark regions that `accept` chooses painted
/// over, then `smooth`ed in place after it has been extended by `border_px` on every side by reflection, the edge
/// pixel repeated.
[[nodiscard]] cv::Mat estimate_paper(const cv::Mat& lightness, const RegionChoice& accept, int border_px,
                                     const std::function<void(cv::Mat& padded)>& smooth);

/// The 15 x 15 median of `lightness`, resized bilinearly to the background's size.
[[nodiscard]] cv::Mat reduced_median(const cv::Mat& lightness);

} // namespace skcv
