#include "app/WebServices/AccountSheet.h"

#include "app/Common/CustomizeView/NoticeView.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Network/Account.h"
#include "app/Managers/Network/WebReply.h"
#include "app/WebServices/AvatarButton.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kAvatarPx = 56;

QLayout* makeIdentity()
{
    const QJsonObject& user = SKApplication::sharedApplication().userInfo;
    auto* avatar = new AvatarButton("accountPhoto", kAvatarPx);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->setPhoto(QUrl(user["photo"].toString()));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(kSpacing / 2);
    texts->addWidget(makeParagraph(shownText(user["name"]), TextStyle::Title));
    for (const QString& line : {objectForBehaviorKey(keys::Username).toString(), formulaAllowanceText()}) {
        if (!line.isEmpty())
            texts->addWidget(makeParagraph(line, TextStyle::Secondary));
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kSpacing);
    row->addWidget(avatar);
    row->addLayout(texts, 1);
    return row;
}

} // namespace

QString formulaAllowanceText()
{
    const QString allowance = objectForBehaviorKey(keys::FormulaFree).toString();
    if (allowance.isEmpty())
        return {};
    return localized("剩余公式识别次数：%@", allowance == "noLimit" ? localized("不限") : allowance);
}

AccountSheet::AccountSheet(const QString& refreshFailure, QWidget* parent) : SKSheet(localized("个人中心"), parent)
{
    auto* status = new NoticeView("accountStatus");
    auto* signOut = new SKButton(SKButton::Style::Secondary, "signOut", localized("退出登录"));
    signOut->setFixedHeight(kPrimaryHeight);
    contentLayout()->addLayout(makeIdentity());
    contentLayout()->addWidget(status);
    footerLayout()->addWidget(signOut);
    cancelButton()->hide();
    confirmButton()->setTitle(localized("完成"));
    if (!refreshFailure.isEmpty())
        status->showNotice(NoticeView::Kind::Failure,
                           refreshFailure + '\n' + localized("如果问题持续出现，请退出后重新登录。"));

    connect(signOut, &SKButton::clicked, this, [this] {
        account::signOut();
        accept();
    });
    connect(this, &SKSheet::finished, this, [] {
        if (SKApplication::sharedApplication().isLogin)
            emit Notifications::shared().webMessage({WebNotice::Type::Refresh});
    });
}

} // namespace skrim
