#include "app/Managers/Device/SKDevice.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKBusProber.h"
#include "app/Managers/Device/SKCommand.h"
#include "platform/Log.h"

namespace skrim {

int SKDevice::PID() const
{
    return device_traits::productId(kAppType, SKApplication::sharedApplication().appDeviceType(), serialNumber_);
}

QString SKDevice::deviceFWVersion()
{
    if (!SKApplication::useDeviceHelper()) {
        // The image processor's version, read once as the camera control was opened.
        if ((firmwareVersion_.isEmpty() || firmwareVersion_ == SKCommand::kNoVersion) && isSupportedBus())
            firmwareVersion_ = ispVersion_;
        return firmwareVersion_ == SKCommand::kNoVersion ? QString() : firmwareVersion_;
    }
    if (firmwareVersion_ != SKCommand::kNoVersion)
        return firmwareVersion_;
    if (!std::exchange(askingForVersion_, true)) {
        command_.run(
            this, [&command = command_] { return command.skrim_getDeviceFWVersion(); },
            [this](const QString& version) {
                if (std::exchange(askingForVersion_, false))
                    firmwareVersion_ = version;
            });
    }
    return {};
}

void SKDevice::deviceType(QObject* context, std::function<void(const QString&)> done)
{
    const auto read = [&command = command_] {
        return SKAppTypeFeatures::getAppFeature(AppFeature::DeviceTypeText) ? command.skrim_getDeviceType() : QString();
    };
    command_.run(context, read, std::move(done));
}

void SKDevice::setIdentity(const QString& serialNumber, const QString& firmwareVersion)
{
    serialNumber_ = serialNumber;
    firmwareVersion_ = firmwareVersion;
    askingForVersion_ = false;
}

void SKDevice::clearIdentity()
{
    setIdentity({}, {});
}

void SKDevice::conntectBusProber()
{
    const int connect = ++*connects_;
    busProber_.reset();
    ispVersion_.clear();
    const auto open = [&command = command_, device = usbDevice_, camera = captureDevice_, connects = connects_,
                       connect] {
        const auto overtaken = [connects, connect] { return *connects != connect; };
        std::shared_ptr<SKBusProber> prober = SKBusProber::open(device, camera, overtaken);
        // The removal or the next connect has told the command set of the camera control that it uses since.
        if (overtaken())
            return std::pair(std::shared_ptr<SKBusProber>(), QString());
        command.useBusProber(prober);
        const QString version = command.skrim_get_FW();
        return std::pair(prober, version);
    };
    command_.run(this, open, [this, connect](const std::pair<std::shared_ptr<SKBusProber>, QString>& opened) {
        if (connect != *connects_)
            return;
        if (!opened.first)
            logError("no camera control of the device at %d-%@", usbDevice_.bus, usbDevice_.portPath);
        busProber_ = opened.first;
        ispVersion_ = opened.second;
    });
}

void SKDevice::disconnectBusProber()
{
    ++*connects_;
    busProber_.reset();
    ispVersion_.clear();
    command_.useBusProber(nullptr);
}

QSize SKDevice::defaultVideoSize() const
{
    return device_traits::defaultVideoSize(kAppType, SKApplication::sharedApplication().appDeviceType());
}

} // namespace skrim
