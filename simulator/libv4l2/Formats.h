#pragma once

// What the simulated camera's driver offers of formats and frame sizes, and what it makes of a program's wish, as
// VIDIOC_S_FMT, VIDIOC_TRY_FMT and the enumerations answer.

#include <QSize>

#include <linux/videodev2.h>

namespace skrim::sim {

/// The frame sizes of a camera that gives them as a range rather than one by one (stepwise or continuous): any within
/// it, on its step.
const v4l2_frmsize_stepwise& sizeRangeOf(int frameSizeType);

/// Whether the camera gives frames of `size`, its sizes being of `frameSizeType` (V4L2_FRMSIZE_TYPE_*).
bool hasSize(QSize size, int frameSizeType);

bool hasFormat(quint32 pixelFormat);

/// What the driver makes of a wish: the format when the camera has it, else MJPEG; the size the nearest in area of
/// those it has, or of a range the wish brought within it.
v4l2_pix_format fitted(v4l2_pix_format wish, int frameSizeType);

} // namespace skrim::sim
