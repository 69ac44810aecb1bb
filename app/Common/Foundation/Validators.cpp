#include "app/Common/Foundation/Validators.h"

#include "app/Common/Foundation/Text.h"
#include "platform/FormatText.h"

#include <QRegularExpression>

#include <array>

namespace skrim {
namespace {

constexpr QStringView kChinese = u"\u4E00-\u9FA5";

// The date part of a number's birth date: month and day, February to the 29th in a leap year and the 28th else.
constexpr QStringView kMonthDayLeap =
    u"((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|30)"
    u"|02(0[1-9]|[1-2][0-9]))";
constexpr QStringView kMonthDayCommon =
    u"((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|"
    u"30)|02(0[1-9]|1[0-9]|2[0-8]))";

constexpr std::array<QStringView, 35> kRegionPrefixes = {u"11", u"12", u"13", u"14", u"15", u"21", u"22", u"23", u"31",
                                                         u"32", u"33", u"34", u"35", u"36", u"37", u"41", u"42", u"43",
                                                         u"44", u"45", u"46", u"50", u"51", u"52", u"53", u"54", u"61",
                                                         u"62", u"63", u"64", u"65", u"71", u"81", u"82", u"91"};

bool hasValidCheckCharacter(const QString& number)
{
    constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr QStringView kCheckCharacters = u"10X98765432";
    int sum = 0;
    for (size_t at = 0; at < kWeights.size(); ++at)
        sum += number[qsizetype(at)].digitValue() * kWeights[at];
    return kCheckCharacters[sum % 11] == number[17].toUpper();
}

/// The part both built rules share: "^[a-zA-Z_]" first under the first-character rule, then a class of letters,
/// digits, the further characters and, when allowed, Chinese characters, repeated as `repetition` says.
QString builtBody(bool firstCannotBeDigtal, bool containChinese, const QString& furtherCharacters,
                  const QString& repetition)
{
    return formatText("%@[%@A-Za-z0-9%@]%@", firstCannotBeDigtal ? "^[a-zA-Z_]" : "",
                      containChinese ? kChinese.toString() : QString(), furtherCharacters, repetition);
}

} // namespace

// The rules that are one pattern each, one line each.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_PATTERN_RULE(NAME, PATTERN)                                                                              \
    bool NAME(const QString& text)                                                                                     \
    {                                                                                                                  \
        return jn_isValidateByRegex(text, PATTERN);                                                                    \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_PATTERN_RULE(jn_isMobileNumber, "^(0|86|17951)?(1)[0-9]{10}$")
SKRIM_PATTERN_RULE(jn_simpleVerifyIdentityCardNum, R"(^(\d{6})(\d{4})(\d{2})(\d{2})(\d{3})([0-9]|X)$)")
SKRIM_PATTERN_RULE(jn_isCarNumber, u"^[\u4E00-\u9FFF]{1}[a-zA-Z]{1}[-][a-zA-Z_0-9]{4}[a-zA-Z_0-9_\u4E00-\u9FFF]$"_qs)
SKRIM_PATTERN_RULE(jn_isMacAddress, R"(([A-Fa-f\d]{2}:){5}[A-Fa-f\d]{2})")
SKRIM_PATTERN_RULE(jn_isValidUrl, R"(^((http)|(https))+:[^\s]+\.[^\s]*$)")
SKRIM_PATTERN_RULE(jn_isValidChinese, u"^[\u4E00-\u9FA5]+$"_qs)
SKRIM_PATTERN_RULE(jn_isBlankSpace, "\n\\s*\r")
SKRIM_PATTERN_RULE(jn_isInteger, R"(^-?[1-9]\d*$)")
SKRIM_PATTERN_RULE(jn_isPositiveInteger, R"(^[1-9]\d*$)")
SKRIM_PATTERN_RULE(jn_isNegativeInteger, R"(^-[1-9]\d*$)")
SKRIM_PATTERN_RULE(jn_Non_PositiveInteger, R"(^-[1-9]\d*|0$)")
SKRIM_PATTERN_RULE(jn_Non_NegativeInteger, R"(^[1-9]\d*|0$)")
SKRIM_PATTERN_RULE(jn_PositiveFloat, R"(^[1-9]\d*\.\d*|0\.\d*[1-9]\d*$)")
SKRIM_PATTERN_RULE(jn_NegativeFloat, R"(^-[1-9]\d*\.\d*|-0\.\d*[1-9]\d*$)")
SKRIM_PATTERN_RULE(jn_isValidPostalcode, R"([1-9]\d{5}(?!\d))")
SKRIM_PATTERN_RULE(jn_isValidTaxNo, R"([0-9]\d{13}([0-9]|X)$)")

#undef SKRIM_PATTERN_RULE

bool jn_isValidWithMinLenth(const QString& text, int minLenth, int maxLenth, bool containChinese,
                            bool firstCannotBeDigtal)
{
    // The first character, when it has a rule of its own, counts towards the length.
    const int others = firstCannotBeDigtal ? 1 : 0;
    const QString repetition = formatText("{%d,%d}", std::max(minLenth - others, 0), maxLenth - others);
    return jn_isValidateByRegex(text, builtBody(firstCannotBeDigtal, containChinese, "_", repetition));
}

bool jn_isValidWithMinLenth(const QString& text, int minLenth, int maxLenth, bool containChinese, bool containDigtal,
                            bool containLetter, const QString& containOtherCharacter, bool firstCannotBeDigtal)
{
    const QString length = formatText("(?=^.{%d,%d}$)", minLenth, maxLenth);
    const QString digit = containDigtal ? R"((?=(.*\d.*){1}))" : "";
    const QString letter = containLetter ? "(?=(.*[a-zA-Z].*){1})" : "";
    const QString body = builtBody(firstCannotBeDigtal, containChinese, containOtherCharacter, "+");
    return jn_isValidateByRegex(text, length + digit + letter + "(?:" + body + ")");
}

bool jn_accurateVerifyIDCardNumber(const QString& text)
{
    const QString number = jn_stringByTrim(text);
    if ((number.size() != 15 && number.size() != 18) ||
        std::ranges::find(kRegionPrefixes, QStringView(number).left(2)) == kRegionPrefixes.end())
        return false;
    const bool isShort = number.size() == 15;
    const bool leapYear = QStringView(number).mid(6, isShort ? 2 : 4).toInt() % 4 == 0;
    const QString monthDay = (leapYear ? kMonthDayLeap : kMonthDayCommon).toString();
    if (isShort)
        return matchesWholeTextIgnoringCase(number, "^[1-9][0-9]{5}[0-9]{2}" + monthDay + "[0-9]{3}$");
    return matchesWholeTextIgnoringCase(number, "^[1-9][0-9]{5}(19|20)[0-9]{2}" + monthDay + "[0-9]{3}[0-9Xx]$") &&
           hasValidCheckCharacter(number);
}

bool jn_bankCardluhmCheck(const QString& text)
{
    if (text.isEmpty())
        return false;
    int sum = std::max(text.back().digitValue(), 0);
    bool doubled = true;
    for (qsizetype at = text.size() - 2; at >= 0; --at, doubled = !doubled) {
        const int digit = std::max(text[at].digitValue(), 0);
        sum += doubled ? (digit > 4 ? 2 * digit - 9 : 2 * digit) : digit;
    }
    return sum % 10 == 0;
}

bool jn_isIPAddress(const QString& text)
{
    static const QRegularExpression dotted(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$)");
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return false;
    for (int part = 1; part <= 4; ++part) {
        if (match.capturedView(part).toInt() > 255)
            return false;
    }
    return true;
}

} // namespace skrim
