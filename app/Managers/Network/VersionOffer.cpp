#include "app/Managers/Network/VersionOffer.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Network/ServiceAddress.h"
#include "platform/Log.h"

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
                        .message = json["msg"].toString(),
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

void askWhetherScannerTakesFirmware(QObject* context, std::function<void(bool)> done)
{
    SKDevice::sharedDevice().deviceType(context, [done = std::move(done)](const QString& family) {
        done(!family.isEmpty() && family == SKApplication::sharedApplication().appDeviceTypeString() &&
             family != kFamilyWithoutUpdates);
    });
}

} // namespace skrim
