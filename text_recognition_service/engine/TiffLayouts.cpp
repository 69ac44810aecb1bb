#include "text_recognition_service/engine/TiffLayouts.h"

#include <leptonica/allheaders.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace skrim::lexio {
namespace {

/// The file as libtiff reads it, from memory.
struct Stream {
    QByteArrayView bytes;
    toff_t at = 0;
};

Stream& streamOf(thandle_t handle)
{
    return *static_cast<Stream*>(handle);
}

tsize_t readFrom(thandle_t handle, tdata_t into, tsize_t size)
{
    Stream& stream = streamOf(handle);
    const auto length = toff_t(stream.bytes.size());
    const toff_t left = stream.at < length ? length - stream.at : 0;
    const auto taken = tsize_t(std::min(toff_t(std::max<tsize_t>(size, 0)), left));
    if (taken > 0)
        std::memcpy(into, stream.bytes.data() + stream.at, size_t(taken));
    stream.at += toff_t(taken);
    return taken;
}

tsize_t writeNothing(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

/// Offsets are unsigned: one back from here comes as its two's complement, which the sum wraps.
toff_t seekIn(thandle_t handle, toff_t offset, int whence)
{
    Stream& stream = streamOf(handle);
    const toff_t from = whence == SEEK_CUR ? stream.at : whence == SEEK_END ? toff_t(stream.bytes.size()) : 0;
    stream.at = from + offset;
    return stream.at;
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(streamOf(handle).bytes.size());
}

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;
struct Release {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using Picture = std::unique_ptr<Pix, Release>;

/// What the first page holds and how it lies in the file.
struct Page {
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, photometric = 0, planes = PLANARCONFIG_CONTIG, compression = COMPRESSION_NONE;
    bool tiled = false;
    uint32_t chunkWidth = 0, chunkHeight = 0; ///< Of a tile, or of a strip.
    int depth = 0;                            ///< Of the engine's picture; nought for a page of another kind.
};

/// The engine's reader writes colour as red, green, blue and alpha, each a byte of a pixel's word.
constexpr int kAlphaByte = 3;

/// A tile holds no more than this, unless it is no larger than the page: larger ones only take room for nothing.
constexpr double kLargestTilePixels = 4096.0 * 4096.0;

int depthOf(const Page& page)
{
    const bool grey = page.photometric == PHOTOMETRIC_MINISWHITE || page.photometric == PHOTOMETRIC_MINISBLACK;
    const bool bitsOfAPicture = page.bits == 1 || page.bits == 2 || page.bits == 4 || page.bits == 8 || page.bits == 16;
    // The reader makes colour of a palette of two colours, and keeps a larger one as a table.
    const bool palette = page.photometric == PHOTOMETRIC_PALETTE && page.bits > 1 && page.bits <= 8;
    if (page.samples == 1)
        return (grey && bitsOfAPicture) || palette ? page.bits : 0;
    // Grey and its alpha, as the reader takes them, become colour with alpha.
    const bool colour = page.samples == 2 ? grey : page.samples <= 4 && page.photometric == PHOTOMETRIC_RGB;
    return colour && page.bits == 8 ? 32 : 0;
}

Page pageOf(TIFF* tiff)
{
    Page page;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &page.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &page.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &page.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &page.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &page.planes);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &page.compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &page.photometric))
        return page;
    page.tiled = TIFFIsTiled(tiff) != 0;
    // Luma and colour differences in JPEG come out of its decoder as colour, whatever their sampling.
    if (page.photometric == PHOTOMETRIC_YCBCR && page.compression == COMPRESSION_JPEG &&
        page.planes == PLANARCONFIG_CONTIG && TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB))
        page.photometric = PHOTOMETRIC_RGB;
    if (page.tiled) {
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &page.chunkWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &page.chunkHeight);
    } else {
        uint32_t rows = page.height;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
        page.chunkWidth = page.width;
        page.chunkHeight = std::clamp<uint32_t>(rows, 1, std::max<uint32_t>(page.height, 1));
    }
    page.depth = depthOf(page);
    return page;
}

bool isReadHere(const Page& page)
{
    const bool inPlanes = page.planes == PLANARCONFIG_SEPARATE && page.samples > 1;
    const double tilePixels = double(page.chunkWidth) * page.chunkHeight;
    // A picture of fewer bits a pixel than a byte is copied a byte at a time, from where each tile begins.
    const bool tilesOnBytes = !page.tiled || page.depth >= 8 || page.chunkWidth * page.depth % 8 == 0;
    return (page.tiled || inPlanes) && page.depth != 0 && page.width > 0 && page.height > 0 && tilePixels > 0 &&
           tilesOnBytes &&
           !(page.tiled && tilePixels > kLargestTilePixels && tilePixels > double(page.width) * page.height);
}

/// The bytes of a pixel's word that a sample of the file fills.
std::span<const int> bytesOfSample(const Page& page, int sample)
{
    static constexpr std::array<int, 3> kGrey{COLOR_RED, COLOR_GREEN, COLOR_BLUE};
    static constexpr std::array<int, 4> kColour{COLOR_RED, COLOR_GREEN, COLOR_BLUE, kAlphaByte};
    if (page.samples == 2)
        return sample == 0 ? std::span<const int>(kGrey) : std::span<const int>(kColour).last(1);
    return std::span<const int>(kColour).subspan(size_t(sample), 1);
}

/// One row of a tile or strip, `pixels` of it within the page from `x` on, into the picture's line.
void copyRow(const Page& page, const uint8_t* from, uint32_t x, uint32_t pixels, int firstSample, l_uint32* line)
{
    switch (page.depth) {
    case 1:
    case 2:
    case 4:
        for (uint32_t index = 0; index < (pixels * page.depth + 7) / 8; ++index)
            SET_DATA_BYTE(line, x * page.depth / 8 + index, from[index]);
        return;
    case 8:
        for (uint32_t index = 0; index < pixels; ++index)
            SET_DATA_BYTE(line, x + index, from[index]);
        return;
    case 16: // libtiff gives them in the machine's order.
        for (uint32_t index = 0; index < pixels; ++index) {
            uint16_t value = 0;
            std::memcpy(&value, from + 2 * size_t(index), sizeof value);
            SET_DATA_TWO_BYTES(line, x + index, value);
        }
        return;
    default: {
        const int held = page.planes == PLANARCONFIG_SEPARATE ? 1 : page.samples;
        for (int sample = 0; sample < held; ++sample) {
            for (const int byte : bytesOfSample(page, firstSample + sample)) {
                for (uint32_t index = 0; index < pixels; ++index)
                    SET_DATA_BYTE(line, 4 * (x + index) + byte, from[index * held + sample]);
            }
        }
    }
    }
}

/// Every tile or strip of each plane into the picture; false where one fails to decode.
bool readChunks(TIFF* tiff, const Page& page, Pix* into)
{
    const tmsize_t chunkBytes = page.tiled ? TIFFTileSize(tiff) : TIFFStripSize(tiff);
    const tmsize_t rowBytes = page.tiled ? TIFFTileRowSize(tiff) : TIFFScanlineSize(tiff);
    if (chunkBytes <= 0 || rowBytes <= 0)
        return false;
    std::vector<uint8_t> chunk(static_cast<size_t>(chunkBytes));
    const int planes = page.planes == PLANARCONFIG_SEPARATE ? page.samples : 1;
    const int wordsPerLine = pixGetWpl(into);
    l_uint32* const data = pixGetData(into);
    for (int plane = 0; plane < planes; ++plane) {
        for (uint32_t y = 0; y < page.height; y += page.chunkHeight) {
            for (uint32_t x = 0; x < page.width; x += page.chunkWidth) {
                const auto sample = uint16_t(plane);
                const tmsize_t read =
                    page.tiled
                        ? TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, x, y, 0, sample), chunk.data(), chunkBytes)
                        : TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, y, sample), chunk.data(), chunkBytes);
                // A strip at the foot of the page holds only the rows left; a tile holds them all.
                const uint32_t rows = std::min(page.chunkHeight, page.height - y);
                if (read < tmsize_t(rows) * rowBytes)
                    return false;
                const uint32_t pixels = std::min(page.chunkWidth, page.width - x);
                for (uint32_t row = 0; row < rows; ++row)
                    copyRow(page, chunk.data() + size_t(row) * size_t(rowBytes), x, pixels, plane,
                            data + size_t(y + row) * size_t(wordsPerLine));
            }
        }
    }
    return true;
}

/// The palette, of 16 bits a channel, as the reader takes it: the upper 8 of each.
bool setColours(TIFF* tiff, const Page& page, Pix* pix)
{
    uint16_t *reds = nullptr, *greens = nullptr, *blues = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &reds, &greens, &blues))
        return false;
    PIXCMAP* colours = pixcmapCreate(page.depth);
    if (!colours)
        throw std::bad_alloc();
    for (int index = 0; index < 1 << page.depth; ++index)
        pixcmapAddColor(colours, reds[index] >> 8, greens[index] >> 8, blues[index] >> 8);
    return pixSetColormap(pix, colours) == 0;
}

/// The density as the engine's reader takes it from a page in strips: each of the two that the file gives, the other
/// left nought, in dots a centimetre where it says so; neither where one is beyond any scanner's, for which the
/// conversion to whole dots would overflow.
void setDensity(TIFF* tiff, Pix* pix)
{
    constexpr double kMostDensity = 1 << 29;
    constexpr double kCentimetresPerInch = 2.54;
    float across = 0, down = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    const bool hasAcross = TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &across) != 0;
    const bool hasDown = TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &down) != 0;
    const auto isDensity = [&](float value) { return value >= 0 && value <= kMostDensity; };
    if ((!hasAcross && !hasDown) || !isDensity(across) || !isDensity(down))
        return;
    const double perInch = unit == RESUNIT_CENTIMETER ? kCentimetresPerInch : 1;
    pixSetResolution(pix, l_int32(perInch * across + 0.5), l_int32(perInch * down + 0.5));
}

} // namespace

Pix* readTiffInTilesOrPlanes(QByteArrayView file)
{
    Stream stream{file};
    const Tiff tiff(
        TIFFClientOpen("page", "rm", &stream, readFrom, writeNothing, seekIn, closeNothing, sizeOf, nullptr, nullptr),
        TIFFClose);
    if (!tiff)
        return nullptr;
    const Page page = pageOf(tiff.get());
    if (!isReadHere(page))
        return nullptr;
    Picture pix(pixCreate(l_int32(page.width), l_int32(page.height), page.depth));
    if (!pix)
        throw std::bad_alloc();
    if (!readChunks(tiff.get(), page, pix.get()))
        return nullptr;
    if ((page.depth == 1 && page.photometric == PHOTOMETRIC_MINISBLACK) ||
        (page.depth == 8 && page.photometric == PHOTOMETRIC_MINISWHITE))
        pixInvert(pix.get(), pix.get());
    pixSetPadBits(pix.get(), 0);
    if (page.photometric == PHOTOMETRIC_PALETTE && !setColours(tiff.get(), page, pix.get()))
        return nullptr;
    if (page.samples == 2 || page.samples == 4)
        pixSetSpp(pix.get(), 4);
    setDensity(tiff.get(), pix.get());
    return pix.release();
}

} // namespace skrim::lexio
