#include "app/Managers/Network/FirmwareUpdate.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/Network/SKNetwork.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QCryptographicHash>

namespace skrim {
namespace {

constexpr qint64 kLargestFirmwareBytes = 256 << 20;
constexpr auto kHash = QCryptographicHash::Sha256;
// Where the stages begin on the bar
constexpr int kWritingPercent = 20;
constexpr int kRestartingPercent = 80;
constexpr int kLongestRestartSeconds = 90;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

} // namespace

FirmwareUpdate::FirmwareUpdate(VersionOffer offer, QObject* parent)
    : QObject(parent), offer_(std::move(offer)), serialNumber_(app().serialNumber())
{
    restartTimer_.setInterval(std::chrono::seconds(1));
    connect(&restartTimer_, &QTimer::timeout, this, &FirmwareUpdate::countRestartSecond);
    connect(&app(), &SKApplication::deviceChanged, this, &FirmwareUpdate::followScanner);
}

FirmwareUpdate::~FirmwareUpdate()
{
    if (isRunning_)
        app().setIsFirmwareUpgrading(false);
}

void FirmwareUpdate::start()
{
    if (!isWebAddress(offer_.firmwareUrl) || offer_.firmwareSha256.size() != QCryptographicHash::hashLength(kHash))
        return end(false, localized("服务器没有提供固件文件或其校验值，扫描仪未作更改。"));
    isRunning_ = true;
    app().setIsFirmwareUpgrading(true);
    emit progressed(Stage::Downloading, 0);
    SKNetwork::download(
        offer_.firmwareUrl, kLargestFirmwareBytes, this, [this](const WebReply& reply) { downloaded(reply); },
        [this](double fraction) { emit progressed(Stage::Downloading, int(fraction * kWritingPercent)); });
}

void FirmwareUpdate::downloaded(const WebReply& reply)
{
    if (reply.failed()) {
        logError("The firmware was not downloaded: %@", reply.errorDescription);
        return end(false, localized("固件下载失败，扫描仪未作更改。") + '\n' + reply.failureText());
    }
    if (reply.data.isEmpty() || QCryptographicHash::hash(reply.data, kHash) != offer_.firmwareSha256) {
        logError("The firmware from %@ does not match its SHA-256", reply.url.toString());
        return end(false, localized("下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。"));
    }
    if (serialNumber_.isEmpty() || app().serialNumber() != serialNumber_)
        return end(false, localized("扫描仪已断开，未写入固件。请重新连接后再试。"));
    const QString path = appTempDirectory() + "/firmware.bin";
    if (const Status saved = writeFile(path, reply.data, IfExists::Replace, FileAccess::OwnerOnly); !saved)
        return end(false, localized("固件下载失败，扫描仪未作更改。") + '\n' + saved.reason());
    write(path);
}

void FirmwareUpdate::write(const QString& path)
{
    emit progressed(Stage::Writing, kWritingPercent);
    const auto report = [this, self = QPointer<QObject>(this)](int percent, bool success) {
        const int overall = kWritingPercent + percent * (kRestartingPercent - kWritingPercent) / 100;
        if (success)
            postToMainThread(self, [this, overall] { emit progressed(Stage::Writing, overall); });
    };
    const auto transfer = [path, report] {
        const bool confirmed = SKCommand::sharedSKCommand().skrim_sendUpgradePackage2Device(path, report);
        if (const Status removed = removeFile(path); !removed)
            logWarning("%@", removed.reason());
        return confirmed;
    };
    SKCommand::sharedSKCommand().run(this, transfer, [this](bool confirmed) {
        confirmed ? awaitRestart() : end(false, localized("扫描仪没有接受新固件。请检查 USB 连接后再试。"));
    });
}

void FirmwareUpdate::awaitRestart()
{
    app().isFWVersion = false;
    emit Notifications::shared().newsChanged();
    emit progressed(Stage::Restarting, kRestartingPercent);
    restartTimer_.start();
}

void FirmwareUpdate::countRestartSecond()
{
    if (++restartSeconds_ < kLongestRestartSeconds)
        emit progressed(Stage::Restarting, std::min(kRestartingPercent + restartSeconds_, 99));
    else
        end(true, localized("固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。"));
}

void FirmwareUpdate::followScanner()
{
    if (restartTimer_.isActive() && !app().serialNumber().isEmpty())
        end(true, localized("固件更新完成，当前版本：%@", leftToRight(SKDevice::sharedDevice().deviceFWVersion())));
}

void FirmwareUpdate::end(bool succeeded, const QString& text)
{
    restartTimer_.stop();
    if (std::exchange(isRunning_, false))
        app().setIsFirmwareUpgrading(false);
    emit ended(succeeded, text);
}

} // namespace skrim
