#pragma once

#include "app/Managers/FileManager/PageBatch.h"
#include "app/Managers/FileManager/PaperSize.h"

/// What the batch sheets do to a page. Each operation is good for one page.
namespace skrim {

/// Positive turns are anticlockwise.
enum class PageTurn { Anticlockwise = 90, Clockwise = -90, Half = 180, MirrorTopBottom = 1, MirrorLeftRight = -1 };

// Through the image service
PageOperation changeDegree(PageTurn degree);
/// In spite of their names, the two bound a hole's diameter in pixels. With 0 for either, nothing is filled.
PageOperation changePictureHoleFile(int minRadius, int maxRadius);
PageOperation changePictureEraseHandWritten(bool preprocess);

/// Fits the page into the middle of a white sheet of that paper, at whose size it then prints and exports.
PageOperation standardize(PaperSize paper, PaperOrientation orientation, int dpi);

/// `level` is the JPEG quality, 0 to 1. The DPI is scaled with the pixels, so the page keeps its size on paper.
PageOperation changeSize(double level, double scale);
QSize scaledPageSize(QSize size, double scale);

} // namespace skrim
