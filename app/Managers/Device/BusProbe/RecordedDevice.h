#pragma once

#include "app/Managers/Device/BusProbe/UsbDeviceInterface.h"

#include <QByteArray>

namespace skrim {

/// A device given by the bytes of its device descriptor and of one configuration descriptor, as if read from the
/// wire: a high-speed device at address 1 on port 1 of bus 1, configured with that configuration. It answers the
/// standard requests for these two descriptors and for its configuration value; every other request stalls, so
/// strings read as none. Any thread, one at a time.
class RecordedDevice : public UsbBusDevice {
public:
    RecordedDevice(QByteArray deviceDescriptor, QByteArray configuration);

    /// A plain high-speed camera: USB 2.0, composite with interface associations, one configuration, no strings.
    static QByteArray plainCameraDeviceDescriptor();

    RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) override;
    QString displayName() const override { return "Recorded Device"; }
    std::optional<uint32_t> locationID() const override { return 0x01100000; }
    std::optional<uint8_t> speed() const override { return 2; }
    std::optional<uint16_t> address() const override { return 1; }
    std::optional<uint32_t> vendorID() const override;
    std::optional<uint32_t> productID() const override;
    IOReturn portInformation(PortInformation& information) override;
    IOReturn numberOfConfigurations(uint8_t& count) override;
    IOReturn configuration(uint8_t& value) override;
    IOReturn configurationDescriptor(int index, QByteArray& bytes) override;
    IOReturn setSuspended(bool) override { return IOReturn::Unsupported; }

private:
    QByteArray device_;
    QByteArray configuration_;
};

/// The bus of one recorded device.
class RecordedBus : public UsbBus {
public:
    RecordedBus(QByteArray deviceDescriptor, QByteArray configuration)
        : device_(std::move(deviceDescriptor)), configuration_(std::move(configuration))
    {
    }
    std::vector<std::unique_ptr<UsbBusDevice>> devices() override;

private:
    QByteArray device_;
    QByteArray configuration_;
};

} // namespace skrim
