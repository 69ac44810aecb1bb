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

struct TiffExportOptions {
    TiffColorMode colorMode = TiffColorMode::Rgb;
    TiffCompression compressMode = TiffCompression::None;
    OutputMethod outputMethod = OutputMethod::OneFile;
};

/// Writes pages as TIFF, with their resolution and colour profile, under the rules of Export.h.
class SKTIFF {
public:
    SKTIFF() = delete;

    /// `outputPath` is the file, or the folder for a file per page; another output method writes nothing. A file that
    /// would pass 4 GiB is a BigTIFF.
    static ExportResult writeTIFFWithFileInputPaths(const QStringList& inputPaths, const QString& outputPath,
                                                    const TiffExportOptions& options,
                                                    const ExportProgress& progress = {});
};

} // namespace skrim
