#include "app/Welcome/SKPurchaseChannelsViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr int kColumnPx = 320;

struct Channel {
    QString storedName;
    bool online;
    QString title;
};

} // namespace

SKPurchaseChannelsViewController::SKPurchaseChannelsViewController()
    : StartPage(localized("您在哪里购买了扫描仪？"), localized("这个问题只会出现一次，也可以跳过。"), kColumnPx)
{
    const QList<Channel> channels = {{"Amazon", true, "Amazon"},
                                     {"Indiegogo", true, "Indiegogo"},
                                     {"Skrim Online Store", true, localized("Skrim 在线商店")},
                                     {"Others", false, localized("其他渠道")}};
    auto* answers = new SKRadioGroup("channel");
    for (int index = 0; index < channels.size(); ++index)
        answers->add(index, channels[index].title);
    auto* next = new SKButton(SKButton::Style::Primary, "nextButton", localized("下一步"));
    next->setIdEnabled(false);
    auto* skip = new SKButton(SKButton::Style::Flat, "skip", localized("跳过"));

    column()->addWidget(answers);
    column()->addSpacing(2 * theme::kSpacing);
    column()->addWidget(next);
    column()->addWidget(skip, 0, Qt::AlignHCenter);

    connect(answers, &SKRadioGroup::chosen, this, [channels, next](int index) {
        SKApplication::sharedApplication().setChannel(channels[index].storedName);
        SKApplication::sharedApplication().setOnline(channels[index].online);
        next->setIdEnabled(true);
    });
    connect(next, &SKButton::clicked, this, &SKPurchaseChannelsViewController::answered);
    connect(skip, &SKButton::clicked, this, &SKPurchaseChannelsViewController::skipped);
}

} // namespace skrim
