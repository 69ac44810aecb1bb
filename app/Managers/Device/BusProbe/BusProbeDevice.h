#pragma once

#include "app/Managers/Device/BusProbe/OutlineViewNode.h"

#include <cstdint>

namespace skrim {

class UsbDeviceInterface;

/// A class, subclass and protocol triple with the names that the tree shows for them.
struct BusProbeClass {
    uint8_t classNum = 255;
    uint8_t subclassNum = 255;
    uint8_t protocolNum = 0;
    QString className = "unknown";
    QString subclassName = "unknown";
    QString protocolName;

    /// Numbers only; the names stay as for a new record.
    static BusProbeClass withClass(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum);

    /// "%d" of the number when the name is empty, else "%d   (name)".
    QString classDescription() const;
    QString subclassDescription() const;
    QString protocolDescription() const;
    /// The class name, or "class/subclass" when the subclass has a name of its own.
    QString combinedName() const;
    QVariantMap dictionaryVersionOfMe() const;
};

enum class NumberStyle { Decimal = 0, Hexadecimal = 1 };

/// One device of a scan: its tree of named lines, and the numbers that the decoders read and write while they build
/// it. The record owns its tree. One thread at a time: the scanning thread while it is built.
class BusProbeDevice {
public:
    /// A tree holds at most this many lines, and one more that says the rest is left out: descriptors can claim,
    /// and a device can answer with, far more than any real device has, enough to fill the memory.
    static constexpr int kMostLines = 100'000;

    BusProbeDevice() : rootNode_("A USB Device", "<Description not set>") {}

    OutlineViewNode& rootNode() { return rootNode_; }
    const OutlineViewNode& rootNode() const { return rootNode_; }
    QString deviceName() const { return rootNode_.name(); }
    void setDeviceName(const QString& name) { rootNode_.setName(name); }
    QString deviceDescription() const { return rootNode_.value(); }
    void setDeviceDescription(const QString& description) { rootNode_.setValue(description); }

    uint8_t speed = 255;
    uint16_t address = 0xFFFF;
    uint32_t locationID = 0xFFFFFFFF;
    uint32_t vendorID = 0xFFFFFFFF;
    uint32_t productID = 0xFFFFFFFF;
    uint16_t usbRelease = 0;
    BusProbeClass deviceClassInfo;
    /// The interface descriptor met last in a configuration walk: picks the class decoders.
    BusProbeClass lastInterfaceClassInfo;
    int32_t currentInterfaceNumber = -1;
    uint32_t portInfo = 0xFFFFFFFF;

    /// Adds a line at `depth` below the root: 0 a child of the root, 1 a child of the last depth-0 line, and so on.
    /// Once the tree is full, the line is left out.
    void addProperty(const QString& name, const QString& value, int depth);
    /// Whether further lines are left out: the decoders then ask the device for nothing more.
    bool isFull() const { return lines_ >= kMostLines; }
    void addNumberProperty(const QString& name, uint32_t value, int sizeBytes, int depth, NumberStyle style);
    /// A string-descriptor line: "%d (none)" for index 0 or an empty string, else `index "text"`.
    void addStringProperty(const QString& name, int stringIndex, UsbDeviceInterface* device, int depth);

    /// "name   description" and then the indented tree.
    QString description() const;
    /// The lines named `name`, anywhere in the tree.
    QString descriptionForName(const QString& name) const;
    /// {"nodeData": the tree, and the numbers}; unread numbers read as -1.
    QVariantMap dictionaryVersionOfMe() const;

private:
    OutlineViewNode rootNode_;
    int lines_ = 0;
};

} // namespace skrim
