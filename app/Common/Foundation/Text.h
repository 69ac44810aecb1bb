#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

/// Everyday tests and conversions of texts. Stateless.
namespace skrim {

/// Nothing but white space and NUL characters.
bool jn_isEmpty(const QString& text);

/// Whether the pattern matches the whole text. Any thread; each compiles a pattern once and keeps it.
bool jn_isValidateByRegex(const QString& text, const QString& pattern);
/// The same, with a letter's capital and small forms alike.
bool matchesWholeTextIgnoringCase(const QString& text, const QString& pattern);
bool jn_isEmailAddress(const QString& text);

/// Decimal digits of any script; true for the empty text.
bool jn_isAllDigits(const QString& text);

/// The text with each decimal digit of another script (Arabic-Indic, Persian, full-width, …) written as the digit 0
/// to 9 of the same value, as numbers are read, shown and stored here. Other characters stay as they are.
QString withLatinDigits(QString text);

/// A decimal number with optional sign, point and exponent, and only white space around it.
bool jn_isNumeric(const QString& text);

/// Without the white space and line breaks at either end.
inline QString jn_stringByTrim(const QString& text)
{
    return text.trimmed();
}

/// Reads "yes", "true", "no", "false", "0x1F", or a decimal number written as a program writes it ("-1.5e3": a full
/// stop, no group separators), whatever the desktop's language.
std::optional<double> jn_numberWithString(const QString& text);

/// The number that `jn_numberWithString` reads in the text.
inline std::optional<double> jn_numberValue(const QString& text)
{
    return jn_numberWithString(text);
}

/// That number, cut toward zero and then taken as the type as a C cast would; 0 when the text is none.
qint8 jn_charValue(const QString& text);
quint8 jn_unsignedCharValue(const QString& text);
qint16 jn_shortValue(const QString& text);
quint16 jn_unsignedShortValue(const QString& text);
quint32 jn_unsignedIntValue(const QString& text);
qint64 jn_longValue(const QString& text);
quint64 jn_unsignedLongValue(const QString& text);
quint64 jn_unsignedLongLongValue(const QString& text);
quint64 jn_unsignedIntegerValue(const QString& text);

/// The text less the suffix, as often as it repeats at the end: "abcbc" less "bc" is "a".
QString removeLastSubString(const QString& text, const QString& suffix);

/// The whole of the text, from its first character to its last.
inline QStringView jn_rangeOfAll(const QString& text)
{
    return text;
}

/// The numbering that callers use.
enum class VersionOrder : quint32 { ReceiverHigher = 0, OtherHigher = 1, Equal = 2, Empty = 3 };

/// Dotted versions compared part by part as whole numbers, a missing part as 0, so that 1.2 and 1.2.0 are equal.
VersionOrder jn_compareVesion(const QString& text, const QString& other);

/// The UTF-8 text of a resource file, named with its extension or else with ".txt" added; nothing when neither reads.
std::optional<QString> jn_stringNamed(const QString& name);

/// A device-type code as the user reads it: "M3R" is "M30 Pro", "S2P" "S2 Plus", "M12" "M101".
QString jn_deviceTypeForDisplayWithDeviceType(const QString& code);

/// "1023 byte", "1.00 KB", …
QString jn_convertDataSize(quint64 bytes);

/// Four random capitals and digits.
QString jn_getRandomString();

/// 36 characters, in upper case.
QString jn_UUID();

/// Milliseconds since 1970.
QString jn_timeStamp();

/// An object or an array as JSON; empty for any other value.
QString jn_jsonString(const QJsonValue& value);
QString jn_jsonPrettyString(const QJsonValue& value);

} // namespace skrim
