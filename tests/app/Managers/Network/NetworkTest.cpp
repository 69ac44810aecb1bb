#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Network/Account.h"
#include "app/Managers/Network/MessageCentre.h"
#include "app/Managers/Network/SKNetwork.h"
#include "platform/FormatText.h"
#include "tests/app/Managers/Network/MakerServer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QUrlQuery>

namespace skrim::test {
namespace {

using Error = WebReply::Error;

WebReply await(const std::function<void(ReplyHandler)>& request)
{
    std::optional<WebReply> result;
    request([&result](const WebReply& reply) { result = reply; });
    EXPECT_TRUE(waitUntil([&result] { return result.has_value(); }));
    return result.value_or(WebReply());
}

WebReply ask(const QString& path, bool refresh = true, SKNetwork::Method method = SKNetwork::Method::Post)
{
    return await([&](ReplyHandler handler) {
        SKNetwork::NetworkWithURLString(path, method, {{"text", "a+b &=é"}}, refresh, qApp, std::move(handler));
    });
}

TEST(Network, OnlyHttpsAndLoopbackAddressesAreUsed)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"https://example.org", "https://example.org/api/x"},
        {"https://example.org/", "https://example.org/api/x"},
        {"https://example.org:8443/base/", "https://example.org:8443/base/api/x"},
        {"http://localhost:81", "http://localhost:81/api/x"},
        {"http://[::1]:81", "http://[::1]:81/api/x"},
        {"http://example.org", ""},
        {"http://127.0.0.1.example.org", ""},
        {"https://ada:pw@example.org", ""},
        {"file:///etc", ""},
    };
    for (const auto& [address, expected] : cases) {
        SKNetwork::setServiceAddress(WebService::Account, address);
        EXPECT_EQ(serviceUrl(WebService::Account, "/api/x").toString(), expected);
    }
    EXPECT_FALSE(SKNetwork::hasConnectivity());
    EXPECT_FALSE(SKNetwork::openInBrowser(QUrl("file:///bin/sh")));
}

// What the browser is given is also what the user is told to visit where no browser starts.
TEST(Network, TheSupportPageNamesTheScannerAndThePage)
{
    SKNetwork::setServiceAddress(WebService::Site, "");
    EXPECT_TRUE(SKNetwork::helpUrl("video").isEmpty());
    SKNetwork::setServiceAddress(WebService::Site, "https://example.org/");
    const QUrlQuery query(SKNetwork::helpUrl("video"));
    EXPECT_EQ(SKNetwork::helpUrl("video").adjusted(QUrl::RemoveQuery).toString(), "https://example.org/support");
    EXPECT_EQ(query.queryItemValue("sn"), SKApplication::sharedApplication().serialNumber());
    EXPECT_EQ(query.queryItemValue("type"), "video");
    EXPECT_FALSE(QUrlQuery(SKNetwork::helpUrl({})).hasQueryItem("type"));
    SKNetwork::setServiceAddress(WebService::Site, "");
}

TEST(Network, NothingIsSentWhileItIsSwitchedOff)
{
    MakerServer server;
    removeObjectForBehaviorKey(keys::SendMail);
    SKNetwork::setNetworkAllowed(false);
    const auto unexpected = [](const WebReply&) { ADD_FAILURE() << "a handler was called"; };
    SKNetwork::checkSoftwareAndHardwareVersion(qApp, unexpected);
    SKNetwork::getMessageActivityAList(qApp, unexpected);
    EXPECT_FALSE(SKNetwork::hasConnectivity());
    EXPECT_FALSE(SKNetwork::sendEmailToServer("a@b.org", 0));
    EXPECT_FALSE(objectForBehaviorKey(keys::SendMail).isValid());
    EXPECT_EQ(ask(kUserInfoPath).error, Error::NoConnectivity);
    EXPECT_EQ(await([&](auto done) { SKNetwork::download(server.url("/file"), 99, qApp, done); }).error,
              Error::NoConnectivity);

    SKNetwork::setNetworkAllowed(true);
    EXPECT_FALSE(ask(kUserInfoPath).failed());
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST(Network, AnExpiredTokenIsRenewedOnceAndOnlyWithARememberedPassword)
{
    MakerServer server;
    server.signIn();
    server.expireToken();
    EXPECT_EQ(ask(kUserInfoPath, false).code(), ReplyCode::TokenExpired);
    EXPECT_EQ(ask(kUserInfoPath).code(), ReplyCode::Success);
    EXPECT_EQ(server.requests().last().fields["text"], "a+b &=é");
    EXPECT_EQ(server.requests().last().headers["user-id"], "7");

    server.on("/stubborn", jsonResponse({{"code", 1002}}));
    EXPECT_EQ(ask("/stubborn", true, SKNetwork::Method::Get).code(), ReplyCode::TokenExpired);
    ASSERT_EQ(server.requests("/stubborn").size(), 2);
    EXPECT_EQ(server.requests().last().method, "GET");
    EXPECT_EQ(server.requests().last().fields["text"], "a+b &=é");

    server.signIn(false);
    server.expireToken();
    const qsizetype logins = server.requests(kLoginPath).size();
    EXPECT_EQ(ask(kUserInfoPath).code(), ReplyCode::TokenExpired);
    EXPECT_EQ(server.requests(kLoginPath).size(), logins);
}

TEST(Network, SecretsReachNoOtherServer)
{
    MakerServer server;
    HttpServer other;
    server.signIn();
    server.on("/moved", {{}, 307, "Location: " + other.url("/steal").toUtf8() + "\r\n"});
    EXPECT_TRUE(ask("/moved").failed());
    EXPECT_EQ(other.connectionCount(), 0);

    await([&](auto done) { SKNetwork::download(other.url("/photo"), 99, qApp, done); });
    other.on(kUserInfoPath, jsonResponse({{"code", 1002}}));
    SKNetwork::setServiceAddress(WebService::Account, other.url());
    EXPECT_FALSE(SKApplication::sharedApplication().isLogin);
    ask(kUserInfoPath);
    ASSERT_EQ(other.requests().size(), 2) << "the remembered password is not tried there";
    for (const HttpRequest& request : other.requests())
        EXPECT_FALSE(request.headers.contains("token"));
}

// A redirection to another server, as a network's sign-in page makes, is not followed, and the user is told that the
// service could not be reached rather than shown a status that is no error of the server. One to the same server is
// followed.
TEST(Network, ARedirectToAnotherServerIsToldAsAServiceNotReached)
{
    MakerServer server;
    HttpServer other;
    server.on("/answer", jsonResponse({{"code", 1000}}));
    server.on("/here", {{}, 302, "Location: " + server.url("/answer").toUtf8() + "\r\n"});
    EXPECT_EQ(ask("/here").code(), ReplyCode::Success);
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        server.on("/moved", {{}, status, "Location: " + other.url("/portal").toUtf8() + "\r\n"});
        const WebReply reply = ask("/moved");
        EXPECT_EQ(reply.error, Error::Transport);
        EXPECT_EQ(reply.failureText(), "The service cannot be reached. Check the network and try again.");
    }
    EXPECT_EQ(other.connectionCount(), 0);
}

TEST(Network, AnOverlongReplyIsAFailure)
{
    MakerServer server;
    server.on("/file", {QByteArray(100, 'x')});
    EXPECT_TRUE(await([&](auto done) { SKNetwork::download(server.url("/file"), 99, qApp, done); }).failed());
    EXPECT_EQ(await([&](auto done) { SKNetwork::download(server.url("/file"), 100, qApp, done); }).data.size(), 100);
}

TEST(Network, ARequestGoesWithItsContextEvenFromItsOwnHandler)
{
    MakerServer server;
    const auto liveReplies = [] { return qApp->findChildren<QNetworkReply*>().size(); };
    server.on(kVersionPath, {.body = {}, .silent = true});
    auto context = std::make_unique<QObject>();
    SKNetwork::checkSoftwareAndHardwareVersion(context.get(), [](const WebReply&) { ADD_FAILURE() << "answered"; });
    ASSERT_TRUE(waitUntil([&server] { return server.requests(kVersionPath).size() == 1; }));
    EXPECT_EQ(liveReplies(), 1);
    context.reset();
    EXPECT_EQ(liveReplies(), 0) << "freed at once, not when the event loop comes round";
    QCoreApplication::processEvents();

    server.on(kVersionPath, jsonResponse({{"msg_code", 0}}));
    auto* owner = new QObject;
    bool answered = false;
    SKNetwork::checkSoftwareAndHardwareVersion(owner, [&answered, owner](const WebReply&) {
        answered = true;
        delete owner;
    });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    EXPECT_TRUE(waitUntil([&] { return liveReplies() == 0; }));
}

TEST(Network, OnlyAListChangesTheMessages)
{
    MakerServer server;
    const SKApplication& app = SKApplication::sharedApplication();
    const auto fetch = [&server](const HttpResponse& response) {
        server.on(kEventsPath, response);
        messages::adopt(await([](auto done) { SKNetwork::getMessageActivityAList(qApp, done); }));
    };
    fetch({R"([{"enable": false, "clicked": false}, {"enable": true}, {"enable": 1, "clicked": 1}])"});
    EXPECT_TRUE(app.isShowMessage);
    EXPECT_FALSE(messages::hasUnread());
    fetch({R"([{"enable": 1, "clicked": 0}])"});
    for (const HttpResponse& failure : {HttpResponse{"<html>"}, {"[]", 500}, {R"({"error": 1})"}}) {
        fetch(failure);
        EXPECT_TRUE(messages::hasUnread());
    }
    fetch({"[]"});
    fetch({"<html>"});
    EXPECT_FALSE(app.isShowMessage);
}

TEST(Network, AnUnconfirmedSurveyIsSentAgainOnceTheModelIsKnown)
{
    MakerServer server;
    SKApplication& app = SKApplication::sharedApplication();
    const auto state = [] { return SurveyState(objectForBehaviorKey(keys::SendMail).toInt()); };
    server.on(kSurveyPath, {{}, 500});
    app.setChannel("Amazon");
    EXPECT_TRUE(SKNetwork::sendEmailToServer("ada@example.org", 0));
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(state(), SurveyState::EmailHandedOver);

    server.on(kSurveyPath, jsonResponse({{"code", 1000}}));
    SKNetwork::resendUnconfirmedEmail(qApp);
    app.setDeviceSerialNumber("SK00652401000001");
    EXPECT_TRUE(waitUntil([&] { return state() == SurveyState::EmailConfirmed; }));
    EXPECT_EQ(server.requests().last().fields["email"], "ada@example.org");
    EXPECT_EQ(server.requests().last().fields["channel"], "Amazon");
}

TEST(Network, AnUnconfirmedSurveyOfAModelThatNeedsNoneIsNotSentAgain)
{
    MakerServer server;
    server.on(kSurveyPath, jsonResponse({{"code", 1000}}));
    SKApplication& app = SKApplication::sharedApplication();
    int domesticType = 1;
    while (!SKDeviceFeatures(domesticType).hasModel() ||
           SKDeviceFeatures(domesticType).getFeature(DeviceFeature::Overseas))
        ++domesticType;
    for (const int type : {60, 84, domesticType}) {
        setObject("ada@example.org", keys::UserEmail);
        setObject(int(SurveyState::EmailHandedOver), keys::SendMail);
        auto* run = new QObject;
        SKNetwork::resendUnconfirmedEmail(run);
        app.setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
        // Requests reach the server in order, so this one arrives after any that the model had set off.
        const qsizetype before = server.requests().size();
        const QString after = formatText("after-%d@example.org", type);
        EXPECT_TRUE(SKNetwork::sendEmailToServer(after, 0));
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() > before; })) << type;
        EXPECT_EQ(server.requests()[before].fields["email"], after) << type;
        app.setDeviceSerialNumber({});
        delete run;
    }
}

} // namespace
} // namespace skrim::test
