#pragma once

#include "app/Managers/Device/BusProbe/BusProbeDevice.h"
#include "app/Managers/Device/BusProbe/DescriptorBytes.h"

namespace skrim {

class UsbDeviceInterface;

/// The decoders that turn descriptors into lines of a device's tree. Each takes the descriptor's bytes (no more than
/// its bLength, and never more than were read), the record it adds to, and where it asks the device for more, the
/// device. None keeps state; all run on the scanning thread. A field past the bytes is not read: what was there is
/// decoded, and the rest is said to be missing.
struct DescriptorDecoder {
    /// Picks the decoder by type and, for class-specific types, by the class of the interface met last.
    /// `lastEndpointTransferType` is that of the endpoint met last in the walk.
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
                            int& lastEndpointTransferType, bool isOtherSpeedDesc, bool isinCurrentConfig);
    /// Rows of 16 bytes, as long as byte 0 says.
    static void dumpRawDescriptor(DescriptorBytes bytes, BusProbeDevice& device, int depth);
    /// As long as the wTotalLength at offset 2 says: a configuration with all inside it, and a BOS with its
    /// capabilities.
    static void dumpRawConfigDescriptor(DescriptorBytes bytes, BusProbeDevice& device, int depth);
    static void dumpRawBOSDescriptor(DescriptorBytes bytes, BusProbeDevice& device, int depth)
    {
        dumpRawConfigDescriptor(bytes, device, depth);
    }
    static void dump(DescriptorBytes bytes, BusProbeDevice& device, int depth);
};

struct DecodeDeviceDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
                            bool wasSuspended);
};

struct DecodeConfigurationDescriptor {
    /// `header` holds the first 4 bytes; a wTotalLength of 0 says that reading them failed.
    static void decodeBytes(DescriptorBytes header, BusProbeDevice& device, UsbDeviceInterface& deviceInterface,
                            int configNumber, int currentConfig, bool isOtherSpeedDesc);
    /// The walk over a whole configuration that was read already.
    static void decodeWhole(DescriptorBytes configuration, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
                            int currentConfig, bool isOtherSpeedDesc);
};

struct DecodeInterfaceDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface);
};

struct DecodeInterfaceAssociationDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface);
};

struct DecodeEndpointDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, bool isOtherSpeedDesc);
    static void decodeBytesCompanion(DescriptorBytes bytes, BusProbeDevice& device, int endpointTransferType);
};

struct DecodeDeviceQualifierDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device);
};

struct DecodeBOSDescriptor {
    /// `header` holds the first 5 bytes; the whole BOS is read from the device.
    static void decodeBytes(DescriptorBytes header, BusProbeDevice& device, UsbDeviceInterface& deviceInterface);
    static void decodeWhole(DescriptorBytes bos, BusProbeDevice& device);
};

struct DecodeHubDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device);
};

struct DecodeCommClassDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device);
};

struct DecodeMassStorageDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device);
};

struct DecodeHIDDescriptor {
    /// Descriptors of type 0x21: HID, firmware update and smart card, by the class of the interface.
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface,
                            bool isinCurrentConfig);
    /// The items of a report descriptor, one line each, from "Parsed Report Descriptor:" at `depth`.
    static void decodeHIDReport(DescriptorBytes report, BusProbeDevice& device, int depth);
};

struct DecodeVideoInterfaceDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface);
};

struct DecodeAudioInterfaceDescriptor {
    static void decodeBytes(DescriptorBytes bytes, BusProbeDevice& device);
};

} // namespace skrim
