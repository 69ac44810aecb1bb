#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QMap>
#include <QPointer>

namespace skrim {

/// The one place where the editor mode (`SKApplication::editorMode`) and the previewed page change, so that an unsaved
/// edit is always asked about first, and is saved to the page it was made on.
class EditorModeSwitch : public QObject {
    Q_OBJECT

public:
    EditorModeSwitch(SKPreviewView& preview, SKBaseViewController& screen);
    ~EditorModeSwitch() override;

    /// A mode without a tool only shows the page.
    void addTool(SKImageEditorMode mode, EditorToolFactory factory);

    SKImageEditorMode mode() const;
    /// Any mode but plain preview.
    bool isEditing() const { return mode() > SKImageEditorMode::Preview; }
    /// Null while the page is still being decoded.
    EditorTool* tool() const { return tool_; }

    /// Enters a mode, or enters it afresh. Without `saveCheck`, an unsaved edit is dropped.
    void configImagePreview(SKImageEditorMode mode, bool saveCheck);
    /// Shows another entry, or none, once the question about an unsaved edit has been answered.
    void showEntry(const ImageModelPtr& entry);

signals:
    void modeChanged();
    /// The panel of the tool that has just started; null when the mode has none.
    void panelChanged(QWidget* panel);
    /// An edit could not be saved, so the preview stays on its entry.
    void entryKept(const skrim::ImageModelPtr& entry);

private:
    void afterSaveQuestion(std::function<void()> proceed);
    void answered(bool mayLeave);
    void leaveTool();
    void enter(SKImageEditorMode mode);
    void startToolWhenLoaded();

    SKPreviewView& preview_;
    SKBaseViewController& screen_;
    QMap<SKImageEditorMode, EditorToolFactory> factories_;
    QPointer<EditorTool> tool_;
    /// What is to follow the open question. A later request takes its place.
    std::function<void()> awaitingAnswer_;
};

} // namespace skrim
