#include "app/Managers/Device/camera/CameraAccess.h"

#include "app/Managers/Device/camera/CaptureDevice.h"

#include <cerrno>
#include <unistd.h>

namespace skrim {

QString cameraAuthorizationStatusName(CameraAuthorizationStatus status)
{
    switch (status) {
    case CameraAuthorizationStatus::NotDetermined:
        return "AVAuthorizationStatusNotDetermined";
    case CameraAuthorizationStatus::Restricted:
        return "AVAuthorizationStatusRestricted";
    case CameraAuthorizationStatus::Denied:
        return "AVAuthorizationStatusDenied";
    case CameraAuthorizationStatus::Authorized:
        return "AVAuthorizationStatusAuthorized";
    }
    return {};
}

CameraAuthorizationStatus cameraAuthorizationStatusOf(const QList<int>& openErrors)
{
    if (openErrors.contains(0))
        return CameraAuthorizationStatus::Authorized;
    if (openErrors.contains(EACCES))
        return CameraAuthorizationStatus::Denied;
    // A policy of the system, such as a sandbox, rather than the node's own rights.
    if (openErrors.contains(EPERM))
        return CameraAuthorizationStatus::Restricted;
    return CameraAuthorizationStatus::NotDetermined;
}

CameraAuthorizationStatus cameraAuthorizationStatus()
{
    QList<int> openErrors;
    // Asks the kernel without opening the device, which would wake it and disturb a stream that runs.
    for (const QString& path : videoNodePaths())
        openErrors << (::access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0 ? 0 : errno);
    return cameraAuthorizationStatusOf(openErrors);
}

} // namespace skrim
