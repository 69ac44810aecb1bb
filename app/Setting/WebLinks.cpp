#include "app/Setting/WebLinks.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Network/SKNetwork.h"

namespace skrim {
namespace {

void warnOfMissingBrowser(QWidget* parent, const QUrl& url)
{
    SKWarningViewController::present(parent,
                                     {.message = localized("无法打开浏览器。请访问：%@", url.toDisplayString())});
}

} // namespace

void openWebPage(QWidget* parent, const QUrl& url)
{
    if (!SKNetwork::openInBrowser(url))
        warnOfMissingBrowser(parent, url);
}

void openHelpPage(QWidget* parent, const QString& pageType)
{
    openWebPage(parent, SKNetwork::helpUrl(pageType));
}

void linkToHelp(SKButton* button, const QString& pageType)
{
    const auto follow = [button] { button->setVisible(SKNetwork::hasHelp()); };
    follow();
    QObject::connect(&SKNetwork::shared(), &SKNetwork::connectivityChanged, button, follow);
    QObject::connect(button, &SKButton::clicked, button, [button, pageType] { openHelpPage(button, pageType); });
}

} // namespace skrim
