#pragma once

#include "app/Managers/Device/BusProbe/BusProbeDevice.h"
#include "app/Managers/Device/BusProbe/DescriptorBytes.h"
#include "app/Managers/Device/BusProbe/UsbDeviceInterface.h"

#include <QString>

/// The requests and texts that the scan and the decoders share. Scanning thread only: the vendor table is built on
/// first use without a lock.
namespace skrim::bus_probe {

/// A line to the system log, prefixed "Bus probe: ".
void log(const QString& message);

/// GET_DESCRIPTOR of `type` and `index` into `buffer`. With `setAside`, a failure that still moved every byte asked for
/// is kept there and the answer is Success. `moved`, when given, gets the number of bytes that came.
[[nodiscard]] IOReturn requestDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index,
                                         std::span<uint8_t> buffer, IOReturn* setAside = nullptr,
                                         size_t* moved = nullptr);
/// Suspends or resumes the device. A failure is logged as well as answered.
[[nodiscard]] IOReturn setDeviceSuspended(UsbBusDevice& device, bool suspend);

/// Bytes moved, or -1.
[[nodiscard]] int requestClassDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index,
                                         std::span<uint8_t> buffer);
/// Bytes moved, or -1; -1 at once when the interface is not in the current configuration.
[[nodiscard]] int requestInterfaceDescriptor(UsbDeviceInterface& device, uint8_t type, uint8_t index,
                                             uint16_t interfaceNumber, std::span<uint8_t> buffer,
                                             bool inCurrentConfiguration);
/// Bytes moved into `buffer` (256 bytes hold any string descriptor), 0 for an empty string, or -1.
[[nodiscard]] int requestStringDescriptor(UsbDeviceInterface& device, uint8_t index, std::span<uint8_t> buffer,
                                          uint16_t language = 0x0409);
/// The configuration value, or -1.
[[nodiscard]] int requestCurrentConfiguration(UsbDeviceInterface& device);

/// A string descriptor's UTF-16 characters as 7-bit text, others as \uXXXX escapes.
QString nonLossyAscii(DescriptorBytes stringDescriptor);
/// `"text"` of string `index`, or "0x00" for index 0 or an empty string.
QString stringIndexText(uint8_t index, UsbDeviceInterface* device);

/// Decimal, or "0x" with 2 × `sizeBytes` upper-case hexadecimal digits.
QString formatNumber(uint32_t value, int sizeBytes, NumberStyle style);
/// "%8.8x-%4.4x-%4.4x-%4.4x-%12.12llx" of 16 bytes: the first three groups little-endian, the last two big-endian.
QString guidText(DescriptorBytes bytes);

BusProbeClass classFromDeviceDescriptor(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum);
BusProbeClass classFromInterfaceDescriptor(uint8_t classNum, uint8_t subclassNum, uint8_t protocolNum);

/// The vendor's name from the resource "usb/USBVendors.txt" ("id|name", decimal id), or "unknown vendor".
QString vendorNameForID(const QString& decimalVendorId);
/// Reads the table from another file; for tests and tools. Scanning thread only.
void loadVendorTable(const QString& path);

QString ioReturnName(IOReturn code);
inline uint32_t codeOf(IOReturn code)
{
    return uint32_t(code);
}

/// The interface descriptor after `current` (or the first, from -1) in a configuration; its offset or the failure.
[[nodiscard]] IOReturn nextInterfaceDescriptor(DescriptorBytes configuration, int current, int& next);

} // namespace skrim::bus_probe
