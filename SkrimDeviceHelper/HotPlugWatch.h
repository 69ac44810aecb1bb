#pragma once

#include "platform/UsbHotPlug.h"
#include "platform/WorkQueue.h"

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

private:
    void onEvent(const UsbHotPlug::Event& event);

    Handler attached_;
    Handler removed_;
    WorkQueue handlerQueue_{"hot-plug"};
    // Last, so that its events end before the handlers go.
    UsbHotPlug watch_{[this](const UsbHotPlug::Event& event) { onEvent(event); }, false};
};

} // namespace skrim::helper
