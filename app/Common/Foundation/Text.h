#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

/// Everyday tests and conversions of texts. Stateless.
namespace skrim {

/// Nothing but white space and NUL characters.
bool jn_isEmpty(const QString& text);

/// Whether the pattern matches the whole text.
bool jn_isValidateByRegex(const QString& text, const QString& pattern);
bool jn_isEmailAddress(const QString& text);

/// Decimal digits of any script; true for the empty text.
bool jn_isAllDigits(const QString& text);

/// A decimal number with optional sign, point and exponent, and only white space around it.
bool jn_isNumeric(const QString& text);

/// Reads "yes", "true", "no", "false", "0x1F", or a decimal number of the user's locale.
std::optional<double> jn_numberWithString(const QString& text);

/// That number, cut toward zero; 0 when the text is none.
quint32 jn_unsignedIntValue(const QString& text);
quint64 jn_unsignedIntegerValue(const QString& text);

/// "1023 byte", "1.00 KB", …
QString jn_convertDataSize(quint64 bytes);

/// Four random capitals and digits.
QString jn_getRandomString();

/// 36 characters, in upper case.
QString jn_UUID();

/// Milliseconds since 1970.
QString jn_timeStamp();

/// By a Unicode date pattern ("yyyy-MM-dd HH:mm:ss SSS"), in the user's locale and time zone.
QString jn_stringWithFormat(const QDateTime& date, const QString& pattern);

/// Chinese in Latin letters without tones or blanks, to sort by.
QString jn_pinyinWithoutBlank(const QString& text);

/// An object or an array as JSON; empty for any other value.
QString jn_jsonString(const QJsonValue& value);
QString jn_jsonPrettyString(const QJsonValue& value);

} // namespace skrim
