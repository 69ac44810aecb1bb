#pragma once

#include "image_service/engine/SkrimLineModel.h"

/// The questions of the scanning screen. None of these throws.
namespace skrim::engine {

enum class FrameLayout { Rgb, Bgra, Nv21 };

/// A preview frame, in rows without gaps. One with too few bytes for its size is rejected.
struct Frame {
    QByteArrayView bytes;
    FrameLayout layout = FrameLayout::Rgb;
    int width = 0;
    int height = 0;
};

/// The library has one detector, so the engine has one of these.
class PageTurnDetection {
public:
    /// The first frame, and each one with `forceInit` 1, becomes the reference. Answers as `rastra::kPageTurned` does.
    [[nodiscard]] int pageTurningDetectorWork(const Frame& frame, int forceInit, qint64 appType);

private:
    bool pageTurningInit_ = false;
};

/// The corners of the page, or of every document, in `rectPoints`; none after a failure.
[[nodiscard]] SkrimLineModel detectSinglePagePoints(const Frame& frame, bool singleWild = false);
[[nodiscard]] SkrimLineModel detectMultipluRectPoints(const Frame& frame);

/// The smooth curve through the control points; empty for fewer than two, and after a failure.
[[nodiscard]] PointList computeLineWithCtrlPoint(const PointList& controlPoints);

/// `rastra::kBlankPage` only when that is certain: blank pages are offered for deletion.
[[nodiscard]] int dectBlankPage(const QString& image);

} // namespace skrim::engine
