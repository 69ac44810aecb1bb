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

    /// A picture over the same bytes, which it keeps alive.
    QImage image() const;
};

} // namespace skrim
