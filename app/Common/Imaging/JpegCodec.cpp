#include "app/Common/Imaging/JpegCodec.h"

#include "platform/SafeFile.h"

#include <QImageReader>
#include <turbojpeg.h>

#include <cmath>
#include <memory>
#include <mutex>

namespace skrim {
namespace {

constexpr int kRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

QSize fitted(QSize size, QSize fitting)
{
    if (fitting.isEmpty() || size.boundedTo(fitting) == size)
        return size;
    return size.scaled(fitting, Qt::KeepAspectRatio).expandedTo({1, 1});
}

/// The smallest of the decoder's quick reductions (1/2, 1/4, 1/8) that is still at least `wanted`.
QSize decodedSize(QSize full, QSize wanted)
{
    for (const int divisor : {8, 4, 2}) {
        const QSize reduced((full.width() + divisor - 1) / divisor, (full.height() + divisor - 1) / divisor);
        if (reduced.expandedTo(wanted) == reduced)
            return reduced;
    }
    return full;
}

/// Cameras' stray bytes draw a warning and do no harm; a file that ends early would be a page that is half grey.
bool isHarmlessWarning(const Codec& codec)
{
    return tjGetErrorCode(codec.get()) == TJERR_WARNING &&
           !QByteArray(tjGetErrorStr2(codec.get())).toLower().contains("premature end");
}

QImage inOurFormat(QImage image, QSize size)
{
    if (image.isNull())
        return {};
    const QImage::Format format = image.format() == QImage::Format_Grayscale8 ? image.format() : QImage::Format_RGB32;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::move(image).convertToFormat(format);
}

QImage decodeWithQt(const QByteArray& bytes, QSize fitting)
{
    // Qt's own limit refuses a page of 48 megapixels.
    static std::once_flag limitRaised;
    std::call_once(limitRaised, QImageReader::setAllocationLimit, int(kMaxPixels * sizeof(QRgb) >> 20));
    QImage image = QImage::fromData(bytes);
    const QSize size = fitted(image.size(), fitting);
    return inOurFormat(std::move(image), size);
}

} // namespace

int libjpegQuality(double quality)
{
    return quality > 0 ? std::max(1, qRound(100 * std::sqrt(std::min(quality, 1.0)))) : 1;
}

QImage decodeJpeg(const QByteArray& jpeg, QSize fitting)
{
    const std::optional<JpegHeader> header = parseJpegHeader(jpeg);
    if (!header || qint64(header->size.width()) * header->size.height() > kMaxPixels)
        return {};
    if (header->componentCount == 4) // Inks, which only Qt turns into RGB.
        return decodeWithQt(jpeg, fitting);

    const bool grey = header->componentCount == 1;
    const QSize wanted = fitted(header->size, fitting);
    QImage image(decodedSize(header->size, wanted), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const Codec codec(tjInitDecompress(), tjDestroy);
    const int status = tjDecompress2(codec.get(), reinterpret_cast<const uchar*>(jpeg.constData()), jpeg.size(),
                                     image.bits(), image.width(), int(image.bytesPerLine()), image.height(),
                                     grey ? TJPF_GRAY : kRgb32, TJFLAG_LIMITSCANS);
    return status == 0 || isHarmlessWarning(codec) ? inOurFormat(std::move(image), wanted) : QImage();
}

QImage decodeImage(const QByteArray& bytes, QSize fitting)
{
    return bytes.startsWith("\xFF\xD8") ? decodeJpeg(bytes, fitting) : decodeWithQt(bytes, fitting);
}

QImage loadImage(const QString& path, QSize fitting)
{
    return decodeImage(readFile(path).value_or(QByteArray()), fitting);
}

QByteArray encodeJpeg(const QImage& image, double quality, const JpegMetadata& metadata)
{
    const QImage pixels = inOurFormat(image, image.size());
    if (pixels.isNull())
        return {};
    const bool grey = pixels.format() == QImage::Format_Grayscale8;
    const Codec codec(tjInitCompress(), tjDestroy);
    uchar* bytes = nullptr;
    unsigned long size = 0;
    const int status = tjCompress2(codec.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                                   pixels.height(), grey ? TJPF_GRAY : kRgb32, &bytes, &size,
                                   grey ? TJSAMP_GRAY : TJSAMP_420, libjpegQuality(quality), 0);
    const std::unique_ptr<uchar, decltype(&tjFree)> owner(bytes, tjFree);
    if (status != 0)
        return {};
    return withJpegMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)), metadata);
}

} // namespace skrim
