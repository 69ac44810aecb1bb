#pragma once

// The steps that make an evenly lit page look like a clean document. All work in place on 8-bit BGR.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// The share of the range that the filters' stretch turns black.
inline constexpr double kDocumentBlackFraction = 0.3;

/// Shifts each channel's mean to the greatest of them, then stretches 255 x `black_fraction`..255 to the full range.
void balance_and_stretch(cv::Mat& page, double black_fraction);

/// The same, but blue does not count for the greatest mean.
void credential_balance_and_stretch(cv::Mat& page, double black_fraction);

/// Mixes each pixel with white, the more the lighter it is. A page of one darkness stays as it is.
void whiten_background_by_luma(cv::Mat& page, float strength);

/// Brightens a band of a tenth of the shorter side, by half at the very edge, a half rounding to the even value.
/// Takes any number of channels.
void brighten_border_band(cv::Mat& page);

} // namespace skcv
