#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QSize>

namespace skrim {

/// A page's own size in points, rounded up. A DPI of 0 counts as 72.
QSize printedPageSizePt(QSize pixels, QSize dpi);

/// Shows the print dialog, then prints each entry that can be read on a sheet of its own, scaled to fit the paper.
/// `printerWindowClosed` runs once, whether the user printed or cancelled. Returns at once.
void printImages(const ImageModels& entries, QWidget* screen, std::function<void()> printerWindowClosed);

/// Prints the previewed page and goes back to preview.
class PrintTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    void start() override;
};

} // namespace skrim
