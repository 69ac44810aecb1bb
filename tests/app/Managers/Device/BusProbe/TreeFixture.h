#pragma once

#include "app/Managers/Device/BusProbe/BusProbeDevice.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "tests/support/QtSupport.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace skrim::test {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// A configuration descriptor around `body`, with its wTotalLength filled in.
inline Bytes configuration(const Bytes& body, uint8_t value = 1)
{
    Bytes bytes{9, 2, 0, 0, 1, value, 0, 0x80, 50};
    bytes = bytes + body;
    bytes[2] = uint8_t(bytes.size());
    bytes[3] = uint8_t(bytes.size() >> 8);
    return bytes;
}

inline Bytes interfaceDescriptor(uint8_t number, uint8_t setting, uint8_t endpoints, uint8_t kind, uint8_t subclass,
                                 uint8_t protocol = 0)
{
    return {9, 4, number, setting, endpoints, kind, subclass, protocol, 0};
}

/// A device record as the scan leaves it before the configurations: its release and speed.
inline BusProbeDevice deviceAt(uint16_t usbRelease = 0x0200, uint8_t speed = 2)
{
    BusProbeDevice device;
    device.usbRelease = usbRelease;
    device.speed = speed;
    return device;
}

inline void decodeConfiguration(BusProbeDevice& device, const Bytes& bytes, int currentConfig = 1)
{
    DecodeConfigurationDescriptor::decodeWhole(DescriptorBytes(bytes), device, nullptr, currentConfig, false);
}

/// The first line on this path of names from the root, each a child of the one before.
inline const OutlineViewNode* lineAt(const OutlineViewNode& root, const QStringList& names)
{
    const OutlineViewNode* node = &root;
    for (const QString& name : names) {
        const OutlineViewNode* found = nullptr;
        for (const auto& child : node->children())
            if (child->name() == name) {
                found = child.get();
                break;
            }
        if (!found)
            return nullptr;
        node = found;
    }
    return node;
}

inline std::optional<QString> valueAt(const OutlineViewNode& root, const QStringList& names)
{
    const OutlineViewNode* line = lineAt(root, names);
    return line ? std::optional(line->value()) : std::nullopt;
}

/// The values of the unnamed lines under a line.
inline QStringList unnamedValues(const OutlineViewNode* line)
{
    QStringList values;
    if (line)
        for (const auto& child : line->children())
            if (child->name().isEmpty())
                values << child->value();
    return values;
}

} // namespace skrim::test
