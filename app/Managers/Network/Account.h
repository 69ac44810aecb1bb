#pragma once

#include "app/Managers/Network/WebReply.h"

class QObject;

/// The user's account. Its secrets are in the `SecretStore`; `SKApplication` has `isLogin` and `userInfo`.
/// Main thread. A completion runs once, later, unless `context` is gone by then.
namespace skrim::account {

QString userId();

/// The password is kept only with `remember`. `failure` is empty after a success, and otherwise for the user.
void signIn(const QString& username, const QString& password, bool remember, QObject* context,
            std::function<void(const QString& failure)> done);

/// With the remembered name and password.
void signInAgain(QObject* context, std::function<void(bool renewed)> done);

/// Forgets token and password, and posts the notice of that.
void signOut();

enum class UserInfoOutcome {
    Received,
    Refused,    ///< The server answered something else. What was known stays.
    NotAnswered ///< No connectivity, no token, or no reply.
};

/// `failure` is for the user.
void getUserInfo(QObject* context, std::function<void(UserInfoOutcome, const QString& failure)> done);

} // namespace skrim::account
