#include "platform/PictureData.h"

#include "platform/ByteReader.h"
#include "platform/JpegScans.h"
#include "platform/TiffDirectory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

namespace skrim {
namespace {

/// The codestream of a JPEG 2000 file: the file itself, or the contents of its JP2 box that holds one.
QByteArrayView jpeg2000Codestream(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\x4F\xFF\x51", 4)))
        return bytes;
    if (!bytes.startsWith(QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12)))
        return {};
    const ByteReader file{bytes};
    for (qint64 at = 0; file.has(at, 8);) {
        quint64 length = *file.number(at, 4);
        qint64 header = 8;
        if (length == 1) { // Its length in the eight bytes after its type.
            const std::optional<quint64> extended = file.number(at + 8, 8);
            if (!extended)
                return {};
            length = *extended;
            header = 16;
        } else if (length == 0) { // Up to the end of the file.
            length = quint64(bytes.size() - at);
        }
        if (length < quint64(header))
            return {};
        if (bytes.sliced(at + 4, 4) == "jp2c")
            return bytes.sliced(at + header, qint64(std::min<quint64>(length, quint64(bytes.size() - at))) - header);
        if (length > quint64(bytes.size() - at))
            return {};
        at += qint64(length);
    }
    return {};
}

/// What the size segment of a JPEG 2000 codestream, which follows its start, announces.
struct Jpeg2000Tiling {
    double pixels = 0;
    double tiles = 0;
    double tilesAcross = 0, tilesDown = 0;
    double tileWidth = 0, tileHeight = 0; ///< Those of a tile within the picture, at most the picture's.
};

constexpr qint64 kJpeg2000SizeAt = 2;

/// Nothing where the decoder refuses the header by itself.
std::optional<Jpeg2000Tiling> jpeg2000TilingOf(QByteArrayView stream)
{
    const ByteReader code{stream};
    const auto word = [&](qint64 at) { return code.number(kJpeg2000SizeAt + at, 4).value_or(0); };
    const quint64 width = word(6), height = word(10), pictureX = word(14), pictureY = word(18), tileWidth = word(22),
                  tileHeight = word(26), tileX = word(30), tileY = word(34);
    if (stream.isEmpty() || tileWidth == 0 || tileHeight == 0 || tileX >= width || tileY >= height)
        return std::nullopt;
    const double tilesAcross = double((width - tileX + tileWidth - 1) / tileWidth);
    const double tilesDown = double((height - tileY + tileHeight - 1) / tileHeight);
    const auto beyond = [](quint64 end, quint64 start) { return end > start ? double(end - start) : 0.0; };
    const double across = beyond(width, pictureX), down = beyond(height, pictureY);
    return Jpeg2000Tiling{across * down,
                          tilesAcross * tilesDown,
                          tilesAcross,
                          tilesDown,
                          std::min(double(tileWidth), across),
                          std::min(double(tileHeight), down)};
}

/// Every tile of a JPEG 2000 codestream needs a tile-part: its start of tile (12 bytes) and of data (2). A decoder
/// leaves the tiles without one blank, and takes room for the whole picture first.
bool lacksJpeg2000Tiles(QByteArrayView bytes)
{
    constexpr quint16 kStartOfTile = 0xFF90;
    constexpr qint64 kLeastTilePartBytes = 14;
    const QByteArrayView stream = jpeg2000Codestream(bytes);
    const ByteReader code{stream};
    const std::optional<Jpeg2000Tiling> tiling = jpeg2000TilingOf(stream);
    if (!tiling)
        return false;
    if (tiling->tiles > double(stream.size() / kLeastTilePartBytes))
        return true;
    const auto tiles = quint64(tiling->tiles);
    // The main header's segments, each a marker and its length, up to the first tile-part.
    qint64 at = kJpeg2000SizeAt;
    while (code.has(at, 4) && *code.number(at, 2) != kStartOfTile)
        at += 2 + qint64(*code.number(at + 2, 2));
    std::vector<bool> found(tiles);
    quint64 foundCount = 0;
    // Each tile-part: its marker, its header's length, its tile, and its own length from its marker on, nought for
    // one that goes on to the end of the codestream.
    while (code.has(at, kLeastTilePartBytes) && *code.number(at, 2) == kStartOfTile) {
        const quint64 tile = *code.number(at + 4, 2), length = *code.number(at + 6, 4);
        const bool isLast = length == 0;
        if (!isLast && length > quint64(stream.size() - at))
            break; // Cut short.
        if (tile < tiles && !found[tile]) {
            found[tile] = true;
            ++foundCount;
        }
        if (isLast || length < quint64(kLeastTilePartBytes))
            break;
        at += qint64(length);
    }
    return foundCount < tiles;
}

/// Whether a Netpbm picture has fewer bytes after its header than its pixels take: raw, their bytes; written as
/// numbers, a character each at the least.
bool isShorterThanItsNetpbmPixels(QByteArrayView bytes)
{
    if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '7')
        return false;
    const char kind = bytes[1];
    qint64 at = 2;
    const auto skipSpaceAndComments = [&] {
        while (at < bytes.size() && (std::isspace(uchar(bytes[at])) || bytes[at] == '#')) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            } else {
                ++at;
            }
        }
    };
    const auto numberHere = [&]() -> std::optional<quint64> {
        skipSpaceAndComments();
        quint64 value = 0;
        const qint64 start = at;
        while (at < bytes.size() && std::isdigit(uchar(bytes[at])) && value < (quint64(1) << 40))
            value = value * 10 + quint64(bytes[at++] - '0');
        return at > start ? std::optional(value) : std::nullopt;
    };
    quint64 width = 0, height = 0, depth = 1, largest = 1;
    if (kind == '7') {
        // Lines of a name and a number, up to ENDHDR. The text engine's reader takes the fields without it, so a
        // header that never ends is judged too, its pixels taken to follow its last field.
        qint64 afterFields = -1;
        for (;;) {
            skipSpaceAndComments();
            const qint64 end = bytes.indexOf('\n', at);
            if (end < 0) {
                if (afterFields < 0)
                    return false;
                at = afterFields;
                break;
            }
            const QByteArrayView line = bytes.sliced(at, end - at).trimmed();
            at = end + 1;
            if (line == "ENDHDR")
                break;
            const qint64 space = line.indexOf(' ');
            if (space < 0)
                continue;
            bool ok = false;
            const quint64 value = line.sliced(space + 1).trimmed().toULongLong(&ok);
            const QByteArrayView name = line.first(space);
            if (!ok)
                continue;
            if (name == "WIDTH")
                width = value;
            else if (name == "HEIGHT")
                height = value;
            else if (name == "DEPTH")
                depth = value;
            else if (name == "MAXVAL")
                largest = value;
            else
                continue;
            afterFields = at;
        }
    } else {
        const std::optional<quint64> w = numberHere(), h = numberHere();
        const std::optional<quint64> most = kind == '1' || kind == '4' ? std::optional<quint64>(1) : numberHere();
        if (!w || !h || !most)
            return false;
        width = *w;
        height = *h;
        largest = *most;
        depth = kind == '3' || kind == '6' ? 3 : 1;
        ++at; // The one space before the pixels.
    }
    const double samples = double(width) * double(height) * double(depth);
    const double sampleBytes = largest > 255 ? 2 : 1;
    double needed = 0;
    switch (kind) {
    case '1':
    case '2':
    case '3':
        needed = samples; // A character each at the least.
        break;
    case '4':
        needed = double((width + 7) / 8) * double(height);
        break;
    default:
        needed = samples * sampleBytes;
    }
    return needed > double(bytes.size() - std::min<qint64>(at, bytes.size()));
}

/// Whether a lossy WebP's key frame is too short for the modes of its macroblocks of 16 × 16 pixels. These come first,
/// in the frame's first partition, coded at fixed odds, so that the likeliest choices still cost 3.42 bits a block
/// (a 16 × 16 prediction of 2.57 bits, or sixteen 4 × 4 ones of no less, and 0.85 for the colour's): blank pages
/// at the least quality took 3.43 to 3.45 bits a block, 347 KB at 14000 × 14000 pixels. Its pixels' data may be any
/// shorter. A lossless WebP has no such bound: its coding can code a blank page in a few bytes.
bool isVp8FrameShorterThanItsModes(QByteArrayView frame)
{
    // The frame's tag of three bytes (a key frame where its lowest bit is nought, and the first partition's length in
    // its upper 19 bits), the key frame's start code, its width and height in 14 bits each.
    constexpr qint64 kHeaderBytes = 10;
    const ByteReader data{frame, true};
    const std::optional<quint64> tag = data.number(0, 4);
    if (!tag || !data.has(0, kHeaderBytes) || (*tag & 1) != 0 ||
        frame.sliced(3, 3) != QByteArrayView("\x9D\x01\x2A", 3))
        return false;
    constexpr quint64 kSideMask = 0x3FFF, kBlockPx = 16;
    const quint64 blocks = (((*data.number(6, 2) & kSideMask) + kBlockPx - 1) / kBlockPx) *
                           (((*data.number(8, 2) & kSideMask) + kBlockPx - 1) / kBlockPx);
    const quint64 firstPartition = std::min<quint64>((*tag & 0xFFFFFF) >> 5, quint64(frame.size() - kHeaderBytes));
    // Three bits a block leave room for the coder's rounding.
    constexpr quint64 kLeastBitsPerBlock = 3;
    return firstPartition < blocks * kLeastBitsPerBlock / 8;
}

/// A WebP file's chunks, each its type, its length and its data, padded to an even length, lie within the file, and
/// its lossy frame holds what its size needs.
bool lacksWebpData(QByteArrayView bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WEBP")
        return false;
    const ByteReader file{bytes, true};
    const quint64 riffEnd = *file.number(4, 4) + 8;
    if (riffEnd > quint64(bytes.size()))
        return true;
    // What follows the RIFF's own length is no part of the picture, and the decoder reads none of it.
    const QByteArrayView riff = bytes.first(qint64(riffEnd));
    const ByteReader chunks{riff, true};
    for (qint64 at = 12; at < riff.size();) {
        const std::optional<quint64> length = chunks.number(at + 4, 4);
        if (!length || *length > quint64(riff.size() - at - 8))
            return true;
        if (riff.sliced(at, 4) == "VP8 " && isVp8FrameShorterThanItsModes(riff.sliced(at + 8, qint64(*length))))
            return true;
        at += 8 + qint64(*length) + qint64(*length % 2);
    }
    return false;
}

/// Whether the strips or tiles of a TIFF's first page go beyond the end of the file, or hold fewer bytes than its
/// pixels take at the best that their compression does.
bool hasTiffDataBeyondTheFile(QByteArrayView bytes)
{
    const std::optional<TiffDirectory> directory = TiffDirectory::firstOf(bytes);
    if (!directory)
        return false;
    const TiffDirectory& file = *directory;
    struct Values {
        qint64 count = 0, at = -1;
        int size = 0;
    };
    Values offsets, counts;
    quint64 width = 0, height = 0, bits = 1, samples = 1, compression = 1, photometric = 0, rowsPerStrip = 0,
            planes = 1, tileWidth = 0, tileHeight = 0;
    quint64 interchange = 0; // Where an old-style JPEG's own file begins.
    bool isTiled = false;
    const std::optional<std::vector<TiffDirectory::Entry>> entries = file.firstEntries();
    if (!entries)
        return false;
    for (const TiffDirectory::Entry& entry : *entries) {
        // The decoder takes these tags' numbers in any integer type, signed or not, those of eight bytes too.
        const int size = TiffDirectory::integerBytes(entry.type);
        if (size == 0)
            continue;
        const quint64 first = file.number(entry.valuesAt, size).value_or(0);
        // More than the file has bytes is as many as lie beyond it.
        const auto values = [&] {
            return Values{qint64(std::min(entry.count, quint64(bytes.size()) + 1)), entry.valuesAt, size};
        };
        switch (entry.tag) {
        case 256:
            width = first;
            break;
        case 257:
            height = first;
            break;
        case 258:
            bits = first;
            break;
        case 259:
            compression = first;
            break;
        case 262:
            photometric = first;
            break;
        case 277:
            samples = first;
            break;
        case 278:
            rowsPerStrip = first;
            break;
        case 284:
            planes = first;
            break;
        case 322:
            tileWidth = first;
            break;
        case 323:
            tileHeight = first;
            break;
        case 513:
            interchange = first;
            break;
        case 273:
        case 324:
            offsets = values();
            isTiled = entry.tag == 324;
            break;
        case 279:
        case 325:
            counts = values();
            break;
        }
    }
    // An old-style JPEG's own file, from which its tables, frame and often its scans are read, is judged as any JPEG,
    // with its scans taken up to the end of the file and the strips besides, wherever they lie. Where the page names
    // no such file, the decoder reads the same from its strips, the first of them its start.
    constexpr quint64 kOldJpeg = 6;
    const auto isOldJpegTooShort = [&](quint64 start, double held) {
        if (compression != kOldJpeg || start == 0 || start >= quint64(bytes.size()))
            return false;
        const QByteArrayView own = bytes.sliced(qsizetype(start));
        return isTooShortForItsFrame(own, own.size() + qint64(held));
    };
    // The decoder finds the page damaged, but for an old-style JPEG of one strip, which it reads from its own file.
    if (offsets.at < 0 || !file.has(offsets.at, offsets.count * offsets.size))
        return isOldJpegTooShort(interchange, 0);
    // The decoder works the lengths out where they are missing or look wrong, as some writers leave them: that of a
    // single strip left nought, or uncompressed too long; uncompressed strips in one plane whose first two lengths
    // differ. A strip whose length is worked out is taken up to the end of the file here, an uncompressed one at most
    // to its rows' end.
    constexpr quint64 kUncompressed = 1, kOnePlane = 1;
    const bool isUncompressed = compression == kUncompressed;
    const bool hasLengths = counts.at >= 0 && file.has(counts.at, counts.count * counts.size);
    const auto lengthOf = [&](qint64 index) { return *file.number(counts.at + index * counts.size, counts.size); };
    const bool looksWrong =
        hasLengths && ((offsets.count == 1 && counts.count == 1 && !isTiled && lengthOf(0) == 0) ||
                       (isUncompressed && planes == kOnePlane && !isTiled && offsets.count > 2 && counts.count > 1 &&
                        lengthOf(0) != lengthOf(1) && lengthOf(0) != 0 && lengthOf(1) != 0));
    const bool lengthIsWorkedOut = !hasLengths || looksWrong || (isUncompressed && offsets.count == 1);
    if (!hasLengths)
        counts.count = offsets.count;
    const double rowBytes = std::ceil(double(width) * double(samples) * double(bits) / 8);
    const double stripRows = rowsPerStrip == 0 ? double(height) : double(std::min(rowsPerStrip, height));
    // Each strip or tile in JPEG is a JPEG of its own, whose frame gives its size, and holds at least the pixels of the
    // page that lie in it: the decoder takes room for the whole page first, and then takes a smaller frame for its
    // strip, warning, and makes the rest up.
    constexpr quint64 kJpeg = 7;
    const auto isFrameSmallerThanItsPixels = [&](QByteArrayView jpeg, qint64 index) {
        const bool isTiledAndWhole = isTiled && tileWidth > 0 && tileHeight > 0;
        const quint64 chunkWidth = isTiledAndWhole ? tileWidth : width;
        const quint64 chunkHeight = isTiledAndWhole ? tileHeight : rowsPerStrip == 0 ? height : rowsPerStrip;
        if (chunkWidth == 0 || chunkHeight == 0)
            return false;
        const quint64 across = isTiled ? (width + chunkWidth - 1) / chunkWidth : 1;
        const quint64 down = (height + chunkHeight - 1) / chunkHeight;
        // Of colours in planes of their own, colour differences may be sampled for fewer pixels: the first plane's
        // chunks alone are judged.
        if (across == 0 || quint64(index) >= across * down)
            return false;
        const quint64 left = quint64(index) % across * chunkWidth, top = quint64(index) / across * chunkHeight;
        const JpegFrameSize frame = jpegFrameSizeOf(jpeg);
        return quint64(frame.width) < std::min(chunkWidth, width - left) ||
               quint64(frame.height) < std::min(chunkHeight, height - top);
    };
    double held = 0;
    for (qint64 index = 0; index < std::min(offsets.count, counts.count); ++index) {
        const quint64 start = *file.number(offsets.at + index * offsets.size, offsets.size);
        const quint64 left = start > quint64(bytes.size()) ? 0 : quint64(bytes.size()) - start;
        const quint64 length = lengthIsWorkedOut ? left : lengthOf(index);
        if (length > left)
            return true;
        if (compression == kJpeg && length > 0) {
            const QByteArrayView strip = bytes.sliced(qsizetype(start), qsizetype(length));
            if (isTooShortForItsFrame(strip) || isFrameSmallerThanItsPixels(strip, index))
                return true;
        }
        held += lengthIsWorkedOut && isUncompressed && offsets.count > 1 ? std::min(double(left), rowBytes * stripRows)
                                                                         : double(length);
    }
    // The decoder reads no other coding, and would find that only once it has taken room for the picture.
    static constexpr std::array<quint64, 22> kCodings{1,     2,     3,     4,     5,     6,     7,     8,
                                                      32766, 32771, 32773, 32809, 32909, 32946, 34661, 34676,
                                                      34677, 34887, 34925, 50000, 50001, 50002};
    if (std::ranges::find(kCodings, compression) == kCodings.end())
        return true;
    const quint64 firstStrip = offsets.count > 0 ? *file.number(offsets.at, offsets.size) : 0;
    if (isOldJpegTooShort(interchange > 0 ? interchange : firstStrip, held))
        return true;
    if (offsets.count != counts.count)
        return false;
    // Colour differences may be stored for fewer pixels than the picture has, down to one for 4 × 4 of them, and the
    // rows that PackBits codes then hold several rows of pixels: of such a picture only the luma counts, and not for
    // PackBits.
    constexpr quint64 kLumaAndColourDifferences = 6;
    const bool isSubsampled = photometric == kLumaAndColourDifferences;
    // The fewest bytes that the pixels take coded: where they are not compressed, all of them; rows that PackBits codes
    // apart, two bytes for each 128 of a row at the most alike; LZW's code of nine bits or more stands for at most
    // 4,096 bytes, and deflate's two bits for 258; the fax codings a bit for each row, a row the same as the one above
    // in two dimensions, and their run lengths alone, whose rows begin on a byte, a byte.
    constexpr quint64 kCcittRle = 2, kGroup3 = 3, kGroup4 = 4, kLzw = 5, kDeflate = 8, kOldDeflate = 32946,
                      kPackBits = 32773;
    const double pixelBytes = (isSubsampled ? std::ceil(double(width) * double(bits) / 8) : rowBytes) * double(height);
    switch (compression) {
    case kUncompressed:
        return held < pixelBytes;
    case kPackBits:
        return !isSubsampled && held < 2 * std::ceil(rowBytes / 128) * double(height);
    case kCcittRle:
        return held < double(height);
    case kGroup3:
    case kGroup4:
        return 8 * held < double(height);
    case kLzw:
        return held < pixelBytes * 9 / 8 / 4096;
    case kDeflate:
    case kOldDeflate:
        return held < pixelBytes / 1032;
    default:
        return false;
    }
}

} // namespace

bool hasSubsampledJpeg2000Components(QByteArrayView bytes)
{
    // The size segment follows the start of the codestream: its count of components at 40, then three bytes for each,
    // its depth and its sampling across and down.
    constexpr qint64 kComponentsAt = 40;
    const QByteArrayView stream = jpeg2000Codestream(bytes);
    if (!stream.startsWith(QByteArrayView("\xFF\x4F\xFF\x51", 4)))
        return false;
    const ByteReader code{stream};
    const quint64 components = code.number(kComponentsAt, 2).value_or(0);
    for (quint64 component = 0; component < components; ++component) {
        const qint64 at = kComponentsAt + 2 + 3 * qint64(component);
        if (!code.has(at, 3))
            return false; // The decoder refuses that header by itself.
        if (*code.number(at + 1, 1) != 1 || *code.number(at + 2, 1) != 1)
            return true;
    }
    return false;
}

/// Whether a segment of coding style, for all components (COD) or for one (COC), cuts each component into more than
/// one precinct for each 8 × 8 pixels, and 4096. Its sizes are those of each resolution's own grid, from the smallest,
/// a nibble across and one down as powers of two. Only the count matters: writers halve the precincts with each
/// smaller resolution, down to one pixel, where there are few of them.
bool hasPrecinctsSmallerThanAnyWriters(const ByteReader& code, qint64 at, quint16 marker, quint64 components,
                                       const Jpeg2000Tiling& tiling)
{
    constexpr quint16 kAllComponents = 0xFF52;
    constexpr int kStyleHasPrecincts = 0x01;
    constexpr double kLeastMeanPrecinctPixels = 8 * 8, kPrecinctsOfAnySize = 4096;
    // After the marker and the length: for one component its index, then the style; the style of all, the order of
    // progression, the layers and the colour transform.
    const qint64 styleAt = at + 4 + (marker == kAllComponents ? 0 : components < 257 ? 1 : 2);
    const qint64 levelsAt = styleAt + (marker == kAllComponents ? 5 : 1);
    const std::optional<quint64> style = code.number(styleAt, 1), levels = code.number(levelsAt, 1);
    if (!style || !levels || !(*style & kStyleHasPrecincts))
        return false;
    constexpr qint64 kSizesAfterLevels = 5; // The blocks' width and height, their style, and the wavelet.
    double precincts = 0;
    for (quint64 resolution = 0; resolution <= *levels; ++resolution) {
        const std::optional<quint64> sizes = code.number(levelsAt + kSizesAfterLevels + qint64(resolution), 1);
        if (!sizes)
            return false; // The decoder refuses that segment by itself.
        const double scale = std::ldexp(1.0, int(*levels - resolution));
        const auto count = [&](double tileSide, quint64 power) {
            return std::ceil(std::ceil(tileSide / scale) / std::ldexp(1.0, int(power)));
        };
        precincts += tiling.tilesAcross * count(tiling.tileWidth, *sizes & 0x0F) * tiling.tilesDown *
                     count(tiling.tileHeight, *sizes >> 4);
    }
    return precincts > kPrecinctsOfAnySize && precincts * kLeastMeanPrecinctPixels > tiling.pixels;
}

/// Whether the main header or a tile-part's header of a JPEG 2000 codestream has a segment of coding style whose
/// precincts are smaller than any writer makes.
bool hasJpeg2000PrecinctsSmallerThanAnyWriters(QByteArrayView stream, const Jpeg2000Tiling& tiling)
{
    constexpr quint16 kStartOfTile = 0xFF90, kStartOfData = 0xFF93, kAllComponents = 0xFF52, kOneComponent = 0xFF53;
    constexpr qint64 kComponentsAt = 40, kTilePartHeaderBytes = 12;
    const ByteReader code{stream};
    const quint64 components = code.number(kComponentsAt, 2).value_or(0);
    // Each segment of a header, a marker and its length, from `at` up to a tile-part or its data.
    const auto headerHasThem = [&](qint64 at) {
        while (code.has(at, 4)) {
            const quint64 marker = *code.number(at, 2);
            if (marker == kStartOfTile || marker == kStartOfData)
                return false;
            if ((marker == kAllComponents || marker == kOneComponent) &&
                hasPrecinctsSmallerThanAnyWriters(code, at, quint16(marker), components, tiling))
                return true;
            at += 2 + qint64(*code.number(at + 2, 2));
        }
        return false;
    };
    if (headerHasThem(kJpeg2000SizeAt))
        return true;
    qint64 at = kJpeg2000SizeAt;
    while (code.has(at, 4) && *code.number(at, 2) != kStartOfTile)
        at += 2 + qint64(*code.number(at + 2, 2));
    // Each tile-part, its own length from its marker on; nought for one that goes on to the end.
    while (code.has(at, kTilePartHeaderBytes) && *code.number(at, 2) == kStartOfTile) {
        if (headerHasThem(at + kTilePartHeaderBytes))
            return true;
        const quint64 length = *code.number(at + 6, 4);
        if (length < quint64(kTilePartHeaderBytes))
            break;
        at += qint64(std::min<quint64>(length, quint64(stream.size())));
    }
    return false;
}

bool hasJpeg2000PartsSmallerThanAnyWriters(QByteArrayView bytes)
{
    // Tiles of 32 × 32 pixels hold more than 24 × 24 on average, those at the edges of the picture counted in, wherever
    // the picture's sides fall; tiles of 16 × 16 never do. At 32 × 32 the decoder's room for the tiles came to twice
    // what tiles of 64 × 64 took, at 16 × 16 to six times.
    constexpr double kLeastMeanTilePixels = 24 * 24;
    constexpr double kTilesOfAnySize = 1024;
    const QByteArrayView stream = jpeg2000Codestream(bytes);
    const std::optional<Jpeg2000Tiling> tiling = jpeg2000TilingOf(stream);
    if (!tiling)
        return false;
    return (tiling->tiles > kTilesOfAnySize && tiling->pixels < tiling->tiles * kLeastMeanTilePixels) ||
           hasJpeg2000PrecinctsSmallerThanAnyWriters(stream, *tiling);
}

bool mapsJpeg2000ToMoreChannelsThanAPage(QByteArrayView bytes)
{
    constexpr qint64 kMostChannels = 4, kBoxHeaderBytes = 8, kColumnsAt = 2, kMappingBytes = 4;
    if (!bytes.startsWith(QByteArrayView("\0\0\0\x0CjP  \r\n\x87\n", 12)))
        return false;
    const ByteReader file{bytes};
    // Each box from `at` to `end`, its length and its type; one of length nought goes on to the end.
    const auto forEachBox = [&](qint64 at, qint64 end, auto&& take) {
        while (at <= end - kBoxHeaderBytes && file.has(at, kBoxHeaderBytes)) {
            const quint64 length = *file.number(at, 4);
            const qint64 boxEnd = length == 0 ? end : at + qint64(std::min<quint64>(length, quint64(end - at)));
            if (length != 0 && length < quint64(kBoxHeaderBytes))
                return false; // Of an extended length, or damaged: the decoder judges it.
            if (take(bytes.sliced(at + 4, 4), at + kBoxHeaderBytes, boxEnd))
                return true;
            at = boxEnd;
        }
        return false;
    };
    // The header box holds the palette, whose columns the decoder makes components of the picture's size, and the
    // mapping of the channels to components and columns.
    return forEachBox(0, bytes.size(), [&](QByteArrayView type, qint64 at, qint64 end) {
        return type == "jp2h" && forEachBox(at, end, [&](QByteArrayView inner, qint64 body, qint64 innerEnd) {
                   if (inner == "pclr")
                       return file.number(body + kColumnsAt, 1).value_or(0) > quint64(kMostChannels);
                   return inner == "cmap" && (innerEnd - body) / kMappingBytes > kMostChannels;
               });
    });
}

bool holdsLessThanItsPictureNeeds(QByteArrayView bytes)
{
    return lacksJpeg2000Tiles(bytes) || isShorterThanItsNetpbmPixels(bytes) || lacksWebpData(bytes) ||
           hasTiffDataBeyondTheFile(bytes);
}

} // namespace skrim
