#pragma once

#include "app/Common/Imaging/JpegHeader.h"
#include "platform/JpegVerdict.h"

#include <QImage>

#include <memory>
#include <vector>

/// Pages as pixels. They are used as stored, whatever the EXIF orientation says. Stateless.
namespace skrim {

/// Qualities run from 0 to 1. This one applies where none was chosen; it lies above all that the settings offer.
inline constexpr double kDefaultJpegQuality = 0.85;

/// A header can claim any size. Larger pictures than this, four times the largest still, are not decoded.
inline constexpr qint64 kMaxPixels = 200'000'000;

/// On libjpeg's scale of 1 to 100: a hundred times the square root, so that 0.75 is the good, everyday 87.
int libjpegQuality(double quality);

/// `Format_Grayscale8` or `Format_RGB32`; null when the data is not a whole picture. With `fitting`, the picture is
/// reduced to fit into that size, which is much quicker than decoding it whole.
QImage decodeJpeg(const QByteArray& jpeg, QSize fitting = {});

/// The same from data that may also be of any other kind that Qt reads, or from such a file.
QImage decodeImage(const QByteArray& bytes, QSize fitting = {});
QImage loadImage(const QString& path, QSize fitting = {});

/// Grey for a `Format_Grayscale8` image, else colour. Empty on failure.
QByteArray encodeJpeg(const QImage& image, double quality = kDefaultJpegQuality, const JpegMetadata& metadata = {});

/// Whether `JpegReencoder` takes a file of this header a band at a time; it decodes others whole.
bool reencodesInBands(const JpegHeader& header);

/// Encodes the pictures of JPEG files anew, one file after another on one thread, a band of rows at a time: each band
/// goes from the decoder to the encoder while it is still in the processor's cache, and no page is ever held whole.
/// Its buffers are kept from file to file. Owned by that one thread.
class JpegReencoder {
public:
    /// What `encodeJpeg(decodeJpeg(jpeg), quality, metadata)` gives, byte for byte; empty when that is empty, as when
    /// the decoder fails after a warning.
    QByteArray reencode(const QByteArray& jpeg, double quality, const JpegMetadata& metadata);

private:
    std::vector<uchar> band_;
    std::unique_ptr<uchar, void (*)(uchar*)> encoded_{nullptr, nullptr};
    unsigned long capacity_ = 0;
};

} // namespace skrim
