#include "app/Managers/Device/SKDevice.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKCommand.h"

namespace skrim {

int SKDevice::PID() const
{
    return device_traits::productId(kAppType, SKApplication::sharedApplication().appDeviceType(), serialNumber_);
}

QString SKDevice::deviceFWVersion()
{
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

QSize SKDevice::defaultVideoSize() const
{
    return device_traits::defaultVideoSize(kAppType, SKApplication::sharedApplication().appDeviceType());
}

} // namespace skrim
