#include "app/Scanner/FileList/EditorModeTable.h"

#include "app/Scanner/FileList/Printing.h"

namespace skrim {

std::span<const EditorModeRow> editorModeTable()
{
    using enum SKImageEditorMode;
    static constexpr EditorModeRow table[] = {
        {Print, "printerBtn", "打印", Icon::Print, makeEditorTool<PrintTool>},
    };
    return table;
}

} // namespace skrim
