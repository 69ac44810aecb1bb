#pragma once

#include <QJsonObject>
#include <QUrl>

#include <functional>

namespace skrim {

/// The "code" of a reply. Servers may send others, all of which are refusals.
enum class ReplyCode { None = 0, Success = 1000, TokenExpired = 1002 };

/// What came of a request.
struct WebReply {
    enum class Error {
        None,
        NoConnectivity, ///< Nothing was sent.
        TimedOut,
        Status,    ///< The server answered with another HTTP status than 2xx.
        Transport, ///< Any other failure, an overlong reply among them.
    };

    QUrl url;
    QByteArray data;
    Error error = Error::None;
    /// For the log.
    QString errorDescription;
    int httpStatus = 0;

    bool failed() const { return error != Error::None; }
    /// Empty when the data is no JSON object.
    QJsonObject object() const;
    ReplyCode code() const;

    /// For the user: why this reply, which its receiver could not use, is no good, and what to do.
    QString failureText() const;
    /// The JSON, without the values of any token or password. Other data is only measured.
    QString loggable() const;
};

using ReplyHandler = std::function<void(const WebReply&)>;

/// A text or a number as text: servers send ids and versions either way.
QString textOf(const QJsonValue& value);

/// A server's text for a page of the window, such as release notes: cut short where it is longer than anyone reads,
/// since laying out megabytes of it would hold the window for as many seconds.
QString shownText(const QJsonValue& value);

} // namespace skrim
