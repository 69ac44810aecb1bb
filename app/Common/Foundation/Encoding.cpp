#include "app/Common/Foundation/Encoding.h"

#include "platform/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QStringList>

#include <cstdlib>

namespace skrim {

QString jn_base64EncodedString(QByteArrayView data)
{
    return QString::fromLatin1(data.toByteArray().toBase64());
}

QString jn_base64EncodedString(QStringView text)
{
    return jn_base64EncodedString(text.toUtf8());
}

QString jn_base64EncodedStringWithWrapWidth(QByteArrayView data, qsizetype width)
{
    QString line = jn_base64EncodedString(data);
    // Widths 1 to 3 would make chunks of nothing, so they give one line as 0 does.
    const qsizetype chunk = width / 4 * 4;
    if (chunk <= 0 || width >= line.size())
        return line;
    QStringList lines;
    for (qsizetype start = 0; start < line.size(); start += chunk)
        lines << line.mid(start, chunk);
    return lines.join("\r\n");
}

QString jn_base64EncodedStringWithWrapWidth(QStringView text, qsizetype width)
{
    return jn_base64EncodedStringWithWrapWidth(text.toUtf8(), width);
}

std::optional<QByteArray> jn_dataWithBase64EncodedString(const QString& base64)
{
    const QByteArray data = QByteArray::fromBase64(base64.toLatin1());
    return data.isEmpty() ? std::nullopt : std::optional(data);
}

std::optional<QString> jn_stringWithBase64EncodedString(const QString& base64)
{
    const std::optional<QByteArray> data = jn_dataWithBase64EncodedString(base64);
    return data ? jn_UTF8String(*data) : std::nullopt;
}

std::optional<QByteArray> jn_dataWithHexString(const QString& hex)
{
    const QString digits = QString(hex).remove(' ').toLower();
    if (digits.isEmpty())
        return std::nullopt;
    QByteArray data;
    for (qsizetype at = 0; at + 1 < digits.size(); at += 2) {
        // As strtol reads two characters, each the low byte of its code unit.
        const char pair[3] = {char(digits[at].unicode()), char(digits[at + 1].unicode()), '\0'};
        data.append(char(std::strtol(pair, nullptr, 16)));
    }
    return data;
}

std::optional<QString> jn_UTF8String(QByteArrayView data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

std::optional<QJsonValue> jn_jsonValueDecoded(QByteArrayView json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        logError("jsonValueDecoded error:%@", error.errorString());
        return std::nullopt;
    }
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

std::optional<QJsonValue> jn_jsonValueDecoded(QStringView json)
{
    return jn_jsonValueDecoded(json.toUtf8());
}

QString jn_urlEncode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("/?"));
}

QString jn_encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

std::optional<QString> jn_urlDecode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '%') {
            decoded.append(bytes[at]);
            continue;
        }
        if (at + 2 >= bytes.size() || !std::isxdigit(uchar(bytes[at + 1])) || !std::isxdigit(uchar(bytes[at + 2])))
            return std::nullopt;
        decoded.append(char(QByteArray(bytes.constData() + at + 1, 2).toInt(nullptr, 16)));
        at += 2;
    }
    return jn_UTF8String(decoded);
}

QHash<QString, QString> jn_dictionaryFromURLParameters(const QString& query)
{
    QHash<QString, QString> parameters;
    for (const QString& piece : query.split('&')) {
        const QStringList parts = piece.split('=');
        if (parts.size() >= 2)
            parameters.insert(parts[0], jn_urlDecode(parts[1]).value_or(parts[1]));
    }
    return parameters;
}

} // namespace skrim
