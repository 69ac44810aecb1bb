// A device's configuration descriptor, as it comes off the bus, searched for its microphone.
//
// The bytes are laid out into libusb's records the way libusb does it: what follows an interface or an endpoint up
// to the next of either belongs to it as its class-specific bytes, and an interface has the endpoints that follow it,
// as many as it says and finds. Only the lengths that libusb checks are checked here; the helper trusts none.

#include "SkrimDeviceHelper/AudioCapture.h"
#include "tests/fuzz/FuzzCheck.h"

#include <deque>
#include <span>
#include <vector>

namespace {

using namespace skrim::helper;

constexpr uint8_t kInterfaceType = LIBUSB_DT_INTERFACE;
constexpr uint8_t kEndpointType = LIBUSB_DT_ENDPOINT;

/// One descriptor and its length; the rest of the bytes when its length cannot be right.
std::span<const uint8_t> nextDescriptor(std::span<const uint8_t> bytes)
{
    return bytes.first(bytes[0] >= 2 && bytes[0] <= bytes.size() ? bytes[0] : bytes.size());
}

uint8_t typeOf(std::span<const uint8_t> descriptor)
{
    return descriptor.size() >= 2 ? descriptor[1] : 0;
}

/// The class-specific descriptors up to the next interface or endpoint.
std::span<const uint8_t> takeExtra(std::span<const uint8_t>& rest)
{
    size_t length = 0;
    while (length < rest.size()) {
        const std::span<const uint8_t> descriptor = nextDescriptor(rest.subspan(length));
        if (typeOf(descriptor) == kInterfaceType || typeOf(descriptor) == kEndpointType)
            break;
        length += descriptor.size();
    }
    const std::span<const uint8_t> extra = rest.first(length);
    rest = rest.subspan(length);
    return extra;
}

struct Configuration {
    struct Setting {
        libusb_interface_descriptor descriptor{};
        std::vector<libusb_endpoint_descriptor> endpoints;
    };
    std::deque<Setting> settings;
    std::vector<libusb_interface> interfaces;
    libusb_config_descriptor descriptor{};
};

void readEndpoints(Configuration::Setting& setting, uint8_t announced, std::span<const uint8_t>& rest)
{
    constexpr size_t kEndpointBytes = 7;
    while (setting.endpoints.size() < announced && !rest.empty()) {
        const std::span<const uint8_t> bytes = nextDescriptor(rest);
        if (typeOf(bytes) != kEndpointType || bytes.size() < kEndpointBytes)
            break;
        rest = rest.subspan(bytes.size());
        libusb_endpoint_descriptor& endpoint = setting.endpoints.emplace_back();
        endpoint.bLength = bytes[0];
        endpoint.bDescriptorType = bytes[1];
        endpoint.bEndpointAddress = bytes[2];
        endpoint.bmAttributes = bytes[3];
        endpoint.wMaxPacketSize = uint16_t(bytes[4] | bytes[5] << 8);
        endpoint.bInterval = bytes[6];
        const std::span<const uint8_t> extra = takeExtra(rest);
        endpoint.extra = extra.data();
        endpoint.extra_length = int(extra.size());
    }
}

/// Every alternate setting is an interface of its own here; the helper goes through all of them alike.
void read(std::span<const uint8_t> rest, Configuration& configuration)
{
    constexpr size_t kInterfaceBytes = 9;
    while (!rest.empty()) {
        const std::span<const uint8_t> bytes = nextDescriptor(rest);
        rest = rest.subspan(bytes.size());
        if (typeOf(bytes) != kInterfaceType || bytes.size() < kInterfaceBytes)
            continue;
        Configuration::Setting& setting = configuration.settings.emplace_back();
        libusb_interface_descriptor& descriptor = setting.descriptor;
        descriptor.bLength = bytes[0];
        descriptor.bDescriptorType = bytes[1];
        descriptor.bInterfaceNumber = bytes[2];
        descriptor.bAlternateSetting = bytes[3];
        descriptor.bInterfaceClass = bytes[5];
        descriptor.bInterfaceSubClass = bytes[6];
        descriptor.bInterfaceProtocol = bytes[7];
        descriptor.iInterface = bytes[8];
        const std::span<const uint8_t> extra = takeExtra(rest);
        descriptor.extra = extra.data();
        descriptor.extra_length = int(extra.size());
        readEndpoints(setting, bytes[4], rest);
        descriptor.bNumEndpoints = uint8_t(setting.endpoints.size());
        descriptor.endpoint = setting.endpoints.data();
    }
    for (const Configuration::Setting& setting : configuration.settings)
        configuration.interfaces.push_back({&setting.descriptor, 1});
    configuration.descriptor.bNumInterfaces = uint8_t(std::min<size_t>(configuration.interfaces.size(), 255));
    configuration.descriptor.interface = configuration.interfaces.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Configuration configuration;
    read({data, size}, configuration);
    const std::optional<AudioInterface> found = uac_find_streaming_interface(configuration.descriptor);
    FUZZ_CHECK(!found || (found->format.sampleRate > 0 && found->format.sampleRate <= 48000));
    (void)videoControlInterface(configuration.descriptor);
    return 0;
}
