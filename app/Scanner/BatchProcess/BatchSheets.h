#pragma once

#include "app/BaseClass/Sheets.h"

#include <functional>

namespace skrim {

/// The batch sheets under their class names, and the naming rule of new scans under "NamingRule".
SheetTable batchSheets();

/// Whether no preview of a sheet, open or closed, is left to make.
bool batchPreviewsAreIdle();

/// Calls `ended` on the main thread, unless `context` is gone by then, once no preview is left to make, those of closed
/// sheets and those asked for meanwhile included. Returns at once.
void whenBatchPreviewsEnd(QObject* context, std::function<void()> ended);

} // namespace skrim
