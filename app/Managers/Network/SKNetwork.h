#pragma once

#include "app/Managers/Network/ServiceAddress.h"
#include "app/Managers/Network/WebReply.h"

#include <QMap>
#include <QObject>

#include <chrono>

namespace skrim {

using WebParams = QMap<QString, QString>;

/// The client of the web services, which docs/web-services.md describes. All that leaves the computer goes through
/// here, and nothing does while "Network" is off or the service has no address.
///
/// Main thread. Unless said otherwise a handler runs once, later; but not when `context` is gone by then, which also
/// ends the request.
class SKNetwork : public QObject {
    Q_OBJECT

public:
    enum class Method { Get, Post };

    /// For `connectivityChanged`.
    static SKNetwork& shared();

    static bool hasConnectivity(WebService service = WebService::Account);
    /// For the user: the setting that stands in the way, if one does, or else the network warning.
    static QString noConnectivityText(WebService service = WebService::Account);
    static void setNetworkAllowed(bool allowed);
    /// Another account service is not given the secrets of the one before: the user is signed out.
    static void setServiceAddress(WebService service, const QString& address);
    /// How long a server may stay silent. A reply to a form may take four times as long once the form has gone.
    static void setSilenceLimit(std::chrono::milliseconds limit);

    /// Asks the account service, or a whole https address. Only the former is told the token. With `refresh`, an
    /// expired token is renewed with the remembered password, and the request repeated once.
    static void NetworkWithURLString(const QString& path, Method method, const WebParams& params, bool refresh,
                                     QObject* context, ReplyHandler completionHandler);

    // These two call nothing when "Network" is off or the service has no address.
    static void checkSoftwareAndHardwareVersion(QObject* context, ReplyHandler handler);
    static void getMessageActivityAList(QObject* context, ReplyHandler handler);

    /// Hands the address over without awaiting the reply. False, with nothing stored, without connectivity.
    [[nodiscard]] static bool sendEmailToServer(const QString& email, int part);
    /// Once in a run, as soon as the model is known: sends again an address that the server has not confirmed.
    static void resendUnconfirmedEmail(QObject* context);

    /// A form without the token.
    static void post(WebService service, const QString& path, const WebParams& params, QObject* context,
                     ReplyHandler handler);
    /// A multipart form to the maker's service; without `fileName` it has no file.
    static void upload(const QString& path, const WebParams& params, const QString& fileName, const QByteArray& file,
                       QObject* context, ReplyHandler handler);
    /// Fetches a file that a reply named, and tells its host nothing about us.
    static void download(const QUrl& url, qint64 maxBytes, QObject* context, ReplyHandler handler,
                         std::function<void(double fraction)> progress = {});

    /// Whether there are support pages to link to.
    static bool hasHelp() { return !serviceAddress(WebService::Site).isEmpty(); }
    /// The support page for a kind of page, with the scanner's serial number: opened, or shown where no browser starts.
    static QUrl helpUrl(const QString& pageType);
    /// False for anything but a web address, and when no browser starts.
    static bool openInBrowser(const QUrl& url);

signals:
    /// `hasConnectivity` or `hasHelp` may answer otherwise now.
    void connectivityChanged();

private:
    SKNetwork() = default;
};

} // namespace skrim
