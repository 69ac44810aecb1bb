#include "app/WebServices/SKPassportViewController.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Network/Account.h"
#include "app/Managers/Network/ServiceAddress.h"
#include "app/Setting/WebLinks.h"

#include <QBoxLayout>

namespace skrim {

constexpr QSize kSize(460, 400);

SKPassportViewController::SKPassportViewController(QWidget* parent)
    : SKSheet(localized("登录"), parent), username_(new SKTextField("username", localized("用户名或手机号"))),
      password_(new SKTextField("password", localized("登录密码"))),
      remember_(new SKCheckButton("rememberUser", localized("记住密码，保持登录"))),
      status_(new NoticeView("signInStatus"))
{
    username_->setText(objectForBehaviorKey(keys::Username).toString());
    password_->setEchoMode(QLineEdit::Password);
    remember_->setChecked(objectForBehaviorKey(keys::SaveUser).toBool());
    remember_->toggleOnClick();
    auto* registration = new SKButton(SKButton::Style::Flat, "register", localized("注册"), Icon::OpenInBrowser);

    addField(username_);
    addField(password_);
    contentLayout()->addWidget(remember_);
    contentLayout()->addWidget(status_);
    contentLayout()->addStretch();
    footerLayout()->addWidget(registration);
    confirmButton()->setTitle(localized("登录"));
    setWaiting(false);
    resize(kSize);

    connect(registration, &SKButton::clicked, this, [this] { openWebPage(this, registrationPage()); });
    for (SKTextField* field : {username_, password_})
        connect(field, &SKTextField::textChanged, this, &SKPassportViewController::dropMissingFieldsWarning);
    connect(this, &SKSheet::finished, &Notifications::shared(), &Notifications::closeLoginView);
}

QUrl SKPassportViewController::registrationPage()
{
    return serviceUrl(WebService::Account, "/register");
}

void SKPassportViewController::addField(SKTextField* field)
{
    auto* pair = new QVBoxLayout;
    pair->setSpacing(theme::kSpacing / 2);
    pair->addWidget(makeLabel(field->accessibleName()));
    pair->addWidget(field);
    contentLayout()->addLayout(pair);
}

void SKPassportViewController::setWaiting(bool waiting)
{
    for (QWidget* control : std::initializer_list<QWidget*>{username_, password_, remember_, confirmButton()})
        control->setEnabled(!waiting);
    if (!waiting)
        (username_->text().isEmpty() ? username_ : password_)->setFocus();
}

void SKPassportViewController::dropMissingFieldsWarning()
{
    if (!isWarnedOfMissingFields_ || username_->text().trimmed().isEmpty() || password_->text().isEmpty())
        return;
    isWarnedOfMissingFields_ = false;
    status_->hide();
}

void SKPassportViewController::confirmAction()
{
    const QString username = username_->text().trimmed();
    isWarnedOfMissingFields_ = username.isEmpty() || password_->text().isEmpty();
    if (isWarnedOfMissingFields_)
        return status_->showNotice(NoticeView::Kind::Failure, localized("请输入用户名和密码。"));
    setWaiting(true);
    status_->showNotice(NoticeView::Kind::Waiting, localized("正在登录…"));
    account::signIn(username, password_->text(), remember_->isChecked(), this, [this](const QString& failure) {
        if (!failure.isEmpty()) {
            setWaiting(false);
            return status_->showNotice(NoticeView::Kind::Failure, failure);
        }
        accept();
        emit Notifications::shared().webMessage({WebNotice::Type::SignedIn});
    });
}

} // namespace skrim
