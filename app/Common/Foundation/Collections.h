#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

/// Defensive reads of loosely typed data (settings, JSON replies) held as `QVariant` maps and lists: typed values by
/// one rule with defaults, sorted keys, picked and popped entries, and JSON text of such values. Stateless; any thread.
///
/// What is one line of Qt is that line: an element or nothing is `list.value(index)`, a key's presence
/// `map.contains(key)`, popping a key `map.take(key)`, an empty list or map `isEmpty()`.
namespace skrim {

/// Removes and returns the first or last element; nothing when there is none.
template <class T>
std::optional<T> jn_popFirstObject(QList<T>& list)
{
    return list.isEmpty() ? std::nullopt : std::optional<T>(list.takeFirst());
}

template <class T>
std::optional<T> jn_popLastObject(QList<T>& list)
{
    return list.isEmpty() ? std::nullopt : std::optional<T>(list.takeLast());
}

/// The keys in case-insensitive order, and the values in that order.
QStringList jn_allKeysSorted(const QVariantMap& map);
QVariantList jn_allValuesSortedByKeys(const QVariantMap& map);

/// The entries of those keys that have a value.
QVariantMap jn_entriesForKeys(const QVariantMap& map, const QStringList& keys);
/// The same, removed from the map.
QVariantMap jn_popEntriesForKeys(QVariantMap& map, const QStringList& keys);

/// A key's number by the one rule of these getters: a number as it is; a text "true" or "yes" true, "false" or "no"
/// false, "nil" or "null" no number at all, one with a full stop the double of its numeric beginning, any other the
/// whole number of its numeric beginning ("12ab" is 12, "ab" 0). A missing key, a null, or a value of another kind
/// give the default.
std::optional<QVariant> jn_numberValueForKey(const QVariantMap& map, const QString& key,
                                             const std::optional<QVariant>& fallback);

/// The text stored, or a number written out; the default for anything else.
QString jn_stringValueForKey(const QVariantMap& map, const QString& key, const QString& fallback);

/// That number as the type, as a C cast would take it; "nil" and "null" give 0 rather than the default.
template <class T>
T jn_valueForKey(const QVariantMap& map, const QString& key, T fallback);

// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_TYPED_GETTER(NAME, TYPE)                                                                                 \
    inline TYPE jn_##NAME##ValueForKey(const QVariantMap& map, const QString& key, TYPE fallback)                      \
    {                                                                                                                  \
        return jn_valueForKey<TYPE>(map, key, fallback);                                                               \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_TYPED_GETTER(bool, bool)
SKRIM_TYPED_GETTER(char, qint8)
SKRIM_TYPED_GETTER(unsignedChar, quint8)
SKRIM_TYPED_GETTER(short, qint16)
SKRIM_TYPED_GETTER(unsignedShort, quint16)
SKRIM_TYPED_GETTER(int, qint32)
SKRIM_TYPED_GETTER(unsignedInt, quint32)
SKRIM_TYPED_GETTER(long, qint64)
SKRIM_TYPED_GETTER(unsignedLong, quint64)
SKRIM_TYPED_GETTER(longLong, qint64)
SKRIM_TYPED_GETTER(unsignedLongLong, quint64)
SKRIM_TYPED_GETTER(float, float)
SKRIM_TYPED_GETTER(double, double)
SKRIM_TYPED_GETTER(integer, qint64)
SKRIM_TYPED_GETTER(unsignedInteger, quint64)

#undef SKRIM_TYPED_GETTER

/// Compact or indented JSON of a map or list of booleans, finite numbers, texts, nulls, maps and lists; nothing for
/// any other value.
std::optional<QString> jn_jsonStringEncoded(const QVariant& value);
std::optional<QString> jn_jsonPrettyStringEncoded(const QVariant& value);

} // namespace skrim
