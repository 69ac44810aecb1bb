#include "app/Managers/Device/BusProbe/BusProbeDevice.h"

#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

#include <array>

namespace skrim {
namespace {

QString described(uint8_t number, const QString& name)
{
    if (name.isEmpty())
        return QString::number(number);
    return QString::asprintf("%d   (", number) + name + ")";
}

} // namespace

BusProbeClass BusProbeClass::withClass(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum)
{
    BusProbeClass result;
    result.classNum = classNum;
    result.subclassNum = subclassNum;
    result.protocolNum = protocolNum;
    return result;
}

QString BusProbeClass::classDescription() const
{
    return described(classNum, className);
}

QString BusProbeClass::subclassDescription() const
{
    return described(subclassNum, subclassName);
}

QString BusProbeClass::protocolDescription() const
{
    return described(protocolNum, protocolName);
}

QString BusProbeClass::combinedName() const
{
    if (!subclassName.isEmpty() && subclassName != className)
        return className + "/" + subclassName;
    return className;
}

QVariantMap BusProbeClass::dictionaryVersionOfMe() const
{
    return {{"classNum", classNum},   {"subclassNum", subclassNum},   {"protocolNum", protocolNum},
            {"className", className}, {"subclassName", subclassName}, {"protocolName", protocolName}};
}

void BusProbeDevice::addProperty(const QString& name, const QString& value, int depth)
{
    if (lines_ > kMostLines)
        return;
    if (lines_ == kMostLines) {
        rootNode_.addNodeWithName(
            "Truncated Tree:", QString::asprintf("the first %d lines; the rest is left out", kMostLines), 0);
        ++lines_;
        return;
    }
    if (rootNode_.addNodeWithName(name, value, depth))
        ++lines_;
}

void BusProbeDevice::addNumberProperty(const QString& name, uint32_t value, int sizeBytes, int depth, NumberStyle style)
{
    addProperty(name, bus_probe::formatNumber(value, sizeBytes, style), depth);
}

void BusProbeDevice::addStringProperty(const QString& name, int stringIndex, UsbDeviceInterface* device, int depth)
{
    std::array<uint8_t, 256> buffer{};
    const int bytes =
        stringIndex != 0 && device ? bus_probe::requestStringDescriptor(*device, uint8_t(stringIndex), buffer) : 0;
    if (bytes < 3) {
        addProperty(name, QString::asprintf("%d (none)", stringIndex), depth);
        return;
    }
    const QString text = bus_probe::nonLossyAscii(DescriptorBytes(std::span(buffer).first(size_t(bytes))));
    addProperty(name, QString::asprintf("%d \"", stringIndex) + text + "\"", depth);
}

QString BusProbeDevice::description() const
{
    return deviceName() + "   " + deviceDescription() + "\n" + rootNode_.stringRepresentation(0);
}

QString BusProbeDevice::descriptionForName(const QString& name) const
{
    return rootNode_.stringRepresentation(name, 0) + "\n";
}

QVariantMap BusProbeDevice::dictionaryVersionOfMe() const
{
    return {{"nodeData", rootNode_.dictionaryVersionOfMe()},
            {"speed", int32_t(speed)},
            {"address", int32_t(address)},
            {"locationID", int32_t(locationID)},
            {"vendorID", int32_t(vendorID)},
            {"productID", int32_t(productID)},
            {"usbRelease", int32_t(usbRelease)},
            {"deviceClassInfo", deviceClassInfo.dictionaryVersionOfMe()},
            {"currentInterfaceNumber", currentInterfaceNumber},
            {"portInfo", int32_t(portInfo)}};
}

} // namespace skrim
