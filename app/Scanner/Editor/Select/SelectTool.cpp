#include "app/Scanner/Editor/Select/SelectTool.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Images.h"
#include "app/Scanner/Editor/BoxOverlay.h"
#include "app/Scanner/Editor/SKBasePanelView.h"
#include "app/Scanner/Editor/Select/SelectionOverlay.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QShortcut>

namespace skrim {

SelectTool::SelectTool(EditorContext context) : PanelTool(std::move(context), localized("框选")) {}

void SelectTool::fillPanel(SKBasePanelView& panel)
{
    panel.addHint(localized("在页面上拖动鼠标，框选其中的一部分。"));
    panel.addHeading(localized("移动与缩放"));
    panel.addHint(localized("拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。"));
    panel.addHeading(localized("复制与删除"));
    panel.addHint(localized("按 Ctrl+C 复制所选内容，按 Delete 将其删除。"));
}

void SelectTool::start()
{
    overlay_ = new SelectionOverlay;
    connect(overlay_, &SKMarkingView::markingViewWillBeginSelect, this, &SelectTool::settle);
    connect(overlay_, &SKMarkingView::selectedArea, this, &SelectTool::followBox);
    connect(overlay_, &SKMarkingView::finishedSelectedArea, this, &SelectTool::finishBox);

    auto* deleteKeys = new QShortcut(overlay_);
    deleteKeys->setKeys({Qt::Key_Delete, Qt::Key_Backspace});
    connect(deleteKeys, &QShortcut::activated, this, &SelectTool::deleteSelection);
    connect(new QShortcut(QKeySequence::Copy, overlay_), &QShortcut::activated, this, &SelectTool::copySelection);
    showBoxOverlay(context().preview, overlay_);
}

void SelectTool::followBox()
{
    noteChange();
    target_ = boxInPixels(*overlay_);
}

void SelectTool::finishBox()
{
    // The box only carried the lifted selection to its new place.
    if (!selection_.isNull())
        return logDebug("selected image existed..");
    if (target_.isEmpty())
        return;
    origin_ = target_;
    selection_ = context().preview.image().copy(origin_);
    overlay_->setLifted(selection_, origin_);
}

QImage SelectTool::editedPage() const
{
    QImage page = context().preview.image();
    if (selection_.isNull() || target_ == origin_)
        return pageChanged_ ? page : QImage();

    QPainter painter(&page);
    painter.fillRect(origin_, Qt::white);
    if (!target_.isEmpty())
        painter.drawImage(target_, theme::sk_resize(selection_, target_.size()));
    painter.end();
    return page;
}

void SelectTool::settle()
{
    if (!selection_.isNull() && target_ != origin_) {
        context().preview.setImage(editedPage());
        pageChanged_ = true;
    }
    selection_ = {};
    overlay_->setLifted({}, {});
}

void SelectTool::deleteSelection()
{
    logDebug("删除框选文件");
    if (selection_.isNull())
        return;
    target_ = {};
    overlay_->clearAllAreas();
    settle();
}

void SelectTool::copySelection()
{
    logDebug("复制框选文件");
    if (selection_.isNull() || target_.isEmpty())
        return;
    QGuiApplication::clipboard()->setImage(theme::sk_resize(selection_, target_.size()));
    SkrimSannerTextHUD::showOnView(context().screen.window(), localized("复制成功"));
}

} // namespace skrim
