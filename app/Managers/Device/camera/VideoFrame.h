#pragma once

#include "platform/Wire.h"

#include <QImage>

#include <optional>

namespace skrim {

/// One frame of the live stream. Copies share the bytes, and any thread may hold one.
struct VideoFrame {
    QSize size;
    /// R, G, B for each pixel; the rows follow each other without gaps. Empty where `painted` holds the pixels.
    QByteArray rgb;
    /// The frame as the device sent it, in the bytes of the message that brought it from the helper.
    SharedBytes jpeg;
    /// A frame of the system's camera instead: bi-planar 4:2:0, full range, as `SampleBuffer` has it. `rgb` is empty.
    QByteArray biPlanar;
    /// The pixels in 32 bits instead, as the decoder makes them for a view that paints them (`LiveView::paintsFrames`),
    /// which draws them without converting each frame on the main thread. `rgb` is empty then.
    QImage painted;

    bool isEmpty() const { return rgb.isEmpty() && biPlanar.isEmpty() && painted.isNull(); }

    /// A picture over the same bytes, which it keeps alive; `painted` where it holds the pixels; a converted one of a
    /// bi-planar frame.
    QImage image() const;
    /// The pixels as `rgb` has them, made of `painted` where that holds them. Empty for a bi-planar frame. Any thread.
    QByteArray packedRgb() const;
};

/// Digital zoom: the frame without a border of `ratio` of its width and of its height, half of it on each side, scaled
/// back to the frame's size, as 24-bit RGB. Nothing for a frame without pixels, or a ratio that leaves none (it must be
/// at least 0 and below 1). Any thread.
[[nodiscard]] std::optional<VideoFrame> cropSampleBufferByHardware(const VideoFrame& frame, double ratio);

} // namespace skrim
