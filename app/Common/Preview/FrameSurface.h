#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"

class QWidget;

namespace skrim {

inline constexpr QColor kPreviewSurround(0x20, 0x20, 0x20);

/// A frame, and how it is laid into the view.
struct PlacedFrame {
    VideoFrame frame;
    QRectF position;
    int degrees = 0; ///< Counter-clockwise.

    /// Its size as it is seen.
    QSize turnedSize() const { return degrees == 0 ? frame.size : frame.size.transposed(); }
};

enum class RenderPath { Shaders, Painter };

/// A child of `parent` that draws `placed`, which the parent owns, at each repaint.
QWidget* makeFrameSurface(RenderPath path, const PlacedFrame& placed, QWidget* parent);

} // namespace skrim
