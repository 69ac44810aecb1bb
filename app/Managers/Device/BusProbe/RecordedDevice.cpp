#include "app/Managers/Device/BusProbe/RecordedDevice.h"

#include <algorithm>

namespace skrim {
namespace {

constexpr uint8_t kGetDescriptor = 6;
constexpr uint8_t kGetConfiguration = 8;

uint8_t byteAt(const QByteArray& bytes, qsizetype offset)
{
    return offset < bytes.size() ? uint8_t(bytes[offset]) : 0;
}

} // namespace

RecordedDevice::RecordedDevice(QByteArray deviceDescriptor, QByteArray configuration)
    : device_(std::move(deviceDescriptor)), configuration_(std::move(configuration))
{
}

QByteArray RecordedDevice::plainCameraDeviceDescriptor()
{
    static const uint8_t bytes[] = {18, 1, 0x00, 0x02, 0xEF, 0x02, 0x01, 64, 0, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 1};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

RequestResult RecordedDevice::deviceRequest(const DeviceRequest& request, std::span<uint8_t> data)
{
    if (request.bmRequestType == 0x80 && request.bRequest == kGetConfiguration && !data.empty()) {
        data[0] = byteAt(configuration_, 5);
        return {IOReturn::Success, 1};
    }
    const int type = request.wValue >> 8;
    const int index = request.wValue & 0xFF;
    if (request.bmRequestType != 0x80 || request.bRequest != kGetDescriptor || index != 0 || (type != 1 && type != 2))
        return {IOReturn::PipeStalled, 0};
    const QByteArray& source = type == 1 ? device_ : configuration_;
    const size_t bytes = std::min(data.size(), size_t(source.size()));
    std::copy_n(reinterpret_cast<const uint8_t*>(source.constData()), bytes, data.begin());
    return {IOReturn::Success, int(bytes)};
}

std::optional<uint32_t> RecordedDevice::vendorID() const
{
    return uint32_t(byteAt(device_, 8) | byteAt(device_, 9) << 8);
}

std::optional<uint32_t> RecordedDevice::productID() const
{
    return uint32_t(byteAt(device_, 10) | byteAt(device_, 11) << 8);
}

IOReturn RecordedDevice::portInformation(PortInformation& information)
{
    information.flags = port_flags::kAttachedToRootHub | port_flags::kConnected | port_flags::kEnabled;
    information.known = port_flags::kAttachedToRootHub | port_flags::kConnected | port_flags::kEnabled |
                        port_flags::kRootHub | port_flags::kSuspended;
    information.path = "1-1";
    return IOReturn::Success;
}

IOReturn RecordedDevice::numberOfConfigurations(uint8_t& count)
{
    count = configuration_.isEmpty() ? 0 : 1;
    return IOReturn::Success;
}

IOReturn RecordedDevice::configuration(uint8_t& value)
{
    value = byteAt(configuration_, 5);
    return IOReturn::Success;
}

IOReturn RecordedDevice::configurationDescriptor(int index, QByteArray& bytes)
{
    if (index != 0 || configuration_.isEmpty())
        return IOReturn::NotFound;
    bytes = configuration_;
    return IOReturn::Success;
}

std::vector<std::unique_ptr<UsbBusDevice>> RecordedBus::devices()
{
    std::vector<std::unique_ptr<UsbBusDevice>> devices;
    devices.push_back(std::make_unique<RecordedDevice>(device_, configuration_));
    return devices;
}

} // namespace skrim
