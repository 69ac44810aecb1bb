#include "app/Managers/Network/WebReply.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace skrim {
namespace {

constexpr qsizetype kLongestServerMessage = 200;
constexpr qsizetype kLongestShownText = 10'000;

QJsonValue withoutSecrets(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue item : value.toArray())
            items << withoutSecrets(item);
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject members = value.toObject();
    for (const QString& name : members.keys()) {
        const bool isSecret = name.contains("token", Qt::CaseInsensitive) || name.contains("pass", Qt::CaseInsensitive);
        members[name] = isSecret ? QJsonValue("***") : withoutSecrets(members[name]);
    }
    return members;
}

} // namespace

QString textOf(const QJsonValue& value)
{
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

QString shownText(const QJsonValue& value)
{
    const QString text = value.toString();
    return text.size() > kLongestShownText ? text.left(kLongestShownText) + QChar(0x2026) : text;
}

QJsonObject WebReply::object() const
{
    return QJsonDocument::fromJson(data).object();
}

ReplyCode WebReply::code() const
{
    return failed() ? ReplyCode::None : ReplyCode(object()["code"].toInt());
}

QString WebReply::failureText() const
{
    switch (error) {
    case Error::NoConnectivity:
    case Error::Transport:
        return localized("网络异常，请检查网络连接后再试！");
    case Error::TimedOut:
        return localized("服务器长时间没有响应，请稍后再试。");
    case Error::Status:
        return localized("服务器出错（HTTP %d），请稍后再试。", httpStatus);
    case Error::None:
        break;
    }
    if (code() == ReplyCode::None || code() == ReplyCode::Success)
        return localized("无法理解服务器的回复，请稍后再试。");
    const QString message = object()["msg"].toString().simplified().left(kLongestServerMessage);
    return message.isEmpty() ? localized("服务器拒绝了请求（代码 %d）。", int(code())) : message;
}

QString WebReply::loggable() const
{
    const QJsonDocument json = QJsonDocument::fromJson(data);
    if (json.isNull())
        return formatText("(%ld bytes that are not JSON)", data.size());
    return jn_jsonPrettyString(withoutSecrets(json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object())));
}

} // namespace skrim
