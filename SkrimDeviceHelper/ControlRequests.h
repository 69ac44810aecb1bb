#pragma once

#include <libuvc/libuvc.h>

#include <span>

namespace skrim::helper {

struct uvc_ctrl_request {
    uint8_t entity = 0;
    uint8_t selector = 0;
    uint8_t request = 0;
    bool toHost = false;
    /// At most 65535 bytes.
    std::span<uint8_t> data;
};

/// Class and vendor requests to an open device. Any thread but the one that handles USB events.
/// Those with a buffer give the number of bytes moved, or a negative USB error; none of them retries.
class ControlRequests {
public:
    /// Opening the handle has claimed `controlInterface`.
    ControlRequests(uvc_device_handle_t* handle, int controlInterface);

    [[nodiscard]] int deviceSetData(std::span<uint8_t> data, int selector, int entity) const;
    [[nodiscard]] int deviceGetData(std::span<uint8_t> buffer, int request, int selector, int entity) const;
    /// Writes the buffer, then reads the device's answer over it.
    [[nodiscard]] int skrim_getTeshData(std::span<uint8_t> buffer, int selector, int entity) const;

    // These give 0 or a negative error.
    [[nodiscard]] int autoFocus() const;
    [[nodiscard]] int switchDocumentMode() const;

private:
    int uvc_class_ctrl_request(const uvc_ctrl_request& request) const;
    /// Addresses the entity without the interface's number, and waits only briefly.
    int uvc_raw_ctrl_request(uint8_t requestType, const uvc_ctrl_request& request) const;

    uvc_device_handle_t* handle_;
    int controlInterface_;
};

} // namespace skrim::helper
