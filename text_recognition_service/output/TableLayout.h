#pragma once

#include "text_recognition_service/RecognizedPage.h"

namespace skrim::lexio {

/// A page that was read straight across, as rows of cells. A line is cut into cells at rules and at wide gaps, and
/// cells that stand above each other share a column. A line of running text is one cell, and parts two tables.
QList<QStringList> arrangeInCells(const RecognizedPage& page);

} // namespace skrim::lexio
