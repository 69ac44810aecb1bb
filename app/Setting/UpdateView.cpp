#include "app/Setting/UpdateView.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Managers/Network/ServiceAddress.h"
#include "app/Setting/SKFirmwareViewController.h"
#include "app/Setting/WebLinks.h"

#include <QBoxLayout>

namespace skrim {

using namespace theme;
using Kind = NoticeView::Kind;

UpdateView::UpdateView(Subject subject)
    : subject_(subject), status_(new NoticeView("updateStatus")), notes_(makeParagraph({}, TextStyle::Secondary)),
      check_(new SKButton(SKButton::Style::Secondary, "checkForUpdate", localized("检查更新"), Icon::Refresh)),
      upgrade_(subject == Subject::Software
                   ? new SKButton(SKButton::Style::Primary, "upgrade", localized("前往下载"), Icon::OpenInBrowser)
                   : new SKButton(SKButton::Style::Primary, "upgrade", localized("更新固件"), Icon::Firmware))
{
    auto* installed = new QHBoxLayout;
    installed->setSpacing(kMargin);
    installed->addWidget(makeLabel(localized("当前版本"), TextStyle::Secondary));
    installed->addWidget(makeLabel(subject == Subject::Software ? SKApplication::appVersion()
                                                                : SKDevice::sharedDevice().deviceFWVersion()),
                         1);
    check_->setFixedHeight(kPrimaryHeight);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(upgrade_);
    buttons->addWidget(check_);
    buttons->addStretch();
    notes_->setIndent(kIconSize + kSpacing);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kSpacing * 3 / 2);
    column->addLayout(installed);
    column->addWidget(makeDivider());
    column->addWidget(status_);
    column->addWidget(notes_);
    column->addSpacing(kSpacing / 2);
    column->addLayout(buttons);

    connect(check_, &SKButton::clicked, this, &UpdateView::check);
    connect(upgrade_, &SKButton::clicked, this, &UpdateView::upgrade);
    check();
}

void UpdateView::check()
{
    notes_->hide();
    upgrade_->hide();
    if (!SKNetwork::hasConnectivity(WebService::Maker)) {
        // Until the privacy page has allowed the network and named the service, checking again would change
        // nothing; the page is made afresh when it is shown again.
        check_->setVisible(SKApplication::sharedApplication().isSendNetwork() &&
                           !serviceAddress(WebService::Maker).isEmpty());
        return status_->showNotice(Kind::Failure, SKNetwork::noConnectivityText(WebService::Maker));
    }
    status_->showNotice(Kind::Waiting, localized("正在检查更新…"));
    check_->setEnabled(false);
    SKNetwork::checkSoftwareAndHardwareVersion(this, [this](const WebReply& reply) { answered(reply); });
}

void UpdateView::answered(const WebReply& reply)
{
    check_->setEnabled(true);
    const std::optional<VersionOffer> offer = VersionOffer::read(reply);
    if (!offer)
        return status_->showNotice(Kind::Failure, reply.failureText());
    offer_ = *offer;
    if (subject_ == Subject::Software ? offer_.msgCode != VersionOffer::Code::Software : !offer_.offersFirmware())
        return status_->showNotice(Kind::Success, localized("已是最新版本。"));
    if (subject_ == Subject::Software)
        return showOffer(offer_.appVersion);
    check_->setEnabled(false);
    askWhetherScannerTakesFirmware(this, [this](FirmwareFit fit) {
        check_->setEnabled(true);
        fit == FirmwareFit::Takes ? showOffer(offer_.FWVersion)
                                  : status_->showNotice(Kind::Failure, firmwareRefusalText(fit));
    });
}

void UpdateView::showOffer(const QString& version)
{
    const bool isSoftware = subject_ == Subject::Software;
    status_->showNotice(Kind::News, localized("发现新版本：%@", leftToRight(version)));
    notes_->setText(offer_.message);
    notes_->setVisible(!offer_.message.isEmpty() && isSoftware == (offer_.msgCode == VersionOffer::Code::Software));
    upgrade_->setVisible(!isSoftware || !offer_.downloadPage().isEmpty());

    SKApplication& app = SKApplication::sharedApplication();
    (isSoftware ? app.isHaveNewAppVersion : app.isFWVersion) = true;
    emit Notifications::shared().newsChanged();
}

void UpdateView::upgrade()
{
    if (subject_ == Subject::Software)
        return openWebPage(this, offer_.downloadPage());
    // This page goes when the scanner restarts, and the sheet must outlast it.
    (new SKFirmwareViewController(offer_, window()))->open();
}

} // namespace skrim
