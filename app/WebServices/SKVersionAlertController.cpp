#include "app/WebServices/SKVersionAlertController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace skrim {
namespace {

using namespace theme;
using Code = VersionOffer::Code;

constexpr QSize kSize(520, 340);
constexpr int kIconPx = 40;

QString headline(const VersionOffer& offer)
{
    if (offer.msgCode == Code::Software)
        return localized("软件有新版本：%@", leftToRight(offer.appVersion));
    if (offer.msgCode == Code::Firmware)
        return localized("扫描仪固件有新版本：%@", leftToRight(offer.FWVersion));
    return localized("来自制造商的通知");
}

QLayout* makeBody(const VersionOffer& offer)
{
    QLabel* notes = makeParagraph(offer.message, TextStyle::Secondary);
    notes->setAlignment((notes->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kSpacing);
    texts->addWidget(makeParagraph(headline(offer), TextStyle::Strong));
    if (offer.force)
        texts->addWidget(makeParagraph(localized("必须更新后才能继续使用。")));
    texts->addWidget(makeScrollColumn(notes), 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kSpacing);
    row->addWidget(new IconView(offer.msgCode == Code::Firmware ? Icon::Firmware : Icon::Software, kIconPx, kAccent), 0,
                   Qt::AlignTop);
    row->addLayout(texts, 1);
    return row;
}

} // namespace

SKVersionAlertController::SKVersionAlertController(const VersionOffer& offer, std::function<void()> upgradeBlock,
                                                   QWidget* parent)
    : SKSheet(localized("版本更新"), parent), isRequired_(offer.force)
{
    const bool namesVersion = offer.msgCode == Code::Software || offer.msgCode == Code::Firmware;
    const bool canUpgrade = offer.msgCode == Code::Firmware || (namesVersion && !offer.downloadPage().isEmpty());
    auto* ignore = new SKGrayCheckButton("ignoreVersion", localized("不再提示此版本"));
    ignore->toggleOnClick();
    contentLayout()->addLayout(makeBody(offer), 1);
    contentLayout()->addWidget(ignore);
    ignore->setVisible(namesVersion && !isRequired_);

    cancelButton()->setTitle(isRequired_ ? localized("退出") : localized("以后再说"));
    cancelButton()->setVisible(isRequired_ || canUpgrade);
    closeButton()->setVisible(!isRequired_);
    if (canUpgrade)
        confirmButton()->setTitle(localized("立即更新"));
    resize(kSize);

    if (isRequired_)
        connect(cancelButton(), &SKButton::clicked, &Notifications::shared(), &Notifications::terminateRequested);
    connect(this, &SKSheet::finished, this, [offer, ignore] {
        if (ignore->isChecked())
            offer.ignore();
    });
    connect(this, &SKSheet::accepted, parent, std::move(upgradeBlock), Qt::QueuedConnection);
}

void SKVersionAlertController::reject()
{
    if (!isRequired_)
        SKSheet::reject();
}

} // namespace skrim
