#include "app/Common/Theme/Images.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace skrim::theme {

QImage sk_CGImage(const QPixmap& image)
{
    return image.toImage();
}

QByteArray sk_imageData(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    return writer.write(image) ? bytes : QByteArray();
}

QImage sk_bitmapImageRep(const QImage& image)
{
    QByteArray bytes = sk_imageData(image);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "tiff").read();
}

bool sk_saveImageWithPath(const QImage& image, const QString& path, double compression)
{
    const QImage bitmap = sk_bitmapImageRep(image);
    if (bitmap.isNull() || path.isEmpty())
        return false;
    const QString expanded = path == u'~' || path.startsWith("~/") ? QDir::homePath() + path.mid(1) : path;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qRound(std::clamp(float(compression), 0.f, 1.f) * 100));
    return writer.write(bitmap) && writeFile(expanded, bytes, IfExists::Replace);
}

QImage sk_resize(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

/// A copy that a painter can draw on, in logical coordinates of the picture's own pixel ratio.
QImage paintableCopy(const QImage& image)
{
    QImage copy =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    copy.detach();
    return copy;
}

QRectF inPoints(const QRect& pixels, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    return {pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio};
}

} // namespace

CroppedImage sk_croppedImageInRect(const QImage& image, const QRect& rect)
{
    const QRect inside = rect.intersected(image.rect());
    return {inside.isEmpty() ? QImage() : image.copy(inside), sk_createImageWithColor(image, Qt::white, rect)};
}

QImage sk_blendImage(const QImage& image, const QImage& other, const QRect& rect)
{
    if (image.isNull())
        return {};
    QImage blended = paintableCopy(image);
    QPainter painter(&blended);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(inPoints(rect, blended), other);
    return blended;
}

QImage sk_createImageWithColor(const QImage& image, const QColor& color, const QRect& rect)
{
    if (image.isNull())
        return {};
    QImage filled = paintableCopy(image);
    QPainter painter(&filled);
    painter.fillRect(inPoints(rect, filled), color);
    return filled;
}

} // namespace skrim::theme
