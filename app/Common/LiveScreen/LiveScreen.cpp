#include "app/Common/LiveScreen/LiveScreen.h"

#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Device/SKUVCManager.h"

#include <QBoxLayout>

namespace skrim {
namespace {

QString stalledStartAdvice()
{
    return localized(
        "扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。");
}

} // namespace

QHBoxLayout* makeLiveBar(int heightPx)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(theme::kSpacing, 0, theme::kSpacing, 0);
    row->setSpacing(theme::kSpacing / 2);
    row->addStrut(heightPx);
    return row;
}

WaitingHint waitingHint(const SKUVCManager& session)
{
    // Without the helper no scanner can be reached, whether one is plugged in or not.
    if (const QString advice = session.helperInstallAdvice(); !advice.isEmpty())
        return {.text = localized("未连接扫描仪") + u'\n' + advice, .userMustAct = true};
    if (const QString advice = session.helperRefusalAdvice(); !advice.isEmpty())
        return {.text = localized("未连接扫描仪") + u'\n' + advice, .userMustAct = true};
    // The scanner is there, but its camera is not this user's to open.
    if (const QString advice = session.cameraAccessAdvice(); !advice.isEmpty())
        return {.text = advice, .userMustAct = true};
    if (const QString advice = session.cameraBusyAdvice(); session.isReachability() && !advice.isEmpty())
        return {.text = advice, .userMustAct = true};
    if (const QString advice = session.busRoomAdvice(); session.isReachability() && !advice.isEmpty())
        return {.text = advice, .userMustAct = true};
    if (const QString advice = session.cameraFormatAdvice(); session.isReachability() && !advice.isEmpty())
        return {.text = advice, .userMustAct = true};
    if (const QString advice = session.stalledCameraAdvice(); session.isReachability() && !advice.isEmpty())
        return {.text = advice, .userMustAct = true};
    if (session.isReachability() && session.streamStartFailed())
        return {.text = stalledStartAdvice(), .userMustAct = true};
    if (session.isReachability())
        return {.text = localized("正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。")};
    return {.text = localized("未连接扫描仪") + u'\n' + localized("请用 USB 线连接扫描仪并打开电源。")};
}

void showWaitingHint(SKScannerLoadingView& view, const WaitingHint& hint)
{
    if (hint.userMustAct)
        view.setAdvice(hint.text);
    else
        view.setHint(hint.text);
}

} // namespace skrim
