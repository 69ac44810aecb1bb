#pragma once

#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QMap>
#include <QPointer>

#include <optional>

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

    /// Enters a mode, or enters it afresh, and then runs `then`. Without `saveCheck`, an unsaved edit is dropped; with
    /// it, neither follows while the edit stays on show.
    void configImagePreview(SKImageEditorMode mode, bool saveCheck, std::function<void()> then = {});
    /// Shows another entry, or none, once the question about an unsaved edit has been answered.
    void showEntry(const ImageModelPtr& entry);
    /// Before the application quits: an unsaved edit is asked about, or saved where nobody can be asked, and then left
    /// for plain preview. `done` follows once; with false when the user is to stay: a save failed, or another request
    /// took the question's place.
    void settleBeforeQuit(bool mayAsk, const std::function<void(bool mayQuit)>& done);

signals:
    void modeChanged();
    /// The panel of the tool that has just started; null when the mode has none.
    void panelChanged(QWidget* panel);
    /// An edit could not be saved, so the preview stays on its entry.
    void entryKept(const skrim::ImageModelPtr& entry);

private:
    /// What is to follow the question about an unsaved edit.
    struct Request {
        std::function<void()> proceed;
        /// The edit stays on show: its save failed, or a later request took this one's place.
        std::function<void()> stay;
    };

    bool hasUnsavedEdit() const;
    void afterSaveQuestion(Request request, bool mayAsk = true);
    void save(const QPointer<EditorTool>& asked);
    void answered(bool mayLeave);
    void leaveTool();
    void enter(SKImageEditorMode mode);
    void startToolWhenLoaded();

    SKPreviewView& preview_;
    SKBaseViewController& screen_;
    QMap<SKImageEditorMode, EditorToolFactory> factories_;
    QPointer<EditorTool> tool_;
    /// What is to follow the open question. A later request takes its place.
    std::optional<Request> awaitingAnswer_;
};

} // namespace skrim
