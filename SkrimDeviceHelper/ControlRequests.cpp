#include "SkrimDeviceHelper/ControlRequests.h"

#include "platform/Log.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <libusb-1.0/libusb.h>

// libuvc makes its requests without a time limit, so a silent device would hold the session for ever. The linker sends
// every call of libusb_control_transfer through here (--wrap), where "no limit" becomes a long one.
extern "C" {

decltype(libusb_control_transfer) __real_libusb_control_transfer;

int __wrap_libusb_control_transfer(libusb_device_handle* handle, uint8_t requestType, uint8_t request, uint16_t value,
                                   uint16_t index, unsigned char* data, uint16_t length, unsigned timeoutMs)
{
    return __real_libusb_control_transfer(handle, requestType, request, value, index, data, length,
                                          timeoutMs ? timeoutMs : skrim::helper::kRequestTimeout.count());
}

} // extern "C"

namespace skrim::helper {
namespace {

constexpr uint8_t kClassRequestOut = 0x21;
constexpr uint8_t kClassRequestIn = 0xA1;
constexpr unsigned kRawTimeoutMs = 500;

} // namespace

ControlRequests::ControlRequests(uvc_device_handle_t* handle, int controlInterface)
    : handle_(handle), controlInterface_(controlInterface)
{
}

int ControlRequests::deviceSetData(std::span<uint8_t> data, int selector, int entity) const
{
    return uvc_class_ctrl_request({uint8_t(entity), uint8_t(selector), UVC_SET_CUR, false, data});
}

int ControlRequests::deviceGetData(std::span<uint8_t> buffer, int request, int selector, int entity) const
{
    return uvc_class_ctrl_request({uint8_t(entity), uint8_t(selector), uint8_t(request), true, buffer});
}

int ControlRequests::skrim_getTeshData(std::span<uint8_t> buffer, int selector, int entity) const
{
    uvc_raw_ctrl_request(kClassRequestOut, {uint8_t(entity), uint8_t(selector), UVC_SET_CUR, false, buffer});
    return uvc_raw_ctrl_request(kClassRequestIn, {uint8_t(entity), uint8_t(selector), UVC_GET_CUR, true, buffer});
}

int ControlRequests::autoFocus() const
{
    if (!uvc_get_camera_terminal(handle_))
        return UVC_ERROR_NOT_SUPPORTED;
    uvc_set_focus_auto(handle_, 0);
    return uvc_set_focus_auto(handle_, 1);
}

int ControlRequests::switchDocumentMode() const
{
    if (!uvc_get_camera_terminal(handle_))
        return UVC_ERROR_NOT_SUPPORTED;
    const int code = uvc_set_roll_abs(handle_, 0);
    if (code == UVC_SUCCESS)
        logDebug("设置文档模式成功");
    return code;
}

int ControlRequests::uvc_class_ctrl_request(const uvc_ctrl_request& request) const
{
    return libusb_control_transfer(uvc_get_libusb_handle(handle_), request.toHost ? kClassRequestIn : kClassRequestOut,
                                   request.request, request.selector << 8, request.entity << 8 | controlInterface_,
                                   request.data.data(), request.data.size(), kRequestTimeout.count());
}

int ControlRequests::uvc_raw_ctrl_request(uint8_t requestType, const uvc_ctrl_request& request) const
{
    return libusb_control_transfer(uvc_get_libusb_handle(handle_), requestType, request.request, request.selector << 8,
                                   request.entity << 8, request.data.data(), request.data.size(), kRawTimeoutMs);
}

} // namespace skrim::helper
