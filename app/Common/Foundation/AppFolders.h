#pragma once

#include <QString>
#include <QUrl>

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

/// The user's documents, data and cache folders, as the desktop names them (on most desktops ~/Documents,
/// ~/.local/share and ~/.cache). They are not made.
QUrl jn_documentURL();
QUrl jn_libraryURL();
QUrl jn_cacheURL();
QString jn_documentPath();
QString jn_libraryPath();
QString jn_cachePath();

/// The bytes of the folder's own entries: a folder in it counts as its entry, not with what it holds; 0 for a folder
/// that cannot be listed.
qint64 jn_sizeOfFolder(const QString& path);
/// The sizes of the three folders above, together, as a text such as "12.3 MB".
QString jn_applicationSize();

/// The program's name, its reverse-domain identifier (which also names its folders), its version and its build number.
QString jn_appBundleName();
QString jn_appBundleID();
QString jn_appVersion();
QString jn_appBuildVersion();

} // namespace skrim
