#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <QImage>

/// Puts the two sides of a sheet on one white page: side by side on landscape paper, or one above the other.
namespace skrim {

/// Fits a size into a background, keeping its shape and never enlarging it.
QSize calculateSize(QSize size, QSize backgroundSize);

/// Draws the processed picture in `sideFile` into its half of the canvas, and writes the canvas to the front's work
/// and temporary files. A front begins a new canvas. A back continues the given one, or, when that is null, the one in
/// the front's files. Paper and DPI are those that the front was captured with. Any thread, with an entry of its own.
Status drawCombineSidesWithModel(const SKImageModel& front, const QString& sideFile, bool isFrontBack, QImage& canvas);

} // namespace skrim
