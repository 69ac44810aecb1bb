#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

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

void EditorModeSwitch::configImagePreview(SKImageEditorMode mode, bool saveCheck)
{
    const auto change = [this, mode] {
        leaveTool();
        const ImageModelPtr entry = preview_.previewModel();
        if (entry && (entry->isReload || !preview_.showsEntryFile()))
            preview_.reload();
        enter(mode);
    };
    saveCheck ? afterSaveQuestion(change) : change();
}

void EditorModeSwitch::showEntry(const ImageModelPtr& entry)
{
    afterSaveQuestion([this, entry] {
        // There is no tool to ask while the page before is still being decoded.
        const bool goesOn = tool_ ? tool_->followsPreview() : mode() == SKImageEditorMode::Formula;
        const SKImageEditorMode next = goesOn ? mode() : SKImageEditorMode::Preview;
        leaveTool();
        preview_.setPreviewModel(entry);
        enter(next);
    });
}

void EditorModeSwitch::afterSaveQuestion(std::function<void()> proceed)
{
    if (!awaitingAnswer_ && !(tool_ && tool_->hasEditorChange()))
        return proceed();
    const bool isAsking = bool(std::exchange(awaitingAnswer_, std::move(proceed)));
    if (isAsking)
        return;

    const auto save = [this, tool = tool_](bool) {
        if (!tool || tool != tool_)
            return answered(true);
        tool->saveChanges([self = QPointer(this)](bool saved) {
            if (self)
                self->answered(saved);
        });
    };
    auto* question = SKWarningViewController::present(&screen_, {.message = localized("是否保存对当前文件的更改？"),
                                                                 .warningType = WarningType::Question,
                                                                 .confirm = save,
                                                                 .cancel = [this] { answered(true); },
                                                                 .confirmTitle = localized("保存")});
    question->cancelButton()->setTitle(localized("不保存"));
}

void EditorModeSwitch::answered(bool mayLeave)
{
    const std::function<void()> proceed = std::exchange(awaitingAnswer_, {});
    if (!mayLeave)
        emit entryKept(preview_.previewModel());
    else if (proceed)
        proceed();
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
    EditorTool* tool = tool_ = factories_[mode()]({preview_.previewModel(), preview_, *this, screen_});
    tool->setParent(this);
    emit panelChanged(tool->makePanel());
    tool->start();
}

} // namespace skrim
