#pragma once

#include "image_service/engine/SkrimPageParam.h"

#include <opencv2/core/mat.hpp>

/// Laser flattening. When it fails, the result is the unflattened still; only a still that cannot be read throws.
namespace skrim::engine {

struct Spread {
    cv::Mat image;
    int middleLine = 0; ///< The column at which it divides into its pages.
};

/// Along the lines in the laser image. After a failure `middleLine` is half the width; when the flattening itself
/// failed, its two inputs are kept beside the laser image for support.
[[nodiscard]] Spread processByAutoUnfold(const SkrimPageParam& param);

/// Along the lines in the job's line model. After a failure `middleLine` is 0, by which the editor knows.
[[nodiscard]] Spread processByManualUnfold(const SkrimPageParam& param);

/// The laser lines for the editor: control points, sampled curves and the centre line. Empty after a failure.
[[nodiscard]] SkrimLineModel getCurveImageLaserInfo(const QString& image, const QString& laserFile);

} // namespace skrim::engine
