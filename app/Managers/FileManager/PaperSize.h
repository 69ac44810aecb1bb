#pragma once

#include <QSize>

/// The application's one table of papers.
namespace skrim {

enum class PaperSize {
    None = 0, ///< Each page takes its picture's size.
    A3,
    A4,
    A5,
    A6,
    B3,
    B4,
    B5,
    B6,
    Envelope10,
    EnvelopeChou3,
    EnvelopeDL,
    JisB5,
    Size16K,
    Inches13x19,
    Tabloid,
    Inches12x18,
    Letter,
    Legal,
    Inches3_5x5,
    Inches4x6,
    Inches5x7,
    Inches6x8,
};

enum class PaperOrientation { Portrait = 0, Landscape = 1 };

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPointsPerInch = 72;

/// In millimetres; 0 × 0 for no paper, or for a code that is not in the table.
QSize getPhysicalSize(PaperSize paper, PaperOrientation orientation);

/// The same in points, rounded.
QSize PDFPaperPixels(PaperSize paper, PaperOrientation orientation);

/// The same in pixels, rounded down.
QSize paperSizeInPixels(PaperSize paper, PaperOrientation orientation, int dpi);

} // namespace skrim
