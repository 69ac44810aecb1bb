#pragma once

#include "app/Managers/Export/Export.h"

namespace skrim {

enum class TiffColorMode { Rgb = 0, Grey = 1 };

enum class TiffCompression {
    None = 1,
    Group4 = 4, ///< Black and white, whatever the colour mode.
    Lzw = 5,
    Jpeg = 6, ///< Written as the current scheme, 7.
};

/// A little short of the 4 GiB that the offsets of a classic TIFF reach, so that the page being written when a file
/// comes near it still fits.
constexpr qint64 kClassicTiffLimitBytes = 4'000'000'000;

struct TiffExportOptions {
    TiffColorMode colorMode = TiffColorMode::Rgb;
    TiffCompression compressMode = TiffCompression::None;
    OutputMethod outputMethod = OutputMethod::OneFile;
    /// Lowered only to try BigTIFF without writing gigabytes.
    qint64 classicLimitBytes = kClassicTiffLimitBytes;
};

/// What the page of this file is likely to take at most in a TIFF of these options, read from its header alone; 0 for
/// a file that is no picture.
qint64 estimatedTiffPageBytes(const QString& path, const TiffExportOptions& options);
/// What the page of this file takes in a BigTIFF of its own, no less than in a classic one: drawn and written where
/// nothing is kept. 0 for a file that is no picture. A book in LZW whose estimate passes the classic limit is measured
/// so.
qint64 measuredTiffPageBytes(const QString& path, const TiffExportOptions& options);

/// Writes pages as TIFF, with their resolution and colour profile, under the rules of Export.h.
class SKTIFF {
public:
    SKTIFF() = delete;

    /// `outputPath` is the file, or the folder for a file per page; another output method writes nothing. A file whose
    /// pages are likely to pass the classic limit is a BigTIFF, and so is one that passes it all the same, written
    /// again.
    static ExportResult writeTIFFWithFileInputPaths(const QStringList& inputPaths, const QString& outputPath,
                                                    const TiffExportOptions& options,
                                                    const ExportProgress& progress = {});
};

} // namespace skrim
