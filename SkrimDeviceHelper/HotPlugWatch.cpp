#include "SkrimDeviceHelper/HotPlugWatch.h"

#include "platform/Log.h"

namespace skrim::helper {

HotPlugWatch::HotPlugWatch(Handler attached, Handler removed)
    : attached_(std::move(attached)), removed_(std::move(removed))
{
}

void HotPlugWatch::onEvent(libusb_device* device, bool arrived)
{
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return;

    const Handler& handler = arrived ? attached_ : removed_;
    const UsbNotice notice{formatText("%03d/%03d", libusb_get_bus_number(device), libusb_get_device_address(device)),
                           {descriptor.idVendor, descriptor.idProduct}};
    if (!arrived) {
        logInfo("\t-----USB Removed-----\t\n");
        logInfo("\tName:\t\t%@\n", notice.deviceName);
    }
    handlerQueue_.post([&handler, notice] { handler(notice); });
}

} // namespace skrim::helper
