#include "app/Scanner/BatchProcess/SKHandwritingErasureViewController.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/BatchProcess/Operations/PageOperations.h"

namespace skrim {

SKHandwritingErasureViewController::SKHandwritingErasureViewController(SheetContext context)
    : OperationSheet(localized("擦除笔迹"), localized("批量手写擦除已完成"), std::move(context), Stopping::Never),
      bgcOptimizationBtn_(new SKCheckButton("bgcOptimizationBtn", localized("同时把纸张变白")))
{
    addPreview();
    addOption(localized("背景优化"), bgcOptimizationBtn_);
    addNote(localized("手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。"));
    bgcOptimizationBtn_->toggleOnClick();
    connect(bgcOptimizationBtn_, &SKCheckButton::toggled, this, [this] { showImage(); });
}

PageOperation SKHandwritingErasureViewController::operation() const
{
    return changePictureEraseHandWritten(bgcOptimizationBtn_->isChecked());
}

} // namespace skrim
