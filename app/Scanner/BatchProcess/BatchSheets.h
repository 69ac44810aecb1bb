#pragma once

#include "app/BaseClass/Sheets.h"

namespace skrim {

/// The batch sheets under their class names, and the naming rule of new scans under "NamingRule".
SheetTable batchSheets();

} // namespace skrim
