#include "app/Managers/Network/ServiceAddress.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"

#include <QHostAddress>

namespace skrim {

QString settingKeyOf(WebService service)
{
    switch (service) {
    case WebService::Maker:
        return keys::WebServiceAddress;
    case WebService::Account:
        return keys::AccountServiceAddress;
    case WebService::Site:
        return keys::WebSiteAddress;
    }
    Q_UNREACHABLE();
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

bool isFitForService(const QUrl& url)
{
    return isWebAddress(url) && (url.scheme() == "https" || isLoopback(url)) && url.userInfo().isEmpty() &&
           !url.hasQuery() && !url.hasFragment();
}

QUrl serviceAddress(WebService service)
{
    const QUrl url(objectForBehaviorKey(settingKeyOf(service)).toString(), QUrl::StrictMode);
    return isFitForService(url) ? url : QUrl();
}

QUrl serviceUrl(WebService service, const QString& path)
{
    QUrl url = serviceAddress(service).adjusted(QUrl::StripTrailingSlash);
    if (!url.isEmpty())
        url.setPath((url.path() == "/" ? QString() : url.path()) + (path.startsWith('/') ? path : '/' + path));
    return url;
}

} // namespace skrim
