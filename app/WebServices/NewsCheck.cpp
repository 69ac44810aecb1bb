#include "app/WebServices/NewsCheck.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/MessageCentre.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Setting/SKSettingViewController.h"
#include "app/Setting/WebLinks.h"
#include "app/WebServices/SKVersionAlertController.h"

#include <QEvent>

namespace skrim {
namespace {

using Code = VersionOffer::Code;

constexpr std::chrono::seconds kDelay(2);

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

} // namespace

NewsCheck::NewsCheck(QWidget* mainContent) : QObject(mainContent), mainContent_(mainContent)
{
    delay_.setSingleShot(true);
    delay_.setInterval(kDelay);
    connect(&delay_, &QTimer::timeout, this, &NewsCheck::ask);
    mainContent->installEventFilter(this);
    delay_.start();
}

bool NewsCheck::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        delay_.start();
    return false;
}

void NewsCheck::ask()
{
    if (!app().isBackup) {
        SKNetwork::checkSoftwareAndHardwareVersion(this, [this](const WebReply& reply) {
            if (const std::optional<VersionOffer> offer = VersionOffer::read(reply))
                consider(*offer);
        });
    }
    SKNetwork::getMessageActivityAList(this, messages::adopt);
}

void NewsCheck::consider(const VersionOffer& offer)
{
    switch (offer.msgCode) {
    case Code::UpToDate:
        return;
    case Code::Software:
        return announce(offer, app().isHaveNewAppVersion);
    case Code::Firmware:
        return askWhetherScannerTakesFirmware(this, [this, offer](FirmwareFit fit) {
            if (fit == FirmwareFit::Takes)
                announce(offer, app().isFWVersion);
        });
    }
    showAlert(offer);
}

void NewsCheck::announce(const VersionOffer& offer, bool& newsFlag)
{
    newsFlag = true;
    emit Notifications::shared().newsChanged();
    if (!offer.isIgnored())
        showAlert(offer);
}

void NewsCheck::showAlert(const VersionOffer& offer)
{
    if (alert_ || app().isFirmwareUpgrading())
        return;
    app().isForce = offer.force;
    auto* alert = new SKVersionAlertController(
        offer, [this, offer] { upgrade(offer); }, mainContent_);
    alert_ = alert;
    alert->open();
}

void NewsCheck::upgrade(const VersionOffer& offer)
{
    app().isForce = false;
    if (offer.msgCode == Code::Software && !offer.downloadPage().isEmpty()) {
        openWebPage(mainContent_, offer.downloadPage());
    } else if (offer.msgCode == Code::Firmware) {
        auto* settings = new SKSettingViewController(mainContent_);
        settings->showPage(DeviceFeature::FirmwarePage);
        settings->open();
    }
}

} // namespace skrim
