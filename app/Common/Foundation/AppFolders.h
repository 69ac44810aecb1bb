#pragma once

#include <QString>

/// The application's folders. Each is made whenever it is asked for and missing; if that fails the path is answered
/// all the same, and the caller's own file operation reports the failure. Any thread.
namespace skrim {

/// The settings.
QString appConfigDirectory();

/// The logs and the crash report.
QString appStateDirectory();

/// Stills, journals and work files; only the user can enter it. An ordinary quit empties it.
QString appHomeDirectory();
QString appTempDirectory();
QString appWorkDirectory();
QString appResetDirectory();

/// A new name in the reset folder. No file is made.
QString appRandomResetPath();
QString laserDataPath();

/// Where pages go: the setting "UserDirectory".
QString userDirectory();

} // namespace skrim
