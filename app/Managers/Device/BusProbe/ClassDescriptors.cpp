// The smaller class decoders: hubs, communications, mass storage, and the descriptors of type 0x21 (HID, firmware
// update, smart card).

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

#include <vector>

namespace skrim {

using bus_probe::text;

namespace {

bool complete(DescriptorBytes bytes, size_t needed, BusProbeDevice& device, int depth)
{
    if (bytes.size() >= needed)
        return true;
    device.addProperty("Truncated Descriptor:", bus_probe::truncatedText(bytes.size(), needed), depth);
    return false;
}

void decodeFirmwareUpdate(DescriptorBytes bytes, BusProbeDevice& device)
{
    device.addProperty("DFU Functional Descriptor", "", 2);
    if (!complete(bytes, 7, device, 3))
        return;
    const uint8_t attributes = bytes.u8(2);
    device.addProperty("bmAttributes:",
                       text("0x%02x (%sDownload, %sUpload, %sManifestation Tolerant, Reserved bits: 0x%02x)",
                            attributes, attributes & 1 ? "" : "No ", attributes & 2 ? "" : "No ",
                            attributes & 4 ? "" : "Not ", attributes & ~7u & 0xFF),
                       3);
    device.addProperty("wDetachTimeout:", text("%d ms", bytes.u16(3)), 3);
    device.addProperty("wTransferSize:", text("%d bytes", bytes.u16(5)), 3);
}

void decodeHid(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
               bool isinCurrentConfig)
{
    device.addProperty("HID Descriptor", "", 2);
    if (!complete(bytes, 6, device, 3))
        return;
    device.addNumberProperty("Descriptor Version Number:", bytes.u16(2), 2, 3, NumberStyle::Hexadecimal);
    device.addNumberProperty("Country Code:", bytes.u8(4), 1, 3, NumberStyle::Decimal);
    const uint8_t count = bytes.u8(5);
    device.addNumberProperty("Descriptor Count:", count, 1, 3, NumberStyle::Decimal);
    for (int index = 1; index <= count; ++index) {
        const size_t offset = 6 + 3 * size_t(index - 1);
        device.addProperty(text("Descriptor %d", index), "", 3);
        if (!bytes.has(offset, 3)) {
            device.addProperty("Missing:", "past the end of the HID descriptor", 4);
            break;
        }
        const uint8_t type = bytes.u8(offset);
        const uint16_t length = bytes.u16(offset + 1);
        const char* kind = type == 0x21   ? "  (HID Descriptor)"
                           : type == 0x22 ? "  (Report Descriptor)"
                           : type == 0x23 ? "  (Physical Descriptor)"
                                          : "";
        device.addProperty("Type:", text("0x%02X%s", type, kind), 4);
        if (type != 0x22) {
            device.addProperty("Length:", text("%d", length), 4);
            continue;
        }
        if (device.isFull())
            break;
        if (!isinCurrentConfig || !deviceInterface) {
            device.addProperty("Length (interface does not currently exist):", text("%d", length), 4);
            continue;
        }
        device.addProperty("Length (and contents):", text("%d", length), 4);
        std::vector<uint8_t> report(length);
        const int read = bus_probe::requestInterfaceDescriptor(*deviceInterface, 0x22, 0,
                                                               uint16_t(device.currentInterfaceNumber), report, true);
        if (read != int(length))
            continue;
        DescriptorDecoder::dump(DescriptorBytes(report), device, 5);
        DecodeHIDDescriptor::decodeHIDReport(DescriptorBytes(report), device, 4);
    }
}

void decodeSmartCard(DescriptorBytes bytes, BusProbeDevice& device)
{
    device.addProperty("CCID Descriptor", "", 2);
    DescriptorDecoder::dumpRawDescriptor(bytes, device, 3);
    if (!complete(bytes, 54, device, 3))
        return;
    struct Field {
        const char* name;
        const char* format;
        size_t offset;
        size_t size;
    };
    static const Field fields[] = {
        {"bcdCCID:", "%04x", 2, 2},
        {"bMaxSlotIndex:", "%d", 4, 1},
        {"bVoltageSupport:", "%d", 5, 1},
        {"dwProtocols:", "%08x", 6, 4},
        {"dwDefaultClock:", "%0d", 10, 4},
        {"dwMaximumClock:", "%0d", 14, 4},
        {"bNumClockSupported:", "%d", 18, 1},
        {"dwDataRate:", "%0d", 19, 4},
        {"dwMaxDataRate:", "%0d", 23, 4},
        {"bNumDataRatesSupported:", "%d", 27, 1},
        {"dwMaxIFSD:", "%08x", 28, 4},
        {"dwSyncProtocols:", "%08x", 32, 4},
        {"dwMechanical:", "%08x", 36, 4},
        {"dwFeatures:", "%08x", 40, 4},
        {"dwMaxCCIDMessageLength:", "%d", 44, 4},
        {"bClassGetResponse:", "%d", 48, 1},
        {"bClassEnvelope:", "%d", 49, 1},
        {"wLcdLayout:", "%04x", 50, 2},
        {"bPINSupport:", "%d", 52, 1},
        {"bMaxCCIDBusySlots:", "%d", 53, 1},
    };
    for (const Field& field : fields)
        device.addProperty(field.name, QString::asprintf(field.format, bytes.number(field.offset, field.size)), 3);
}

} // namespace

void DecodeHubDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device)
{
    const bool superSpeed = bytes.u8(1) == 0x2A;
    device.addProperty("Hub Descriptor", "", 0);
    device.addProperty("Length (and contents):", text("%u", bytes.u8(0)), 1);
    DescriptorDecoder::dumpRawDescriptor(bytes, device, 2);
    if (!complete(bytes, superSpeed ? 12 : 9, device, 1))
        return;
    const uint8_t ports = bytes.u8(2);
    device.addNumberProperty("Number of Ports:", ports, 1, 1, NumberStyle::Hexadecimal);
    const uint16_t characteristics = bytes.u16(3);
    static const char* const switching[] = {"Gang ", "Individually ", "Non-", "Non-"};
    static const char* const protection[] = {"global", "individual port", "no", "no"};
    QString line =
        text("0x%x (%sswitched %s hub with %s overcurrent protection", characteristics, switching[characteristics & 3],
             characteristics & 4 ? "compound" : "standalone", protection[(characteristics >> 3) & 3]);
    if (device.usbRelease == 0x0200)
        line += text(" requiring %d FS bit times and %s port indicators)", 8 * (((characteristics >> 5) & 3) + 1),
                     characteristics & 0x80 ? "having" : " no");
    else
        line += ")";
    device.addProperty("Hub Characteristics:", line, 1);
    device.addProperty("PowerOnToGood time:", text("%d ms", bytes.u8(5) * 2), 1);
    device.addProperty("Controller current:", text("%d mA", bytes.u8(6)), 1);
    if (superSpeed) {
        device.addProperty("Header decode latency:", text("0.%d microsecs", bytes.u8(7)), 1);
        device.addProperty("Hub delay time:", text("%d ns", bytes.u16(8)), 1);
        if (ports <= 7)
            device.addProperty("Device Removable (byte):", text("0x%x", bytes.u8(10)), 1);
        else if (ports <= 15)
            device.addProperty("Device Removable (word):", text("0x%x", bytes.u16(10)), 1);
        return;
    }
    if (ports <= 7) {
        device.addProperty("Device Removable (byte):", text("0x%x", bytes.u8(7)), 1);
        device.addProperty("Port Power Control Mask (byte):", text("0x%x", bytes.u8(8)), 1);
    } else if (ports <= 15 && complete(bytes, 11, device, 1)) {
        device.addProperty("Device Removable (word):", text("0x%x", bytes.u16(7)), 1);
        device.addProperty("Port Power Control Mask (word):", text("0x%x", bytes.u16(9)), 1);
    }
}

void DecodeCommClassDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device)
{
    static const char* const names[] = {"Comm Class Header Functional Descriptor",
                                        "Comm Class Call Management Functional Descriptor",
                                        "Comm Class Abstract Control Management Functional Descriptor",
                                        "Comm Class Direct Line Management Functional Descriptor",
                                        "Comm Class Telephone Ringer Functional Descriptor",
                                        "Comm Class Call and LIne State Reporting Functional Descriptor",
                                        "Comm Class Union Functional Descriptor",
                                        "Comm Class Country Selection Functional Descriptor",
                                        "Comm Class Telephone Operational Modes Functional Descriptor",
                                        "Comm Class USB Terminal Functional Descriptor",
                                        "Comm Class Network Channel Terminal Functional Descriptor",
                                        "Comm Class Protocol Unit Functional Descriptor",
                                        "Comm Class Extension Unit Functional Descriptor",
                                        "Comm Class Multi-Channel Management Functional Descriptor",
                                        "Comm Class CAPI Control Management Functional Descriptor",
                                        "Comm Class Ethernet Networking Functional Descriptor",
                                        "Comm Class ATM Networking Functional Descriptor"};
    const uint8_t subtype = bytes.u8(2);
    device.addProperty(subtype < std::size(names) ? QString(names[subtype])
                                                  : text("Comm Class Reserved Functional Descriptor (%d)", subtype),
                       "", 2);
    DescriptorDecoder::dumpRawDescriptor(bytes, device, 3);
}

void DecodeMassStorageDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device)
{
    if (bytes.u8(1) != 0x24)
        return;
    static const char* const pipes[] = {"Undefined", "Command", "Status", "Data-in", "Data-out"};
    const uint8_t pipe = bytes.u8(2);
    device.addProperty("Class-Specific UAS Pipe Usage", pipe < std::size(pipes) ? pipes[pipe] : "Undefined", 3);
}

void DecodeHIDDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device,
                                      UsbDeviceInterface* deviceInterface, bool isinCurrentConfig)
{
    const BusProbeClass& kind = device.lastInterfaceClassInfo;
    if (kind.classNum == 254 && kind.subclassNum == 1)
        decodeFirmwareUpdate(bytes, device);
    else if (kind.classNum == 3)
        decodeHid(bytes, device, deviceInterface, isinCurrentConfig);
    else if (kind.classNum == 11)
        decodeSmartCard(bytes, device);
    else
        DescriptorDecoder::dumpRawDescriptor(bytes, device, 2);
}

} // namespace skrim
