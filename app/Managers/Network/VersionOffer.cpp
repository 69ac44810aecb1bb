#include "app/Managers/Network/VersionOffer.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Network/ServiceAddress.h"
#include "platform/Log.h"

#include <QTimer>

namespace skrim {
namespace {

constexpr auto kFamilyWithoutUpdates = "QK91";

/// The setting with the ignored versions of the offer's kind, and the offer's version.
std::pair<QString, QString> ignoreEntry(const VersionOffer& offer)
{
    if (offer.msgCode == VersionOffer::Code::Software)
        return {keys::IgnoreAppVersion, offer.appVersion};
    return {keys::IgnoreFWVersion, offer.FWVersion};
}

} // namespace

std::optional<VersionOffer> VersionOffer::read(const WebReply& reply)
{
    const QJsonObject json = reply.object();
    bool hasCode = false;
    const int code = textOf(json["msg_code"]).toInt(&hasCode);
    if (!hasCode) {
        logError("检查软件版本:%@ \n ----> 异常描述:%@", reply.url.toString(),
                 reply.failed() ? reply.errorDescription : reply.loggable());
        return std::nullopt;
    }
    logInfo("检查软件和固件:%@ \n ----> 结果:%@", reply.url.toString(), reply.loggable());
    return VersionOffer{.msgCode = Code(code),
                        .message = shownText(json["msg"]),
                        .appVersion = textOf(json["sv"]),
                        .FWVersion = textOf(json["fv"]),
                        .force = json["force"].toVariant().toInt() == 1,
                        .installUrl = QUrl(json["soft_install_url"].toString()),
                        .firmwareUrl = QUrl(json["fw_url"].toString()),
                        .firmwareSha256 = QByteArray::fromHex(json["fw_sha256"].toString().toLatin1())};
}

QUrl VersionOffer::downloadPage() const
{
    return isWebAddress(installUrl) ? installUrl : serviceUrl(WebService::Site, "support");
}

bool VersionOffer::isIgnored() const
{
    const auto [key, version] = ignoreEntry(*this);
    return objectForBehaviorKey(key).toStringList().contains(version);
}

void VersionOffer::ignore() const
{
    const auto [key, version] = ignoreEntry(*this);
    if (!isIgnored())
        setObject(objectForBehaviorKey(key).toStringList() << version, key);
}

void askWhetherScannerTakesFirmware(QObject* context, std::function<void(FirmwareFit)> done,
                                    std::chrono::milliseconds limit)
{
    // Whichever comes first, the answer or the time limit, is the one that counts.
    auto once = std::make_shared<std::function<void(FirmwareFit)>>(std::move(done));
    const auto finish = [once](FirmwareFit fit) {
        if (*once)
            std::exchange(*once, {})(fit);
    };
    QTimer::singleShot(limit, context, [finish] {
        logWarning("the scanner did not say its type in time, so the offered firmware is not shown");
        finish(FirmwareFit::NoAnswer);
    });
    SKDevice::sharedDevice().deviceType(context, [finish](const QString& family) {
        if (family.isEmpty())
            return finish(FirmwareFit::NoAnswer);
        const bool takes =
            family == SKApplication::sharedApplication().appDeviceTypeString() && family != kFamilyWithoutUpdates;
        finish(takes ? FirmwareFit::Takes : FirmwareFit::DoesNotTake);
    });
}

QString firmwareRefusalText(FirmwareFit fit)
{
    if (fit == FirmwareFit::NoAnswer)
        return localized("扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。");
    return localized("服务器提供的固件不适用于这台扫描仪。");
}

} // namespace skrim
