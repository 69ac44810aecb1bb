#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

/// Property lists, the serialisation of maps, lists, texts, numbers, booleans, dates and bytes that other programs
/// exchange with us: read from the XML form, the binary form ("bplist00") or the old plain-text form (whose leaves are
/// all texts or data), written in the first two. Values are `QVariant`s: maps with text keys, lists, `QString`, whole
/// numbers, `double`, `bool`, `QDateTime`, `QByteArray`. Outside input gives nothing, never more. Stateless; any
/// thread.
namespace skrim {

/// The root value of any of the three forms; nothing when the bytes are none of them or are damaged.
std::optional<QVariant> readPropertyList(QByteArrayView data);

/// Nothing when a value has no property-list form (a null, an invalid value, a number that is not finite, a date
/// more than some 30000 years from 2001, or in the XML form beyond the year 9999).
std::optional<QByteArray> binaryPropertyList(const QVariant& root);
std::optional<QString> xmlPropertyList(const QVariant& root);

/// A list or a map read from any form of property list; nothing when the root is of the other kind.
std::optional<QVariantList> jn_arrayWithPlistData(QByteArrayView data);
std::optional<QVariantList> jn_arrayWithPlistString(const QString& text);
std::optional<QVariantMap> jn_dictionaryWithPlistData(QByteArrayView data);
std::optional<QVariantMap> jn_dictionaryWithPlistString(const QString& text);

/// In the binary form, and in the XML form as text.
std::optional<QByteArray> jn_plistData(const QVariantList& list);
std::optional<QByteArray> jn_plistData(const QVariantMap& map);
std::optional<QString> jn_plistString(const QVariantList& list);
std::optional<QString> jn_plistString(const QVariantMap& map);

} // namespace skrim
