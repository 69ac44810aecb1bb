#pragma once

#include <QList>
#include <QString>

namespace skrim {

/// Whether this user may use the cameras of the system's video driver. On Linux that is whether the user may open
/// their device nodes: the kernel refuses it with EACCES or EPERM, and nothing can ask the user for it at run time.
enum class CameraAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// The status's name in the log, such as "AVAuthorizationStatusDenied".
QString cameraAuthorizationStatusName(CameraAuthorizationStatus status);

/// From what asking to open each video node gave: 0 for a node that may be opened, else its `errno`. One node that
/// opens is enough; a machine without any node has not decided, since a camera that is plugged in later may be allowed.
CameraAuthorizationStatus cameraAuthorizationStatusOf(const QList<int>& openErrors);

/// Asks for each node of the video driver whether this user may open it. Any thread.
CameraAuthorizationStatus cameraAuthorizationStatus();

} // namespace skrim
