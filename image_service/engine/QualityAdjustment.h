#pragma once

#include "protocol/RastraProtocol.h"

#include <opencv2/core/mat.hpp>

namespace skrim::engine {

/// The editor's quality panel, from file to file. Thickness 0, contrast 100 and sharpness 0 change nothing.
/// A failure leaves the output as it was.
[[nodiscard]] int image(const QString& input, const QString& output, int thickness, int contrast, int sharpness,
                        rastra::AdjustItem adjustItem);

// The steps, each in place.
void ContrastAndBright(cv::Mat& image, int brightness, int contrastPercent);
/// An unsharp mask that only brightens: where the image is no lighter than its surroundings it stays as it is.
void ImgSharpen(cv::Mat& image, int sharpnessPercent);
/// Thickens dark text by an ellipse `k` pixels wide, or thins it when `k` is negative.
void EnText(cv::Mat& image, int k);

} // namespace skrim::engine
