#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

/// Text forms of bytes: base64, hexadecimal, UTF-8, percent-encoding and JSON. Stateless; any thread.
namespace skrim {

/// One line of base64; empty for no bytes. A text is encoded from its UTF-8 bytes.
QString jn_base64EncodedString(QByteArrayView data);
QString jn_base64EncodedString(QStringView text);

/// Lines of the width, rounded down to a multiple of 4, joined by CR LF. A width under 4 gives one line.
QString jn_base64EncodedStringWithWrapWidth(QByteArrayView data, qsizetype width);
QString jn_base64EncodedStringWithWrapWidth(QStringView text, qsizetype width);

/// Characters outside the base64 alphabet, line breaks among them, are skipped. Nothing when no byte comes out.
std::optional<QByteArray> jn_dataWithBase64EncodedString(const QString& base64);

/// The same, read as UTF-8. Nothing when no byte comes out or they are not UTF-8.
std::optional<QString> jn_stringWithBase64EncodedString(const QString& base64);

/// The receiver read as base64, as the two above.
inline std::optional<QByteArray> jn_base64DecodedData(const QString& base64)
{
    return jn_dataWithBase64EncodedString(base64);
}
inline std::optional<QString> jn_base64DecodedString(const QString& base64)
{
    return jn_stringWithBase64EncodedString(base64);
}

/// Two upper-case digits for each byte, without separators: "0A1B".
inline QString jn_hexString(QByteArrayView data)
{
    return QString::fromLatin1(data.toByteArray().toHex().toUpper());
}

/// A device token as the notification services take it: lower-case digits without separators.
inline QString jn_APNSToken(QByteArrayView data)
{
    return QString::fromLatin1(data.toByteArray().toHex());
}

/// Pairs of hexadecimal digits in either case; blanks are skipped, a last single digit is ignored, and a pair that
/// is not hexadecimal gives the value of its leading digit (0 when none). Nothing for a text of blanks.
std::optional<QByteArray> jn_dataWithHexString(const QString& hex);

/// Nothing when the bytes are not UTF-8.
std::optional<QString> jn_UTF8String(QByteArrayView data);

/// A text's UTF-8 bytes.
inline QByteArray jn_dataValue(QStringView text)
{
    return text.toUtf8();
}

/// A JSON object or array. Nothing for any other document, which is logged.
std::optional<QJsonValue> jn_jsonValueDecoded(QByteArrayView json);
std::optional<QJsonValue> jn_jsonValueDecoded(QStringView json);

/// For a query component: all but ASCII letters, digits and "-._~/?" is percent-encoded from its UTF-8 bytes.
QString jn_urlEncode(const QString& text);

/// Percent-encodes all but ASCII letters, digits and "-._~".
QString jn_encode(const QString& text);

/// Every "%XX" decoded as UTF-8; "+" stays. Nothing when a "%" lacks two hexadecimal digits or the bytes are not UTF-8.
std::optional<QString> jn_urlDecode(const QString& text);

/// "a=1&b=x%20y" as keys and decoded values; a later key replaces an earlier one. A piece without "=" is passed over,
/// and a value that does not decode is kept as written.
QHash<QString, QString> jn_dictionaryFromURLParameters(const QString& query);

} // namespace skrim
