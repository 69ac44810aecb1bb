#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

#include "platform/Installation.h"

#include <QFile>
#include <QHash>
#include <syslog.h>

#include <array>

namespace skrim::bus_probe {
namespace {

constexpr uint8_t kGetDescriptor = 6;
constexpr uint8_t kGetConfiguration = 8;
constexpr uint8_t kStringType = 3;
constexpr size_t kStringBufferBytes = 256;

struct VendorTable {
    bool built = false;
    QHash<QString, QString> names;
};

VendorTable& vendorTable()
{
    static VendorTable table;
    return table;
}

void readVendorTable(const QString& path, VendorTable& table)
{
    table.built = true;
    table.names.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log("Error reading USBVendors.txt from the Resources directory");
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split('\n');
    if (lines.isEmpty()) {
        log("Error parsing USBVendors.txt");
        return;
    }
    for (const QString& line : lines) {
        const QStringList fields = line.split('|');
        if (fields.size() >= 2)
            table.names.insert(fields[0], fields[1]);
    }
}

struct ClassRow {
    int classNum;
    const char* className;
    /// Names of subclasses by number; `otherSubclass` for the rest.
    std::initializer_list<std::pair<int, const char*>> subclasses;
    const char* otherSubclass;
    std::initializer_list<std::pair<int, const char*>> protocols;
    const char* otherProtocol;
};

const char* lookUp(std::initializer_list<std::pair<int, const char*>> names, int number, const char* other)
{
    for (const auto& [key, name] : names)
        if (key == number)
            return name;
    return other;
}

BusProbeClass named(std::span<const ClassRow> table, uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum)
{
    BusProbeClass result = BusProbeClass::withClass(classNum, subclassNum, protocolNum);
    for (const ClassRow& row : table) {
        if (row.classNum != classNum)
            continue;
        result.className = row.className;
        result.subclassName = lookUp(row.subclasses, subclassNum, row.otherSubclass);
        result.protocolName = lookUp(row.protocols, protocolNum, row.otherProtocol);
        return result;
    }
    result.className = "Unknown";
    result.subclassName = "";
    result.protocolName = "";
    return result;
}

} // namespace

void log(const QString& message)
{
    syslog(LOG_NOTICE, "Bus probe: %s", message.toUtf8().constData());
}

IOReturn setDeviceSuspended(UsbBusDevice& device, bool suspend)
{
    const IOReturn result = device.setSuspended(suspend);
    if (result != IOReturn::Success)
        log(QString::asprintf("USBDeviceSuspend() failed  0x%x", codeOf(result)));
    return result;
}

IOReturn requestDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index, std::span<uint8_t> buffer,
                           IOReturn* setAside, size_t* moved)
{
    const RequestResult result = device.deviceRequest({0x80, kGetDescriptor, uint16_t(type << 8 | index), 0}, buffer);
    if (moved)
        *moved = std::min(buffer.size(), size_t(std::max(0, result.bytes)));
    if (!setAside)
        return result.status;
    *setAside = IOReturn::Success;
    if (result.status != IOReturn::Success && size_t(result.bytes) == buffer.size()) {
        *setAside = result.status;
        return IOReturn::Success;
    }
    return result.status;
}

int requestClassDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index, std::span<uint8_t> buffer)
{
    const RequestResult result = device.deviceRequest({0xA0, kGetDescriptor, uint16_t(type << 8 | index), 0}, buffer);
    return result.status == IOReturn::Success ? result.bytes : -1;
}

int requestInterfaceDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index, uint16_t interfaceNumber,
                               std::span<uint8_t> buffer, bool inCurrentConfiguration)
{
    if (!inCurrentConfiguration)
        return -1;
    const RequestResult result =
        device.deviceRequest({0x81, kGetDescriptor, uint16_t(type << 8 | index), interfaceNumber}, buffer);
    return result.status == IOReturn::Success ? result.bytes : -1;
}

int requestStringDescriptor(UsbDeviceInterface& device, uint8_t index, std::span<uint8_t> buffer, uint16_t language)
{
    if (language == 0)
        language = 0x0409;
    std::array<uint8_t, 2> head{};
    const DeviceRequest request{0x80, kGetDescriptor, uint16_t(kStringType << 8 | index), language};
    const RequestResult first = device.deviceRequest(request, head);
    if (first.status != IOReturn::Success && first.status != IOReturn::Overrun)
        return -1;
    if (first.bytes < 1 || head[0] == 0)
        return 0;
    const RequestResult whole = device.deviceRequest(request, buffer.first(std::min<size_t>(head[0], buffer.size())));
    return whole.status == IOReturn::Success ? whole.bytes : -1;
}

int requestCurrentConfiguration(UsbDeviceInterface& device)
{
    std::array<uint8_t, 1> value{};
    const RequestResult result = device.deviceRequest({0x80, kGetConfiguration, 0, 0}, value);
    return result.status == IOReturn::Success && result.bytes == 1 ? value[0] : -1;
}

QString nonLossyAscii(DescriptorBytes stringDescriptor)
{
    constexpr int kMostBytes = 255;
    QString text;
    for (size_t offset = 2; stringDescriptor.has(offset, 2); offset += 2) {
        const uint16_t character = stringDescriptor.u16(offset);
        QString piece;
        if (character == '\\')
            piece = "\\\\";
        else if (character < 0x80)
            piece = QChar(character);
        else
            piece = QString::asprintf("\\u%04x", character);
        if (text.size() + piece.size() > kMostBytes)
            break;
        text += piece;
    }
    return text;
}

QString stringIndexText(uint8_t index, UsbDeviceInterface* device)
{
    std::array<uint8_t, kStringBufferBytes> buffer{};
    const int bytes = index != 0 && device ? requestStringDescriptor(*device, index, buffer) : 0;
    if (bytes <= 2)
        return "0x00";
    return '"' + nonLossyAscii(DescriptorBytes(std::span(buffer).first(size_t(bytes)))) + '"';
}

QString formatNumber(uint32_t value, int sizeBytes, NumberStyle style)
{
    if (style == NumberStyle::Decimal)
        return QString::number(int32_t(value));
    return QString::asprintf("0x%0*X", 2 * sizeBytes, value);
}

QString guidText(DescriptorBytes bytes)
{
    uint64_t last = 0;
    for (size_t offset = 10; offset < 16; ++offset)
        last = last << 8 | bytes.u8(offset);
    const uint16_t fourth = uint16_t(bytes.u8(8) << 8 | bytes.u8(9));
    return QString::asprintf("%8.8x-%4.4x-%4.4x-%4.4x-%12.12llx", bytes.u32(0), bytes.u16(4), bytes.u16(6), fourth,
                             static_cast<unsigned long long>(last));
}

BusProbeClass classFromDeviceDescriptor(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum)
{
    static const ClassRow table[] = {
        {0, "Composite", {}, "", {}, ""},
        {2, "Communication", {}, "", {}, ""},
        {9,
         "Hub",
         {},
         "",
         {{1, "High Speed Single Transaction Translator"},
          {2, "High Speed Multiple Transaction Translators"},
          {3, "SuperSpeed"}},
         "Full/Low Speed"},
        {220,
         "Diagnostic Device",
         {{1, "Reprogrammable Diagnostic Device"}},
         "Unknown",
         {{1, "USB2 Compliance Device"}},
         "Unknown"},
        {224,
         "Wireless Controller",
         {{1, "RF Controller"}},
         "Unknown",
         {{1, "Bluetooth Programming Interface"}},
         "Unknown"},
        {239, "Miscellaneous", {{2, "Common Class"}}, "Unknown", {{1, "Interface Association"}}, "Unknown"},
        {255, "Vendor-specific", {}, "Vendor-specific", {}, ""},
    };
    return named(table, classNum, subclassNum, protocolNum);
}

BusProbeClass classFromInterfaceDescriptor(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum)
{
    static const ClassRow table[] = {
        {1, "Audio", {{1, "Control"}, {2, "Streaming"}, {3, "Streaming"}}, "Unknown", {}, ""},
        {2, "Communications-Control", {}, "", {}, ""},
        {3, "HID", {{1, "Boot Interface"}}, "", {}, ""},
        {5, "Physical", {}, "", {}, ""},
        {6, "Image", {}, "", {}, ""},
        {7, "Printer", {}, "", {}, ""},
        {8,
         "Mass Storage",
         {{1, "Reduced Block Commands"}, {2, "ATAPI"}, {3, "QIC-157"}, {4, "UFI"}, {5, "SFF-8070i"}, {6, "SCSI"}},
         "Unknown",
         {{0, "Control/Bulk/Interrupt"}, {1, "Control/Bulk"}, {0x50, "Bulk Only"}, {0x62, "UAS"}},
         "Unknown"},
        {9, "Hub", {}, "", {{1, "Multi TT Hub configured as a Single TT Hub"}, {2, "Multi TT Hub"}}, ""},
        {10,
         "Communications-Data",
         {{1, "Direct Line Model"},
          {2, "Abstract Model"},
          {3, "Telephone Model"},
          {4, "Multi Channel Model"},
          {5, "CAPI Model"},
          {6, "Ethernet Networking Model"},
          {7, "ATM Networking Model"}},
         "Unknown Comm Class Model",
         {},
         ""},
        {11, "Chip/Smart-Card", {}, "", {}, ""},
        {13, "Content-Security", {}, "", {}, ""},
        {14, "Video", {{1, "Control"}, {2, "Streaming"}, {3, "Interface Collection"}}, "Unknown", {}, ""},
        {220, "Diagnostic Device", {{1, "Reprogrammable Diagnostic Device"}}, "Unknown", {}, ""},
        {224,
         "Wireless Controller",
         {{1, "RF Controller"}},
         "Unknown",
         {{1, "Bluetooth Programming Interface"}},
         "Unknown"},
        {254,
         "Application Specific",
         {{1, "Device Firmware Update"}, {2, "IrDA Bridge"}, {3, "Test & Measurement Class"}},
         "Unknown",
         {},
         ""},
        {255, "Vendor-specific", {}, "Vendor-specific", {}, ""},
    };
    return named(table, classNum, subclassNum, protocolNum);
}

QString vendorNameForID(const QString& decimalVendorId)
{
    VendorTable& table = vendorTable();
    if (!table.built)
        readVendorTable(resourcePath("usb") + "/USBVendors.txt", table);
    return table.names.value(decimalVendorId, "unknown vendor");
}

void loadVendorTable(const QString& path)
{
    readVendorTable(path, vendorTable());
}

QString ioReturnName(IOReturn code)
{
    static const QHash<uint32_t, const char*> names = {
        {0, "kIOReturnSuccess"},
        {0xE00002BC, "kIOReturnError"},
        {0xE00002BD, "kIOReturnNoMemory"},
        {0xE00002BE, "kIOReturnNoResources"},
        {0xE00002BF, "kIOReturnIPCError"},
        {0xE00002C0, "kIOReturnNoDevice"},
        {0xE00002C1, "kIOReturnNotPrivileged"},
        {0xE00002C2, "kIOReturnBadArgument"},
        {0xE00002C5, "kIOReturnExclusiveAccess"},
        {0xE00002C7, "kIOReturnUnsupported"},
        {0xE00002C9, "kIOReturnInternalError"},
        {0xE00002D5, "kIOReturnBusy"},
        {0xE00002D6, "kIOReturnTimeout"},
        {0xE00002D7, "kIOReturnOffline"},
        {0xE00002D8, "kIOReturnNotReady"},
        {0xE00002E7, "kIOReturnUnderrun"},
        {0xE00002E8, "kIOReturnOverrun"},
        {0xE00002EB, "kIOReturnAborted"},
        {0xE00002EC, "kIOReturnNoBandwidth"},
        {0xE00002ED, "kIOReturnNotResponding"},
        {0xE00002EE, "kIOReturnIsoTooOld"},
        {0xE00002EF, "kIOReturnIsoTooNew"},
        {0xE00002F0, "kIOReturnNotFound"},
        {0xE0004001, "kIOUSBCRCErr"},
        {0xE0004002, "kIOUSBBitstufErr"},
        {0xE0004003, "kIOUSBDataToggleErr"},
        {0xE0004006, "kIOUSBPIDCheckErr"},
        {0xE0004007, "kIOUSBWrongPIDErr"},
        {0xE000400A, "kIOUSBReserved1Err"},
        {0xE000400B, "kIOUSBReserved2Err"},
        {0xE000400C, "kIOUSBBufferOverrunErr"},
        {0xE000400D, "kIOUSBBufferUnderrunErr"},
        {0xE000400E, "kIOUSBNotSent1Err"},
        {0xE000400F, "kIOUSBNotSent2Err"},
        {0xE0004010, "kIOUSBLinkErr"},
        {0xE000404A, "kIOUSBSyncRequestOnWLThread"},
        {0xE000404B, "kIOUSBHighSpeedSplitError"},
        {0xE000404C, "kIOUSBLowLatencyFrameListNotPreviouslyAllocated"},
        {0xE000404D, "kIOUSBLowLatencyBufferNotPreviouslyAllocated"},
        {0xE000404F, "kIOUSBPipeStalled"},
        {0xE0004050, "kIOUSBTransactionReturned"},
        {0xE0004051, "kIOUSBTransactionTimeout"},
        {0xE0004056, "kIOUSBConfigNotFound"},
        {0xE0004057, "kIOUSBEndpointNotFound"},
        {0xE000405D, "kIOUSBNotEnoughPowerErr"},
        {0xE000405E, "kIOUSBNotEnoughPipesErr"},
        {0xE000405F, "kIOUSBNoAsyncPortErr"},
        {0xE0004060, "kIOUSBTooManyPipesErr"},
        {0xE0004061, "kIOUSBUnknownPipeErr"},
    };
    return names.value(uint32_t(code), "Unknown");
}

IOReturn nextInterfaceDescriptor(DescriptorBytes configuration, int current, int& next)
{
    constexpr uint8_t kConfigurationType = 2;
    constexpr uint8_t kInterfaceType = 4;
    if (configuration.u8(1) != kConfigurationType)
        return IOReturn::BadArgument;
    if (current >= 0 && configuration.u8(size_t(current) + 1) != kInterfaceType)
        return IOReturn::BadArgument;
    const size_t total = std::min<size_t>(configuration.u16(2), configuration.size());
    size_t offset = current < 0 ? 0 : size_t(current);
    while (true) {
        const uint8_t length = configuration.u8(offset);
        if (length == 0)
            return IOReturn::NoMoreInterfaces;
        offset += length;
        if (offset + 2 > total)
            return IOReturn::NoMoreInterfaces;
        if (configuration.u8(offset + 1) == kInterfaceType) {
            next = int(offset);
            return IOReturn::Success;
        }
    }
}

} // namespace skrim::bus_probe
