#include "app/Managers/Device/BusProbe/LibusbBus.h"

#include "app/Managers/Device/BusProbe/ProbeHelpers.h"
#include "app/Managers/Device/BusProbe/SysfsDevice.h"
#include "platform/UsbHotPlug.h"

#include <QTimer>
#include <libusb-1.0/libusb.h>

#include <array>

namespace skrim {
namespace {

constexpr uint8_t kGetDescriptor = 6;
constexpr uint8_t kGetConfiguration = 8;
constexpr unsigned kTimeoutMs = 1000;
constexpr int kMostPorts = 7;
constexpr char kSysfsDevices[] = "/sys/bus/usb/devices/";

/// Puts libusb's parsed configuration back into the order of the wire: each record's class-specific bytes follow it.
QByteArray configurationBytes(const libusb_config_descriptor& configuration)
{
    const auto append = [](QByteArray& bytes, std::initializer_list<int> values) {
        for (const int value : values)
            bytes += char(value);
    };
    const auto extra = [](QByteArray& bytes, const unsigned char* data, int length) {
        if (data && length > 0)
            bytes += QByteArray(reinterpret_cast<const char*>(data), length);
    };
    QByteArray bytes;
    append(bytes, {LIBUSB_DT_CONFIG_SIZE, LIBUSB_DT_CONFIG, 0, 0, configuration.bNumInterfaces,
                   configuration.bConfigurationValue, configuration.iConfiguration, configuration.bmAttributes,
                   configuration.MaxPower});
    extra(bytes, configuration.extra, configuration.extra_length);
    for (int number = 0; number < configuration.bNumInterfaces; ++number) {
        const libusb_interface& interface = configuration.interface[number];
        for (int setting = 0; setting < interface.num_altsetting; ++setting) {
            const libusb_interface_descriptor& alternate = interface.altsetting[setting];
            append(bytes, {LIBUSB_DT_INTERFACE_SIZE, LIBUSB_DT_INTERFACE, alternate.bInterfaceNumber,
                           alternate.bAlternateSetting, alternate.bNumEndpoints, alternate.bInterfaceClass,
                           alternate.bInterfaceSubClass, alternate.bInterfaceProtocol, alternate.iInterface});
            extra(bytes, alternate.extra, alternate.extra_length);
            for (int index = 0; index < alternate.bNumEndpoints; ++index) {
                const libusb_endpoint_descriptor& endpoint = alternate.endpoint[index];
                const bool audio = endpoint.bLength >= LIBUSB_DT_ENDPOINT_AUDIO_SIZE;
                append(bytes, {audio ? LIBUSB_DT_ENDPOINT_AUDIO_SIZE : LIBUSB_DT_ENDPOINT_SIZE, LIBUSB_DT_ENDPOINT,
                               endpoint.bEndpointAddress, endpoint.bmAttributes, endpoint.wMaxPacketSize & 0xFF,
                               endpoint.wMaxPacketSize >> 8, endpoint.bInterval});
                if (audio)
                    append(bytes, {endpoint.bRefresh, endpoint.bSynchAddress});
                extra(bytes, endpoint.extra, endpoint.extra_length);
            }
        }
    }
    const qsizetype total = bytes.size();
    bytes[2] = char(total & 0xFF);
    bytes[3] = char(total >> 8);
    return bytes;
}

class LibusbDevice : public UsbBusDevice {
public:
    explicit LibusbDevice(libusb_device* device)
        : device_(libusb_ref_device(device)),
          haveDescriptor_(libusb_get_device_descriptor(device_, &descriptor_) == LIBUSB_SUCCESS),
          portCount_(libusb_get_port_numbers(device_, ports_.data(), int(ports_.size()))),
          kernel_(kSysfsDevices + sysfsName())
    {
    }
    ~LibusbDevice() override
    {
        if (handle_)
            libusb_close(handle_);
        libusb_unref_device(device_);
    }
    LibusbDevice(const LibusbDevice&) = delete;
    LibusbDevice& operator=(const LibusbDevice&) = delete;

    QString displayName() const override
    {
        // The kernel read the name when the device came, so a suspended device need not be woken for it.
        if (const QString name = kernel_.product(); !name.isEmpty())
            return name;
        std::array<unsigned char, 256> text{};
        if (haveDescriptor_ && descriptor_.iProduct != 0 && handle() && !silent_ &&
            heard(libusb_get_string_descriptor_ascii(handle(), descriptor_.iProduct, text.data(), int(text.size()))) >
                0)
            return QString::fromLatin1(reinterpret_cast<const char*>(text.data()));
        return "Unknown Device";
    }

    std::optional<uint32_t> locationID() const override
    {
        if (portCount_ < 0)
            return std::nullopt;
        return locationIDOf(libusb_get_bus_number(device_), std::span(ports_.data(), size_t(portCount_)));
    }
    std::optional<uint8_t> speed() const override
    {
        switch (libusb_get_device_speed(device_)) {
        case LIBUSB_SPEED_LOW:
            return 0;
        case LIBUSB_SPEED_FULL:
            return 1;
        case LIBUSB_SPEED_HIGH:
            return 2;
        case LIBUSB_SPEED_SUPER:
        case LIBUSB_SPEED_SUPER_PLUS:
            return 3;
        default:
            return std::nullopt;
        }
    }
    std::optional<uint16_t> address() const override { return libusb_get_device_address(device_); }
    std::optional<uint32_t> vendorID() const override
    {
        return haveDescriptor_ ? std::optional<uint32_t>(descriptor_.idVendor) : std::nullopt;
    }
    std::optional<uint32_t> productID() const override
    {
        return haveDescriptor_ ? std::optional<uint32_t>(descriptor_.idProduct) : std::nullopt;
    }

    IOReturn portInformation(PortInformation& information) override
    {
        using namespace port_flags;
        if (portCount_ < 0)
            return ioReturnOfLibusb(portCount_);
        information.known = kRootHub | kAttachedToRootHub | kConnected | kEnabled;
        information.flags =
            kConnected | kEnabled | (portCount_ == 0 ? kRootHub : 0) | (portCount_ == 1 ? kAttachedToRootHub : 0);
        information.path = portPath();
        for (const auto& [flag, state] :
             {std::pair(kSuspended, kernel_.isSuspended()), std::pair(kCaptive, kernel_.isCaptive())}) {
            if (state) {
                information.known |= flag;
                information.flags |= *state ? flag : 0;
            }
        }
        return IOReturn::Success;
    }
    IOReturn numberOfConfigurations(uint8_t& count) override
    {
        if (!haveDescriptor_)
            return IOReturn::NoDevice;
        count = descriptor_.bNumConfigurations;
        return IOReturn::Success;
    }
    IOReturn configuration(uint8_t& value) override
    {
        libusb_config_descriptor* active = nullptr;
        const int status = libusb_get_active_config_descriptor(device_, &active);
        if (status == LIBUSB_ERROR_NOT_FOUND) {
            value = 0;
            return IOReturn::Success;
        }
        if (status != LIBUSB_SUCCESS)
            return ioReturnOfLibusb(status);
        value = active->bConfigurationValue;
        libusb_free_config_descriptor(active);
        return IOReturn::Success;
    }
    IOReturn configurationDescriptor(int index, QByteArray& bytes) override
    {
        libusb_config_descriptor* configuration = nullptr;
        const int status = libusb_get_config_descriptor(device_, uint8_t(index), &configuration);
        if (status != LIBUSB_SUCCESS)
            return ioReturnOfLibusb(status);
        bytes = configurationBytes(*configuration);
        libusb_free_config_descriptor(configuration);
        return IOReturn::Success;
    }
    IOReturn setSuspended(bool suspended) override { return kernel_.setSuspended(suspended); }

    RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) override
    {
        if (const std::optional<RequestResult> known = fromSystem(request, data))
            return *known;
        if (request.bmRequestType == 0x80 && request.bRequest == kGetDescriptor && (request.wValue >> 8) == 3)
            return stringDescriptor(request, data);
        if (!handle())
            return {IOReturn::NotPrivileged, 0};
        if (silent_)
            return {IOReturn::Timeout, 0};
        const int moved =
            heard(libusb_control_transfer(handle(), request.bmRequestType, request.bRequest, request.wValue,
                                          request.wIndex, data.data(), uint16_t(data.size()), kTimeoutMs));
        if (moved < 0)
            return {ioReturnOfLibusb(moved), 0};
        return {IOReturn::Success, moved};
    }

private:
    /// The device and configuration descriptors and the configuration value, as the system read them.
    std::optional<RequestResult> fromSystem(const DeviceRequest& request, std::span<uint8_t> data)
    {
        if (request.bmRequestType != 0x80)
            return std::nullopt;
        if (request.bRequest == kGetConfiguration) {
            uint8_t value = 0;
            if (data.empty() || configuration(value) != IOReturn::Success)
                return RequestResult{IOReturn::Error, 0};
            data[0] = value;
            return RequestResult{IOReturn::Success, 1};
        }
        const int type = request.wValue >> 8;
        if (request.bRequest != kGetDescriptor || (type != LIBUSB_DT_DEVICE && type != LIBUSB_DT_CONFIG))
            return std::nullopt;
        QByteArray bytes;
        if (type == LIBUSB_DT_DEVICE) {
            if (!haveDescriptor_)
                return RequestResult{IOReturn::NoDevice, 0};
            const libusb_device_descriptor& d = descriptor_;
            for (const int value :
                 {int(d.bLength), int(d.bDescriptorType), d.bcdUSB & 0xFF, d.bcdUSB >> 8, int(d.bDeviceClass),
                  int(d.bDeviceSubClass), int(d.bDeviceProtocol), int(d.bMaxPacketSize0), d.idVendor & 0xFF,
                  d.idVendor >> 8, d.idProduct & 0xFF, d.idProduct >> 8, d.bcdDevice & 0xFF, d.bcdDevice >> 8,
                  int(d.iManufacturer), int(d.iProduct), int(d.iSerialNumber), int(d.bNumConfigurations)})
                bytes += char(value);
        } else if (const IOReturn failure = configurationDescriptor(request.wValue & 0xFF, bytes);
                   failure != IOReturn::Success) {
            return RequestResult{failure, 0};
        }
        const size_t moved = std::min(data.size(), size_t(bytes.size()));
        std::copy_n(reinterpret_cast<const uint8_t*>(bytes.constData()), moved, data.begin());
        return RequestResult{IOReturn::Success, int(moved)};
    }

    /// The string as the device sends it, or, from a device that answers only libusb's own string reads, that text
    /// as a descriptor.
    RequestResult stringDescriptor(const DeviceRequest& request, std::span<uint8_t> data)
    {
        if (!handle())
            return {IOReturn::NotPrivileged, 0};
        if (silent_)
            return {IOReturn::Timeout, 0};
        std::array<unsigned char, 256> whole{};
        int moved = heard(libusb_get_string_descriptor(handle(), uint8_t(request.wValue & 0xFF), request.wIndex,
                                                       whole.data(), int(whole.size())));
        if (silent_)
            return {IOReturn::Timeout, 0};
        if (moved < 2) {
            std::array<unsigned char, 127> text{};
            const int length = heard(libusb_get_string_descriptor_ascii(handle(), uint8_t(request.wValue & 0xFF),
                                                                        text.data(), int(text.size())));
            if (length < 0)
                return {ioReturnOfLibusb(length), 0};
            whole[0] = uint8_t(2 + 2 * length);
            whole[1] = 3;
            for (int index = 0; index < length; ++index)
                whole[size_t(2 + 2 * index)] = text[size_t(index)];
            moved = 2 + 2 * length;
        }
        const size_t copied = std::min(data.size(), size_t(moved));
        std::copy_n(whole.begin(), copied, data.begin());
        return {copied < size_t(moved) ? IOReturn::Overrun : IOReturn::Success, int(copied)};
    }

    /// A device that left a request unanswered until its time-out has stopped answering its control endpoint, as a
    /// camera may while it still streams: its other requests of this scan fail at once, rather than each after the
    /// time-out, since the scan runs before the camera's stream opens.
    int heard(int status) const
    {
        if (status == LIBUSB_ERROR_TIMEOUT)
            silent_ = true;
        return status;
    }

    /// Opened when first asked for, as opening wakes a suspended device.
    libusb_device_handle* handle() const
    {
        if (!triedToOpen_ && libusb_open(device_, &handle_) != LIBUSB_SUCCESS)
            handle_ = nullptr;
        triedToOpen_ = true;
        return handle_;
    }

    /// "1-2.3": the bus and the ports from its root hub.
    QString portPath() const
    {
        QString path = QString::number(libusb_get_bus_number(device_));
        for (int index = 0; index < portCount_; ++index)
            path += (index == 0 ? "-" : ".") + QString::number(ports_[size_t(index)]);
        return path;
    }

    /// The device's folder among the kernel's USB devices; a root hub's is named after its bus.
    QString sysfsName() const
    {
        return portCount_ == 0 ? "usb" + QString::number(libusb_get_bus_number(device_)) : portPath();
    }

    libusb_device* device_;
    mutable libusb_device_handle* handle_ = nullptr;
    mutable bool triedToOpen_ = false;
    mutable bool silent_ = false;
    libusb_device_descriptor descriptor_{};
    bool haveDescriptor_ = false;
    std::array<uint8_t, kMostPorts> ports_{};
    int portCount_ = 0;
    SysfsDevice kernel_;
};

} // namespace

uint32_t locationIDOf(uint8_t bus, std::span<const uint8_t> ports)
{
    uint32_t location = uint32_t(bus) << 24;
    for (size_t index = 0; index < ports.size() && index < 6; ++index)
        location |= uint32_t(ports[index] & 0xF) << (20 - 4 * index);
    return location;
}

IOReturn ioReturnOfLibusb(int error)
{
    switch (error) {
    case LIBUSB_SUCCESS:
        return IOReturn::Success;
    case LIBUSB_ERROR_INVALID_PARAM:
        return IOReturn::BadArgument;
    case LIBUSB_ERROR_ACCESS:
        return IOReturn::NotPrivileged;
    case LIBUSB_ERROR_NO_DEVICE:
        return IOReturn::NoDevice;
    case LIBUSB_ERROR_NOT_FOUND:
        return IOReturn::NotFound;
    case LIBUSB_ERROR_BUSY:
        return IOReturn::Busy;
    case LIBUSB_ERROR_TIMEOUT:
        return IOReturn::Timeout;
    case LIBUSB_ERROR_OVERFLOW:
        return IOReturn::Overrun;
    case LIBUSB_ERROR_PIPE:
        return IOReturn::PipeStalled;
    case LIBUSB_ERROR_INTERRUPTED:
        return IOReturn::Aborted;
    case LIBUSB_ERROR_NO_MEM:
        return IOReturn::NoMemory;
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return IOReturn::Unsupported;
    default:
        return IOReturn::Error;
    }
}

LibusbBus::LibusbBus()
{
    if (const int status = libusb_init(&context_); status != LIBUSB_SUCCESS) {
        bus_probe::log(QString("error in -refresh at libusb_init(): ") + libusb_error_name(status));
        context_ = nullptr;
    }
}

LibusbBus::~LibusbBus()
{
    if (context_)
        libusb_exit(context_);
}

namespace {

/// Tells of a device that came or went once the calling thread's event loop is back, as a rescan may neither run
/// inside libusb's callback nor on its thread. Notices that come close together make one.
class LibusbWatch : public UsbBus::Watch {
public:
    explicit LibusbWatch(std::function<void()> changed) : changed_(std::move(changed))
    {
        pending_.setSingleShot(true);
        QObject::connect(&pending_, &QTimer::timeout, [this] { changed_(); });
    }

    bool watching() const { return hotPlug_.watching(); }

private:
    std::function<void()> changed_;
    QTimer pending_;
    // Last, so that its thread has ended before the timer goes.
    UsbHotPlug hotPlug_{
        [this](const UsbHotPlug::Event&) { QMetaObject::invokeMethod(&pending_, [this] { pending_.start(0); }); },
        false};
};

} // namespace

std::unique_ptr<UsbBus::Watch> LibusbBus::watch(std::function<void()> changed)
{
    auto watch = std::make_unique<LibusbWatch>(std::move(changed));
    if (!watch->watching())
        return nullptr;
    return watch;
}

std::vector<std::unique_ptr<UsbBusDevice>> LibusbBus::devices()
{
    std::vector<std::unique_ptr<UsbBusDevice>> devices;
    if (!context_)
        return devices;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context_, &list);
    if (count < 0) {
        bus_probe::log(QString("error in -refresh at libusb_get_device_list(): ") + libusb_error_name(int(count)));
        return devices;
    }
    for (ssize_t index = 0; index < count; ++index)
        devices.push_back(std::make_unique<LibusbDevice>(list[index]));
    libusb_free_device_list(list, 1);
    return devices;
}

} // namespace skrim
