#include "app/Managers/Device/BusProbe/BusProber.h"

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

#include <QVariantList>

#include <array>

namespace skrim {

using bus_probe::text;

namespace {

constexpr uint8_t kDeviceType = 1;
constexpr uint8_t kConfigurationType = 2;
constexpr uint8_t kQualifierType = 6;
constexpr uint8_t kOtherSpeedType = 7;
constexpr uint8_t kBosType = 15;
constexpr uint8_t kHubClass = 9;

QString speedName(uint8_t speed)
{
    return speed == 3 ? "Super" : speed == 2 ? "High" : speed == 1 ? "Full" : "Low";
}

QString failureText(IOReturn code)
{
    return text("%s (0x%x)", qPrintable(bus_probe::ioReturnName(code)), bus_probe::codeOf(code));
}

/// The 4-byte header of configuration `index` as the decoder expects it; a wTotalLength of 0 when it could not be
/// read, with the number of bytes asked for in byte 1.
std::array<uint8_t, 4> failedHeader(uint8_t askedBytes)
{
    return {0, askedBytes, 0, 0};
}

} // namespace

BusProber::BusProber(UsbBus& bus, BusProbeOptions options) : bus_(bus), options_(options)
{
    refreshData(true);
}

void BusProber::refreshData(bool forced)
{
    if (!forced && !options_.autoRefresh)
        return;
    devices_.clear();
    int number = 0;
    for (const std::unique_ptr<UsbBusDevice>& device : bus_.devices())
        processDevice(*device, number++, device->displayName());
}

bool BusProber::registerForUSBNotifications()
{
    watch_ = bus_.watch([this] { refreshData(false); });
    return watch_ != nullptr;
}

BusProbeDevice& BusProber::processDevice(UsbBusDevice& usbDevice, int, const QString& usbName)
{
    BusProbeDevice& device = *devices_.emplace_back(std::make_unique<BusProbeDevice>());
    if (!usbDevice.vendorID())
        bus_probe::log("GetDeviceVendor() failed");
    if (!usbDevice.productID())
        bus_probe::log("GetDeviceProduct() failed");
    if (const auto location = usbDevice.locationID())
        device.locationID = *location;
    const auto speed = usbDevice.speed();
    if (speed)
        device.speed = *speed;
    else
        bus_probe::log("GetDeviceSpeed() failed");
    const auto address = usbDevice.address();
    if (address)
        device.address = *address;
    else
        bus_probe::log("GetDeviceAddress() failed");
    device.setDeviceName(text("%s Speed device @ %d (0x%08X): .............................................",
                              qPrintable(speedName(speed.value_or(0))), address.value_or(0),
                              usbDevice.locationID().value_or(0)));

    PortInformation port;
    IOReturn failure = usbDevice.portInformation(port);
    if (failure != IOReturn::Success) {
        device.addProperty("Port Information:", failureText(failure), 0);
    } else {
        device.portInfo = port.flags;
        PrintPortInfo(port, device);
    }
    GetAndPrintNumberOfEndpoints(usbDevice, device, failure == IOReturn::Success ? port.flags : 0);

    const bool suspended =
        failure == IOReturn::Success && (port.known & port_flags::kSuspended) && (port.flags & port_flags::kSuspended);
    bool resumed = false;
    if (suspended) {
        if (options_.resumeSuspended) {
            failure = bus_probe::setDeviceSuspended(usbDevice, false);
            resumed = failure == IOReturn::Success;
        } else {
            failure = IOReturn::NotResponding;
        }
    }

    std::array<uint8_t, 18> deviceDescriptor{};
    IOReturn setAside = IOReturn::Success;
    size_t deviceBytes = 0;
    if (failure == IOReturn::Success)
        failure = bus_probe::requestDescriptor(usbDevice, kDeviceType, 0, deviceDescriptor, &setAside, &deviceBytes);
    if (failure != IOReturn::Success) {
        device.setDeviceDescription(suspended
                                        ? usbName + " (Device is suspended)"
                                        : usbName + " (did not respond to inquiry - " + failureText(failure) + ")");
        if (suspended && options_.resumeSuspended)
            (void)bus_probe::setDeviceSuspended(usbDevice, true);
        return device;
    }
    // A device that sends less than the whole descriptor has the rest said to be missing, not read as zeros.
    const DescriptorBytes descriptor{std::span(deviceDescriptor).first(deviceBytes)};
    DecodeDeviceDescriptor::decodeBytes(descriptor, device, &usbDevice, resumed);
    if (setAside != IOReturn::Success)
        device.setDeviceDescription(usbName + " - Gave an error getting descriptor - " + failureText(setAside));

    if (device.speed == 3) {
        std::array<uint8_t, 5> bos{};
        if (bus_probe::requestDescriptor(usbDevice, kBosType, 0, bos) == IOReturn::Success)
            DecodeBOSDescriptor::decodeBytes(DescriptorBytes(bos), device, usbDevice);
    }

    const int currentConfiguration = bus_probe::requestCurrentConfiguration(usbDevice);
    if (currentConfiguration == -1)
        device.addProperty("Current configuration:", "failed to get configuration", 0);
    else if (currentConfiguration == 0)
        device.addProperty("Current configuration:", text("%d (unconfigured)", 0), 0);
    readConfigurations(usbDevice, device, descriptor.u8(17), currentConfiguration, false);

    if (device.deviceClassInfo.classNum == kHubClass) {
        const bool superSpeedHub = device.deviceClassInfo.protocolNum == 3;
        std::vector<uint8_t> hub(superSpeedHub ? 28 : 25);
        const int bytes = bus_probe::requestClassDescriptor(usbDevice, superSpeedHub ? 0x2A : 0x29, 0, hub);
        int noEndpoint = 0;
        if (bytes > 0)
            DescriptorDecoder::decodeBytes(DescriptorBytes(std::span(hub).first(size_t(bytes))), device, &usbDevice,
                                           noEndpoint, false, false);
    }

    if (device.usbRelease >= 0x0200 && device.speed == 2) {
        std::array<uint8_t, 10> qualifier{};
        size_t qualifierBytes = 0;
        if (bus_probe::requestDescriptor(usbDevice, kQualifierType, 0, qualifier, nullptr, &qualifierBytes) ==
            IOReturn::Success) {
            const DescriptorBytes read{std::span(qualifier).first(qualifierBytes)};
            int noEndpoint = 0;
            DescriptorDecoder::decodeBytes(read, device, &usbDevice, noEndpoint, false, false);
            readConfigurations(usbDevice, device, read.u8(8), -1, true);
        }
    }
    if (resumed)
        (void)bus_probe::setDeviceSuspended(usbDevice, true);
    return device;
}

void BusProber::readConfigurations(UsbBusDevice& usbDevice, BusProbeDevice& device, int count, int currentConfiguration,
                                   bool otherSpeed)
{
    const uint8_t type = otherSpeed ? kOtherSpeedType : kConfigurationType;
    for (int index = 0; index < count; ++index) {
        std::array<uint8_t, 4> header{};
        if (bus_probe::requestDescriptor(usbDevice, type, uint8_t(index), header) == IOReturn::Success) {
            DecodeConfigurationDescriptor::decodeBytes(DescriptorBytes(header), device, usbDevice, index,
                                                       currentConfiguration, otherSpeed);
            continue;
        }
        DecodeConfigurationDescriptor::decodeBytes(DescriptorBytes(failedHeader(4)), device, usbDevice, index,
                                                   currentConfiguration, otherSpeed);
        std::array<uint8_t, 8> longer{};
        std::array<uint8_t, 4> second = failedHeader(8);
        if (bus_probe::requestDescriptor(usbDevice, type, uint8_t(index), longer) == IOReturn::Success)
            std::copy_n(longer.begin(), 4, second.begin());
        DecodeConfigurationDescriptor::decodeBytes(DescriptorBytes(second), device, usbDevice, index,
                                                   currentConfiguration, otherSpeed);
    }
}

void BusProber::PrintPortInfo(const PortInformation& information, BusProbeDevice& device)
{
    using namespace port_flags;
    const uint32_t flags = information.flags;
    const auto known = [&information](uint32_t bit) { return (information.known & bit) != 0; };
    const auto line = [&device](const QString& value) { device.addProperty("", value, 1); };
    device.addProperty("Port Information:", text("0x%04x", flags), 0);
    if (known(kRootHub) && (flags & kRootHub))
        line(QString(!known(kBuiltIn)   ? ""
                     : flags & kBuiltIn ? "Built-in "
                                        : "Remote or Expansion slot ") +
             "Root Hub");
    if (known(kCaptive))
        line(flags & kCaptive ? "Captive" : "Not Captive");
    if (known(kAttachedToRootHub) && (flags & kAttachedToRootHub))
        line("Attached to Root Hub");
    if (known(kInternal))
        line(flags & kInternal ? "Internal Device" : "External Device");
    if (known(kConnected))
        line(flags & kConnected ? "Connected" : "Unplugged");
    if (known(kEnabled))
        line(flags & kEnabled ? "Enabled" : "Disabled");
    static const std::pair<uint32_t, const char*> others[] = {{0x2000, "On Thunderbolt"},
                                                              {0x020, "Suspended"},
                                                              {0x040, "Reset"},
                                                              {0x080, "Overcurrent"},
                                                              {0x100, "Test Mode"},
                                                              {0x800, "Remote"},
                                                              {0x1000, "Connected to External Port"}};
    for (const auto& [bit, name] : others)
        if (known(bit) && (flags & bit))
            line(name);
    if (!information.path.isEmpty())
        device.addProperty("Port Path:", information.path, 1);
}

void BusProber::GetAndPrintNumberOfEndpoints(UsbBusDevice& usbDevice, BusProbeDevice& device, uint32_t)
{
    device.addProperty("Number Of Endpoints (includes EP0):", "", 0);
    uint8_t count = 0;
    if (const IOReturn failure = usbDevice.numberOfConfigurations(count); failure != IOReturn::Success) {
        device.addProperty("Got error from GetNumberOfConfigurations",
                           text("(0x%x)(%s)", bus_probe::codeOf(failure), qPrintable(bus_probe::ioReturnName(failure))),
                           1);
        return;
    }
    if (count == 0)
        return;
    uint8_t value = 1;
    if (usbDevice.configuration(value) != IOReturn::Success)
        value = 1;
    const bool unconfigured = value == 0;
    const int currentIndex = int(value) - 1;

    for (int index = 0; index < count; ++index) {
        QByteArray bytes;
        if (const IOReturn failure = usbDevice.configurationDescriptor(index, bytes); failure != IOReturn::Success) {
            device.addProperty(
                text("Got error from GetConfigurationDescriptor(%d)", index),
                text("(0x%x)(%s)", bus_probe::codeOf(failure), qPrintable(bus_probe::ioReturnName(failure))), 1);
            return;
        }
        const DescriptorBytes configuration(
            std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
        int endpoints = 1;
        int interfaceNumber = -1;
        int most = 0;
        int current = -1;
        while (true) {
            int next = 0;
            const IOReturn step = bus_probe::nextInterfaceDescriptor(configuration, current, next);
            if (step != IOReturn::Success) {
                if (step == IOReturn::NoMoreInterfaces)
                    endpoints += most;
                break;
            }
            const DescriptorBytes interface = configuration.descriptorAt(size_t(next));
            if (interface.u8(2) != interfaceNumber || interface.u8(3) == 0) {
                endpoints += most;
                most = 0;
                interfaceNumber = interface.u8(2);
            }
            most = std::max<int>(most, interface.u8(4));
            current = next;
        }
        const char* state = unconfigured ? "(unconfigured)" : index == currentIndex ? "(current)" : "";
        device.addProperty(text("Total Endpoints for Configuration %d %s:", index + 1, state), text("%d", endpoints),
                           1);
    }
}

namespace {

QVariantList childrenOf(const QVariantMap& node)
{
    return node.value("children").toList();
}

std::optional<QVariantMap> firstNamed(const QVariantMap& node, const QString& part)
{
    for (const QVariant& child : childrenOf(node)) {
        const QVariantMap map = child.toMap();
        if (map.value("nodeName").toString().contains(part))
            return map;
    }
    return std::nullopt;
}

std::optional<int> leafNumber(const QVariantMap& node, const QString& key)
{
    for (const QVariant& child : childrenOf(node)) {
        const QVariantMap map = child.toMap();
        if (map.contains(key) && !map.contains("nodeName")) {
            bool isNumber = false;
            const int value = map.value(key).toString().toInt(&isNumber);
            if (isNumber)
                return value;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

CameraUnitIds cameraUnitIds(const QVariantMap& deviceDictionary)
{
    CameraUnitIds ids;
    const QVariantMap root = deviceDictionary.value("nodeData").toMap();
    const auto configuration = firstNamed(root, "Configuration Descriptor");
    if (!configuration)
        return ids;
    const auto control = firstNamed(*configuration, "Video/Control");
    if (!control)
        return ids;
    if (const auto terminal = firstNamed(*control, "VDC (Control) Input Terminal"))
        ids.inputTerminalID = leafNumber(*terminal, "Terminal ID").value_or(ids.inputTerminalID);
    if (const auto unit = firstNamed(*control, "VDC (Control) Processing Unit"))
        ids.processingUnitID = leafNumber(*unit, "Unit ID:").value_or(ids.processingUnitID);
    for (const QVariant& child : childrenOf(*control)) {
        const QVariantMap unit = child.toMap();
        if (unit.value("nodeName").toString().contains("VDC (Control) Extension Unit"))
            if (const std::optional<int> id = leafNumber(unit, "Unit ID:"))
                ids.extensionUnitIDs += *id;
    }
    return ids;
}

CameraUnitIds cameraUnitIds(const std::vector<std::unique_ptr<BusProbeDevice>>& devices, uint32_t locationID)
{
    for (const auto& device : devices)
        if (device->locationID == locationID)
            return cameraUnitIds(device->dictionaryVersionOfMe());
    return {};
}

} // namespace skrim
