#include "app/Managers/Device/DevicePresence.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/SKDevice.h"
#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"
#include "platform/Log.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <QRegularExpression>

namespace skrim {
namespace {

constexpr std::chrono::seconds kReconnectDelay{2};
/// The serial number is read once per connect, and without it every feature is off.
constexpr int kSerialNumberAttempts = 3;

// Firmware dates, as yyyyMMdd
constexpr int kFirst1080Firmware = 20180508;
constexpr int kFirstPictureModeFirmware = 20190924;

void applyFirmwareDate(const QString& version, const SKDeviceFeatures& features)
{
    static const QRegularExpression datePattern(R"(\d{4}\.\d{2}\.\d{2})");
    const QRegularExpressionMatch match = datePattern.match(version);
    if (!match.hasMatch())
        return;
    const int date = match.captured().remove('.').toInt();
    SKApplication& app = SKApplication::sharedApplication();
    app.setSupportPictureMode(date >= kFirstPictureModeFirmware && features.getFeature(DeviceFeature::PictureMode));
    app.setSupport1080Frame(date >= kFirst1080Firmware);
}

} // namespace

struct DevicePresence::Identity {
    QString serialNumber;
    QString firmwareVersion;
};

DevicePresence::DevicePresence(SKDeviceHelperDriver& helper, SKCommand& command, SKDevice& device)
    : helper_(helper), command_(command), device_(device), // The system-camera road does without the helper.
      helperInstalled_(SKApplication::useDeviceHelper() && helper.checkDeviceHelperVersion())
{
    reconnectTimer_.setSingleShot(true);
    reconnectTimer_.setInterval(kReconnectDelay);
    connect(&reconnectTimer_, &QTimer::timeout, this, &DevicePresence::requestConnection);
}

void DevicePresence::connectDevice(int vendorId, int productId)
{
    vendorId_ = vendorId;
    productId_ = productId;
    if (state_ == State::Idle || state_ == State::Absent)
        requestConnection();
}

void DevicePresence::giveUp()
{
    enter(State::Idle);
}

void DevicePresence::requestConnection()
{
    followHelperInstall();
    enter(State::Connecting);

    const auto reply = [this, self = QPointer<QObject>(this), epoch = epoch_](int code) {
        postToMainThread(self, [=, this] {
            if (epoch == epoch_)
                connectedCallback(code);
        });
    };
    command_.post([&helper = helper_, vendorId = vendorId_, productId = productId_, reply] {
        helper.connectDeviceWithVonderId(vendorId, productId, reply);
    });
}

void DevicePresence::followHelperInstall()
{
    // The helper may be switched on while the application runs, or off, as when its package is removed.
    if (helperInstalled_ == SKDeviceHelperDriver::isServiceInstalled())
        return;
    helperInstalled_ = helper_.checkDeviceHelperVersion();
    emit helperInstalledChanged();
}

void DevicePresence::connectedCallback(int code)
{
    const bool wasSilent = std::exchange(helperSilent_, code == SKDeviceHelperDriver::kNoAnswer);
    // Only an answer says whether the helper grants the right.
    if (!helperSilent_)
        setHelperRefusing(code == SKDeviceHelperDriver::kRefused);
    if (code == helper::kSuccess)
        return identify();
    if (!(wasSilent && helperSilent_) && !helperRefusing_)
        logError("Device connect error (%d)", code);
    // A helper that has granted the connect reports the device by itself once it appears. A refusing one is asked
    // again at the next open or reconnect.
    enter(State::Absent);
    if (helperSilent_)
        reconnectTimer_.start();
}

void DevicePresence::setHelperRefusing(bool refusing)
{
    if (std::exchange(helperRefusing_, refusing) == refusing)
        return;
    if (refusing)
        logError("the device helper refuses access to the device: this user lacks its polkit right, or polkit cannot "
                 "be asked");
    else
        logInfo("the device helper gives access to the device again");
    emit helperRefusingChanged(refusing);
}

void DevicePresence::deviceConnectedCallback(bool connected)
{
    if (state_ == State::Idle)
        return;
    if (connected)
        identify();
    else
        enter(State::Absent);
}

void DevicePresence::connectionBroken()
{
    if (state_ == State::Idle)
        return;
    enter(State::Absent);
    reconnectTimer_.start();
}

void DevicePresence::identify()
{
    enter(State::Connecting);
    const auto read = [&command = command_] {
        Identity identity;
        for (int attempt = 0; attempt < kSerialNumberAttempts && identity.serialNumber.isEmpty(); ++attempt)
            identity.serialNumber = command.skrim_getDeviceId();
        identity.firmwareVersion = command.skrim_getDeviceFWVersion();
        return identity;
    };
    command_.run(this, read, [this, epoch = epoch_](const Identity& identity) {
        if (epoch == epoch_)
            adopt(identity);
    });
}

void DevicePresence::adopt(const Identity& identity)
{
    logDebug("fw version:%@", identity.firmwareVersion);
    // The screens redraw when the serial number is set, so all that they will ask for comes first.
    device_.setIdentity(identity.serialNumber, identity.firmwareVersion);
    applyFirmwareDate(identity.firmwareVersion, SKDeviceFeatures(deviceTypeOfSerialNumber(identity.serialNumber)));
    SKApplication::sharedApplication().setDeviceSerialNumber(identity.serialNumber);
    enter(State::Present);
}

void DevicePresence::enter(State state)
{
    const bool wasPresent = isPresent();
    state_ = state;
    ++epoch_;
    reconnectTimer_.stop();
    if (wasPresent == isPresent())
        return;
    if (wasPresent) {
        device_.clearIdentity();
        SKApplication::sharedApplication().setDeviceSerialNumber({});
    }
    emit presenceChanged(!wasPresent);
}

} // namespace skrim
