#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"

namespace skrim {

using bus_probe::text;

void DescriptorDecoder::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
                                    int& lastEndpointTransferType, bool isOtherSpeedDesc, bool isinCurrentConfig)
{
    switch (bytes.u8(1)) {
    case 4:
        DecodeInterfaceDescriptor::decodeBytes(bytes, device, deviceInterface);
        return;
    case 5:
        DecodeEndpointDescriptor::decodeBytes(bytes, device, isOtherSpeedDesc);
        return;
    case 6:
        DecodeDeviceQualifierDescriptor::decodeBytes(bytes, device);
        return;
    case 11:
        DecodeInterfaceAssociationDescriptor::decodeBytes(bytes, device, deviceInterface);
        return;
    case 0x21:
        DecodeHIDDescriptor::decodeBytes(bytes, device, deviceInterface, isinCurrentConfig);
        return;
    case 0x29:
    case 0x2A:
        DecodeHubDescriptor::decodeBytes(bytes, device);
        return;
    case 0x30:
        DecodeEndpointDescriptor::decodeBytesCompanion(bytes, device, lastEndpointTransferType);
        return;
    default:
        break;
    }
    switch (device.lastInterfaceClassInfo.classNum) {
    case 1:
        DecodeAudioInterfaceDescriptor::decodeBytes(bytes, device);
        return;
    case 2:
        DecodeCommClassDescriptor::decodeBytes(bytes, device);
        return;
    case 8:
        DecodeMassStorageDescriptor::decodeBytes(bytes, device);
        return;
    case 14:
        DecodeVideoInterfaceDescriptor::decodeBytes(bytes, device, deviceInterface);
        return;
    default:
        dumpRawDescriptor(bytes, device, 1);
        return;
    }
}

void DescriptorDecoder::dumpRawDescriptor(DescriptorBytes bytes, BusProbeDevice& device, int depth)
{
    dump(bytes.sub(0, bytes.u8(0)), device, depth);
}

void DescriptorDecoder::dumpRawConfigDescriptor(DescriptorBytes bytes, BusProbeDevice& device, int depth)
{
    dump(bytes.sub(0, bytes.u16(2)), device, depth);
}

void DescriptorDecoder::dump(DescriptorBytes bytes, BusProbeDevice& device, int depth)
{
    constexpr size_t kRowBytes = 16;
    if (bytes.empty()) {
        device.addProperty("Unknown Descriptor", "0000: ", depth);
        return;
    }
    const bool oneRow = bytes.size() <= kRowBytes;
    for (size_t row = 0; row < bytes.size(); row += kRowBytes) {
        QString line = row == 0 ? QString("0000: ") : text("%4.4zx: ", row);
        const size_t end = std::min(bytes.size(), row + kRowBytes);
        for (size_t offset = row; offset < end; ++offset) {
            line += text("%02X ", bytes.u8(offset));
            if (offset % 8 == 7)
                line += ' ';
        }
        const bool partial = end - row < kRowBytes;
        device.addProperty(partial && oneRow ? "Raw Descriptor (hex)" : "Raw Descriptor (hex) ", line, depth);
    }
}

} // namespace skrim
