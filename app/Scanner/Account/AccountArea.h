#pragma once

#include "app/Common/CustomizeView/GivingWay.h"
#include "app/Managers/Network/Account.h"

#include <QPointer>
#include <QWidget>

namespace skrim {

class AvatarButton;
class EditorModeSwitch;
class SKButton;
struct WebNotice;

/// The signed-in user in the top bar, for the models that have accounts. It opens the account's sheets over the file
/// list, and follows their notices and the network.
class AccountArea : public QWidget {
    Q_OBJECT

public:
    AccountArea(EditorModeSwitch& modes, QWidget& screen, QWidget* parent);

    /// The one in the window of the file list.
    static AccountArea& of(const QWidget& screen);

    /// The user's name, which may be cut where the top bar is short of room.
    QList<GivingControl> givingInTurn() const;

    void showLoginView();
    void showRegisterView();
    void showPersonView();

private:
    using UserInfoHandler = std::function<void(account::UserInfoOutcome, const QString& failure)>;

    void getUserInfo(UserInfoHandler completion = {});
    void followNetwork();
    void webMessage(const WebNotice& notice);
    void signedIn();
    void refresh();
    /// Warns when there is none.
    bool checkConnectivity();
    void warn(const QString& message);

    EditorModeSwitch& modes_;
    QWidget& screen_;
    AvatarButton* userHeadButton_;
    SKButton* userNameButton_;
    QPointer<QWidget> loginView_;
    bool network_ = false;
    bool showPersinWeb_ = false;
};

} // namespace skrim
