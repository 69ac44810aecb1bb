#include "app/Scanner/Editor/PanelTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "platform/Log.h"

namespace skrim {

PanelTool::PanelTool(EditorContext context, QString title) : EditorTool(std::move(context)), title_(std::move(title)) {}

QWidget* PanelTool::makePanel()
{
    auto* panel = new SKBasePanelView(title_);
    fillPanel(*panel);
    connect(panel->confirmButton(), &SKButton::clicked, this, [this] {
        // The panel outlasts its mode for a moment, when the preview may already hold other pixels.
        if (!isActive_)
            return;
        logInfo("单页编辑面板确定");
        confirm();
    });
    connect(panel->cancelButton(), &SKButton::clicked, this, [this] {
        logInfo("单页编辑面板取消");
        returnToPreview();
    });
    return panel;
}

void PanelTool::stop()
{
    isActive_ = false;
    setBusy(false);
}

void PanelTool::confirm()
{
    saveChanges([this](bool saved) {
        if (saved)
            returnToPreview();
    });
}

void PanelTool::returnToPreview()
{
    if (isActive_)
        context().modes.configImagePreview(SKImageEditorMode::Preview, false);
}

void PanelTool::saveChanges(SaveDone done)
{
    const QImage page = editedPage();
    if (page.isNull())
        return done(true);
    editing().saveModel(context().entry, PageSource{.image = page}, &context().screen, whileSaving(std::move(done)));
}

PageEditing::Done PanelTool::whileSaving(SaveDone done)
{
    setBusy(true);
    // The question about saving must not come up for an edit that is on its way to the disk.
    const bool hadChange = std::exchange(hasEditorChange_, false);
    // The halves of a pair are replaced one after the other, and the first may stay new when the second fails and
    // the first cannot be put back. Then the warning must not say that the pages are as they were.
    const auto rewritten = std::make_shared<bool>(false);
    const auto watch = std::make_shared<QMetaObject::Connection>(
        connect(&editing(), &PageEditing::pageRewritten, this,
                [rewritten, capture = context().entry->UUID](const ImageModelPtr& page) {
                    *rewritten = *rewritten || page->UUID == capture;
                }));
    return [this, self = QPointer(this), hadChange, rewritten, watch, &screen = context().screen,
            done = std::move(done)](const Status& status) {
        QObject::disconnect(*watch);
        if (!status) {
            warnOfFailure(screen, localized(*rewritten ? "未能保存全部更改。" : "未能保存更改，页面保持原样。"),
                          status);
        }
        if (!self)
            return;
        setBusy(false);
        hasEditorChange_ = hadChange && !status;
        done(bool(status));
    };
}

void PanelTool::keepThroughReset()
{
    if (isActive_)
        context().preview.setPreviewModel(context().entry);
}

void PanelTool::setBusy(bool busy)
{
    if (busy && !HUD_)
        HUD_ = showBusy(context().screen);
    else if (!busy && HUD_)
        std::exchange(HUD_, nullptr)->dismiss();
}

PageEditing& PanelTool::editing()
{
    return SKFileManager::sharedFileManager().editing();
}

} // namespace skrim
