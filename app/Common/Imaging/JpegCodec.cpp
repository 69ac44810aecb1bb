#include "app/Common/Imaging/JpegCodec.h"

#include "platform/JpegScans.h"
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

/// Decodes into `image`, whose buffer is kept when it is not shared and already has the decoded size and kind.
bool decodeInto(const QByteArray& jpeg, const JpegHeader& header, QSize wanted, QImage& image)
{
    const bool grey = header.componentCount == 1;
    const QSize size = decodedSize(header.size, wanted);
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    if (!image.isDetached() || image.size() != size || image.format() != format)
        image = QImage(size, format);
    if (image.isNull())
        return false;
    const Codec codec(tjInitDecompress(), tjDestroy);
    const int status = tjDecompress2(codec.get(), reinterpret_cast<const uchar*>(jpeg.constData()), jpeg.size(),
                                     image.bits(), image.width(), int(image.bytesPerLine()), image.height(),
                                     grey ? TJPF_GRAY : kRgb32, TJFLAG_LIMITSCANS);
    return status == 0 || isHarmlessWarning(codec);
}

/// Encodes into `*bytes` of `*size` bytes, which the codec replaces with a larger buffer when it must, unless `flags`
/// forbid it.
bool encodeInto(const QImage& pixels, double quality, uchar** bytes, unsigned long* size, int flags)
{
    const bool grey = pixels.format() == QImage::Format_Grayscale8;
    const Codec codec(tjInitCompress(), tjDestroy);
    return tjCompress2(codec.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()), pixels.height(),
                       grey ? TJPF_GRAY : kRgb32, bytes, size, grey ? TJSAMP_GRAY : TJSAMP_420, libjpegQuality(quality),
                       flags) == 0;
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
    // Inks, which only Qt turns into RGB; its reader has no guard against scans without end, as the codec has.
    if (header->componentCount == 4)
        return hasTooManyJpegScans(jpeg) ? QImage() : decodeWithQt(jpeg, fitting);

    const QSize wanted = fitted(header->size, fitting);
    QImage image;
    return decodeInto(jpeg, *header, wanted, image) ? inOurFormat(std::move(image), wanted) : QImage();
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
    uchar* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = encodeInto(pixels, quality, &bytes, &size, 0);
    const std::unique_ptr<uchar, decltype(&tjFree)> owner(bytes, tjFree);
    if (!encoded)
        return {};
    return withJpegMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)), metadata);
}

QImage JpegScratch::decode(const QByteArray& jpeg)
{
    const std::optional<JpegHeader> header = parseJpegHeader(jpeg);
    if (!header || header->componentCount == 4 || qint64(header->size.width()) * header->size.height() > kMaxPixels)
        return decodeJpeg(jpeg);
    if (!decodeInto(jpeg, *header, header->size, picture_))
        return {};
    return picture_;
}

QByteArray JpegScratch::encode(const QImage& image, double quality, const JpegMetadata& metadata)
{
    const QImage pixels = inOurFormat(image, image.size());
    if (pixels.isNull())
        return {};
    // The codec's bound for any content of this size, so that it never has to grow the buffer while it writes.
    const bool grey = pixels.format() == QImage::Format_Grayscale8;
    const unsigned long bound = tjBufSize(pixels.width(), pixels.height(), grey ? TJSAMP_GRAY : TJSAMP_420);
    if (bound == static_cast<unsigned long>(-1))
        return {};
    if (capacity_ < bound) {
        encoded_ = {tjAlloc(int(bound)), tjFree};
        capacity_ = encoded_ ? bound : 0;
    }
    if (!encoded_)
        return {};
    uchar* bytes = encoded_.get();
    unsigned long size = capacity_;
    if (!encodeInto(pixels, quality, &bytes, &size, TJFLAG_NOREALLOC))
        return {};
    return withJpegMetadata(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)), metadata);
}

} // namespace skrim
