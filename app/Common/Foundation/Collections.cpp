#include "app/Common/Foundation/Collections.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace skrim {
namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
}

/// The number a text begins with, as a C library's reading would take it.
QVariant numericBeginning(const QString& text)
{
    static const QRegularExpression decimal(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    static const QRegularExpression whole(R"(^\s*[-+]?\d+)");
    if (text.contains(u'.')) {
        const QRegularExpressionMatch match = decimal.match(text);
        return match.hasMatch() ? match.captured().trimmed().toDouble() : 0.0;
    }
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return qint64(0);
    bool fits = false;
    const QString digits = match.captured().trimmed();
    const qint64 number = digits.toLongLong(&fits);
    // Out of range, the reading stops at the end of the range.
    return fits                      ? number
           : digits.startsWith(u'-') ? std::numeric_limits<qint64>::min()
                                     : std::numeric_limits<qint64>::max();
}

template <class T>
T castNumber(const QVariant& number)
{
    if constexpr (std::is_same_v<T, bool>) {
        return number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float ? number.toDouble() != 0
                                                                                           : number.toLongLong() != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(number.toDouble());
    } else {
        if (number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float) {
            // Cut toward zero, within the range of a 64-bit number so that the cast is defined.
            constexpr double kLargestBelow2To63 = 0x1.fffffffffffffp62;
            const double value = number.toDouble();
            return T(qint64(std::isnan(value) ? 0 : std::clamp(value, -kLargestBelow2To63, kLargestBelow2To63)));
        }
        return number.typeId() == QMetaType::ULongLong || number.typeId() == QMetaType::ULong ? T(number.toULongLong())
                                                                                              : T(number.toLongLong());
    }
}

bool isJsonValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Nullptr:
        return true;
    case QMetaType::Float:
    case QMetaType::Double:
        return std::isfinite(value.toDouble());
    case QMetaType::QVariantList:
        return std::ranges::all_of(value.toList(), isJsonValue);
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), isJsonValue);
    }
    default:
        return isNumber(value);
    }
}

std::optional<QString> jsonText(const QVariant& value, QJsonDocument::JsonFormat format)
{
    const bool isContainer = value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QVariantMap;
    if (!isContainer || !isJsonValue(value))
        return std::nullopt;
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(format));
}

} // namespace

QStringList jn_allKeysSorted(const QVariantMap& map)
{
    QStringList keys = map.keys();
    std::ranges::stable_sort(
        keys, [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    return keys;
}

QVariantList jn_allValuesSortedByKeys(const QVariantMap& map)
{
    QVariantList values;
    for (const QString& key : jn_allKeysSorted(map))
        values << map.value(key);
    return values;
}

QVariantMap jn_entriesForKeys(const QVariantMap& map, const QStringList& keys)
{
    QVariantMap entries;
    for (const QString& key : keys) {
        if (map.contains(key))
            entries.insert(key, map.value(key));
    }
    return entries;
}

QVariantMap jn_popEntriesForKeys(QVariantMap& map, const QStringList& keys)
{
    QVariantMap entries = jn_entriesForKeys(map, keys);
    for (const QString& key : entries.keys())
        map.remove(key);
    return entries;
}

std::optional<QVariant> jn_numberValueForKey(const QVariantMap& map, const QString& key,
                                             const std::optional<QVariant>& fallback)
{
    const QVariant value = map.value(key);
    if (isNull(value))
        return fallback;
    if (isNumber(value))
        return value;
    if (value.typeId() != QMetaType::QString)
        return fallback;
    const QString word = value.toString().toLower();
    if (word == "true" || word == "yes")
        return QVariant(true);
    if (word == "false" || word == "no")
        return QVariant(false);
    if (word == "nil" || word == "null")
        return std::nullopt;
    return numericBeginning(value.toString());
}

QString jn_stringValueForKey(const QVariantMap& map, const QString& key, const QString& fallback)
{
    const QVariant value = map.value(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "1" : "0";
    return isNumber(value) ? value.toString() : fallback;
}

template <class T>
T jn_valueForKey(const QVariantMap& map, const QString& key, T fallback)
{
    const QVariant value = map.value(key);
    if (isNull(value) || (!isNumber(value) && value.typeId() != QMetaType::QString))
        return fallback;
    const std::optional<QVariant> number = jn_numberValueForKey(map, key, std::nullopt);
    return number ? castNumber<T>(*number) : T(0);
}

template bool jn_valueForKey<bool>(const QVariantMap&, const QString&, bool);
template qint8 jn_valueForKey<qint8>(const QVariantMap&, const QString&, qint8);
template quint8 jn_valueForKey<quint8>(const QVariantMap&, const QString&, quint8);
template qint16 jn_valueForKey<qint16>(const QVariantMap&, const QString&, qint16);
template quint16 jn_valueForKey<quint16>(const QVariantMap&, const QString&, quint16);
template qint32 jn_valueForKey<qint32>(const QVariantMap&, const QString&, qint32);
template quint32 jn_valueForKey<quint32>(const QVariantMap&, const QString&, quint32);
template qint64 jn_valueForKey<qint64>(const QVariantMap&, const QString&, qint64);
template quint64 jn_valueForKey<quint64>(const QVariantMap&, const QString&, quint64);
template float jn_valueForKey<float>(const QVariantMap&, const QString&, float);
template double jn_valueForKey<double>(const QVariantMap&, const QString&, double);

std::optional<QString> jn_jsonStringEncoded(const QVariant& value)
{
    return jsonText(value, QJsonDocument::Compact);
}

std::optional<QString> jn_jsonPrettyStringEncoded(const QVariant& value)
{
    return jsonText(value, QJsonDocument::Indented);
}

} // namespace skrim
