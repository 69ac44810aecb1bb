#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "platform/Log.h"

namespace skrim {

EditorModeSwitch::EditorModeSwitch(SKPreviewView& preview, SKBaseViewController& screen)
    : preview_(preview), screen_(screen)
{
    SKApplication::sharedApplication().editorMode = SKImageEditorMode::Preview;
    connect(&preview, &SKPreviewView::previewComplete, this, &EditorModeSwitch::startToolWhenLoaded);
}

EditorModeSwitch::~EditorModeSwitch()
{
    delete tool_;
}

void EditorModeSwitch::addTool(SKImageEditorMode mode, EditorToolFactory factory)
{
    factories_[mode] = std::move(factory);
}

SKImageEditorMode EditorModeSwitch::mode() const
{
    return SKApplication::sharedApplication().editorMode;
}

void EditorModeSwitch::configImagePreview(SKImageEditorMode mode, bool saveCheck, std::function<void()> then)
{
    const auto change = [this, mode, then = std::move(then)] {
        leaveTool();
        const ImageModelPtr entry = preview_.previewModel();
        if (entry && (entry->isReload || !preview_.showsEntryFile()))
            preview_.reload();
        enter(mode);
        if (then)
            then();
    };
    saveCheck ? afterSaveQuestion({change}) : change();
}

void EditorModeSwitch::showEntry(const ImageModelPtr& entry)
{
    afterSaveQuestion({[this, entry] {
        // There is no tool to ask while the page before is still being decoded.
        const bool goesOn = tool_ ? tool_->followsPreview() : mode() == SKImageEditorMode::Formula;
        const SKImageEditorMode next = goesOn ? mode() : SKImageEditorMode::Preview;
        leaveTool();
        preview_.setPreviewModel(entry);
        enter(next);
    }});
}

void EditorModeSwitch::settleBeforeQuit(bool mayAsk, const std::function<void(bool mayQuit)>& done)
{
    if (!hasUnsavedEdit())
        return done(true);
    if (const ImageModelPtr entry = preview_.previewModel(); entry && !mayAsk)
        logInfo("the unsaved edit of %@ is saved before the application ends", entry->fileName);
    const auto quit = [this, done] {
        configImagePreview(SKImageEditorMode::Preview, false);
        done(true);
    };
    afterSaveQuestion({quit, [done] { done(false); }}, mayAsk);
}

bool EditorModeSwitch::hasUnsavedEdit() const
{
    return awaitingAnswer_ || (tool_ && tool_->hasEditorChange());
}

void EditorModeSwitch::afterSaveQuestion(Request request, bool mayAsk)
{
    if (!hasUnsavedEdit())
        return request.proceed();
    const bool isUnsaved = tool_ && tool_->hasEditorChange();
    const std::optional<Request> replaced = std::exchange(awaitingAnswer_, std::move(request));
    if (replaced && replaced->stay)
        replaced->stay();
    // Without a question, the edit is saved as on "Save", unless that save is on its way already.
    if (!mayAsk && isUnsaved)
        return save(tool_);
    if (replaced)
        return;

    auto* question = SKWarningViewController::present(&screen_, {.message = localized("是否保存对当前文件的更改？"),
                                                                 .warningType = WarningType::Question,
                                                                 .confirm = [this, tool = tool_](bool) { save(tool); },
                                                                 .cancel = [this] { answered(true); },
                                                                 .confirmTitle = localized("保存")});
    question->cancelButton()->setTitle(localized("不保存"));
}

/// `asked` is the tool that had the edit when the question was put.
void EditorModeSwitch::save(const QPointer<EditorTool>& asked)
{
    if (!asked || asked != tool_)
        return answered(true);
    asked->saveChanges([self = QPointer(this)](bool saved) {
        if (self)
            self->answered(saved);
    });
}

void EditorModeSwitch::answered(bool mayLeave)
{
    const std::optional<Request> request = std::exchange(awaitingAnswer_, std::nullopt);
    if (!mayLeave) {
        emit entryKept(preview_.previewModel());
        if (request && request->stay)
            request->stay();
    } else if (request && request->proceed) {
        request->proceed();
    }
}

void EditorModeSwitch::leaveTool()
{
    if (const QPointer tool = std::exchange(tool_, nullptr)) {
        tool->stop();
        tool->deleteLater(); // It may be the one that asks.
    }
    SKApplication::sharedApplication().editorMode = SKImageEditorMode::Preview;
    preview_.setOverlay(nullptr);
    preview_.setCanMove(true);
    if (const ImageModelPtr entry = preview_.previewModel())
        entry->paramModel.isAssist = false;
}

void EditorModeSwitch::enter(SKImageEditorMode mode)
{
    SKApplication::sharedApplication().editorMode = mode;
    emit modeChanged();
    if (factories_.contains(mode))
        startToolWhenLoaded();
    else
        emit panelChanged(nullptr);
}

void EditorModeSwitch::startToolWhenLoaded()
{
    if (tool_ || preview_.isLoading() || !factories_.contains(mode()))
        return;
    if (preview_.image().isNull())
        return enter(SKImageEditorMode::Preview);
    const ImageModelPtr entry = preview_.previewModel();
    EditorTool* tool = factories_[mode()]({entry, preview_, *this, screen_});
    // Told before any work is done on the page, not only once it is to be saved.
    if (tool->rewritesPage() && screen_.warnIfRewriteRefused({entry})) {
        delete tool;
        return enter(SKImageEditorMode::Preview);
    }
    tool_ = tool;
    tool->setParent(this);
    emit panelChanged(tool->makePanel());
    tool->start();
}

} // namespace skrim
