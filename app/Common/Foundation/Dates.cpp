#include "app/Common/Foundation/Dates.h"

#include "app/Common/Foundation/NewMoon.h"

#include <QTimeZone>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <array>
#include <memory>

namespace skrim {
namespace {

constexpr int kDaySeconds = 86400;

icu::UnicodeString toIcu(const QString& text)
{
    return {text.utf16(), int32_t(text.size())};
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

std::unique_ptr<icu::TimeZone> icuZone(const QTimeZone& zone)
{
    // ICU knows the IANA names, but not Qt's names of fixed offsets.
    std::unique_ptr<icu::TimeZone> named(icu::TimeZone::createTimeZone(toIcu(QString::fromLatin1(zone.id()))));
    if (*named != icu::TimeZone::getUnknown())
        return named;
    return std::make_unique<icu::SimpleTimeZone>(zone.offsetFromUtc(QDateTime::currentDateTimeUtc()) * 1000,
                                                 toIcu(QString::fromLatin1(zone.id())));
}

std::unique_ptr<icu::TimeZone> icuZone(const QDateTime& date)
{
    return icuZone(date.timeZone());
}

/// A calendar of the kind given (the user's when none) set to the date, in the date's time zone.
std::unique_ptr<icu::Calendar> calendarAt(const QDateTime& date, const icu::Locale& locale = icu::Locale::getDefault())
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuZone(date).release(), locale, status));
    if (U_FAILURE(status) || !date.isValid())
        return nullptr;
    calendar->setTime(UDate(date.toMSecsSinceEpoch()), status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

qint64 field(const QDateTime& date, UCalendarDateFields which, const icu::Locale& locale = icu::Locale::getDefault())
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar = calendarAt(date, locale);
    const qint64 value = calendar ? calendar->get(which, status) : 0;
    return U_SUCCESS(status) ? value : 0;
}

QDateTime added(const QDateTime& date, UCalendarDateFields unit, qint64 count)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar = calendarAt(date);
    if (!calendar || count < INT32_MIN || count > INT32_MAX)
        return {};
    calendar->add(unit, int32_t(count), status);
    const UDate moved = calendar->getTime(status);
    return U_SUCCESS(status) ? date.addMSecs(qint64(moved) - date.toMSecsSinceEpoch()) : QDateTime();
}

std::unique_ptr<icu::SimpleDateFormat> formatter(const QString& pattern, const std::optional<QTimeZone>& timeZone,
                                                 const std::optional<QString>& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(
        toIcu(pattern), locale ? icu::Locale(locale->toLatin1().constData()) : icu::Locale::getDefault(), status);
    if (U_FAILURE(status))
        return nullptr;
    if (timeZone)
        format->adoptTimeZone(icuZone(*timeZone).release());
    return format;
}

// The Chinese calendar and its texts.

} // namespace

struct ChineseCalendar::Prototype {
    std::unique_ptr<icu::Calendar> calendar;
};

ChineseCalendar::ChineseCalendar()
    : prototype_([] {
          UErrorCode status = U_ZERO_ERROR;
          std::unique_ptr<icu::Calendar> calendar(
              icu::Calendar::createInstance(icu::Locale("zh@calendar=chinese"), status));
          return std::make_unique<const Prototype>(Prototype{U_SUCCESS(status) ? std::move(calendar) : nullptr});
      }())
{
}

ChineseCalendar::~ChineseCalendar() = default;

ChineseDate ChineseCalendar::components(const QDateTime& date) const
{
    if (!date.isValid() || !prototype_->calendar)
        return {};
    // The platform's calendar finds the new moons only to some minutes, and so begins a month a day early or late
    // when one falls close to midnight in China, as in 2027, whose new year is on 6 February. The month is therefore
    // counted from the day of the new moon found to the second, and named as the platform names its second day.
    const qint64 day = date.date().toJulianDay();
    if (const std::optional<qint64> monthStart = chinaNewMoonDayOnOrBefore(day)) {
        ChineseDate place = platformComponents(date.addDays(*monthStart + 1 - day));
        place.day = day - *monthStart + 1;
        return place;
    }
    return platformComponents(date);
}

ChineseDate ChineseCalendar::platformComponents(const QDateTime& date) const
{
    // A copy, because setting the date changes a calendar, and another thread may be asking at the same time.
    const std::unique_ptr<icu::Calendar> calendar(prototype_->calendar->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->adoptTimeZone(icuZone(date).release());
    calendar->setTime(UDate(date.toMSecsSinceEpoch()), status);
    const ChineseDate place{.cyclicYear = calendar->get(UCAL_YEAR, status),
                            .month = calendar->get(UCAL_MONTH, status) + 1,
                            .leapMonth = calendar->get(UCAL_IS_LEAP_MONTH, status) != 0,
                            .day = calendar->get(UCAL_DATE, status)};
    return U_SUCCESS(status) ? place : ChineseDate{};
}

const ChineseCalendar& jn_chineseCalendar()
{
    static const ChineseCalendar shared;
    return shared;
}

namespace {

constexpr std::array<QStringView, 12> kMonthNames = {u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
                                                     u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月"};
constexpr std::array<QStringView, 30> kDayNames = {
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十"};

/// ICU's names of the sixty-year cycle (甲子 to 癸亥) or of the twelve animals.
const icu::UnicodeString* chineseNames(bool zodiac, int32_t& count)
{
    static const icu::DateFormatSymbols symbols = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::DateFormatSymbols(icu::Locale("zh"), "chinese", status);
    }();
    return zodiac ? symbols.getZodiacNames(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED)
                  : symbols.getYearNames(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
}

/// The name of the pair of the sixty-day cycle with that stem (0 to 9) and branch (0 to 11), of like parity: the k
/// with k mod 10 the stem and k mod 12 the branch, which is 6 × stem − 5 × branch modulo 60.
QString stemBranch(int stem, int branch)
{
    int32_t count = 0;
    const icu::UnicodeString* names = chineseNames(false, count);
    const int index = ((6 * stem - 5 * branch) % 60 + 60) % 60;
    return index < count ? fromIcu(names[index]) : QString();
}

/// The year of the cycle, 1 to 60.
qint64 cyclicYear(const QDateTime& date)
{
    return jn_chineseCalendar().components(date).cyclicYear;
}

/// The day's place in the sixty-day cycle, from the Gregorian date by the table of month and century offsets.
int sexagenaryDay(qint64 year, qint64 month, qint64 day)
{
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    static constexpr std::array<int, 12> kMonthOffsets = {0, 31, 1, 32, 2, 33, 4, 34, 5, 35, 6, 37}; // months 3 to 14
    static constexpr std::array<int, 10> kCenturyOffsets = {57, 41, 25, 9, 54, 38, 22, 6, 51, 35};   // 16 to 25
    const qint64 century = year / 100;
    const qint64 inCentury = year % 100;
    const int centuryOffset = century >= 16 && century <= 25 ? kCenturyOffsets[size_t(century - 16)] : 0;
    const qint64 total = 5 * inCentury + inCentury / 4 + kMonthOffsets[size_t(month - 3)] + day + centuryOffset;
    return int(((total - 1) % 60 + 60) % 60);
}

} // namespace

// The parts that are one field of the user's calendar, one line each.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_CALENDAR_FIELD(NAME, FIELD)                                                                              \
    qint64 NAME(const QDateTime& date)                                                                                 \
    {                                                                                                                  \
        return field(date, FIELD);                                                                                     \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_CALENDAR_FIELD(jn_year, UCAL_YEAR)
SKRIM_CALENDAR_FIELD(jn_day, UCAL_DATE)
SKRIM_CALENDAR_FIELD(jn_hour, UCAL_HOUR_OF_DAY)
SKRIM_CALENDAR_FIELD(jn_minute, UCAL_MINUTE)
SKRIM_CALENDAR_FIELD(jn_second, UCAL_SECOND)
SKRIM_CALENDAR_FIELD(jn_weekday, UCAL_DAY_OF_WEEK)
SKRIM_CALENDAR_FIELD(jn_weekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH)
SKRIM_CALENDAR_FIELD(jn_weekOfMonth, UCAL_WEEK_OF_MONTH)
SKRIM_CALENDAR_FIELD(jn_weekOfYear, UCAL_WEEK_OF_YEAR)
SKRIM_CALENDAR_FIELD(jn_yearForWeekOfYear, UCAL_YEAR_WOY)

#undef SKRIM_CALENDAR_FIELD

qint64 jn_month(const QDateTime& date)
{
    return field(date, UCAL_MONTH) + 1;
}

qint64 jn_nanosecond(const QDateTime& date)
{
    return field(date, UCAL_MILLISECOND) * 1'000'000;
}

qint64 jn_quarter(const QDateTime& date)
{
    return (jn_month(date) - 1) / 3 + 1;
}

bool jn_isLeapMonth(const QDateTime& date)
{
    return field(date, UCAL_IS_LEAP_MONTH) != 0;
}

bool jn_isLeapYear(const QDateTime& date)
{
    const qint64 year = jn_year(date);
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

bool jn_isToday(const QDateTime& date)
{
    return jn_isToday(date, QDateTime::currentDateTime());
}

bool jn_isToday(const QDateTime& date, const QDateTime& now)
{
    const QDateTime here = now.toTimeZone(date.timeZone());
    return std::abs(here.secsTo(date)) < kDaySeconds && jn_day(date) == jn_day(here);
}

bool isYesterday(const QDateTime& date)
{
    return jn_isToday(jn_dateByAddingDays(date, 1));
}

QDateTime jn_dateByAddingYears(const QDateTime& date, qint64 years)
{
    return added(date, UCAL_YEAR, years);
}

QDateTime jn_dateByAddingMonths(const QDateTime& date, qint64 months)
{
    return added(date, UCAL_MONTH, months);
}

QDateTime jn_dateByAddingWeeks(const QDateTime& date, qint64 weeks)
{
    return added(date, UCAL_WEEK_OF_YEAR, weeks);
}

QDateTime jn_dateByAddingDays(const QDateTime& date, qint64 days)
{
    return date.addSecs(days * kDaySeconds);
}

QDateTime jn_dateByAddingHours(const QDateTime& date, qint64 hours)
{
    return date.addSecs(hours * 3600);
}

QDateTime jn_dateByAddingMinutes(const QDateTime& date, qint64 minutes)
{
    return date.addSecs(minutes * 60);
}

QDateTime jn_dateByAddingSeconds(const QDateTime& date, qint64 seconds)
{
    return date.addSecs(seconds);
}

QString jn_stringWithFormat(const QDateTime& date, const QString& pattern)
{
    return jn_stringWithFormat(date, pattern, date.timeZone(), std::nullopt);
}

QString jn_stringWithFormat(const QDateTime& date, const QString& pattern, const std::optional<QTimeZone>& timeZone,
                            const std::optional<QString>& locale)
{
    const std::unique_ptr<icu::SimpleDateFormat> format = formatter(pattern, timeZone, locale);
    if (!format || !date.isValid())
        return {};
    icu::UnicodeString text;
    return fromIcu(format->format(UDate(date.toMSecsSinceEpoch()), text));
}

QString jn_stringWithISOFormat(const QDateTime& date)
{
    return jn_stringWithFormat(date, "yyyy-MM-dd'T'HH:mm:ssZ", date.timeZone(), "en_US_POSIX");
}

std::optional<QDateTime> jn_dateWithString(const QString& text, const QString& pattern)
{
    return jn_dateWithString(text, pattern, std::nullopt, std::nullopt);
}

std::optional<QDateTime> jn_dateWithString(const QString& text, const QString& pattern,
                                           const std::optional<QTimeZone>& timeZone,
                                           const std::optional<QString>& locale)
{
    const std::unique_ptr<icu::SimpleDateFormat> format =
        formatter(pattern, timeZone.value_or(QTimeZone::systemTimeZone()), locale);
    if (!format)
        return std::nullopt;
    format->setLenient(false);
    const icu::UnicodeString input = toIcu(text);
    icu::ParsePosition position(0);
    const UDate instant = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(instant), timeZone.value_or(QTimeZone::systemTimeZone()));
}

std::optional<QDateTime> jn_dateWithISOFormatString(const QString& text)
{
    return jn_dateWithString(text, "yyyy-MM-dd'T'HH:mm:ssZ", std::nullopt, "en_US_POSIX");
}

QString jn_HE_Y_DateString(const QDateTime& date)
{
    const qint64 year = cyclicYear(date) - 1;
    if (year < 0)
        return {};
    return stemBranch(int(year % 10), int(year % 12));
}

QString jn_HE_M_DateString(const QDateTime& date)
{
    const qint64 yearStem = (cyclicYear(date) - 1) % 10;
    const qint64 month = jn_chineseCalendar().components(date).month;
    if (yearStem < 0)
        return {};
    return stemBranch(int((2 * (yearStem % 5) + 2 + month - 1) % 10), int((month + 1) % 12));
}

QString jn_HE_D_DateString(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const int day = sexagenaryDay(jn_year(date), jn_month(date), jn_day(date));
    return stemBranch(day % 10, day % 12);
}

QString jn_L_M_DateString(const QDateTime& date)
{
    const ChineseDate place = jn_chineseCalendar().components(date);
    if (place.month < 1 || place.month > qint64(kMonthNames.size()))
        return {};
    return (place.leapMonth ? QStringLiteral("闰") : QString()) + kMonthNames[size_t(place.month - 1)].toString();
}

QString jn_L_D_DateString(const QDateTime& date)
{
    const qint64 day = jn_chineseCalendar().components(date).day;
    return day >= 1 && day <= qint64(kDayNames.size()) ? kDayNames[size_t(day - 1)].toString() : QString();
}

QString jn_zodiac(const QDateTime& date)
{
    int32_t count = 0;
    const icu::UnicodeString* names = chineseNames(true, count);
    const qint64 year = cyclicYear(date);
    return year >= 1 && count == 12 ? fromIcu(names[(year - 1) % 12]) : QString();
}

} // namespace skrim
