#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <concepts>
#include <optional>

/// Defensive reads of loosely typed data (settings, JSON replies) held as `QVariant` maps and lists: typed values by
/// one rule with defaults, sorted keys, picked and popped entries, and JSON text of such values. Stateless; any thread.
///
/// Most are one line of Qt under the name that callers know them by.
namespace skrim {

/// Whether a loosely typed value is missing, of another kind than `Container`, or holds nothing:
/// `jn_isEmpty<QVariantList>(value)` is true for a map, however full. A list of texts is a list, and a hash a map.
template <class Container>
requires std::same_as<Container, QVariantList> || std::same_as<Container, QVariantMap>
bool jn_isEmpty(const QVariant& value)
{
    constexpr bool isList = std::same_as<Container, QVariantList>;
    const int kind = value.typeId();
    const bool ofKind = isList ? kind == QMetaType::QVariantList || kind == QMetaType::QStringList
                               : kind == QMetaType::QVariantMap || kind == QMetaType::QVariantHash;
    return !ofKind || value.value<Container>().isEmpty();
}

/// The element, or nothing when the index is not below the count; a negative index, taken as unsigned, is beyond it.
template <class T>
std::optional<T> jn_objectOrNilAtIndex(const QList<T>& list, quint64 index)
{
    return index < quint64(list.size()) ? std::optional<T>(list.at(qsizetype(index))) : std::nullopt;
}

/// A uniformly chosen element; nothing from an empty list.
template <class T>
std::optional<T> jn_randomObject(const QList<T>& list)
{
    return list.isEmpty() ? std::nullopt : std::optional<T>(list.at(QRandomGenerator::global()->bounded(list.size())));
}

// Each does nothing to an empty list.
template <class T>
void jn_removeFirstObject(QList<T>& list)
{
    if (!list.isEmpty())
        list.removeFirst();
}

template <class T>
void jn_removeLastObject(QList<T>& list)
{
    if (!list.isEmpty())
        list.removeLast();
}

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

template <class T>
void jn_appendObject(QList<T>& list, const T& object)
{
    list.append(object);
}

template <class T>
void jn_prependObject(QList<T>& list, const T& object)
{
    list.prepend(object);
}

template <class T>
void jn_appendObjects(QList<T>& list, const QList<T>& objects)
{
    list.append(objects);
}

/// From the index on, in their order. An index beyond the count inserts nothing and answers false.
template <class T>
bool jn_insertObjects(QList<T>& list, const QList<T>& objects, qsizetype index)
{
    if (index < 0 || index > list.size())
        return false;
    const QList<T> inserted = objects; // the list itself may be among them
    for (qsizetype offset = 0; offset < inserted.size(); ++offset)
        list.insert(index + offset, inserted.at(offset));
    return true;
}

/// Keeps their order.
template <class T>
void jn_prependObjects(QList<T>& list, const QList<T>& objects)
{
    list = objects + list;
}

/// In place: element i changes with element count-1-i.
template <class T>
void jn_reverse(QList<T>& list)
{
    std::reverse(list.begin(), list.end());
}

/// In place, each order alike likely: for n from the count down to 2, element n-1 changes with one drawn below n.
template <class T>
void jn_shuffle(QList<T>& list)
{
    for (qsizetype n = list.size(); n > 1; --n)
        list.swapItemsAt(n - 1, QRandomGenerator::global()->bounded(n));
}

/// Whether the key has a value, a null one included.
inline bool jn_containsObjectForKey(const QVariantMap& map, const QString& key)
{
    return map.contains(key);
}

/// Removes the key and answers its value; nothing when it had none.
inline std::optional<QVariant> jn_popObjectForKey(QVariantMap& map, const QString& key)
{
    const auto found = map.constFind(key);
    if (found == map.cend())
        return std::nullopt;
    return map.take(key);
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
