#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QPointer>

namespace skrim {

class SkrimScannerHUD;
struct Barcodes;

/// Reads the page's barcodes and lists them in the middle of the screen, for as long as the mode lasts.
class BarcodeTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    /// The button of the tool bar: a second press closes the list.
    static void QRAction(EditorContext context);

    void start() override;
    void stop() override;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void showResults(const Barcodes& codes);
    void centreBarView();

    QPointer<SkrimScannerHUD> HUD_;
    QPointer<QWidget> barView_;
};

} // namespace skrim
