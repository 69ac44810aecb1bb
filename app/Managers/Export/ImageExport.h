#pragma once

#include "app/Managers/Application/Modes.h"
#include "app/Managers/Export/Export.h"

namespace skrim {

/// Writes each page into the folder as a PNG (8-bit RGBA) or BMP file in sRGB, under the rules of Export.h.
ExportResult outputImages(const QStringList& pages, const QString& folder, OutputImageFormat format,
                          const ExportProgress& progress = {});

} // namespace skrim
