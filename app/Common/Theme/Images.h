#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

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

// Rectangles below are in the picture's pixels with y running down from its top; the picture's device pixel ratio
// only says how many of them make a point, and the results keep it and the picture's size.

/// A part of a picture, and the picture with that part whited out.
struct CroppedImage {
    /// The pixels inside the rectangle, as far as it lies on the picture; null where it misses it.
    QImage subImage;
    QImage croppedImage;
};
CroppedImage sk_croppedImageInRect(const QImage& image, const QRect& rect);

/// A copy of the picture with `other` stretched into the rectangle over it, blended by its alpha.
QImage sk_blendImage(const QImage& image, const QImage& other, const QRect& rect);

/// A copy of the picture with the rectangle painted over in the colour, blended by its alpha.
QImage sk_createImageWithColor(const QImage& image, const QColor& color, const QRect& rect);

} // namespace skrim::theme
