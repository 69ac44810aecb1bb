#include "app/Managers/Device/SKUSBReachability.h"

#include "platform/Log.h"
#include "platform/UsbHotPlug.h"
#include "platform/WorkQueue.h"

namespace skrim {

SKUSBReachability::SKUSBReachability(int VID, int PID, Reachability reachability)
    : reachability_(std::move(reachability))
{
    startWithVID(VID, PID);
}

SKUSBReachability::~SKUSBReachability() = default;

void SKUSBReachability::startWithVID(int VID, int PID)
{
    // The old watch ends before the new one starts, so no event of the old ids can follow.
    watch_.reset();
    VID_ = VID;
    PID_ = PID;
    isReachability_ = false;
    watch_ = std::make_unique<UsbHotPlug>(
        [this, VID, PID](const UsbHotPlug::Event& event) {
            if (event.vendorId != VID || event.productId != PID)
                return;
            postToMainThread(self_, [this, arrived = event.arrived, VID, PID] {
                if (VID != VID_ || PID != PID_)
                    return;
                if (arrived)
                    deviceCame();
                else
                    deviceWent();
            });
        },
        true);
    if (!watch_->watching())
        logError("cannot watch the USB devices for 0x%04x:0x%04x", VID, PID);
}

void SKUSBReachability::deviceCame()
{
    isReachability_ = true;
    if (reachability_)
        reachability_(true);
}

void SKUSBReachability::deviceWent()
{
    if (!isReachability_)
        return;
    isReachability_ = false;
    if (reachability_)
        reachability_(false);
}

} // namespace skrim
