#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// GrabCut (Rother, Kolmogorov and Blake) on an 8-bit colour image. Updates the probable labels (`cv::GC_PR_…`) of
/// `mask` and the two colour models (see `GMM`). Any thread. Failures are `cv::Exception`s.
///
/// Unlike `cv::grabCut` it never reads the rectangle and always relearns the models. Modes 0 and 1 start from models
/// clustered from the mask, mode 2 from the given ones; any other mode is mode 2 without the check of the labels.
void gb_cut(cv::InputArray image, cv::InputOutputArray mask, cv::Rect rect, cv::InputOutputArray background_model,
            cv::InputOutputArray foreground_model, int iterations, int mode);

} // namespace skcv
