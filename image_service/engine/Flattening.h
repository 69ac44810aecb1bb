#pragma once

#include "image_service/engine/SkrimPageParam.h"

#include <opencv2/core/mat.hpp>

/// Laser flattening. When it fails, the result is the unflattened still; only a still that cannot be read throws.
namespace skrim::engine {

struct Spread {
    cv::Mat image;
    int middleLine = 0;    ///< The column at which it divides into its pages.
    bool flattened = true; ///< False for the still as it was, after a failure.
};

/// Along the lines in the laser image. After a failure `middleLine` is half the width; when the flattening itself
/// failed, its two inputs are kept beside the laser image for support.
[[nodiscard]] Spread processByAutoUnfold(const SkrimPageParam& param);

/// Along the lines in the job's line model. After a failure `middleLine` is 0, by which the editor knows.
[[nodiscard]] Spread processByManualUnfold(const SkrimPageParam& param);

/// The laser lines for the editor: control points, sampled curves and the centre line. Empty after a failure.
[[nodiscard]] SkrimLineModel getCurveImageLaserInfo(const QString& image, const QString& laserFile);

/// Edge flattening of a spread, for scanners without lasers: by the page edges that the library finds, or with
/// `isAssist` by the job's side lines and edge control points. Without `middleLine` of its own: the spread is split
/// where the library says. After a failure it is the unflattened still, split in the middle.
[[nodiscard]] Spread foldWithPageParam(const SkrimPageParam& param);

/// The page-edge lines for the editor: the three side lines, and the right page's two edges before the left page's,
/// as dense curves and as control points. Empty after a failure.
[[nodiscard]] SkrimLineModel getImageEdgeInfo(const QString& image);

} // namespace skrim::engine
