#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

namespace skrim {

/// Asks, then puts the page's file back as it was when the page was last set in the preview.
void resetAction(EditorContext context);

} // namespace skrim
