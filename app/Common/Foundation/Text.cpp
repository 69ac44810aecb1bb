#include "app/Common/Foundation/Text.h"

#include "platform/FormatText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <unicode/smpdtfmt.h>
#include <unicode/translit.h>

#include <bit>
#include <cmath>

namespace skrim {
namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return {text.utf16(), int32_t(text.size())};
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

QString jsonText(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    if (!value.isObject() && !value.isArray())
        return {};
    return QString::fromUtf8(
        (value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray())).toJson(format));
}

} // namespace

bool jn_isEmpty(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character.isSpace() || character.isNull(); });
}

bool jn_isValidateByRegex(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::UseUnicodePropertiesOption)
        .match(text)
        .hasMatch();
}

bool jn_isEmailAddress(const QString& text)
{
    return jn_isValidateByRegex(text, R"([\w!#$%&'*+/=?^_`{|}~-]+(?:\.[\w!#$%&'*+/=?^_`{|}~-]+)*)"
                                      R"(@(?:[\w](?:[\w-]*[\w])?\.)+[\w](?:[\w-]*[\w])?)");
}

bool jn_isAllDigits(const QString& text)
{
    return jn_isValidateByRegex(text, R"(\d*)");
}

bool jn_isNumeric(const QString& text)
{
    return jn_isValidateByRegex(text.trimmed(), R"([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)");
}

std::optional<double> jn_numberWithString(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == "true" || word == "yes")
        return 1;
    if (word == "false" || word == "no")
        return 0;

    static const QRegularExpression hexadecimal("^(-?)0x([0-9a-f]*)");
    bool isNumber = false;
    const QRegularExpressionMatch match = hexadecimal.match(word);
    const double number = match.hasMatch()
                              ? match.captured(2).toUInt(&isNumber, 16) * (match.capturedLength(1) ? -1.0 : 1.0)
                              : QLocale().toDouble(text, &isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

quint64 jn_unsignedIntegerValue(const QString& text)
{
    constexpr double kLargestBelow2To63 = 0x1.fffffffffffffp62;
    return quint64(qint64(std::clamp(jn_numberWithString(text).value_or(0), -kLargestBelow2To63, kLargestBelow2To63)));
}

quint32 jn_unsignedIntValue(const QString& text)
{
    return quint32(jn_unsignedIntegerValue(text));
}

QString jn_convertDataSize(quint64 bytes)
{
    if (bytes < 1024)
        return formatText("%lu byte", bytes);
    const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    const int power = int(std::bit_width(bytes) - 1) / 10;
    return formatText("%.2f %@", std::ldexp(double(bytes), -10 * power), units[power - 1]);
}

QString jn_getRandomString()
{
    constexpr QStringView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString code(4, Qt::Uninitialized);
    std::ranges::generate(code, [&] { return kAlphabet[QRandomGenerator::system()->bounded(int(kAlphabet.size()))]; });
    return code;
}

QString jn_UUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString jn_timeStamp()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QString jn_stringWithFormat(const QDateTime& date, const QString& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat format(toIcu(pattern), status);
    if (U_FAILURE(status) || !date.isValid())
        return {};
    icu::UnicodeString text;
    return fromIcu(format.format(UDate(date.toMSecsSinceEpoch()), text));
}

QString jn_pinyinWithoutBlank(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    thread_local const std::unique_ptr<icu::Transliterator> toLatin(
        icu::Transliterator::createInstance("Han-Latin; NFD; [:Mark:] Remove; NFC", UTRANS_FORWARD, status));
    icu::UnicodeString latin = toIcu(text);
    if (toLatin)
        toLatin->transliterate(latin);
    return fromIcu(latin).remove(QRegularExpression(R"(\h)"));
}

QString jn_jsonString(const QJsonValue& value)
{
    return jsonText(value, QJsonDocument::Compact);
}

QString jn_jsonPrettyString(const QJsonValue& value)
{
    return jsonText(value, QJsonDocument::Indented);
}

} // namespace skrim
