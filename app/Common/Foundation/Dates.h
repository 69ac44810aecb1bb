#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

/// Parts, tests, arithmetic, formatting and parsing of dates in the user's calendar (ICU's for the default locale) and
/// the date's own time zone, and the traditional Chinese texts of a date by ICU's Chinese calendar. Patterns are
/// Unicode date patterns ("yyyy-MM-dd HH:mm"). Stateless; any thread.
namespace skrim {

qint64 jn_year(const QDateTime& date);
/// 1 to 12.
qint64 jn_month(const QDateTime& date);
qint64 jn_day(const QDateTime& date);
qint64 jn_hour(const QDateTime& date);
qint64 jn_minute(const QDateTime& date);
qint64 jn_second(const QDateTime& date);
qint64 jn_nanosecond(const QDateTime& date);
/// 1 for Sunday to 7 for Saturday.
qint64 jn_weekday(const QDateTime& date);
/// Which of the month's days of that weekday it is: the second Tuesday gives 2.
qint64 jn_weekdayOrdinal(const QDateTime& date);
qint64 jn_weekOfMonth(const QDateTime& date);
qint64 jn_weekOfYear(const QDateTime& date);
/// The year that the week of the year belongs to: 31 December 2024 lies in the first week of 2025.
qint64 jn_yearForWeekOfYear(const QDateTime& date);
qint64 jn_quarter(const QDateTime& date);

/// Whether the month is a leap month of the user's calendar, which it never is in the Gregorian one.
bool jn_isLeapMonth(const QDateTime& date);
/// By the Gregorian rule, of `jn_year`.
bool jn_isLeapYear(const QDateTime& date);
/// Less than a day away, either way, and on the same day of the month as now.
bool jn_isToday(const QDateTime& date);
/// The same against the given moment in place of the clock's.
bool jn_isToday(const QDateTime& date, const QDateTime& now);
bool isYesterday(const QDateTime& date);

/// By the calendar: a day the target month lacks becomes its last.
QDateTime jn_dateByAddingYears(const QDateTime& date, qint64 years);
QDateTime jn_dateByAddingMonths(const QDateTime& date, qint64 months);
QDateTime jn_dateByAddingWeeks(const QDateTime& date, qint64 weeks);
/// Whole multiples of 86400, 3600, 60 and 1 seconds: across a change of daylight saving the clock hour moves.
QDateTime jn_dateByAddingDays(const QDateTime& date, qint64 days);
QDateTime jn_dateByAddingHours(const QDateTime& date, qint64 hours);
QDateTime jn_dateByAddingMinutes(const QDateTime& date, qint64 minutes);
QDateTime jn_dateByAddingSeconds(const QDateTime& date, qint64 seconds);

/// In the date's time zone and the user's locale, or in those given (an IANA zone, an ICU locale such as "zh_CN").
/// Empty for an invalid date or pattern.
QString jn_stringWithFormat(const QDateTime& date, const QString& pattern);
QString jn_stringWithFormat(const QDateTime& date, const QString& pattern, const std::optional<QTimeZone>& timeZone,
                            const std::optional<QString>& locale);

/// "2024-05-01T13:45:00+0800", in the date's time zone.
QString jn_stringWithISOFormat(const QDateTime& date);

/// The whole text read by the pattern, strictly, in the local time zone and the user's locale or in those given.
/// Nothing when it does not fit.
std::optional<QDateTime> jn_dateWithString(const QString& text, const QString& pattern);
std::optional<QDateTime> jn_dateWithString(const QString& text, const QString& pattern,
                                           const std::optional<QTimeZone>& timeZone,
                                           const std::optional<QString>& locale);
std::optional<QDateTime> jn_dateWithISOFormatString(const QString& text);

/// A date's place in the Chinese calendar; all 0 for an invalid date.
struct ChineseDate {
    qint64 cyclicYear = 0; ///< 1 to 60 in the sixty-year cycle.
    qint64 month = 0;      ///< 1 to 12; a leap month has the number of the month it repeats.
    bool leapMonth = false;
    qint64 day = 0; ///< 1 to 30.
};

/// The Chinese calendar. There is one for the process, `jn_chineseCalendar`; it is never set to a date itself, so any
/// thread may ask it.
class ChineseCalendar {
public:
    ~ChineseCalendar();
    /// The date's place, in the date's own time zone.
    ChineseDate components(const QDateTime& date) const;

private:
    struct Prototype;
    ChineseCalendar();
    ChineseDate platformComponents(const QDateTime& date) const;
    friend const ChineseCalendar& jn_chineseCalendar();

    std::unique_ptr<const Prototype> prototype_;
};

/// Made on first use and kept for the life of the process.
const ChineseCalendar& jn_chineseCalendar();

/// The stem and branch of the date's year, month and day: for 1 June 2024 甲辰, 己巳 and 丙申.
QString jn_HE_Y_DateString(const QDateTime& date);
QString jn_HE_M_DateString(const QDateTime& date);
QString jn_HE_D_DateString(const QDateTime& date);
/// The Chinese calendar's month, "闰" before a leap one: 四月, 冬月, 闰四月.
QString jn_L_M_DateString(const QDateTime& date);
/// The Chinese calendar's day: 初一 to 三十.
QString jn_L_D_DateString(const QDateTime& date);
/// The animal of the Chinese calendar's year: 龙.
QString jn_zodiac(const QDateTime& date);

} // namespace skrim
