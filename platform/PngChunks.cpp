#include "platform/PngChunks.h"

#include <zlib.h>

#include <array>

namespace skrim {
namespace {

constexpr QByteArrayView kSignature("\x89PNG\r\n\x1A\n", 8);
constexpr qsizetype kFrameBytes = 12; // Its length, its type and, after its data, its checksum.

/// The bytes that the rows of a picture inflate to; in floating point, since a header may announce 2^32 × 2^32 pixels.
double imageDataBytes(quint32 width, quint32 height, int bitsPerPixel, bool interlaced)
{
    const auto bytesOf = [&](qint64 columns, qint64 rows) {
        return columns == 0 || rows == 0 ? 0.0 : double(rows) * double(1 + (columns * bitsPerPixel + 7) / 8);
    };
    if (!interlaced)
        return bytesOf(width, height);
    struct Pass {
        int x, y, stepX, stepY;
    };
    constexpr std::array<Pass, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    double total = 0;
    for (const Pass& pass : kPasses) {
        const auto along = [](qint64 pixels, int first, int step) {
            return pixels > first ? (pixels - first + step - 1) / step : 0;
        };
        total += bytesOf(along(width, pass.x, pass.stepX), along(height, pass.y, pass.stepY));
    }
    return total;
}

} // namespace

bool hasPngDataBeyondItsPicture(const QByteArray& bytes)
{
    constexpr qsizetype kHeaderAt = 8, kHeaderData = kHeaderAt + 8;
    constexpr double kSpareBytes = 1 << 20;
    if (!bytes.startsWith(kSignature) || bytes.size() < kHeaderData + 13 ||
        QByteArrayView(bytes.constData() + kHeaderAt + 4, 4) != "IHDR")
        return false;
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData() + kHeaderData);
    const int depth = header[8], colourType = header[9];
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const double most = 2 * imageDataBytes(qFromBigEndian<quint32>(header), qFromBigEndian<quint32>(header + 4),
                                           channels * depth, header[12] != 0) +
                        kSpareBytes;

    // Each chunk of image data, in the file's order, as far as the chunks lie within the file.
    const auto forEachImageData = [&](auto&& take) {
        for (qsizetype at = kHeaderAt; at + kFrameBytes <= bytes.size();) {
            const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
            if (length > bytes.size() - at - kFrameBytes)
                return;
            if (QByteArrayView(bytes.constData() + at + 4, 4) == "IDAT" && !take(bytes.constData() + at + 8, length))
                return;
            at += kFrameBytes + qsizetype(length);
        }
    };
    // Deflate codes at best 258 bytes in two bits, so data that could not inflate beyond the bound even so is not
    // inflated: a blank colour page of 4608 × 3456 took the check 107 ms.
    constexpr double kMostInflatedPerByte = 258 * 8 / 2;
    double compressed = 0;
    forEachImageData([&](const char*, qint64 length) { return (compressed += double(length), true); });
    if (compressed * kMostInflatedPerByte <= most)
        return false;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::array<Bytef, 1 << 16> scratch;
    qint64 inflated = 0;
    int status = Z_OK;
    forEachImageData([&](const char* data, qint64 length) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = uInt(length);
        while (stream.avail_in > 0 && status == Z_OK && inflated <= most) {
            stream.next_out = scratch.data();
            stream.avail_out = uInt(scratch.size());
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += qint64(scratch.size() - stream.avail_out);
        }
        return status == Z_OK && inflated <= most;
    });
    inflateEnd(&stream);
    return inflated > most;
}

} // namespace skrim
