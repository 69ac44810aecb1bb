#include "app/Welcome/SKSendEmailViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QBoxLayout>
#include <QRegularExpression>

namespace skrim {
namespace {

constexpr int kColumnPx = 320;

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression rule(R"(\A[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}\z)");
    return rule.match(text).hasMatch();
}

} // namespace

SKSendEmailViewController::SKSendEmailViewController(SendEmail sendEmail)
    : StartPage(localized("留下您的电子邮箱"), localized("邮箱地址将连同您的回答一起发送给制造商。"), kColumnPx),
      sendEmail_(std::move(sendEmail)), emailTextField_(new SKTextField("emailTextField", localized("电子邮箱地址"))),
      confirmButton_(new SKButton(SKButton::Style::Primary, "confirmButton", localized("发送")))
{
    emailTextField_->setPlaceholderText(localized("电子邮箱地址"));
    confirmButton_->setIdEnabled(false);
    auto* back = new SKImageButton(SKButton::Style::Flat, "backButton", localized("上一步"), Icon::Back);
    auto* skip = new SKButton(SKButton::Style::Flat, "skip", localized("跳过"));
    auto* ways = new QHBoxLayout;
    ways->addWidget(back);
    ways->addStretch();
    ways->addWidget(skip);

    column()->addWidget(emailTextField_);
    column()->addSpacing(theme::kSpacing);
    column()->addWidget(confirmButton_);
    column()->addLayout(ways);

    connect(emailTextField_, &SKTextField::textChanged, this,
            [this](const QString& text) { confirmButton_->setIdEnabled(!text.isEmpty()); });
    connect(confirmButton_, &SKButton::clicked, this, &SKSendEmailViewController::confirmAction);
    connect(back, &SKButton::clicked, this, &SKSendEmailViewController::wentBack);
    connect(skip, &SKButton::clicked, this, &SKSendEmailViewController::finished);
}

void SKSendEmailViewController::confirmAction()
{
    const QString address = emailTextField_->text();
    if (!isEmailAddress(address)) {
        const bool blank = address.trimmed().isEmpty();
        SKWarningViewController::present(
            this, {.message = blank ? localized("请输入电子邮箱地址") : localized("请正确填写邮箱地址")});
        return;
    }
    sendEmail_(address, [this, hud = QPointer(SkrimScannerHUD::showOnView(this))](const QString& failure) {
        if (!hud)
            return;
        hud->dismiss();
        if (failure.isEmpty())
            emit finished();
        else
            SKWarningViewController::present(this, {.message = failure});
    });
}

} // namespace skrim
