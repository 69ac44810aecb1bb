#pragma once

// What the simulated camera's driver offers of formats and frame sizes, and what it makes of a program's wish, as
// VIDIOC_S_FMT, VIDIOC_TRY_FMT and the enumerations answer.

#include <QList>
#include <QSize>

#include <linux/videodev2.h>

namespace skrim::sim {

/// What a camera lists: its sizes one by one or as a range (V4L2_FRMSIZE_TYPE_*), and whether each of its formats has
/// sizes of its own, YUYV the largest alone and MJPEG the others, as a camera whose large frames come uncompressed.
/// Otherwise each format has every size.
struct Lineup {
    int frameSizeType = V4L2_FRMSIZE_TYPE_DISCRETE;
    bool formatsBySize = false;
    /// The bytes that the driver leaves after each line of an uncompressed frame.
    int linePadding = 0;
    /// The sizes that every format lists, one by one, as a capture bridge's driver lists the size that its source
    /// sends, and those that its scaler makes of it; empty for the camera's own sizes.
    QList<QSize> sourceSizes;
    /// Of a camera that gives its sizes as a range: the largest of it, as a bridge's driver gives any size up to the
    /// one that its source sends, which its scaler makes of it; empty for the camera's own range.
    QSize largestInRange;
};

/// The frame sizes of a camera that gives them as a range rather than one by one (stepwise or continuous): any within
/// it, on its step. Its largest may be off its step, as a source's size, which a driver may give as it is.
v4l2_frmsize_stepwise sizeRangeOf(const Lineup& lineup);

/// In the driver's order.
QList<quint32> formatsOf(const Lineup& lineup);
bool hasFormat(quint32 pixelFormat, const Lineup& lineup);
/// The sizes of a format whose sizes are listed one by one, in the driver's order.
QList<QSize> discreteSizesOf(quint32 pixelFormat, const Lineup& lineup);

/// Whether the camera gives frames of `size` in the format.
bool hasSize(QSize size, quint32 pixelFormat, const Lineup& lineup);

/// What the driver makes of a wish: the format when the camera has it, else MJPEG; the size the nearest of those of
/// that format as uvcvideo measures it, or of a range the wish brought within it; the lines of an uncompressed one
/// padded.
v4l2_pix_format fitted(v4l2_pix_format wish, const Lineup& lineup);

/// A frame of an uncompressed format, its lines one after another, as the driver lays it in its buffer: each line
/// `bytesperline` from the last. A frame cut short keeps the lines that came whole.
QByteArray laidOut(const QByteArray& packed, const v4l2_pix_format& format);

} // namespace skrim::sim
