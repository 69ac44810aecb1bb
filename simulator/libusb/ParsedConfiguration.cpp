#include "simulator/libusb/ParsedConfiguration.h"

#include <cstring>

namespace skrim::sim {
namespace {

/// libusb's structs begin with the descriptor's own bytes, on a little-endian machine.
template <class Descriptor>
Descriptor headOf(const uint8_t* bytes, size_t size)
{
    Descriptor descriptor{};
    std::memcpy(&descriptor, bytes, size);
    return descriptor;
}

void appendExtra(auto& owner, const uint8_t* descriptor)
{
    if (!owner.extra)
        owner.extra = descriptor;
    owner.extra_length += descriptor[0];
}

} // namespace

ParsedConfiguration::ParsedConfiguration(QByteArray bytes) : libusb_config_descriptor{}, bytes_(std::move(bytes))
{
    const auto* next = reinterpret_cast<const uint8_t*>(bytes_.constData());
    for (const uint8_t* end = next + bytes_.size(); next < end; next += next[0])
        addDescriptor(next);
    linkTree();
}

void ParsedConfiguration::addDescriptor(const uint8_t* descriptor)
{
    libusb_config_descriptor& head = *this;
    switch (descriptor[1]) {
    case LIBUSB_DT_CONFIG:
        head = headOf<libusb_config_descriptor>(descriptor, LIBUSB_DT_CONFIG_SIZE);
        break;
    case LIBUSB_DT_INTERFACE:
        settings_.push_back(headOf<libusb_interface_descriptor>(descriptor, LIBUSB_DT_INTERFACE_SIZE));
        afterEndpoint_ = false;
        break;
    case LIBUSB_DT_ENDPOINT:
        endpoints_.push_back(headOf<libusb_endpoint_descriptor>(descriptor, LIBUSB_DT_ENDPOINT_SIZE));
        afterEndpoint_ = true;
        break;
    default:
        if (settings_.empty())
            appendExtra(head, descriptor);
        else if (afterEndpoint_)
            appendExtra(endpoints_.back(), descriptor);
        else
            appendExtra(settings_.back(), descriptor);
    }
}

void ParsedConfiguration::linkTree()
{
    const libusb_endpoint_descriptor* nextEndpoint = endpoints_.data();
    for (libusb_interface_descriptor& setting : settings_) {
        setting.endpoint = nextEndpoint;
        nextEndpoint += setting.bNumEndpoints;
        if (setting.bAlternateSetting == 0)
            interfaces_.push_back({&setting, 0});
        ++interfaces_.back().num_altsetting;
    }
    interface = interfaces_.data();
}

} // namespace skrim::sim
