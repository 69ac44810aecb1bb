#include "app/Scanner/BatchProcess/SKColorModeViewController.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Editor/Filters/SKColorPanelView.h"

#include <QFileInfo>

namespace skrim {

SKColorModeViewController::SKColorModeViewController(SheetContext context)
    : OperationSheet(localized("色彩"), localized("批量调整色彩已完成"), std::move(context)),
      panel_(new SKColorPanelView)
{
    addPreview();
    addOption(localized("色彩模式"), panel_);
    addNote(localized("色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。"));

    const bool hasPictureMode =
        std::ranges::all_of(selectArray, [](const ImageModelPtr& page) { return page->comeFromPictureMode; });
    ColorChoice choice = selectArray.isEmpty() ? ColorChoice() : ColorChoice::of(*selectArray.front());
    if (choice.mode == SKImageColorMode::Picture && !hasPictureMode)
        choice.mode = SKImageColorMode::Color;
    panel_->loadImageColorMode(choice, hasPictureMode);
    connect(panel_, &SKColorPanelView::changed, this, [this] { showImage(); });
}

PageOperation SKColorModeViewController::operation() const
{
    return {colorModeChange(panel_->choice()),
            [choice = panel_->choice()](SKImageModel& entry) { choice.applyTo(entry); }};
}

/// Merely looking at an imported page must not settle what counts as its original.
PageOperation SKColorModeViewController::previewedOperation() const
{
    return {[make = operation().make](SKImageModel& copy, PageSource& source) {
        if (copy.isImported && !QFileInfo::exists(copy.tempPath))
            copy.tempPath = copy.filePath;
        return make(copy, source);
    }};
}

} // namespace skrim
