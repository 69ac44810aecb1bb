#include "app/Managers/Network/MessageCentre.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/SKNetwork.h"
#include "platform/Log.h"

#include <QJsonDocument>

namespace skrim::messages {
void adopt(const WebReply& reply)
{
    const QJsonDocument json = QJsonDocument::fromJson(reply.data);
    SKApplication& app = SKApplication::sharedApplication();
    if (!json.isArray() && !(json.isObject() && json.object().isEmpty())) {
        logError("获取活动列表:%@ \n ----> 异常描述:%@", reply.url.toString(),
                 reply.failed() ? reply.errorDescription : reply.loggable());
        app.eventsFailure = reply.failureText();
        return;
    }
    logInfo("获取活动列表:%@ \n ----> 结果:%@", reply.url.toString(), reply.loggable());
    app.eventsFailure.clear();
    app.events = json.array();
    app.isShowMessage = !app.events.isEmpty();
    emit Notifications::shared().newsChanged();
}

bool isUnread(const QJsonObject& event)
{
    return event["enable"].toVariant().toBool() && event.contains("clicked") && !event["clicked"].toVariant().toBool();
}

bool hasUnread()
{
    const QJsonArray& events = SKApplication::sharedApplication().events;
    return std::any_of(events.begin(), events.end(),
                       [](const QJsonValue& event) { return isUnread(event.toObject()); });
}

void markRead(const QJsonObject& event)
{
    SKApplication& app = SKApplication::sharedApplication();
    QJsonObject read = event;
    read["clicked"] = true;
    for (QJsonValueRef listed : app.events) {
        if (listed.toObject() == event)
            listed = read;
    }
    SKNetwork::post(WebService::Maker, "skrim_event/v1/eventClick.do",
                    {{"id", textOf(event["id"])}, {"sn", app.serialNumber()}}, &app, [](const WebReply& reply) {
                        if (reply.failed())
                            logError("A message was not marked as read: %@", reply.errorDescription);
                    });
    emit Notifications::shared().newsChanged();
}

} // namespace skrim::messages
