#pragma once

#include <QImage>

namespace skrim {

/// One frame of the live stream. Copies share the bytes, and any thread may hold one.
struct VideoFrame {
    QSize size;
    /// R, G, B for each pixel; the rows follow each other without gaps.
    QByteArray rgb;
    /// The frame as the device sent it.
    QByteArray jpeg;
    /// A frame of the system's camera instead: bi-planar 4:2:0, full range, as `SampleBuffer` has it. `rgb` is empty.
    QByteArray biPlanar;

    bool isEmpty() const { return rgb.isEmpty() && biPlanar.isEmpty(); }

    /// A picture over the same bytes, which it keeps alive; a converted one of a bi-planar frame.
    QImage image() const;
};

} // namespace skrim
