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

/// After a question that the helper left unanswered, or whose answer a change dropped.
constexpr std::chrono::seconds kReconnectDelay{2};
/// After the helper's answer: it tells of the device as it comes, so this only finds one that it found and could not
/// open, or a right granted again, without the user's help. Each ask is a check of the user's right and lines in the
/// helper's log.
constexpr std::chrono::seconds kAskAfterAnswer{30};
/// Longer than the helper takes to answer a connect, unless a stream start holds it, as of a device that leaves its
/// requests unanswered: a connect asked again meanwhile is answered after the first, and only its answer counts.
constexpr std::chrono::seconds kUnansweredConnect{30};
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

DevicePresence::DevicePresence(DeviceConnector& helper, SKCommand& command, SKDevice& device)
    : helper_(helper), command_(command), device_(device), // The system-camera road does without the helper.
      helperInstalled_(SKApplication::useDeviceHelper() && helper.checkDeviceHelperVersion()), reconnectTimer_(this)
{
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &DevicePresence::askAgain);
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

void DevicePresence::askAgain()
{
    if (state_ == State::Connecting)
        logWarning("the device helper has not answered the connect for %d s; the device is asked for again",
                   int(kUnansweredConnect.count()));
    requestConnection();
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
    if (helperInstalled_ == helper_.helperIsInstalled())
        return;
    helperInstalled_ = helper_.checkDeviceHelperVersion();
    emit helperInstalledChanged();
}

void DevicePresence::connectedCallback(int code)
{
    // The advice to switch the helper on goes once it answers, and comes where it is found stopped.
    followHelperInstall();
    // Only an answer says whether the helper grants the right.
    if (code != SKDeviceHelperDriver::kNoAnswer)
        setHelperRefusing(code == SKDeviceHelperDriver::kRefused);
    if (code == helper::kSuccess) {
        lastFailure_.reset();
        return identify();
    }
    if (std::exchange(lastFailure_, code) != code && !helperRefusing_)
        logError("Device connect error (%d)", code);
    // Asked again whatever the answer: a helper that found no device reports it as it appears, but one that could not
    // open it, that refuses, or that has gone, does not.
    helperAnswered_ = code != SKDeviceHelperDriver::kNoAnswer;
    enter(State::Absent);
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
        return identify();
    // Gone while present: the helper tells of its return. Come and not opened while absent, as a device busy just after
    // it is plugged in, or gone while a connect or an identification is under way, whose answer is dropped: asked for
    // again soon.
    helperAnswered_ = state_ == State::Present;
    enter(State::Absent);
}

void DevicePresence::connectionBroken()
{
    helperAnswered_ = false;
    if (state_ != State::Idle)
        enter(State::Absent);
}

void DevicePresence::identify()
{
    enter(State::Identifying);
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
    followWithTimer();
    if (wasPresent == isPresent())
        return;
    if (wasPresent) {
        device_.clearIdentity();
        SKApplication::sharedApplication().setDeviceSerialNumber({});
    }
    emit presenceChanged(!wasPresent);
}

void DevicePresence::followWithTimer()
{
    // Whatever comes meanwhile, the device is asked for until it is there or given up: a change of state drops the
    // answer to the question before it, and so must ask again.
    if (state_ == State::Absent)
        reconnectTimer_.start(helperAnswered_ ? kAskAfterAnswer : kReconnectDelay);
    else if (state_ == State::Connecting)
        reconnectTimer_.start(kUnansweredConnect);
    else
        reconnectTimer_.stop();
}

} // namespace skrim
