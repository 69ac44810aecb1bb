#include "tests/support/TiffPages.h"

#include <QRandomGenerator>
#include <tiffio.h>

#include <memory>
#include <vector>

namespace skrim::test {

std::string nameOf(const TiffLayout& layout)
{
    return QStringLiteral("%1 bits in %2, orientation %3%4%5")
        .arg(layout.bits)
        .arg(layout.tileSide > 0 ? QStringLiteral("tiles of %1").arg(layout.tileSide) : QStringLiteral("strips"))
        .arg(layout.orientation)
        .arg(layout.inPlanes ? ", in planes" : "")
        .arg(layout.big ? ", BigTIFF" : "")
        .toStdString();
}

QString tiffOf(const QImage& page, const TiffLayout& layout, const QString& path)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const QImage colour = page.convertToFormat(QImage::Format_RGB888);
    const int samples = layout.bits == 24 ? 3 : 1;
    const int planes = layout.inPlanes ? samples : 1;
    const int held = samples / planes;
    const auto width = uint32_t(page.width()), height = uint32_t(page.height());
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(qPrintable(path), layout.big ? "w8" : "w"),
                                                           TIFFClose);
    if (!tiff)
        return {};
    TIFF* const out = tiff.get();
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, layout.bits == 1 ? 1 : 8);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC,
                 layout.bits == 1   ? PHOTOMETRIC_MINISWHITE
                 : layout.bits == 8 ? PHOTOMETRIC_MINISBLACK
                                    : PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, layout.inPlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, layout.compression);
    TIFFSetField(out, TIFFTAG_ORIENTATION, layout.orientation);
    TIFFSetField(out, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(out, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(out, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (layout.tileSide > 0) {
        TIFFSetField(out, TIFFTAG_TILEWIDTH, layout.tileSide);
        TIFFSetField(out, TIFFTAG_TILELENGTH, layout.tileSide);
    } else {
        TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, 16);
    }
    const uint32_t chunkWidth = layout.tileSide > 0 ? layout.tileSide : width;
    const uint32_t chunkHeight = layout.tileSide > 0 ? layout.tileSide : 1;
    const size_t rowBytes = layout.bits == 1 ? (chunkWidth + 7) / 8 : chunkWidth * held;
    std::vector<uint8_t> chunk(rowBytes * chunkHeight);
    for (int plane = 0; plane < planes; ++plane) {
        for (uint32_t top = 0; top < height; top += chunkHeight) {
            for (uint32_t left = 0; left < width; left += chunkWidth) {
                std::ranges::fill(chunk, 0);
                for (uint32_t row = 0; row < chunkHeight && top + row < height; ++row) {
                    uint8_t* const line = chunk.data() + row * rowBytes;
                    const uint32_t y = top + row;
                    for (uint32_t column = 0; column < chunkWidth && left + column < width; ++column) {
                        const uint32_t x = left + column;
                        if (layout.bits == 1 && grey.constScanLine(int(y))[x] < 128)
                            line[column / 8] |= uint8_t(0x80 >> column % 8);
                        for (int sample = 0; layout.bits != 1 && sample < held; ++sample)
                            line[column * held + sample] = layout.bits == 8
                                                               ? grey.constScanLine(int(y))[x]
                                                               : colour.constScanLine(int(y))[3 * x + plane + sample];
                    }
                }
                const bool written = layout.tileSide > 0
                                         ? TIFFWriteTile(out, chunk.data(), left, top, 0, uint16_t(plane)) > 0
                                         : TIFFWriteScanline(out, chunk.data(), top, uint16_t(plane)) > 0;
                if (!written)
                    return {};
            }
        }
    }
    return path;
}

QImage storedFor(const QImage& upright, uint16_t orientation)
{
    const QTransform clockwise = QTransform().rotate(90);
    switch (orientation) {
    case ORIENTATION_TOPRIGHT:
        return upright.mirrored(true, false);
    case ORIENTATION_BOTRIGHT:
        return upright.mirrored(true, true);
    case ORIENTATION_BOTLEFT:
        return upright.mirrored(false, true);
    case ORIENTATION_LEFTTOP: // Rows and columns swapped.
        return upright.transformed(clockwise).mirrored(true, false);
    case ORIENTATION_RIGHTTOP: // Shown turned a quarter clockwise.
        return upright.transformed(QTransform().rotate(-90));
    case ORIENTATION_RIGHTBOT: // Swapped about the other diagonal.
        return upright.transformed(clockwise).mirrored(false, true);
    case ORIENTATION_LEFTBOT: // Shown turned a quarter back.
        return upright.transformed(clockwise);
    default:
        return upright;
    }
}

QImage colourNoise(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    QRandomGenerator random(86);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, random.generate() | 0xFF000000);
    }
    return page;
}

} // namespace skrim::test
