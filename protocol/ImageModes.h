#pragma once

#include <QtGlobal>

namespace skrim {

/// How a page is coloured. The numbers are stored in the settings and the journals and sent to the image service, as
/// 64-bit numbers, any of which may arrive.
enum class SKImageColorMode : qint64 {
    Color = 101,
    BlackAndWhite = 102,
    Gray = 103,
    Stamp = 104,
    Pattern = 105,
    AncientBook = 106,
    Automatic = 107,
    None = 108,
    Picture = 109,
};

/// How pages are taken from a still. The numbers are stored and sent like those of the colour modes.
enum class SKImageProcessingMethod : qint64 {
    FlatSinglePage = 201,
    FacingPages = 202,
    CombineSides = 203,
    ManualSelection = 204,
    NoProcessing = 205,
};

} // namespace skrim
