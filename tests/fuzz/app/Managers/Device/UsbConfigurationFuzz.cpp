// A USB device's configuration descriptor, as it comes off the wire, decoded into the probe's tree whole.
//
// Byte 0 sets the device that the bytes come from: bits 0-1 its speed (low to super), bits 2-3 its USB release
// (1.1, 2.0, 2.1, 3.0), bit 4 whether the bytes are the other-speed configuration. The rest is the configuration.
// The device answers a string request and a report-descriptor request with those same bytes, so that the string
// texts and the HID report parser see them too; the rest is also decoded as a BOS descriptor, a device descriptor
// and a lone descriptor. Then the tree is written out in its text and dictionary forms, and the camera's ids read.
// Last, the scan reads a device whose device descriptor is the rest's first 18 bytes and whose configuration is the
// rest, as the tool does with files.

#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace skrim;

class EchoDevice : public UsbDeviceInterface {
public:
    explicit EchoDevice(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) override
    {
        const int type = request.wValue >> 8;
        const bool string = request.bmRequestType == 0x80 && type == 3;
        const bool report = request.bmRequestType == 0x81 && type == 0x22;
        if (!string && !report)
            return {IOReturn::PipeStalled, 0};
        const size_t moved = std::min(data.size(), bytes_.size());
        std::copy_n(bytes_.begin(), moved, data.begin());
        return {IOReturn::Success, int(moved)};
    }

private:
    std::span<const uint8_t> bytes_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr uint16_t kReleases[] = {0x0110, 0x0200, 0x0210, 0x0300};
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    const DescriptorBytes rest(bytes);
    EchoDevice echo(bytes);

    BusProbeDevice device;
    device.speed = data[0] & 3;
    device.usbRelease = kReleases[(data[0] >> 2) & 3];
    const bool otherSpeed = data[0] & 0x10;
    DecodeConfigurationDescriptor::decodeWhole(rest, device, &echo, rest.u8(5), otherSpeed);
    DecodeBOSDescriptor::decodeWhole(rest, device);
    DecodeDeviceDescriptor::decodeBytes(rest.sub(0, 18), device, &echo, false);
    int lastEndpointTransferType = rest.u8(0) & 3;
    DescriptorDecoder::decodeBytes(rest.descriptorAt(0), device, &echo, lastEndpointTransferType, otherSpeed, true);
    DecodeHIDDescriptor::decodeHIDReport(rest, device, 1);

    (void)device.description();
    (void)cameraUnitIds(device.dictionaryVersionOfMe());

    const QByteArray recorded(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    RecordedBus bus(recorded.left(18), recorded);
    const BusProber prober(bus);
    for (const auto& scanned : prober.devicesArray())
        (void)scanned->description();
    (void)cameraUnitIds(prober.devicesArray(), 0x01100000);
    return 0;
}
