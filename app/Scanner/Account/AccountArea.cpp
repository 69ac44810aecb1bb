#include "app/Scanner/Account/AccountArea.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Scanner/FileList/Preview/EditorModeSwitch.h"
#include "app/Setting/WebLinks.h"
#include "app/WebServices/AccountSheet.h"
#include "app/WebServices/AvatarButton.h"
#include "app/WebServices/SKPassportViewController.h"
#include "platform/Log.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using Outcome = account::UserInfoOutcome;

constexpr int kAvatarPx = 24;
constexpr int kLongestNamePx = 140;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

bool modelHasAccounts()
{
    return app().offersFormulas() || (app().domestic() && app().hasFeature(DeviceFeature::AccountArea));
}

void postFormulaCompleted()
{
    emit Notifications::shared().formulaCompleted();
}

/// Keeps the list of open account pages free of those that have closed.
void recordWebPage(QObject* page)
{
    app().modelShowWebs.removeAll(nullptr);
    app().modelShowWebs.append(page);
}

} // namespace

AccountArea::AccountArea(EditorModeSwitch& modes, QWidget& screen, QWidget* parent)
    : QWidget(parent), modes_(modes), screen_(screen), userHeadButton_(new AvatarButton("userHeadButton", kAvatarPx)),
      userNameButton_(new SKButton(SKButton::Style::Flat, "userNameButton", {}))
{
    setObjectName("usertipsView");
    userNameButton_->setTextMayGiveWay(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(fromLineStart(theme::kSpacing, 0, 0, 0));
    row->setSpacing(0);
    row->addWidget(userHeadButton_);
    row->addWidget(userNameButton_);

    const auto showUserInfo = [this] { app().isLogin ? showPersonView() : showLoginView(); };
    connect(userHeadButton_, &QAbstractButton::clicked, this, showUserInfo);
    connect(userNameButton_, &QAbstractButton::clicked, this, showUserInfo);
    connect(&Notifications::shared(), &Notifications::webMessage, this, &AccountArea::webMessage);
    connect(&SKNetwork::shared(), &SKNetwork::connectivityChanged, this, &AccountArea::followNetwork);
    connect(&app(), &SKApplication::deviceChanged, this, &AccountArea::followNetwork);
    followNetwork();
}

QList<GivingControl> AccountArea::givingInTurn() const
{
    return {{userNameButton_}};
}

AccountArea& AccountArea::of(const QWidget& screen)
{
    return *screen.window()->findChild<AccountArea*>();
}

void AccountArea::followNetwork()
{
    refresh();
    if (!modelHasAccounts())
        return;
    const bool reachable = SKNetwork::hasConnectivity();
    if (std::exchange(network_, reachable) == reachable)
        return;
    logDebug(reachable ? "网络可用" : "网络不可用"); // not shown
    if (reachable)
        getUserInfo();
}

void AccountArea::getUserInfo(UserInfoHandler completion)
{
    account::getUserInfo(this, [this, completion = std::move(completion)](Outcome outcome, const QString& failure) {
        refresh();
        if (completion)
            completion(outcome, failure);
    });
}

void AccountArea::refresh()
{
    const QJsonObject user = app().isLogin ? app().userInfo : QJsonObject();
    const QString tip = app().isLogin ? localized("查看账号信息") : localized("登录账号");
    const QString name = app().isLogin ? user["name"].toString().simplified() : localized("未登录");
    userNameButton_->setTitle(name);
    // A long user name is held to a width and cut there, whole in its tip; the words for no user, as long as some
    // languages make them, are not held.
    const int textPx = userNameButton_->fontMetrics().horizontalAdvance(name);
    userNameButton_->setMaximumWidth(app().isLogin && textPx > kLongestNamePx
                                         ? userNameButton_->sizeHint().width() - textPx + kLongestNamePx
                                         : QWIDGETSIZE_MAX);
    userNameButton_->setToolTip(tip);
    userHeadButton_->setPhoto(QUrl(user["photo"].toString()));
    userHeadButton_->setToolTip(tip);
    userHeadButton_->setAccessibleName(tip);
    setVisible(modelHasAccounts());
}

void AccountArea::webMessage(const WebNotice& notice)
{
    using enum WebNotice::Type;
    switch (notice.type) {
    case SignedIn:
        return signedIn();
    case SignedOut:
        refresh();
        // Signing out ends the formula mode, but an edit of another mode is asked about first.
        return modes_.configImagePreview(SKImageEditorMode::Preview, true);
    case BackToPreview:
        return modes_.configImagePreview(SKImageEditorMode::Preview, false);
    case Warning:
        SKWarningViewController::present(&screen_, {.message = localized(notice.msg.toUtf8()),
                                                    .warningType = WarningType(notice.warningType),
                                                    .warningTitle = localized(notice.title.toUtf8())});
        return;
    case PageClosed:
        return getUserInfo([this](Outcome, const QString&) {
            modes_.configImagePreview(SKImageEditorMode::Formula, false);
            postFormulaCompleted();
        });
    case Refresh:
        return getUserInfo([](Outcome, const QString&) { postFormulaCompleted(); });
    case PageUpdate:
        if (notice.list.contains("FormulaPanel") && modes_.mode() == SKImageEditorMode::Formula)
            postFormulaCompleted();
    }
}

void AccountArea::signedIn()
{
    getUserInfo([this](Outcome outcome, const QString& failure) {
        if (outcome != Outcome::Received)
            warn(failure);
        else if (modes_.mode() == SKImageEditorMode::FormulaSignIn)
            modes_.configImagePreview(SKImageEditorMode::Formula, false);
    });
}

void AccountArea::showLoginView()
{
    if (loginView_ || !checkConnectivity())
        return;
    auto* form = new SKPassportViewController(&screen_);
    loginView_ = form;
    connect(form, &SKSheet::finished, this, [this] { loginView_ = nullptr; });
    recordWebPage(form);
    form->open();
}

void AccountArea::showRegisterView()
{
    if (!checkConnectivity())
        return;
    openWebPage(&screen_, SKPassportViewController::registrationPage());
    emit Notifications::shared().closeLoginView();
}

void AccountArea::showPersonView()
{
    if (showPersinWeb_ || !checkConnectivity())
        return;
    showPersinWeb_ = true;
    getUserInfo([this](Outcome outcome, const QString& failure) {
        if (outcome == Outcome::NotAnswered) {
            showPersinWeb_ = false;
            return warn(failure);
        }
        auto* sheet = new AccountSheet(failure, &screen_);
        connect(sheet, &SKSheet::finished, this, [this] { showPersinWeb_ = false; });
        recordWebPage(sheet);
        sheet->open();
    });
}

bool AccountArea::checkConnectivity()
{
    if (SKNetwork::hasConnectivity())
        return true;
    warn(SKNetwork::noConnectivityText());
    emit Notifications::shared().closeLoginView();
    return false;
}

void AccountArea::warn(const QString& message)
{
    SKWarningViewController::present(&screen_, {.message = message, .warningTitle = localized("个人中心")});
}

} // namespace skrim
