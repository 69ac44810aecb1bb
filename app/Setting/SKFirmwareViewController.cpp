#include "app/Setting/SKFirmwareViewController.h"

#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>

#include <algorithm>

namespace skrim {

constexpr QSize kSize(520, 236);

SKFirmwareViewController::SKFirmwareViewController(const VersionOffer& offer, QWidget* parent)
    : SKSheet(localized("更新固件"), parent), status_(new NoticeView("firmwareStatus", this)),
      progressBar_(new SKProgressIndicator("firmwareProgress")),
      advice_(makeParagraph(localized("更新完成之前，请勿断开扫描仪或关闭其电源。"), theme::TextStyle::Secondary))
{
    contentLayout()->addWidget(status_);
    contentLayout()->addWidget(progressBar_);
    contentLayout()->addWidget(advice_);
    contentLayout()->addStretch();
    confirmButton()->hide();
    resize(kSize);
    fitHeight();

    auto* update = new FirmwareUpdate(offer, this);
    connect(update, &FirmwareUpdate::progressed, this, &SKFirmwareViewController::showProgress);
    connect(update, &FirmwareUpdate::ended, this, &SKFirmwareViewController::showEnd);
    // At once: a download that ends before the sheet is deleted must not be written.
    connect(this, &SKSheet::finished, this, [update] { delete update; });
    update->start();
}

void SKFirmwareViewController::showProgress(FirmwareUpdate::Stage stage, int percent)
{
    using enum FirmwareUpdate::Stage;
    const QString step = stage == Downloading ? localized("正在下载固件…")
                         : stage == Writing   ? localized("正在写入扫描仪…")
                                              : localized("扫描仪正在重新启动…");
    status_->showNotice(NoticeView::Kind::Waiting, formatText("%@ %d%%", step, percent));
    progressBar_->setDoubleValue(percent);
    setClosable(stage == Downloading);
    fitHeight();
}

void SKFirmwareViewController::showEnd(bool succeeded, const QString& text)
{
    status_->showNotice(succeeded ? NoticeView::Kind::Success : NoticeView::Kind::Failure, text);
    progressBar_->setDoubleValue(progressBar_->maxValue());
    progressBar_->setVisible(succeeded);
    advice_->hide();
    setClosable(true);
    cancelButton()->hide();
    confirmButton()->show();
    fitHeight();
}

void SKFirmwareViewController::fitHeight()
{
    // A status or advice that wraps, as longer languages' do, makes the sheet taller rather than be cut off.
    ensurePolished();
    resize(width(), std::max({kSize.height(), height(), heightForWidth(width())}));
}

void SKFirmwareViewController::setClosable(bool closable)
{
    cancelButton()->setEnabled(closable);
    closeButton()->setEnabled(closable);
    if (closable)
        delete closeBlocker_;
    else if (!closeBlocker_)
        closeBlocker_ = new CloseBlocker(this);
}

} // namespace skrim
