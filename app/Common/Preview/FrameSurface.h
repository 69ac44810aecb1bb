#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"

#include <functional>

class QWidget;

namespace skrim {

/// Around the picture: the shaders clear the whole surface to a dark grey, while the painter leaves the view black.
inline constexpr QColor kShaderSurround(51, 51, 51);
inline constexpr QColor kPainterSurround(0, 0, 0);

/// A frame, and how it is laid into the view.
struct PlacedFrame {
    VideoFrame frame;
    QRectF position;
    int degrees = 0; ///< Counter-clockwise.

    /// Its size as it is seen.
    QSize turnedSize() const { return degrees == 0 ? frame.size : frame.size.transposed(); }
};

enum class RenderPath { Shaders, Painter };

/// Gets the picture that a frame of the system's camera became, in BGRA pixels: as it is shown, without the surround
/// and turned back to the frame's own orientation, so that its pixels scale to the frame's in each direction.
using ReadBack = std::function<void(const QImage& drawn)>;

/// A child of `parent` that draws `placed`, which the parent owns, at each repaint. The shader path reads back each
/// bi-planar frame that it draws.
QWidget* makeFrameSurface(RenderPath path, const PlacedFrame& placed, QWidget* parent, ReadBack readBack = {});

} // namespace skrim
