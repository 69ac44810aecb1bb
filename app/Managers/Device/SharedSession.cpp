#include "app/Managers/Device/SKUVCManager.h"

#include <QCoreApplication>

// The one session of the application, and its parts.
namespace skrim {

SKUVCManager& SKUVCManager::sharedUVCManager()
{
    static std::unique_ptr<SKUVCManager> session = [] {
        // Its threads post to the application object, so it must end first.
        qAddPostRoutine([] { session.reset(); });
        return std::make_unique<SKUVCManager>(makeServiceFrameDetector());
    }();
    return *session;
}

SKCommand& SKCommand::sharedSKCommand()
{
    return SKUVCManager::sharedUVCManager().command();
}

SKDevice& SKDevice::sharedDevice()
{
    return SKUVCManager::sharedUVCManager().device();
}

SKDeviceHelperDriver& SKDeviceHelperDriver::sharedSKDeviceHelperDriver()
{
    return SKUVCManager::sharedUVCManager().helper();
}

} // namespace skrim
