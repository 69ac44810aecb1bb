#pragma once

#include "app/Managers/Application/Modes.h"

#include <QRectF>

namespace skrim {

/// Where a picture lies in the preview pane: the rules of fitting, zooming and panning, without any pixels.
class PictureGeometry {
public:
    /// Kept free on every side of a fitted picture.
    static constexpr int kMarginPt = 15;

    /// The picture's rectangle in the pane; empty without a picture.
    QRectF frame() const;
    QSize imageSize() const { return imageSize_; }
    /// Points of the pane per pixel of the picture.
    double scale() const { return scale_; }
    /// Never `Automatic` or `Fit` while there is a picture.
    PreviewMode mode() const { return mode_; }
    /// The shown size relative to that before the zoom steps.
    double zoomFactor() const { return scale_ / restingScale_; }

    /// Centres the picture, at the scale that the display mode gives.
    void setViewSize(QSize size);
    void setMode(PreviewMode mode);
    /// Scale and centre stay.
    void setImageSize(QSize size) { imageSize_ = size; }
    void recentre();

    /// One step in or out, about the picture's centre.
    void zoom(bool in);
    /// Without a limit.
    void panBy(QPointF offset) { centre_ += offset; }

private:
    double smallestScale() const;

    QSize viewSize_;
    QSize imageSize_;
    PreviewMode mode_ = PreviewMode::Automatic;
    double scale_ = 1;
    double restingScale_ = 1;
    QPointF centre_;
};

} // namespace skrim
