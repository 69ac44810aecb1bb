#include "platform/JpegDensity.h"

#include "platform/ExifNumbers.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace skrim {

ExifOwner loadExif(const QByteArray& body)
{
    ExifOwner data(exif_data_new(), exif_data_unref);
    // Left on, these would add and drop entries.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    if (!body.isEmpty())
        exif_data_load_data(data.get(), reinterpret_cast<const uchar*>(body.constData()), uint(body.size()));
    return data;
}

double exifNumber(ExifData& data, ExifTag tag)
{
    const ExifEntry* entry = exif_content_get_entry(data.ifd[EXIF_IFD_0], tag);
    const ExifByteOrder order = exif_data_get_byte_order(&data);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->size >= 2)
        return exif_get_short(entry->data, order);
    if (!entry || entry->format != EXIF_FORMAT_RATIONAL || entry->size < 8)
        return 0;
    const ExifRational fraction = exif_get_rational(entry->data, order);
    return fraction.denominator ? double(fraction.numerator) / fraction.denominator : 0;
}

std::optional<QSize> dotsPerInch(double x, double y, bool perCentimetre)
{
    constexpr double kCentimetresPerInch = 2.54;
    const auto dpi = [&](double density) {
        return int(std::lround(std::min(density * (perCentimetre ? kCentimetresPerInch : 1), double(0xFFFF))));
    };
    if (!(dpi(x) > 0 && dpi(y) > 0))
        return std::nullopt;
    return QSize(dpi(x), dpi(y));
}

std::optional<QSize> exifDotsPerInch(const QByteArray& exifBody)
{
    if (exifBody.isEmpty())
        return std::nullopt;
    const ExifOwner data = loadExif(exifBody);
    return dotsPerInch(exifNumber(*data, EXIF_TAG_X_RESOLUTION), exifNumber(*data, EXIF_TAG_Y_RESOLUTION),
                       exifNumber(*data, EXIF_TAG_RESOLUTION_UNIT) == 3);
}

std::optional<QSize> jpegDotsPerInch(QByteArrayView file)
{
    constexpr int kApp0 = 0xE0, kApp1 = 0xE1, kStartOfScan = 0xDA;
    const auto byteAt = [&](qsizetype at) { return at < file.size() ? int(uchar(file[at])) : -1; };
    std::optional<QSize> jfif, exif;
    for (qsizetype at = 2; at + 4 <= file.size();) {
        // Cameras pad between segments, with any bytes.
        if (byteAt(at) != 0xFF || byteAt(at + 1) == 0xFF || byteAt(at + 1) == 0) {
            ++at;
            continue;
        }
        const int marker = byteAt(at + 1);
        const qsizetype length = qFromBigEndian<quint16>(file.data() + at + 2);
        if (marker == kStartOfScan || length < 2 || at + 2 + length > file.size())
            break;
        const QByteArrayView body = file.sliced(at + 4, length - 2);
        if (marker == kApp0 && body.startsWith(QByteArrayView("JFIF\0", 5)) && body.size() >= 12 && body[7] != 0) {
            const auto wordAt = [&](qsizetype offset) { return qFromBigEndian<quint16>(body.data() + offset); };
            jfif = dotsPerInch(wordAt(8), wordAt(10), body[7] == 2);
        } else if (marker == kApp1 && body.startsWith(QByteArrayView("Exif\0\0", 6))) {
            exif = exifDotsPerInch(body.toByteArray());
        }
        at += 2 + length;
    }
    return exif ? exif : jfif;
}

} // namespace skrim
