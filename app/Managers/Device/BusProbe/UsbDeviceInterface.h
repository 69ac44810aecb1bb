#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace skrim {

/// Result codes of device requests, with the values that the tree prints by name (`ioReturnName`).
enum class IOReturn : uint32_t {
    Success = 0,
    Error = 0xE00002BC,
    NoMemory = 0xE00002BD,
    NoDevice = 0xE00002C0,
    NotPrivileged = 0xE00002C1,
    BadArgument = 0xE00002C2,
    Unsupported = 0xE00002C7,
    Busy = 0xE00002D5,
    Timeout = 0xE00002D6,
    Overrun = 0xE00002E8,
    Aborted = 0xE00002EB,
    NotResponding = 0xE00002ED,
    NotFound = 0xE00002F0,
    NoMoreInterfaces = 0xE000404E,
    PipeStalled = 0xE000404F,
};

/// The setup packet of a control request on the default pipe; wLength is the size of the buffer that goes with it.
struct DeviceRequest {
    uint8_t bmRequestType = 0;
    uint8_t bRequest = 0;
    uint16_t wValue = 0;
    uint16_t wIndex = 0;
};

struct RequestResult {
    IOReturn status = IOReturn::Success;
    /// Bytes moved, also when the request failed part of the way.
    int bytes = 0;
};

/// What the decoders need of a device: control requests on its default pipe. Called on the scanning thread.
class UsbDeviceInterface {
public:
    virtual ~UsbDeviceInterface() = default;
    /// Reads into or writes from `data`, by the direction bit of the request.
    virtual RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) = 0;
};

/// Port flags as the tree names them.
namespace port_flags {
inline constexpr uint32_t kCaptive = 0x001;
inline constexpr uint32_t kAttachedToRootHub = 0x002;
inline constexpr uint32_t kInternal = 0x004;
inline constexpr uint32_t kConnected = 0x008;
inline constexpr uint32_t kEnabled = 0x010;
inline constexpr uint32_t kSuspended = 0x020;
inline constexpr uint32_t kRootHub = 0x200;
inline constexpr uint32_t kBuiltIn = 0x400;
inline constexpr uint32_t kAll = 0x3FFF;
} // namespace port_flags

struct PortInformation {
    uint32_t flags = 0;
    /// The flags whose state is known; the lines of the others are left out.
    uint32_t known = port_flags::kAll;
    /// The port numbers from the root hub, as "1-2.3"; empty when not known.
    QString path;
};

/// One device on the bus, as the scan reads it. Each read answers Success or the code of its failure.
class UsbBusDevice : public UsbDeviceInterface {
public:
    virtual QString displayName() const = 0;
    virtual std::optional<uint32_t> locationID() const = 0;
    /// 0 low, 1 full, 2 high, 3 super speed.
    virtual std::optional<uint8_t> speed() const = 0;
    virtual std::optional<uint16_t> address() const = 0;
    virtual std::optional<uint32_t> vendorID() const = 0;
    virtual std::optional<uint32_t> productID() const = 0;
    virtual IOReturn portInformation(PortInformation& information) = 0;
    virtual IOReturn numberOfConfigurations(uint8_t& count) = 0;
    /// The current configuration value, 0 when unconfigured.
    virtual IOReturn configuration(uint8_t& value) = 0;
    /// The device's own copy of configuration descriptor `index`, whole.
    virtual IOReturn configurationDescriptor(int index, QByteArray& bytes) = 0;
    virtual IOReturn setSuspended(bool suspended) = 0;
};

/// A source of devices for a scan: the real bus, or bytes given by hand.
class UsbBus {
public:
    /// Notices of devices that come and go, for as long as it lives.
    class Watch {
    public:
        virtual ~Watch() = default;
    };

    virtual ~UsbBus() = default;
    /// Every attached device, in bus order; nothing when the bus cannot be listed (logged by the bus).
    virtual std::vector<std::unique_ptr<UsbBusDevice>> devices() = 0;
    /// Calls `changed` on the calling thread's event loop, once a device has come or gone, until the watch ends; null
    /// when the bus cannot tell. The bus must outlive the watch.
    virtual std::unique_ptr<Watch> watch(std::function<void()> changed)
    {
        (void)changed;
        return nullptr;
    }
};

} // namespace skrim
