#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

namespace skrim {

/// Opens the recognition sheet for the previewed page, and goes back to preview when that has closed.
class RecognitionTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    void start() override;
};

} // namespace skrim
