#pragma once

#include <QUrl>

/// Where the web services are. Each address is a setting, and empty until somebody sets it. Main thread.
namespace skrim {

enum class WebService {
    Maker,   ///< Versions, messages, the survey and feedback.
    Account, ///< Signing in, and formula recognition.
    Site,    ///< The support pages, which only the browser opens.
};

QString settingKeyOf(WebService service);

/// An http or https address with a host, which is all that is downloaded or handed to the browser.
bool isWebAddress(const QUrl& url);
bool isLoopback(const QUrl& url);
bool isSameOrigin(const QUrl& a, const QUrl& b);

/// A base address must be https, unless it is on this computer, and may hold no password, query or fragment.
bool isFitForService(const QUrl& url);

/// Empty when the service has no address, or none that is fit.
QUrl serviceAddress(WebService service);

/// The path joined to that address; empty without one.
QUrl serviceUrl(WebService service, const QString& path);

} // namespace skrim
