#pragma once

#include "app/Managers/FileManager/PageEditing.h"
#include "app/Scanner/FileList/Preview/EditorTool.h"

#include <QPointer>

namespace skrim {

class SKBasePanelView;
class SkrimScannerHUD;

/// An editor mode with a side panel. Cancel drops the edit, and the primary button saves it; both return to preview.
/// The page's file is not touched before that.
class PanelTool : public EditorTool {
public:
    using SaveDone = std::function<void(bool saved)>;

    PanelTool(EditorContext context, QString title);

    QWidget* makePanel() override;
    void stop() override;
    bool hasEditorChange() const override { return hasEditorChange_; }
    bool rewritesPage() const override { return true; }
    /// Writes `editedPage`.
    void saveChanges(SaveDone done) override;

protected:
    virtual void fillPanel(SKBasePanelView& panel) = 0;
    /// The page as it is to be saved; null when the edit comes to nothing.
    virtual QImage editedPage() const { return {}; }
    /// The primary button was pressed.
    virtual void confirm();

    void noteChange() { hasEditorChange_ = true; }
    /// False once the mode has been left; what a job brings after that is dropped.
    bool isActive() const { return isActive_; }
    void setBusy(bool busy);
    void returnToPreview();

    /// Makes the tool busy until the store calls the answered function, which warns of a failure and passes it on.
    /// Give the store the screen as its context, so that a failure is told even if the tool has gone.
    PageEditing::Done whileSaving(SaveDone done);
    /// After a save that a reset is not to undo.
    void keepThroughReset();

    static PageEditing& editing();

private:
    QString title_;
    bool hasEditorChange_ = false;
    bool isActive_ = true;
    QPointer<SkrimScannerHUD> HUD_;
};

} // namespace skrim
