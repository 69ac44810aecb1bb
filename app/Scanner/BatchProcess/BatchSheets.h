#pragma once

#include "app/BaseClass/Sheets.h"

#include <functional>

namespace skrim {

/// The batch sheets under their class names, and the naming rule of new scans under "NamingRule".
SheetTable batchSheets();

/// Calls `ended` on the main thread, unless `context` is gone by then, once the previews that have been asked for have
/// ended, those of closed sheets too. Returns at once.
void whenBatchPreviewsEnd(QObject* context, std::function<void()> ended);

} // namespace skrim
