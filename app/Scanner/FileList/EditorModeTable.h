#pragma once

#include "app/Common/Theme/Icons.h"
#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <span>

namespace skrim {

/// A button of the editor's tool bar. It works only while a page's pixels are on show.
struct EditorModeRow {
    SKImageEditorMode mode;
    const char* objectName;
    const char* title; ///< The key of its caption.
    Icon icon;
    EditorTool* (*makeTool)(EditorContext) = nullptr;
    /// Null for always. The entry may be null.
    bool (*isOffered)(const SKImageModel* entry) = nullptr;
    /// What a click does in place of entering the mode, for a button that checks or asks first.
    void (*action)(EditorContext) = nullptr;
};

/// From left to right.
std::span<const EditorModeRow> editorModeTable();

} // namespace skrim
