#include "app/Managers/Network/SKNetwork.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SecretStore.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Network/Account.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>

namespace skrim {
namespace {

using Error = WebReply::Error;

constexpr qint64 kLongestReplyBytes = 4 << 20;

std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
/// A reply that trickles in, a byte now and then, is never silent. One to a form ends when it has taken this many
/// silences, 2 minutes, since the last of the form went out.
constexpr int kSilencesPerReply = 4;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

void abortIfRunning(QNetworkReply* reply)
{
    if (reply->isRunning())
        reply->abort();
}

/// One for each application object, and gone before it. Requests still running then are cancelled first: a manager
/// that ends with one in its network thread's hands leaves what that thread kept for it behind.
QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(qApp);
        qAddPostRoutine([] {
            if (!manager)
                return;
            for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
                abortIfRunning(reply);
            delete manager;
        });
    }
    return *manager;
}

/// A system that cannot tell counts as connected: the request will find out.
bool systemIsConnected()
{
    static const QNetworkInformation* const information = [] {
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
        QNetworkInformation* loaded = QNetworkInformation::instance();
        if (loaded)
            QObject::connect(loaded, &QNetworkInformation::reachabilityChanged, &SKNetwork::shared(),
                             &SKNetwork::connectivityChanged);
        return loaded;
    }();
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool canReach(const QUrl& url)
{
    return app().isSendNetwork() && isWebAddress(url) && (isLoopback(url) || systemIsConnected());
}

/// QUrlQuery would leave a "+" as it is, which a server reads as a space.
QByteArray formEncoded(const WebParams& params)
{
    QByteArrayList pairs;
    for (const auto [name, value] : params.asKeyValueRange())
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

/// Its headers and body could follow a redirection, so only one within the same server is followed.
QNetworkRequest serviceRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("App-Id", SKApplication::appBundleID().toUtf8());
    request.setRawHeader("App-Version", SKApplication::appVersion().toUtf8());
    request.setRawHeader("App-Language", SKApplication::appLanguageOfServerFormat().toUtf8());
    return request;
}

/// A redirection to another server is refused, as one between networks, such as a hotel's sign-in page, would be:
/// for the user the service is not reached, whatever the server's status says.
bool isRedirectNotFollowed(const QNetworkReply& reply, int httpStatus)
{
    return httpStatus / 100 == 3 || reply.error() == QNetworkReply::InsecureRedirectError ||
           reply.error() == QNetworkReply::TooManyRedirectsError;
}

WebReply resultOf(QNetworkReply& reply, bool overlong, bool tooSlow)
{
    WebReply result{.url = reply.request().url(),
                    .httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    const auto fail = [&result](Error error, const QString& description) {
        result.error = error;
        result.errorDescription = description;
    };
    if (overlong)
        fail(Error::Transport, "the reply is too long");
    else if (tooSlow)
        fail(Error::TimedOut, "the reply took too long");
    else if (reply.error() == QNetworkReply::OperationCanceledError && app().isSendNetwork())
        fail(Error::TimedOut, "the server stayed silent");
    else if (isRedirectNotFollowed(reply, result.httpStatus))
        fail(Error::Transport, formatText("redirected to %@, which is not followed",
                                          reply.attribute(QNetworkRequest::RedirectionTargetAttribute)
                                              .toUrl()
                                              .toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    else if (result.httpStatus != 0 && result.httpStatus / 100 != 2)
        fail(Error::Status, formatText("HTTP status %d", result.httpStatus));
    else if (reply.error() != QNetworkReply::NoError)
        fail(Error::Transport, reply.errorString());
    else
        result.data = reply.readAll();
    return result;
}

/// The one way out of the computer. Answers null when nothing was sent.
QNetworkReply* send(QNetworkRequest request, const std::function<QNetworkReply*(const QNetworkRequest&)>& start,
                    qint64 maxBytes, QObject* context, ReplyHandler handler, bool limitsWhole = false)
{
    if (!canReach(request.url())) {
        const WebReply refusal{request.url(), {}, Error::NoConnectivity, "no connectivity"};
        postToMainThread(context, [refusal, handler = std::move(handler)] { handler(refusal); });
        return nullptr;
    }
    request.setTransferTimeout(int(silenceLimit.count()));
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = start(request);
    const auto overlong = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [=](qint64 received, qint64 total) {
        if (std::max(received, total) > maxBytes && !std::exchange(*overlong, true))
            abortIfRunning(reply);
    });
    const auto tooSlow = std::make_shared<bool>(false);
    if (limitsWhole) {
        auto* patience = new QTimer(reply);
        patience->setSingleShot(true);
        QObject::connect(patience, &QTimer::timeout, reply, [=] {
            if (reply->isRunning() && !*overlong) {
                *tooSlow = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::uploadProgress, patience, qOverload<>(&QTimer::start));
        patience->start(kSilencesPerReply * silenceLimit);
    }
    // The reply belongs to its context. Should that go before the result is handed over, the reply goes with it at
    // once, running or not: left for the manager to free when the program ends, Qt loses what its network thread
    // kept for the request.
    const auto ownerGone = std::make_shared<QMetaObject::Connection>();
    *ownerGone = QObject::connect(context, &QObject::destroyed, reply, [reply] {
        abortIfRunning(reply);
        delete reply;
    });
    // Queued, because aborting a reply finishes it on the spot.
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [=, handler = std::move(handler), context = QPointer(context)] {
            // A handler may end its own context, which is then no reason to free the reply beneath this call.
            QObject::disconnect(*ownerGone);
            reply->deleteLater();
            if (context)
                handler(resultOf(*reply, *overlong, *tooSlow));
        },
        Qt::QueuedConnection);
    return reply;
}

void sendForm(const QNetworkRequest& request, SKNetwork::Method method, const WebParams& params, QObject* context,
              ReplyHandler handler)
{
    const auto start = [method, form = formEncoded(params)](QNetworkRequest request) {
        if (method == SKNetwork::Method::Post) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded; charset=utf-8");
            return manager().post(request, form);
        }
        QUrl url = request.url();
        if (!form.isEmpty())
            url.setQuery((url.hasQuery() ? url.query(QUrl::FullyEncoded) + '&' : QString()) + form);
        request.setUrl(url);
        return manager().get(request);
    };
    send(request, start, kLongestReplyBytes, context, std::move(handler), /*limitsWhole=*/true);
}

void sendAsUser(const QUrl& url, SKNetwork::Method method, const WebParams& params, QObject* context,
                ReplyHandler handler)
{
    SecretStore::read(SecretStore::Secret::Token, context, [=, handler = std::move(handler)](const QString& token) {
        QNetworkRequest request = serviceRequest(url);
        if (!token.isEmpty() && isSameOrigin(url, serviceAddress(WebService::Account))) {
            request.setRawHeader("Token", token.toUtf8());
            request.setRawHeader("User-Id", QUrl::toPercentEncoding(account::userId()));
        }
        sendForm(request, method, params, context, handler);
    });
}

WebParams scannerParams()
{
    return {{"sn", app().serialNumber()},
            {"fv", SKDevice::sharedDevice().deviceFWVersion()},
            {"lang", SKApplication::appLanguageOfServerFormat()},
            {"domestic", app().domestic() ? "1" : "0"}};
}

bool mayAskMaker()
{
    return app().isSendNetwork() && !serviceAddress(WebService::Maker).isEmpty();
}

QHttpPart formPart(const QString& disposition, const QByteArray& type, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; " + disposition);
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setBody(body);
    return part;
}

} // namespace

SKNetwork& SKNetwork::shared()
{
    static SKNetwork network;
    return network;
}

bool SKNetwork::hasConnectivity(WebService service)
{
    return canReach(serviceAddress(service));
}

QString SKNetwork::noConnectivityText(WebService service)
{
    // Neither of the first two is a fault of the network, and checking it would help nothing.
    if (!app().isSendNetwork())
        return localized("已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。");
    if (serviceAddress(service).isEmpty())
        return localized("尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。");
    return localized("网络异常，请检查网络连接后再试！");
}

void SKNetwork::setNetworkAllowed(bool allowed)
{
    app().setIsSendNetwork(allowed);
    if (!allowed) {
        for (QNetworkReply* reply : manager().findChildren<QNetworkReply*>())
            abortIfRunning(reply);
    }
    emit shared().connectivityChanged();
}

void SKNetwork::setServiceAddress(WebService service, const QString& address)
{
    const QUrl before = serviceAddress(service);
    setObject(address, settingKeyOf(service));
    if (service == WebService::Account && !isSameOrigin(before, serviceAddress(service)))
        account::signOut();
    emit shared().connectivityChanged();
}

void SKNetwork::setSilenceLimit(std::chrono::milliseconds limit)
{
    silenceLimit = limit;
}

void SKNetwork::NetworkWithURLString(const QString& path, Method method, const WebParams& params, bool refresh,
                                     QObject* context, ReplyHandler completionHandler)
{
    const QUrl url = path.startsWith("https://") ? QUrl(path) : serviceUrl(WebService::Account, path);
    sendAsUser(url, method, params, context,
               [=, completionHandler = std::move(completionHandler)](const WebReply& reply) {
                   if (!refresh || reply.code() != ReplyCode::TokenExpired)
                       return completionHandler(reply);
                   account::signInAgain(context, [=](bool renewed) {
                       renewed ? sendAsUser(url, method, params, context, completionHandler) : completionHandler(reply);
                   });
               });
}

void SKNetwork::checkSoftwareAndHardwareVersion(QObject* context, ReplyHandler handler)
{
    if (!mayAskMaker())
        return;
    WebParams params = scannerParams();
    params.insert({{"os", SKApplication::systemVersion()},
                   {"sv", SKApplication::appVersion()},
                   {"hf", app().appDeviceTypeString()}});
    post(WebService::Maker, "skrim_scanner/v1/v_q.do", params, context, std::move(handler));
}

void SKNetwork::getMessageActivityAList(QObject* context, ReplyHandler handler)
{
    if (mayAskMaker())
        post(WebService::Maker, "skrim_event/v1/eventList.do", scannerParams(), context, std::move(handler));
}

bool SKNetwork::sendEmailToServer(const QString& email, int part)
{
    if (!hasConnectivity(WebService::Maker))
        return false;
    setObject(int(SurveyState::EmailHandedOver), keys::SendMail);
    setObject(email, keys::UserEmail);
    setObject(part, keys::SendMailType);
    const WebParams params = {{"email", email},
                              {"part", QString::number(part)},
                              {"channel", app().channel()},
                              {"online", QString::number(app().online())},
                              {"sn", app().serialNumber()}};
    post(WebService::Maker, "skrim_scanner/v1/save_type.do", params, &shared(), [](const WebReply& reply) {
        if (reply.code() == ReplyCode::Success)
            setObject(int(SurveyState::EmailConfirmed), keys::SendMail);
        else
            logError("The survey was not confirmed: %@ %@", reply.errorDescription, reply.loggable());
    });
    return true;
}

void SKNetwork::resendUnconfirmedEmail(QObject* context)
{
    if (objectForBehaviorKey(keys::SendMail).toInt() != int(SurveyState::EmailHandedOver))
        return;
    auto* waiting = new QObject(context);
    connect(&app(), &SKApplication::deviceChanged, waiting, [waiting] {
        static const QList<int> exemptTypes = {60, 84};
        if (app().appDeviceType() == 0)
            return;
        app().disconnect(waiting);
        if (app().domestic() || exemptTypes.contains(app().appDeviceType()))
            return;
        if (!sendEmailToServer(objectForBehaviorKey(keys::UserEmail).toString(),
                               objectForBehaviorKey(keys::SendMailType).toInt()))
            logInfo("No connectivity: the survey waits for the next start");
    });
}

void SKNetwork::post(WebService service, const QString& path, const WebParams& params, QObject* context,
                     ReplyHandler handler)
{
    sendForm(serviceRequest(serviceUrl(service, path)), Method::Post, params, context, std::move(handler));
}

void SKNetwork::upload(const QString& path, const WebParams& params, const QString& fileName, const QByteArray& file,
                       QObject* context, ReplyHandler handler)
{
    const auto start = [&](const QNetworkRequest& request) {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto [name, value] : params.asKeyValueRange())
            form->append(formPart(formatText("name=\"%@\"", name), "text/plain; charset=utf-8", value.toUtf8()));
        if (!fileName.isEmpty())
            form->append(formPart(formatText("name=\"file\"; filename=\"%@\"", fileName), "application/zip", file));
        QNetworkReply* reply = manager().post(request, form);
        form->setParent(reply);
        return reply;
    };
    send(serviceRequest(serviceUrl(WebService::Maker, path)), start, kLongestReplyBytes, context, std::move(handler),
         /*limitsWhole=*/true);
}

void SKNetwork::download(const QUrl& url, qint64 maxBytes, QObject* context, ReplyHandler handler,
                         std::function<void(double)> progress)
{
    const auto start = [](const QNetworkRequest& request) { return manager().get(request); };
    QNetworkReply* reply = send(QNetworkRequest(url), start, maxBytes, context, std::move(handler));
    if (!reply || !progress)
        return;
    connect(reply, &QNetworkReply::downloadProgress, context,
            [progress = std::move(progress)](qint64 received, qint64 total) {
                if (total > 0)
                    progress(double(received) / double(total));
            });
}

QUrl SKNetwork::helpUrl(const QString& pageType)
{
    QUrl url = serviceUrl(WebService::Site, "support");
    if (url.isEmpty())
        return url;
    WebParams params = {{"sn", app().serialNumber()}};
    if (!pageType.isEmpty())
        params["type"] = pageType;
    url.setQuery(formEncoded(params));
    return url;
}

bool SKNetwork::openInBrowser(const QUrl& url)
{
    const bool opened = isWebAddress(url) && QDesktopServices::openUrl(url);
    if (!opened)
        logWarning("Not opened in a browser: %@", url.toDisplayString());
    return opened;
}

} // namespace skrim
