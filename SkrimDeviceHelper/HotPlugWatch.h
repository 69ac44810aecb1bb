#pragma once

#include "platform/WorkQueue.h"

#include <libusb-1.0/libusb.h>

#include <atomic>

namespace skrim::helper {

struct UsbIds {
    int vonderId = 0;
    int productId = 0;

    bool operator==(const UsbIds&) const = default;
};

struct UsbNotice {
    /// Bus and address: a device's own name cannot be read without opening it.
    QString deviceName;
    UsbIds ids;
};

/// Tells of USB devices that come and go from now on. The handlers run one at a time on a thread of their own, where
/// they may block and use the device.
class HotPlugWatch {
public:
    using Handler = std::function<void(const UsbNotice&)>;

    HotPlugWatch(Handler attached, Handler removed);
    ~HotPlugWatch();

private:
    static int onEvent(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* watch);

    Handler attached_;
    Handler removed_;
    WorkQueue handlerQueue_{"hot-plug"};
    libusb_context* context_ = nullptr;
    std::atomic<bool> stopping_ = false;
    std::thread eventThread_;
};

} // namespace skrim::helper
