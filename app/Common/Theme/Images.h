#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

/// Small operations on pictures that controls draw. Any thread for images; pixmaps on the main thread.
namespace skrim::theme {

/// The pixmap's pixels at its own size, for drawing into a picture; a null image for a null pixmap.
QImage sk_CGImage(const QPixmap& image);

/// The picture as a TIFF file's bytes; empty for a null image.
QByteArray sk_imageData(const QImage& image);
/// The picture read back from `sk_imageData`: the same pixels, in the format a TIFF keeps; null when there is no data.
QImage sk_bitmapImageRep(const QImage& image);

/// Writes the picture as a JPEG, `compression` from 0 (smallest) to 1 (best), whole or not at all. A leading "~" is the
/// home folder. Answers whether it was written.
bool sk_saveImageWithPath(const QImage& image, const QString& path, double compression);

/// The picture stretched or squeezed to the size, smoothly.
QImage sk_resize(const QImage& image, QSize size);

} // namespace skrim::theme
