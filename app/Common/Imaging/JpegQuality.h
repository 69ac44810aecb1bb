#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

/// How finely a JPEG file was quantized, read without decoding it. Stateless.
namespace skrim {

/// Whether the file can stand as it is for the picture encoded anew at this quality of libjpeg's scale (1 to 100):
/// a whole 8-bit JPEG of grey or colour, in sequential or progressive Huffman coding, whose quantization is nowhere
/// finer than libjpeg's at that quality, and whose colours every reader takes alike (not components named R, G and B
/// without the Adobe segment). Encoding it anew would then lose detail and save nothing.
bool isAtMostJpegQuality(const QByteArray& jpeg, int libjpegQuality);

/// Whether a JPEG file's quantization, read from its segments up to its first scan (`head`, which may end there), is
/// nowhere coarser than libjpeg's at this quality: encoded anew at it, the picture takes about as much as the file, or
/// less, where a coarser file's may take twice as much.
bool isAtLeastJpegQuality(const QByteArray& head, int libjpegQuality);

/// A JPEG file as the one strip of a TIFF page in the current JPEG scheme, which libtiff reads.
struct TiffJpegStrip {
    QByteArray bytes; ///< The file without its application and comment segments: tables, frame and scans as they are.
    int componentCount = 0; ///< 1 grey, 3 YCbCr.
    QSize subsampling;      ///< Luma samples for each chroma sample, across and down; 1 × 1 for grey.
};

/// The strip, where the file passes `isAtMostJpegQuality` and is sequential, of grey or of YCbCr whose chroma has one
/// sample for each 1 or 2 × 1 or 2 of luma. Progressive files and others are left to a new encoding: TIFF readers
/// need not know them, and libtiff refuses a chroma sampled other than the page's subsampling tag says.
std::optional<TiffJpegStrip> tiffJpegStrip(const QByteArray& jpeg, int libjpegQuality);

} // namespace skrim
