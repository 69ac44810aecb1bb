#pragma once

#include <QByteArray>
#include <libusb-1.0/libusb.h>

#include <vector>

namespace skrim::sim {

/// A configuration descriptor's bytes as libusb's tree of structs, which points into this object.
class ParsedConfiguration : public libusb_config_descriptor {
public:
    explicit ParsedConfiguration(QByteArray bytes);
    ParsedConfiguration(const ParsedConfiguration&) = delete;
    ParsedConfiguration& operator=(const ParsedConfiguration&) = delete;

private:
    void addDescriptor(const uint8_t* descriptor);
    void linkTree();

    const QByteArray bytes_;
    std::vector<libusb_interface> interfaces_;
    std::vector<libusb_interface_descriptor> settings_;
    std::vector<libusb_endpoint_descriptor> endpoints_;
    bool afterEndpoint_ = false;
};

} // namespace skrim::sim
