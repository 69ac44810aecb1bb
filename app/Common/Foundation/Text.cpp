#include "app/Common/Foundation/Text.h"

#include "platform/FormatText.h"
#include "platform/Installation.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

#include <bit>
#include <cmath>

namespace skrim {
namespace {

QString jsonText(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    if (!value.isObject() && !value.isArray())
        return {};
    return QString::fromUtf8(
        (value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray())).toJson(format));
}

/// The whole-text expression of a pattern, compiled on its first use in this thread. A thread keeps its own, as a
/// compiled expression is not matched by several threads at once.
const QRegularExpression& wholeTextExpression(const QString& pattern, bool ignoresCase)
{
    // More than the fixed patterns and the built ones of a few length rules; past it, the thread starts afresh.
    constexpr qsizetype kMaxKept = 64;
    thread_local QHash<std::pair<QString, bool>, QRegularExpression> kept;
    const std::pair key(pattern, ignoresCase);
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    if (kept.size() >= kMaxKept)
        kept.clear();
    QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                  ignoresCase ? QRegularExpression::UseUnicodePropertiesOption |
                                                    QRegularExpression::CaseInsensitiveOption
                                              : QRegularExpression::UseUnicodePropertiesOption);
    expression.optimize();
    return *kept.insert(key, std::move(expression));
}

} // namespace

bool jn_isEmpty(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character.isSpace() || character.isNull(); });
}

bool jn_isValidateByRegex(const QString& text, const QString& pattern)
{
    return wholeTextExpression(pattern, false).match(text).hasMatch();
}

bool matchesWholeTextIgnoringCase(const QString& text, const QString& pattern)
{
    return wholeTextExpression(pattern, true).match(text).hasMatch();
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

QString withLatinDigits(QString text)
{
    for (QChar& character : text) {
        if (character.category() == QChar::Number_DecimalDigit && character.unicode() > u'9')
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

bool jn_isNumeric(const QString& text)
{
    return jn_isValidateByRegex(text.trimmed(), R"([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)");
}

std::optional<double> jn_numberWithString(const QString& text)
{
    const QString word = jn_stringByTrim(text).toLower();
    if (word == "true" || word == "yes")
        return 1;
    if (word == "false" || word == "no")
        return 0;

    static const QRegularExpression hexadecimal("^(-?)0x([0-9a-f]*)");
    // The numbers read here were stored by a program, so they are read alike on every desktop: with a full stop and
    // without group separators, never by the desktop's own language, in which "1.500" can be fifteen hundred.
    static const QLocale stored = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool isNumber = false;
    const QRegularExpressionMatch match = hexadecimal.match(word);
    const double number = match.hasMatch()
                              ? match.captured(2).toUInt(&isNumber, 16) * (match.capturedLength(1) ? -1.0 : 1.0)
                              : stored.toDouble(text, &isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

namespace {

/// Cut toward zero, within the range of a signed 64-bit number.
qint64 wholeValue(const QString& text)
{
    constexpr double kLargestBelow2To63 = 0x1.fffffffffffffp62;
    return qint64(std::clamp(jn_numberWithString(text).value_or(0), -kLargestBelow2To63, kLargestBelow2To63));
}

/// The same for the unsigned 64-bit types, whose numbers from 2^63 up would not fit the signed range.
quint64 unsignedWholeValue(const QString& text)
{
    constexpr double kLargestBelow2To64 = 0x1.fffffffffffffp63;
    const double number = jn_numberWithString(text).value_or(0);
    return number >= 0x1p63 ? quint64(std::min(number, kLargestBelow2To64)) : quint64(wholeValue(text));
}

qint64 leadingNumber(QStringView part)
{
    qsizetype digits = 0;
    while (digits < part.size() && part[digits].isDigit() && part[digits].unicode() < 128)
        ++digits;
    bool isNumber = false;
    const qint64 number = part.left(digits).toLongLong(&isNumber);
    return isNumber ? number : digits > 0 ? std::numeric_limits<qint64>::max() : 0;
}

} // namespace

// The number of the text cut to each type, as a C cast would, one line each.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_WHOLE_VALUE(NAME, TYPE, VALUE)                                                                           \
    TYPE NAME(const QString& text)                                                                                     \
    {                                                                                                                  \
        return TYPE(VALUE(text));                                                                                      \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_WHOLE_VALUE(jn_charValue, qint8, wholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedCharValue, quint8, wholeValue)
SKRIM_WHOLE_VALUE(jn_shortValue, qint16, wholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedShortValue, quint16, wholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedIntValue, quint32, wholeValue)
SKRIM_WHOLE_VALUE(jn_longValue, qint64, wholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedLongValue, quint64, unsignedWholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedLongLongValue, quint64, unsignedWholeValue)
SKRIM_WHOLE_VALUE(jn_unsignedIntegerValue, quint64, unsignedWholeValue)

#undef SKRIM_WHOLE_VALUE

QString removeLastSubString(const QString& text, const QString& suffix)
{
    QString rest = text;
    while (!suffix.isEmpty() && rest.endsWith(suffix))
        rest.chop(suffix.size());
    return rest;
}

VersionOrder jn_compareVesion(const QString& text, const QString& other)
{
    if (jn_isEmpty(text) || jn_isEmpty(other))
        return VersionOrder::Empty;
    const QStringList mine = text.split('.');
    const QStringList theirs = other.split('.');
    for (qsizetype at = 0; at < std::max(mine.size(), theirs.size()); ++at) {
        const qint64 left = at < mine.size() ? leadingNumber(mine[at]) : 0;
        const qint64 right = at < theirs.size() ? leadingNumber(theirs[at]) : 0;
        if (left != right)
            return right > left ? VersionOrder::OtherHigher : VersionOrder::ReceiverHigher;
    }
    return VersionOrder::Equal;
}

std::optional<QString> jn_stringNamed(const QString& name)
{
    for (const QString& fileName : {name, name + ".txt"}) {
        QFile file(resourcePath(fileName));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}

QString jn_deviceTypeForDisplayWithDeviceType(const QString& code)
{
    if (code.contains(QChar::Null))
        return {};
    const bool isM = code.startsWith('M');
    if (code.endsWith('_'))
        return code.chopped(1);
    if (code.endsWith('R'))
        return code.chopped(1) + (isM ? "0 Pro" : " Pro");
    if (code.endsWith('P'))
        return code.chopped(1) + (isM ? "0 Plus" : " Plus");
    // A lone "M" has no second-to-last character to repeat.
    if (isM && code.size() >= 2)
        return code.chopped(1) + '0' + code[code.size() - 2];
    return code;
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

QString jn_jsonString(const QJsonValue& value)
{
    return jsonText(value, QJsonDocument::Compact);
}

QString jn_jsonPrettyString(const QJsonValue& value)
{
    return jsonText(value, QJsonDocument::Indented);
}

} // namespace skrim
