#pragma once

#include <QVariant>

/// The stored settings: "settings.json" in the configuration folder, which only the user can read. Values are
/// booleans, numbers, texts, and lists and maps of them. Every change but a default's is on the disk when the call
/// returns. There are no defaults here: `SKApplication` supplies them. Any thread may read; the main thread writes.
namespace skrim {

inline constexpr auto kAppleLanguagesKey = "AppleLanguages";
inline constexpr auto kAppVersionKey = "AppVersion";
inline constexpr auto kUserDirectoryKey = "UserDirectory";

/// Invalid when nothing is stored. "AppleLanguages" answers the system's languages until one is stored.
QVariant objectForBehaviorKey(const QString& key);

/// An invalid value removes the key. Storing "AppleLanguages" also switches the interface language.
void setObject(const QVariant& value, const QString& key);

/// `setObject` without the switch of language.
void storeObject(const QVariant& value, const QString& key);

/// `storeObject` of a valid value, read at once but written on a worker: for a default that a first read stores, so
/// that a disk that is slow to answer holds no window meanwhile. A later change or `reloadUserDefaults` writes it too.
void storeDefault(const QVariant& value, const QString& key);

void removeObjectForBehaviorKey(const QString& key);

/// Why the file lacks the last changes, which are kept until the next one that can be written; empty when it has them.
QString settingsFailure();

/// Once, what the user is to be told of a settings file that could not be read, and was put aside for the defaults;
/// empty when it was read, or this was told already. In the interface language.
QString takeSettingsResetNotice();

/// Removes all but the language, and records the running version.
void clearAllUserDefaultsData();

/// Forgets what was read, so that the next call reads the file again, as a new start would.
void reloadUserDefaults();

} // namespace skrim
