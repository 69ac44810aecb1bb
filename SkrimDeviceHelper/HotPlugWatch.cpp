#include "SkrimDeviceHelper/HotPlugWatch.h"

#include "platform/Log.h"

namespace skrim::helper {

HotPlugWatch::HotPlugWatch(Handler attached, Handler removed)
    : attached_(std::move(attached)), removed_(std::move(removed))
{
}

void HotPlugWatch::onEvent(const UsbHotPlug::Event& event)
{
    const Handler& handler = event.arrived ? attached_ : removed_;
    const UsbNotice notice{formatText("%03d/%03d", event.bus, event.address), {event.vendorId, event.productId}};
    if (!event.arrived) {
        logInfo("\t-----USB Removed-----\t\n");
        logInfo("\tName:\t\t%@\n", notice.deviceName);
    }
    handlerQueue_.post([&handler, notice] { handler(notice); });
}

} // namespace skrim::helper
