#include "app/Common/Theme/Images.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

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

} // namespace skrim::theme
