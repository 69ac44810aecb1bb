#pragma once

#include <QImage>

#include <cstdint>
#include <string>

/// TIFF pages written by libtiff in the layouts that other programs write, for the readers of both services.
namespace skrim::test {

/// How a TIFF lays a page out: the bits of a pixel (1 for black and white, 8 for grey, 24 for colour), their coding,
/// the side of its tiles (nought for strips), whether its colours lie in planes of their own, its orientation, and
/// whether it is a BigTIFF, whose numbers that place things are of eight bytes.
struct TiffLayout {
    int bits;
    uint16_t compression;
    uint32_t tileSide = 0;
    bool inPlanes = false;
    uint16_t orientation = 1; ///< As the tag gives it: 1 is upright.
    bool big = false;
};

/// The layout in words, for a test's message: "24 bits in tiles of 16, orientation 8, BigTIFF".
std::string nameOf(const TiffLayout& layout);

/// The page written by libtiff in that layout at 300 dpi, black where its grey is below the middle for a bit a pixel.
/// Its path; empty where it could not be written.
QString tiffOf(const QImage& page, const TiffLayout& layout, const QString& path);

/// What a file holds for its page to be seen as `upright` where its orientation tag is honoured: the page turned and
/// mirrored back from the way that the tag asks for.
QImage storedFor(const QImage& upright, uint16_t orientation);

/// Colours at random, which no turn or mirror leaves as they were.
QImage colourNoise(QSize size);

} // namespace skrim::test
