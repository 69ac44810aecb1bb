// The standard descriptors: device, configuration and what a configuration holds, device qualifier and BOS.

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

#include <cstdio>
#include <vector>

namespace skrim {

using bus_probe::text;

namespace {

constexpr size_t kDeviceBytes = 18;
constexpr size_t kConfigurationBytes = 9;
constexpr size_t kInterfaceBytes = 9;
constexpr size_t kAssociationBytes = 8;
constexpr size_t kEndpointBytes = 7;
constexpr size_t kCompanionBytes = 6;
constexpr size_t kQualifierBytes = 10;
constexpr uint8_t kInterfaceType = 4;
constexpr uint8_t kEndpointType = 5;
constexpr uint8_t kConfigurationType = 2;
constexpr uint8_t kOtherSpeedType = 7;
constexpr uint8_t kBosType = 15;

enum Transfer { Control = 0, Isochronous = 1, Bulk = 2, Interrupt = 3 };

/// Adds the line that says a descriptor is shorter than its fixed fields, with its bytes; false when it is.
bool complete(DescriptorBytes bytes, size_t needed, BusProbeDevice& device, int depth)
{
    if (bytes.size() >= needed)
        return true;
    device.addProperty("Truncated Descriptor:", bus_probe::truncatedText(bytes.size(), needed), depth);
    DescriptorDecoder::dump(bytes, device, depth + 1);
    return false;
}

QString quoted(const QString& stringText)
{
    return stringText == "0x00" ? QString() : stringText;
}

RequestResult readWhole(UsbDeviceInterface& deviceInterface, uint8_t type, uint8_t index, std::vector<uint8_t>& buffer)
{
    return deviceInterface.deviceRequest({0x80, 6, uint16_t(type << 8 | index), 0}, buffer);
}

QString exitLatency(uint32_t value, uint32_t most)
{
    if (value == 0)
        return "Zero";
    if (value <= most)
        return text("Less than %u \u00b5s", value);
    return text("Illegal value of %u", value);
}

} // namespace

void DecodeDeviceDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device,
                                         UsbDeviceInterface* deviceInterface, bool wasSuspended)
{
    device.addProperty("Device Descriptor", "", 0);
    if (!complete(bytes, kDeviceBytes, device, 1))
        return;
    device.usbRelease = bytes.u16(2);
    device.deviceClassInfo = bus_probe::classFromDeviceDescriptor(bytes.u8(4), bytes.u8(5), bytes.u8(6));
    device.vendorID = bytes.u16(8);
    device.productID = bytes.u16(10);
    const QString vendorName = bus_probe::vendorNameForID(QString::number(device.vendorID));

    device.addNumberProperty("Descriptor Version Number:", device.usbRelease, 2, 1, NumberStyle::Hexadecimal);
    device.addProperty("Device Class:", device.deviceClassInfo.classDescription(), 1);
    device.addProperty("Device Subclass:", device.deviceClassInfo.subclassDescription(), 1);
    device.addProperty("Device Protocol:", device.deviceClassInfo.protocolDescription(), 1);
    device.addNumberProperty("Device MaxPacketSize:", bytes.u8(7), 1, 1, NumberStyle::Decimal);
    device.addProperty("Device VendorID/ProductID:",
                       text("0x%04X/0x%04X   (", device.vendorID, device.productID) + vendorName + ")", 1);
    device.addNumberProperty("Device Version Number:", bytes.u16(12), 2, 1, NumberStyle::Hexadecimal);
    device.addNumberProperty("Number of Configurations:", bytes.u8(17), 1, 1, NumberStyle::Decimal);
    device.addStringProperty("Manufacturer String:", bytes.u8(14), deviceInterface, 1);
    device.addStringProperty("Product String:", bytes.u8(15), deviceInterface, 1);
    device.addStringProperty("Serial Number String:", bytes.u8(16), deviceInterface, 1);

    const QString className = device.deviceClassInfo.combinedName();
    const QString product = quoted(bus_probe::stringIndexText(bytes.u8(15), deviceInterface));
    const QString suffix = wasSuspended ? " (Suspended)" : "";
    if (!product.isEmpty())
        device.setDeviceDescription(className + " device: " + product + suffix);
    else
        device.setDeviceDescription(className + " device from " + vendorName + suffix);
}

void DecodeConfigurationDescriptor::decodeBytes(DescriptorBytes header, BusProbeDevice& device,
                                                UsbDeviceInterface& deviceInterface, int configNumber,
                                                int currentConfig, bool isOtherSpeedDesc)
{
    const uint8_t type = isOtherSpeedDesc ? kOtherSpeedType : kConfigurationType;
    const uint16_t totalLength = header.u16(2);
    if (totalLength == 0) {
        std::vector<uint8_t> first(8);
        IOReturn setAside = IOReturn::Success;
        IOReturn failure = bus_probe::requestDescriptor(deviceInterface, type, uint8_t(configNumber), first, &setAside);
        if (failure == IOReturn::Success)
            failure = setAside;
        device.addProperty("Configuration Descriptor",
                           text("Device gave an error %s (0x%x) when asked for first %u bytes of descriptor",
                                qPrintable(bus_probe::ioReturnName(failure)), bus_probe::codeOf(failure), header.u8(1)),
                           0);
        return;
    }
    std::vector<uint8_t> whole(totalLength);
    const RequestResult read = readWhole(deviceInterface, type, uint8_t(configNumber), whole);
    if (read.status != IOReturn::Success)
        return;
    decodeWhole(DescriptorBytes(std::span(whole).first(size_t(std::max(0, read.bytes)))), device, &deviceInterface,
                currentConfig, isOtherSpeedDesc);
}

void DecodeConfigurationDescriptor::decodeWhole(DescriptorBytes configuration, BusProbeDevice& device,
                                                UsbDeviceInterface* deviceInterface, int currentConfig,
                                                bool isOtherSpeedDesc)
{
    const uint8_t configurationValue = configuration.u8(5);
    const bool isCurrent = currentConfig == configurationValue;
    const QString configurationString = quoted(bus_probe::stringIndexText(configuration.u8(6), deviceInterface));
    QString name = isOtherSpeedDesc ? "Other Speed Configuration Descriptor"
                   : isCurrent      ? "Configuration Descriptor (current config)"
                                    : "Configuration Descriptor";
    if (!configurationString.isEmpty()) {
        name = isOtherSpeedDesc ? "Other Speed Configuration Descriptor: ......................................."
               : isCurrent      ? "Configuration Descriptor (current config): ......................"
                                : "Configuration Descriptor: .......................................";
    }
    device.addProperty(name, configurationString, 0);
    if (!complete(configuration, kConfigurationBytes, device, 1))
        return;

    const uint16_t totalLength = configuration.u16(2);
    device.addProperty("Length (and contents):", text("%u", totalLength), 1);
    DescriptorDecoder::dumpRawConfigDescriptor(configuration, device, 2);
    device.addNumberProperty("Number of Interfaces:", configuration.u8(4), 1, 1, NumberStyle::Decimal);
    device.addNumberProperty("Configuration Value:", configurationValue, 1, 1, NumberStyle::Decimal);
    const uint8_t attributes = configuration.u8(7);
    device.addProperty("Attributes:",
                       text("0x%02X", attributes) + (attributes & 0x40 ? " (self-powered" : " (bus-powered") +
                           (attributes & 0x20 ? ", remote wakeup" : "") + ")",
                       1);
    const bool superSpeedPower = device.usbRelease >= 0x0300 && device.speed == 3;
    device.addProperty("MaxPower:", text("%u mA", configuration.u8(8) * (superSpeedPower ? 8u : 2u)), 1);

    const size_t end = std::min<size_t>(totalLength, configuration.size());
    int lastEndpointTransferType = 0;
    for (size_t offset = configuration.u8(0); offset < end && !device.isFull();) {
        const uint8_t length = configuration.u8(offset);
        if (length == 0) {
            device.addProperty("Illegal Descriptor:", "Length of 0", 1);
            break;
        }
        const DescriptorBytes descriptor = configuration.sub(offset, std::min<size_t>(length, end - offset));
        if (descriptor.u8(1) == kInterfaceType && descriptor.size() >= kInterfaceBytes) {
            device.lastInterfaceClassInfo =
                BusProbeClass::withClass(descriptor.u8(5), descriptor.u8(6), descriptor.u8(7));
            device.currentInterfaceNumber = descriptor.u8(2);
        }
        DescriptorDecoder::decodeBytes(descriptor, device, deviceInterface, lastEndpointTransferType, isOtherSpeedDesc,
                                       isCurrent);
        if (descriptor.u8(1) == kEndpointType && descriptor.size() >= 4)
            lastEndpointTransferType = descriptor.u8(3) & 3;
        offset += length;
    }
}

void DecodeInterfaceDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device,
                                            UsbDeviceInterface* deviceInterface)
{
    if (device.isFull())
        return;
    const QString interfaceString = quoted(bus_probe::stringIndexText(bytes.u8(8), deviceInterface));
    device.addProperty("", interfaceString, 1);
    OutlineViewNode& line = device.rootNode().deepestChild();
    if (!complete(bytes, kInterfaceBytes, device, 2)) {
        line.setName("Interface");
        return;
    }
    const BusProbeClass kind = bus_probe::classFromInterfaceDescriptor(bytes.u8(5), bytes.u8(6), bytes.u8(7));
    device.addNumberProperty("Alternate Setting", bytes.u8(3), 1, 2, NumberStyle::Decimal);
    device.addNumberProperty("Number of Endpoints", bytes.u8(4), 1, 2, NumberStyle::Decimal);
    device.addProperty("Interface Class:", kind.classDescription(), 2);
    device.addProperty("Interface Subclass;", kind.subclassDescription(), 2);
    device.addProperty("Interface Protocol:", kind.protocolDescription(), 2);

    const uint8_t setting = bytes.u8(3);
    QString name = setting == 0 ? text("Interface #%d - ", bytes.u8(2)) + kind.combinedName()
                                : text("Interface #%d - ", bytes.u8(2)) + kind.combinedName() + text(" (#%d)", setting);
    if (!interfaceString.isEmpty())
        name += " ..............................................";
    line.setName(name);
}

void DecodeInterfaceAssociationDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device,
                                                       UsbDeviceInterface* deviceInterface)
{
    const BusProbeClass kind = bus_probe::classFromInterfaceDescriptor(bytes.u8(4), bytes.u8(5), bytes.u8(6));
    device.addProperty("Interface Association", kind.combinedName(), 1);
    if (!complete(bytes, kAssociationBytes, device, 2))
        return;
    device.addNumberProperty("First Interface", bytes.u8(2), 1, 2, NumberStyle::Decimal);
    device.addNumberProperty("Interface Count", bytes.u8(3), 1, 2, NumberStyle::Decimal);
    device.addProperty("Function Class", kind.classDescription(), 2);
    device.addProperty("Function Subclass", kind.subclassDescription(), 2);
    device.addNumberProperty("Interface Protocol", bytes.u8(6), 1, 2, NumberStyle::Decimal);
    device.addStringProperty("Function String", bytes.u8(7), deviceInterface, 2);
}

namespace {

QString endpointTitle(uint8_t address, int transfer)
{
    const bool in = address & 0x80;
    switch (transfer) {
    case Control:
        return text("Endpoint 0x%02X - Control Endpoint", address);
    case Isochronous:
        return text(in ? "Endpoint 0x%02X - Isochronous Input" : "Endpoint 0x%02X - Isochronous Output", address);
    case Bulk:
        return text(in ? "Endpoint 0x%02X - Bulk Input" : "Endpoint 0x%02X - Bulk Output", address);
    default:
        return text(in ? "Endpoint 0x%02X - Interrupt Input" : "Endpoint 0x%02X - Interrupt Output", address);
    }
}

QString endpointAttributes(uint8_t attributes, uint16_t usbRelease)
{
    static const char* const synchronisation[] = {" no synchronization", " asynchronous", " adaptive", " synchronous"};
    static const char* const isochronousUsage[] = {" data endpoint", " feedback endpoint",
                                                   " implicit feedback data endpoint", " (error:  bit 5 is Reserved)"};
    static const char* const interruptUsage[] = {" periodic", " notification", " reserved", " reserved"};
    QString result = text("0x%02X", attributes);
    switch (attributes & 3) {
    case Control:
        result += "  (Control";
        break;
    case Bulk:
        result += "  (Bulk";
        break;
    case Isochronous:
        result += QString("  (Isochronous") + synchronisation[(attributes >> 2) & 3] +
                  isochronousUsage[(attributes >> 4) & 3];
        break;
    default:
        result += "  (Interrupt";
        if (usbRelease >= 0x0300)
            result += interruptUsage[(attributes >> 4) & 3];
        break;
    }
    return result + ")";
}

QString superSpeedMaxPacket(int transfer, uint16_t size)
{
    if (transfer == Control && size != 512)
        return text("0x%x: Illegal value for wMaxPacketSize for a SuperSpeed Control endpoint (has to be 512)", size);
    if (transfer == Isochronous && size > 1024)
        return text("0x%x: Illegal value for wMaxPacketSize for a SuperSpeed Isochronous endpoint (has to be between 0 "
                    "and 1024)",
                    size);
    if (transfer == Bulk && size != 1024)
        return text("0x%x: Illegal value for wMaxPacketSize for a SuperSpeed Bulk endpoint (has to be 1024)", size);
    if (transfer == Interrupt && (size == 0 || size > 1024))
        return text("0x%x: Illegal value for wMaxPacketSize for a SuperSpeed Interrupt endpoint (has to between 1 and "
                    "1024)",
                    size);
    return text("%d", size);
}

QString highSpeedPeriodicMaxPacket(uint16_t field)
{
    const int size = field & 0x7FF;
    const int additional = (field >> 11) & 3;
    if (field & 0xE000)
        return text("0x%04x: Illegal value for wMaxPacketSize for a hi-speed periodic endpoint (bits 15..13 are not 0)",
                    field);
    if (additional == 3)
        return text("0x%04x: Illegal value for wMaxPacketSize for a hi-speed periodic endpoint (bits 12..10 are 0x11)",
                    field);
    if (additional == 0 && size > 1024)
        return text("0x%04x: Illegal value for wMaxPacketSize for a hi-speed periodic endpoint (transfers per "
                    "microframe == 1, but packetSize > 1024",
                    field);
    if (additional == 1 && (size < 513 || size > 1024))
        return text("0x%04x: Illegal value for wMaxPacketSize for a hi-speed periodic endpoint (transfers per "
                    "microframe == 2, but packetSize > 1024 or < 513",
                    field);
    if (additional == 2 && (size < 683 || size > 1024))
        return text("0x%04x: Illegal value for wMaxPacketSize for a hi-speed periodic endpoint (transfers per "
                    "microframe == 2, but packetSize > 1024 or < 683",
                    field);
    return text("0x%04x  (%d x %d  transactions opportunities per microframe)", field, size, additional + 1);
}

QString highSpeedPollingInterval(int transfer, int interval)
{
    if (transfer == Control || transfer == Bulk) {
        if (interval == 0)
            return text("%d ( Endpoint never NAKs)", 0);
        return text("%d ( At most 1 NAK every %d microframe(s) )", interval, interval);
    }
    if (interval < 1 || interval > 16) {
        if (transfer == Interrupt)
            return text("%d: Illegal value for bInterval for a hi-speed/SuperSpeed Interrupt endpoint", interval);
        return text("Illegal value for bInterval for a hi-speed/SuperSpeed isoch endpoint: %d", interval);
    }
    const int microframes = 1 << (interval - 1);
    const char* frameWord = interval == 1 ? "microframe" : "microframes";
    if (interval >= 4)
        return text("%d (%d %s (%d %s) )", interval, microframes, frameWord, microframes / 8, "msecs");
    return text("%d (%d %s (%d %s) )", interval, microframes, frameWord, microframes * 125, "microsecs");
}

} // namespace

void DecodeEndpointDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, bool isOtherSpeedDesc)
{
    const uint8_t address = bytes.u8(2);
    const uint8_t attributes = bytes.u8(3);
    const int transfer = attributes & 3;
    device.addProperty(endpointTitle(address, transfer), "", 2);
    if (!complete(bytes, kEndpointBytes, device, 3))
        return;
    const uint16_t release = device.usbRelease;
    const bool atHighSpeed = device.speed == 2;
    const bool highSpeed = release >= 0x0200 && atHighSpeed != isOtherSpeedDesc;
    const uint16_t maxPacket = bytes.u16(4);
    const uint8_t interval = bytes.u8(6);

    if (transfer != Control)
        device.addProperty("Address:", text(address & 0x80 ? "0x%02X  (IN)" : "0x%02X  (OUT)", address), 3);
    device.addProperty("Attributes:", endpointAttributes(attributes, release), 3);

    if (release < 0x0300 && !highSpeed) {
        device.addProperty("Max Packet Size:", text("%d", maxPacket), 3);
        if (transfer != Isochronous)
            device.addProperty("Polling Interval:", text("%d ms", interval), 3);
        else if (interval >= 1 && interval <= 16)
            device.addProperty("Polling Interval:", text("%d ms", 1 << (interval - 1)), 3);
        else
            device.addProperty("Polling Interval:",
                               text("Illegal value for bInterval for a full speed isoch endpoint: %d", interval), 3);
        return;
    }
    if (release >= 0x0300)
        device.addProperty("Max Packet Size:", superSpeedMaxPacket(transfer, maxPacket), 3);
    else if (transfer == Control || transfer == Bulk)
        device.addProperty("Max Packet Size:", text("%d", maxPacket), 3);
    else
        device.addProperty("Max Packet Size:", highSpeedPeriodicMaxPacket(maxPacket), 3);

    const bool periodic = transfer == Interrupt || transfer == Isochronous;
    if (periodic || highSpeed)
        device.addProperty("Polling Interval:", highSpeedPollingInterval(transfer, interval), 3);
}

void DecodeEndpointDescriptor::decodeBytesCompanion(DescriptorBytes bytes, BusProbeDevice& device,
                                                    int endpointTransferType)
{
    if (device.usbRelease != 0x0300)
        return;
    device.addProperty("SuperSpeed Endpoint Companion", "", 3);
    if (!complete(bytes, endpointTransferType == Control || endpointTransferType == Bulk ? 4 : kCompanionBytes, device,
                  4))
        return;
    const uint8_t maxBurst = bytes.u8(2);
    const uint8_t attributes = bytes.u8(3);
    device.addProperty("bMaxBurst:", maxBurst > 15 ? text("Illegal value of %u", maxBurst) : text("%u", maxBurst), 4);
    switch (endpointTransferType) {
    case Control:
        device.addProperty(
            "bmAttributes:", attributes == 0 ? QString("0") : text("Illegal value of %u control endpoint", attributes),
            4);
        return;
    case Bulk:
        device.addProperty("bmAttributes:",
                           attributes <= 16 ? text("%u (%u MaxStreams)", attributes, 1u << attributes)
                                            : text("Illegal value of %u for bulk endpoint", attributes),
                           4);
        return;
    default: {
        const unsigned mult = attributes & 3;
        device.addProperty(
            "bmAttributes:",
            mult <= 2 ? text("%u (Mult: %u,  max number of packets: %u)", mult, mult, (maxBurst + 1u) * (mult + 1u))
                      : text("Illegal value of %u for isoch/interrupt endpoint", mult),
            4);
        device.addProperty("wBytesPerInterval:", text("%u", bytes.u16(4)), 4);
        return;
    }
    }
}

void DecodeDeviceQualifierDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device)
{
    device.addProperty("Device Qualifier Descriptor", "", 0);
    if (!complete(bytes, kQualifierBytes, device, 1))
        return;
    const BusProbeClass kind = bus_probe::classFromDeviceDescriptor(bytes.u8(4), bytes.u8(5), bytes.u8(6));
    device.addNumberProperty("Descriptor Version Number:", bytes.u16(2), 2, 1, NumberStyle::Hexadecimal);
    device.addProperty("Device Class", kind.classDescription(), 1);
    device.addProperty("Device Subclass", kind.subclassDescription(), 1);
    device.addProperty("Device Protocol", kind.protocolDescription(), 1);
    device.addNumberProperty("Device MaxPacketSize:", bytes.u8(7), 1, 1, NumberStyle::Decimal);
    device.addNumberProperty("Number of Configurations:", bytes.u8(8), 1, 1, NumberStyle::Decimal);
    device.addNumberProperty("bReserved:", bytes.u8(9), 1, 1, NumberStyle::Decimal);
}

void DecodeBOSDescriptor::decodeBytes(DescriptorBytes header, BusProbeDevice& device,
                                      UsbDeviceInterface& deviceInterface)
{
    device.addProperty("BOS Descriptor", "", 0);
    const uint16_t totalLength = header.u16(2);
    if (totalLength == 0)
        return;
    std::vector<uint8_t> whole(totalLength);
    const RequestResult read = readWhole(deviceInterface, kBosType, 0, whole);
    if (read.status != IOReturn::Success) {
        std::fprintf(stderr, "Failed to get full BOS descriptor: 0x%x\n", bus_probe::codeOf(read.status));
        return;
    }
    decodeWhole(DescriptorBytes(std::span(whole).first(size_t(std::max(0, read.bytes)))), device);
}

void DecodeBOSDescriptor::decodeWhole(DescriptorBytes bos, BusProbeDevice& device)
{
    const uint16_t totalLength = bos.u16(2);
    device.addProperty("Length (and contents):", text("%u", totalLength), 1);
    DescriptorDecoder::dumpRawBOSDescriptor(bos, device, 2);
    const uint8_t capabilities = bos.u8(4);
    device.addProperty("Number of Capability Descriptors:", text("%u", capabilities), 1);

    const size_t end = std::min<size_t>(totalLength, bos.size());
    size_t offset = 5;
    for (int index = 0; index < capabilities && offset < end; ++index) {
        const uint8_t length = bos.u8(offset);
        if (length == 0)
            break;
        const DescriptorBytes capability = bos.sub(offset, std::min<size_t>(length, end - offset));
        offset += length;
        const uint8_t type = capability.u8(2);
        switch (type) {
        case 1:
            device.addProperty("Wireless USB:", text("%u", type), 2);
            break;
        case 2: {
            device.addProperty("USB 2.0 Extension:", text("%u", type), 2);
            if (!complete(capability, 7, device, 3))
                break;
            const uint32_t attributes = capability.u32(3);
            device.addProperty("bmAttributes:", text("0x%8.8x", attributes), 3);
            if (attributes & 2)
                device.addProperty("", "Bit 1:  Link Power Management supported", 3);
            break;
        }
        case 3: {
            device.addProperty("SuperSpeed USB Device:", text("%u", type), 2);
            if (!complete(capability, 10, device, 3))
                break;
            const uint8_t attributes = capability.u8(3);
            device.addProperty("bmAttributes:", text("0x%8.8x", attributes), 3);
            if (attributes & 2)
                device.addProperty("", "Bit 1:  Latency Tolerance Messages supported", 3);
            const uint16_t speeds = capability.u16(4);
            device.addProperty("wSpeedsSupported:", text("0x%4.4x", speeds), 3);
            static const char* const speedNames[] = {"Bit 0:  Low Speed supported", "Bit 1:  Full Speed supported",
                                                     "Bit 2:  High Speed supported",
                                                     "Bit 3:  Super Speed (5Gbps) supported"};
            for (int bit = 0; bit < 4; ++bit)
                if (speeds & (1 << bit))
                    device.addProperty("", speedNames[bit], 3);
            const uint8_t functionality = capability.u8(6);
            static const char* const lowest[] = {"Low Speed and above", "Full Speed and above", "High Speed and above",
                                                 "Super Speed Only"};
            device.addProperty("bFunctionalitySupport:",
                               functionality <= 3 ? text("0x%4.4x:  %s", functionality, lowest[functionality])
                                                  : text("0x%4.4x:  Illegal value", functionality),
                               3);
            device.addProperty("bU1ExitLat:", exitLatency(capability.u8(7), 10), 3);
            device.addProperty("wU2ExitLat:", exitLatency(capability.u16(8), 2047), 3);
            break;
        }
        case 4:
            if (!capability.has(4, 16)) {
                device.addProperty("ContainerID:", bus_probe::truncatedText(capability.size(), 20), 2);
                break;
            }
            device.addProperty("ContainerID:", bus_probe::guidText(capability.sub(4, 16)), 2);
            break;
        default:
            break;
        }
    }
}

} // namespace skrim
