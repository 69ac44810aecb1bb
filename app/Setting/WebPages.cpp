#include "app/Setting/WebPages.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/MessageCentre.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Managers/Network/WebReply.h"
#include "app/Setting/UpdateView.h"
#include "app/Setting/WebLinks.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

/// More than anyone reads; a page of tens of thousands would hold the window for minutes while it is laid out. The
/// list stays whole, so that the badge still tells of a message further down.
constexpr int kMostMessagesShown = 100;

void addAddress(QVBoxLayout* column, WebService service, const QString& title)
{
    auto* field = new SKTextField(settingKeyOf(service), title);
    field->setText(objectForBehaviorKey(settingKeyOf(service)).toString());
    field->setPlaceholderText(localized("未设置"));
    auto* refusal = new NoticeView("addressRefusal");
    QObject::connect(field, &SKTextField::editingFinished, field, [=] {
        const QString address = field->text().trimmed();
        if (!address.isEmpty() && !isFitForService(QUrl(address, QUrl::StrictMode)))
            return refusal->showNotice(NoticeView::Kind::Failure, localized("未保存：请输入以 https:// 开头的地址。"));
        refusal->hide();
        SKNetwork::setServiceAddress(service, address);
    });
    column->addSpacing(kSpacing / 2);
    column->addWidget(makeLabel(title));
    column->addWidget(field);
    column->addWidget(refusal);
}

QWidget* makeMessage(const QJsonObject& event)
{
    const QUrl page(event["url"].toString());
    const bool hasPage = isWebAddress(page);
    auto* button = new SKButton(SKButton::Style::Flat, "message" + textOf(event["id"]),
                                hasPage ? localized("查看详情") : localized("标为已读"),
                                hasPage ? Icon::OpenInBrowser : Icon::Check);
    const bool unread = messages::isUnread(event);
    auto* mark = new IconView(Icon::Messages, kIconSize, unread ? kAccent : kFrame);

    auto* view = new QWidget;
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(0, kSpacing / 2, 0, kSpacing / 2);
    grid->setHorizontalSpacing(kSpacing * 3 / 2);
    grid->addWidget(mark, 0, 0);
    grid->addWidget(makeParagraph(shownText(event["title"]), TextStyle::Strong), 0, 1);
    grid->addWidget(button, 0, 2, Qt::AlignTop);
    grid->addWidget(makeParagraph(shownText(event["content"]), TextStyle::Secondary), 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    button->setVisible(hasPage || unread);

    QObject::connect(button, &SKButton::clicked, button, [=, unread = unread]() mutable {
        if (std::exchange(unread, false))
            messages::markRead(event);
        mark->setGlyph(Icon::Messages, kFrame);
        hasPage ? openWebPage(button, page) : button->hide();
    });
    return view;
}

} // namespace

void addSoftwareUpdate(QVBoxLayout* column)
{
    column->addWidget(new UpdateView(UpdateView::Subject::Software));
}

void addFirmwareUpdate(QVBoxLayout* column)
{
    column->addWidget(new UpdateView(UpdateView::Subject::Firmware));
}

void addMessages(QVBoxLayout* column)
{
    int shown = 0;
    for (const QJsonValue event : std::as_const(SKApplication::sharedApplication().events)) {
        if (!event["enable"].toVariant().toBool())
            continue;
        column->addWidget(makeDivider());
        column->addWidget(makeMessage(event.toObject()));
        if (++shown == kMostMessagesShown)
            break;
    }
    if (shown > 0)
        return;
    const QString& failure = SKApplication::sharedApplication().eventsFailure;
    QString advice = localized("每次启动软件时会获取新消息。");
    if (!SKNetwork::hasConnectivity(WebService::Maker))
        advice = SKNetwork::noConnectivityText(WebService::Maker);
    else if (!failure.isEmpty())
        advice = failure;
    column->addWidget(makeEmptyState(Icon::Messages, localized("没有消息"), advice), 1);
}

void addPrivacy(QVBoxLayout* column)
{
    auto* allowed = new SKCheckButton("network", localized("允许软件使用网络"));
    allowed->setChecked(SKApplication::sharedApplication().isSendNetwork());
    allowed->toggleOnClick();
    QObject::connect(allowed, &SKCheckButton::toggled, allowed, &SKNetwork::setNetworkAllowed);
    column->addWidget(allowed);

    column->addSpacing(2 * kSpacing);
    column->addWidget(makeLabel(localized("服务地址"), TextStyle::Section));
    column->addWidget(makeParagraph(localized("没有地址的服务不会被使用。"), TextStyle::Secondary));
    addAddress(column, WebService::Maker, localized("更新、消息与反馈"));
    addAddress(column, WebService::Account, localized("账号与公式识别"));
    addAddress(column, WebService::Site, localized("帮助网站"));
}

} // namespace skrim
