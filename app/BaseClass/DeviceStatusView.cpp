#include "app/BaseClass/DeviceStatusView.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

struct DeviceStatus {
    Icon icon;
    QColor color;
    QString text;
    QString advice;
};

DeviceStatus currentStatus()
{
    const SKApplication& app = SKApplication::sharedApplication();
    const SKUVCManager& session = SKUVCManager::sharedUVCManager();
    if (app.deviceFeatures().hasModel()) {
        const QString name = SKApplication::strDcviceTypeFromScanner(app.serialNumber());
        return {Icon::Connected,
                kSuccess,
                name.isEmpty() ? localized("扫描仪已连接") : localized("%@ 已连接", leftToRight(name)),
                {}};
    }
    if (session.isReachability())
        return {Icon::Warning, kAccent, localized("无法识别扫描仪的型号"),
                localized("请重新插拔 USB 线；若仍无法识别，请更新软件。")};
    const QString installAdvice = session.helperInstallAdvice();
    const QString helperAdvice = installAdvice.isEmpty() ? session.helperRefusalAdvice() : installAdvice;
    return {Icon::Disconnected, kSecondaryText, localized("未连接扫描仪"),
            helperAdvice.isEmpty() ? localized("请用 USB 线连接扫描仪并打开电源。") : helperAdvice};
}

} // namespace

DeviceStatusView::DeviceStatusView(Form form, QWidget* parent)
    : QWidget(parent), icon_(new IconView(Icon::None, kIconSize, kText)),
      // In a bar, the scanner's name gives way before the bar grows wider than a small screen.
      status_(form == Form::Compact ? makeGivingLabel({}, TextStyle::Secondary) : makeLabel({}, TextStyle::Strong))
{
    status_->setObjectName("deviceStatus");
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(icon_);
    row->addWidget(status_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kSpacing / 2);
    column->addLayout(row);
    if (form == Form::WithAdvice) {
        advice_ = makeParagraph({}, TextStyle::Secondary);
        advice_->setAlignment(Qt::AlignHCenter);
        advice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(advice_);
    }

    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this, &DeviceStatusView::refresh);
    connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::deviceReachability, this, &DeviceStatusView::refresh);
    connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::helperAccessChanged, this, &DeviceStatusView::refresh);
    refresh();
}

void DeviceStatusView::refresh()
{
    const DeviceStatus status = currentStatus();
    icon_->setGlyph(status.icon, status.color);
    status_->setText(status.text);
    if (advice_)
        advice_->setText(status.advice);
    else
        setToolTip(status.advice);
}

} // namespace skrim
