#include "app/Scanner/Scan/HelpLinks.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Setting/WebLinks.h"

#include <QBoxLayout>
#include <QShowEvent>

namespace skrim {
namespace {

constexpr int kMostTutorialClicks = 5;

/// A count that was never stored is 0 this time and full from the next time on.
int readTutorialCount()
{
    const QVariant stored = objectForBehaviorKey(keys::TutorialCount);
    const int count = std::clamp(stored.toInt(), 0, kMostTutorialClicks);
    if (!stored.isValid() || count != stored.toInt())
        setObject(stored.isValid() ? count : kMostTutorialClicks, keys::TutorialCount);
    return count;
}

} // namespace

HelpLinks::HelpLinks() : tutorialButton_(new SKButton(SKButton::Style::Flat, "tutorialButton", {}, Icon::Tutorial))
{
    auto* manual = new SKButton(SKButton::Style::IconOnly, "manualButton", localized("帮助"), Icon::Help);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(tutorialButton_);
    row->addWidget(manual);
    tutorialButton_->hide();
    linkToHelp(manual, "manual");
    connect(tutorialButton_, &SKButton::clicked, this, &HelpLinks::tutorialAction);
}

void HelpLinks::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        showTutorialCount(readTutorialCount());
}

void HelpLinks::showTutorialCount(int count)
{
    const SKApplication& app = SKApplication::sharedApplication();
    const bool scansBooks = SKApplication::appType() == AppType::Tesh || app.hasFeature(DeviceFeature::FacingPages);
    const QString title = scansBooks ? localized("如何扫描书籍+其他教程") : localized("官方教程");
    tutorialButton_->setTitle(localizedCount("%@ (点击 %n 次消失)", count, title));
    tutorialButton_->setVisible(count > 0 && app.hasFeature(DeviceFeature::Tutorial) && SKNetwork::hasHelp());
}

void HelpLinks::tutorialAction()
{
    const int count = std::max(readTutorialCount() - 1, 0);
    setObject(count, keys::TutorialCount);
    showTutorialCount(count);
    openHelpPage(this, "video");
}

} // namespace skrim
