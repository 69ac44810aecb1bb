#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QWidget>

namespace skrim {

class SKButton;
class SKScaleButton;
class SKImageDisplayOption;

/// The buttons above the preview: the display mode, then one for each row of `editorModeTable()`.
class EditorToolBar : public QWidget {
public:
    EditorToolBar(SKPreviewView& preview, EditorModeSwitch& modes, SKBaseViewController& screen);

    /// The pop-over of the display-mode button, which lies over the whole screen.
    SKImageDisplayOption* imageDisplayOption() const { return imageDisplayOption_; }

private:
    void imageDisplayMode();
    void refresh();
    void refreshDisplayButton();

    SKPreviewView& preview_;
    EditorModeSwitch& modes_;
    SKScaleButton* previewBtn_;
    QList<SKButton*> modeButtons_; ///< One for each row of the table.
    SKImageDisplayOption* imageDisplayOption_;
};

} // namespace skrim
