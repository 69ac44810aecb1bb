#include "tests/app/Managers/Network/MakerServer.h"

#include "app/Managers/Network/Account.h"
#include "app/Managers/Network/SKNetwork.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QProcess>

namespace skrim::test {
namespace {

constexpr std::array kSchemes = {"http", "https", "file"};

void setAllAddresses(const QString& address)
{
    for (const WebService service : {WebService::Maker, WebService::Account, WebService::Site})
        SKNetwork::setServiceAddress(service, address);
}

} // namespace

MakerServer::MakerServer()
{
    SKNetwork::setSilenceLimit(kPatientSilence);
    SKNetwork::setNetworkAllowed(true);
    setAllAddresses(url());
    on(kVersionPath, jsonResponse({{"msg_code", 0}}));
    on(kEventsPath, {"[]"});
    on(kFeedbackPath, jsonResponse({{"code", 1000}}));
    on(kSurveyPath, jsonResponse({{"code", 1000}}));
    on(kLoginPath, [this](const HttpRequest& request) {
        if (request.fields["username"] != kUsername || request.fields["password"] != kPassword)
            return jsonResponse({{"code", 1003}, {"msg", "Wrong name or password."}});
        token_ = kTokenPrefix + QByteArray::number(++loginCount_);
        return jsonResponse({{"code", 1000}, {"data", QJsonObject{{"id", 7}, {"token", QString(token_)}}}});
    });
    onSignedIn(kUserInfoPath, [this](const HttpRequest&) {
        // A careless server, which hands the secrets back.
        const QJsonObject user{{"id", 7},           {"name", "Ada Lovelace"}, {"photo", url("/ada.png")},
                               {"formulaFree", 42}, {"password", kPassword},  {"session", QString(token_)}};
        return jsonResponse({{"code", 1000}, {"data", user}});
    });
}

MakerServer::~MakerServer()
{
    setAllAddresses({});
}

void MakerServer::onSignedIn(const QString& path, Handler handler)
{
    on(path, [this, handler = std::move(handler)](const HttpRequest& request) {
        const bool valid = !token_.isEmpty() && request.headers["token"] == token_;
        return valid ? handler(request) : jsonResponse({{"code", 1002}});
    });
}

void MakerServer::signIn(bool remember)
{
    std::optional<QString> result;
    account::signIn(kUsername, kPassword, remember, qApp, [&](const QString&) {
        account::getUserInfo(qApp, [&](account::UserInfoOutcome, const QString& failure) { result = failure; });
    });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_EQ(*result, "");
}

Desktop::Desktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

Desktop::~Desktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

HttpResponse formulaResponse(const QString& latex, bool withError)
{
    QJsonObject data{{"latex_styled", latex}};
    if (withError)
        data["error"] = "Image not readable";
    return jsonResponse({{"code", 1000}, {"data", QString(QJsonDocument(data).toJson())}});
}

qsizetype equationCount(const QString& docxPath)
{
    return fileInZip(docxPath, "word/document.xml").count("<m:oMath>");
}

QList<std::pair<HttpResponse, QString>> badResponses()
{
    return {
        {{.body = {}, .silent = true}, "not answering"},
        {{.body = R"({"code": 1000, "msg_code": 1})", .bytePause = std::chrono::milliseconds(500)}, "not answering"},
        {{R"({"code": 1000, "msg_code": 1})", 503}, "HTTP 503"},
        {{"<html>\xff\xfe{"}, "could not be understood"}};
}

Impatience::Impatience(const HttpResponse& response)
{
    const bool slow = response.silent || response.bytePause > std::chrono::milliseconds();
    SKNetwork::setSilenceLimit(slow ? kShortSilence : kPatientSilence);
}

Impatience::~Impatience()
{
    SKNetwork::setSilenceLimit(kPatientSilence);
}

QByteArray fileInZip(const QString& zipPath, const QString& name)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", zipPath, name});
    EXPECT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
    return unzip.readAllStandardOutput();
}

} // namespace skrim::test
