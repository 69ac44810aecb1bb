#include "app/Managers/Network/Account.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SecretStore.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Network/SKNetwork.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

namespace skrim::account {
namespace {

using SecretStore::Secret;

/// A reply to a request from before a sign-out must not sign the user in again.
int signOutCount = 0;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

/// It goes into a header.
bool isToken(const QString& text)
{
    return jn_isValidateByRegex(text, "[!-~]+");
}

void adoptUserInfo(QJsonObject info, const QString& token)
{
    setObject(textOf(info["id"]), keys::UserId);
    const QString allowance = textOf(info["formulaFree"]);
    setObject(allowance.isEmpty() ? QVariant() : allowance, keys::FormulaFree);
    info["sn"] = app().serialNumber();
    info["token"] = token;
    info["appName"] = SKApplication::appBundleName();
    app().userInfo = info;
    app().isLogin = true;
}

void requestUserInfo(QObject* context, const std::function<void(UserInfoOutcome, const QString&)>& done)
{
    const auto answered = [=, signOutsBefore = signOutCount](const WebReply& reply) {
        if (reply.failed() || signOutsBefore != signOutCount) {
            logError("No user information: %@", reply.errorDescription);
            app().isLogin = false;
            return done(UserInfoOutcome::NotAnswered, reply.failureText());
        }
        // Read anew, since the request may have renewed it.
        SecretStore::read(Secret::Token, context, [=](const QString& token) {
            logInfo("%@", token.isEmpty() ? reply.loggable() : reply.loggable().replace(token, "***"));
            const QJsonValue info = reply.object().value("data");
            if (reply.code() != ReplyCode::Success || !info.isObject())
                return done(UserInfoOutcome::Refused, reply.failureText());
            adoptUserInfo(info.toObject(), token);
            done(UserInfoOutcome::Received, {});
        });
    };
    SKNetwork::NetworkWithURLString("/api/userInfo/getInfo", SKNetwork::Method::Post,
                                    {{"u_id", userId()}, {"sn", app().serialNumber()}}, true, context, answered);
}

} // namespace

QString userId()
{
    return objectForBehaviorKey(keys::UserId).toString();
}

void signIn(const QString& username, const QString& password, bool remember, QObject* context,
            std::function<void(const QString&)> done)
{
    const auto answered = [=, done = std::move(done), signOutsBefore = signOutCount](const WebReply& reply) {
        const QJsonObject data = reply.object().value("data").toObject();
        const QString token = data["token"].toString();
        if (reply.code() != ReplyCode::Success || !isToken(token) || signOutsBefore != signOutCount) {
            logError("Signing in failed with code %d. %@", int(reply.code()), reply.errorDescription);
            return done(reply.failureText());
        }
        SecretStore::write(Secret::Token, token);
        SecretStore::write(Secret::Passwd, remember ? password : QString());
        setObject(username, keys::Username);
        setObject(remember, keys::SaveUser);
        setObject(textOf(data["id"]), keys::UserId);
        done({});
    };
    SKNetwork::post(WebService::Account, "/api/user/login", {{"username", username}, {"password", password}}, context,
                    answered);
}

void signInAgain(QObject* context, std::function<void(bool)> done)
{
    SecretStore::read(Secret::Passwd, context, [=, done = std::move(done)](const QString& password) {
        const QString username = objectForBehaviorKey(keys::Username).toString();
        if (username.isEmpty() || password.isEmpty())
            return done(false);
        signIn(username, password, true, context, [done](const QString& failure) { done(failure.isEmpty()); });
    });
}

void signOut()
{
    ++signOutCount;
    SecretStore::write(Secret::Token, {});
    SecretStore::write(Secret::Passwd, {});
    removeObjectForBehaviorKey(keys::UserId);
    removeObjectForBehaviorKey(keys::FormulaFree);
    app().userInfo = {};
    if (std::exchange(app().isLogin, false))
        emit Notifications::shared().webMessage({WebNotice::Type::SignedOut});
}

void getUserInfo(QObject* context, std::function<void(UserInfoOutcome, const QString&)> done)
{
    if (!SKNetwork::hasConnectivity())
        return postToMainThread(
            context, [done = std::move(done)] { done(UserInfoOutcome::NotAnswered, SKNetwork::noConnectivityText()); });
    SecretStore::read(Secret::Token, context, [=, done = std::move(done)](const QString& token) {
        if (!jn_isEmpty(token))
            return requestUserInfo(context, done);
        app().isLogin = false;
        done(UserInfoOutcome::NotAnswered, localized("请先登录。"));
    });
}

} // namespace skrim::account
