#include "app/Common/Foundation/Dates.h"

#include "app/Common/Foundation/NewMoon.h"

#include "tests/support/QtSupport.h"

#include <QTimeZone>
#include <unicode/locid.h>

#include <atomic>
#include <thread>
#include <vector>

namespace skrim::test {
namespace {

const QTimeZone kBeijing("Asia/Shanghai");

QDateTime beijing(int year, int month, int day, QTime time = QTime(12, 0))
{
    return QDateTime(QDate(year, month, day), time, kBeijing);
}

/// Week rules and calendars are the user's: these cases are those of a user in the United States.
class Dates : public ::testing::Test {
protected:
    void SetUp() override
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
    }
    void TearDown() override
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }

private:
    icu::Locale saved_ = icu::Locale::getDefault();
};

TEST_F(Dates, Parts)
{
    const QDateTime date = beijing(2024, 6, 11, QTime(14, 5, 9, 250)); // the second Tuesday of June
    EXPECT_EQ(std::tuple(jn_year(date), jn_month(date), jn_day(date)), std::tuple(2024, 6, 11));
    EXPECT_EQ(std::tuple(jn_hour(date), jn_minute(date), jn_second(date)), std::tuple(14, 5, 9));
    EXPECT_EQ(jn_nanosecond(date), 250'000'000);
    EXPECT_EQ(jn_weekday(date), 3);
    EXPECT_EQ(jn_weekdayOrdinal(date), 2);
    EXPECT_EQ(jn_weekOfMonth(date), 3);
    EXPECT_EQ(jn_weekOfYear(date), 24);
    EXPECT_EQ(jn_quarter(date), 2);
    // In the same instant's other time zone it is already Wednesday.
    EXPECT_EQ(jn_weekday(beijing(2024, 6, 11, QTime(23, 0)).toTimeZone(QTimeZone("Asia/Tokyo"))), 4);

    const QDateTime lastDay = beijing(2024, 12, 31);
    EXPECT_EQ(jn_weekOfYear(lastDay), 1);
    EXPECT_EQ(jn_yearForWeekOfYear(lastDay), 2025);
    EXPECT_EQ(jn_quarter(lastDay), 4);
    EXPECT_FALSE(jn_isLeapMonth(lastDay));
    for (const auto& [year, leap] : {std::pair{1900, false}, {2023, false}, {2000, true}, {2024, true}})
        EXPECT_EQ(jn_isLeapYear(beijing(year, 3, 1)), leap) << year;
}

TEST_F(Dates, TodayAndYesterday)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime earlyToday(QDate::currentDate(), QTime(0, 0, 1));
    const QDateTime lateYesterday(QDate::currentDate().addDays(-1), QTime(23, 59, 59));
    EXPECT_TRUE(jn_isToday(now));
    EXPECT_TRUE(jn_isToday(earlyToday));
    EXPECT_FALSE(jn_isToday(lateYesterday)); // though less than a day back
    EXPECT_FALSE(jn_isToday(now.addDays(-1)));
    EXPECT_FALSE(jn_isToday(now.addSecs(86400)));
    EXPECT_TRUE(isYesterday(lateYesterday));
    EXPECT_FALSE(isYesterday(now));

    // The day summer time ends has 25 hours: its first and last minutes lie more than a day apart.
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime lateOnTheLongDay(QDate(2026, 10, 25), QTime(23, 50), berlin);
    EXPECT_FALSE(jn_isToday(QDateTime(QDate(2026, 10, 25), QTime(0, 30), berlin), lateOnTheLongDay));
    EXPECT_TRUE(jn_isToday(QDateTime(QDate(2026, 10, 25), QTime(1, 0), berlin), lateOnTheLongDay));
}

TEST_F(Dates, Arithmetic)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime beforeSummerTime(QDate(2024, 3, 30), QTime(12, 0), berlin);
    EXPECT_EQ(jn_dateByAddingDays(beforeSummerTime, 1), QDateTime(QDate(2024, 3, 31), QTime(13, 0), berlin));
    EXPECT_EQ(jn_dateByAddingDays(beforeSummerTime, -2).secsTo(beforeSummerTime), 2 * 86400);
    EXPECT_EQ(jn_dateByAddingHours(beforeSummerTime, 2), beforeSummerTime.addSecs(7200));
    EXPECT_EQ(jn_dateByAddingMinutes(beforeSummerTime, -90), beforeSummerTime.addSecs(-5400));
    EXPECT_EQ(jn_dateByAddingSeconds(beforeSummerTime, 5), beforeSummerTime.addSecs(5));
    // The calendar's own units keep the clock and end at a month's last day.
    EXPECT_EQ(jn_dateByAddingWeeks(beforeSummerTime, 1), QDateTime(QDate(2024, 4, 6), QTime(12, 0), berlin));
    EXPECT_EQ(jn_dateByAddingMonths(beijing(2024, 1, 31), 1), beijing(2024, 2, 29));
    EXPECT_EQ(jn_dateByAddingMonths(beijing(2023, 1, 31), 1), beijing(2023, 2, 28));
    EXPECT_EQ(jn_dateByAddingMonths(beijing(2024, 3, 31), -1), beijing(2024, 2, 29));
    EXPECT_EQ(jn_dateByAddingYears(beijing(2024, 2, 29), 1), beijing(2025, 2, 28));
    EXPECT_EQ(jn_dateByAddingYears(beijing(2024, 2, 29), -4), beijing(2020, 2, 29));
}

TEST_F(Dates, FormattingAndParsing)
{
    const QDateTime date = beijing(2024, 5, 1, QTime(13, 45));
    EXPECT_EQ(jn_stringWithISOFormat(date), "2024-05-01T13:45:00+0800");
    EXPECT_EQ(jn_stringWithISOFormat(date.toUTC()), "2024-05-01T05:45:00+0000");
    EXPECT_EQ(jn_dateWithISOFormatString("2024-05-01T13:45:00+0800"),
              QDateTime(QDate(2024, 5, 1), QTime(5, 45), Qt::UTC));
    EXPECT_EQ(jn_stringWithFormat(date, "EEEE d MMMM", std::nullopt, "zh_CN"), "星期三 1 五月");
    EXPECT_EQ(jn_stringWithFormat(date, "EEEE HH:mm", QTimeZone("America/New_York"), "en_US"), "Wednesday 01:45");
    EXPECT_EQ(jn_stringWithFormat(date, "yyyy-MM-dd HH:mm"), "2024-05-01 13:45");
    EXPECT_EQ(jn_stringWithFormat(QDateTime({2024, 3, 1}, {9, 15, 2, 47}), "yyyy-MM-dd HH:mm:ss SSS"),
              "2024-03-01 09:15:02 047");
    EXPECT_EQ(jn_dateWithString("2024-05-01 13:45", "yyyy-MM-dd HH:mm", kBeijing, std::nullopt), date);
    EXPECT_EQ(jn_dateWithString("1 May 2024", "d MMMM yyyy", kBeijing, "en_US"), beijing(2024, 5, 1, QTime(0, 0)));
    for (const char* broken : {"", "2024-05-01", "2024-13-01T00:00:00+0000", "2024-02-30T00:00:00+0000",
                               "2024-05-01T13:45:00+0800 and more", "tomorrow"})
        EXPECT_FALSE(jn_dateWithISOFormatString(broken)) << broken;
    EXPECT_EQ(jn_stringWithFormat(QDateTime(), "yyyy"), "");
}

struct ChineseCase {
    QDate day;
    const char* year;
    const char* month;
    const char* dayText;
    const char* monthName;
    const char* dayName;
    const char* zodiac;
};

TEST_F(Dates, ChineseCalendar)
{
    // New years, leap months and ends of months as ICU's Chinese calendar has them (as published), the month texts
    // by the rule of five tigers, and the day texts from the Julian Day Number: (JDN + 49) mod 60 in the cycle.
    const ChineseCase cases[] = {
        {{1984, 2, 1}, "癸亥", "乙丑", "乙丑", "腊月", "三十", "猪"},
        {{1984, 2, 2}, "甲子", "丙寅", "丙寅", "正月", "初一", "鼠"},
        {{1984, 7, 1}, "甲子", "辛未", "丙申", "六月", "初三", "鼠"},
        {{2020, 1, 25}, "庚子", "戊寅", "丁卯", "正月", "初一", "鼠"},
        {{2020, 5, 22}, "庚子", "辛巳", "乙丑", "四月", "三十", "鼠"},
        {{2020, 5, 23}, "庚子", "辛巳", "丙寅", "闰四月", "初一", "鼠"},
        {{2020, 6, 21}, "庚子", "壬午", "乙未", "五月", "初一", "鼠"},
        {{2023, 3, 22}, "癸卯", "乙卯", "己卯", "闰二月", "初一", "兔"},
        {{2023, 12, 13}, "癸卯", "甲子", "乙巳", "冬月", "初一", "兔"},
        {{2024, 1, 11}, "癸卯", "乙丑", "甲戌", "腊月", "初一", "兔"},
        {{2024, 2, 9}, "癸卯", "乙丑", "癸卯", "腊月", "三十", "兔"},
        {{2024, 2, 10}, "甲辰", "丙寅", "甲辰", "正月", "初一", "龙"},
        {{2024, 6, 1}, "甲辰", "己巳", "丙申", "四月", "廿五", "龙"},
        {{2025, 1, 28}, "甲辰", "丁丑", "丁酉", "腊月", "廿九", "龙"},
        {{2025, 1, 29}, "乙巳", "戊寅", "戊戌", "正月", "初一", "蛇"},
        {{2025, 7, 25}, "乙巳", "癸未", "乙未", "闰六月", "初一", "蛇"},
        {{1949, 10, 1}, "己丑", "癸酉", "甲子", "八月", "初十", "牛"},
        {{1949, 9, 30}, "己丑", "癸酉", "癸亥", "八月", "初九", "牛"},
        {{2000, 1, 1}, "己卯", "丙子", "戊午", "冬月", "廿五", "兔"},
        {{2000, 2, 1}, "己卯", "丁丑", "己丑", "腊月", "廿六", "兔"},
    };
    for (const ChineseCase& test : cases) {
        const QDateTime date(test.day, QTime(12, 0), kBeijing);
        const std::string day = test.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(jn_HE_Y_DateString(date), test.year) << day;
        EXPECT_EQ(jn_HE_M_DateString(date), test.month) << day;
        EXPECT_EQ(jn_HE_D_DateString(date), test.dayText) << day;
        EXPECT_EQ(jn_L_M_DateString(date), test.monthName) << day;
        EXPECT_EQ(jn_L_D_DateString(date), test.dayName) << day;
        EXPECT_EQ(jn_zodiac(date), test.zodiac) << day;
    }
    EXPECT_EQ(jn_HE_Y_DateString(QDateTime()), "");
    EXPECT_EQ(jn_HE_D_DateString(QDateTime()), "");
}

TEST_F(Dates, OneChineseCalendarAnswersEveryThreadAtOnce)
{
    EXPECT_EQ(&jn_chineseCalendar(), &jn_chineseCalendar());
    const QDateTime leapStart(QDate(2020, 5, 23), QTime(0, 30), kBeijing);
    const auto isLeapStart = [](const ChineseDate& place) {
        return place.cyclicYear == 37 && place.month == 4 && place.leapMonth && place.day == 1;
    };
    EXPECT_TRUE(isLeapStart(jn_chineseCalendar().components(leapStart)));
    // Half an hour earlier in Beijing is still the day before, where UTC already has the 23rd's date.
    const ChineseDate before = jn_chineseCalendar().components(leapStart.addSecs(-3600));
    EXPECT_EQ(before.day, 30);
    EXPECT_FALSE(before.leapMonth);
    EXPECT_EQ(jn_chineseCalendar().components(QDateTime()).cyclicYear, 0);

    std::atomic<int> wrong = 0;
    std::vector<std::thread> askers;
    for (int thread = 0; thread < 4; ++thread)
        askers.emplace_back([&, thread] {
            for (int round = 0; round < 200; ++round) {
                const QDateTime asked = thread % 2 ? leapStart : leapStart.addDays(-1);
                const ChineseDate place = jn_chineseCalendar().components(asked);
                wrong += (thread % 2 ? isLeapStart(place) : place.day == 30 && !place.leapMonth) ? 0 : 1;
            }
        });
    for (std::thread& asker : askers)
        asker.join();
    EXPECT_EQ(wrong, 0);
}

// The published days of the Chinese new year, one a year from 1900 to 2050 (month and day).
const char* const kNewYears = "0131 0219 0208 0129 0216 0204 0125 0213 0202 0122 " // 1900
                              "0210 0130 0218 0206 0126 0214 0203 0123 0211 0201 " // 1910
                              "0220 0208 0128 0216 0205 0124 0213 0202 0123 0210 " // 1920
                              "0130 0217 0206 0126 0214 0204 0124 0211 0131 0219 " // 1930
                              "0208 0127 0215 0205 0125 0213 0202 0122 0210 0129 " // 1940
                              "0217 0206 0127 0214 0203 0124 0212 0131 0218 0208 " // 1950
                              "0128 0215 0205 0125 0213 0202 0121 0209 0130 0217 " // 1960
                              "0206 0127 0215 0203 0123 0211 0131 0218 0207 0128 " // 1970
                              "0216 0205 0125 0213 0202 0220 0209 0129 0217 0206 " // 1980
                              "0127 0215 0204 0123 0210 0131 0219 0207 0128 0216 " // 1990
                              "0205 0124 0212 0201 0122 0209 0129 0218 0207 0126 " // 2000
                              "0214 0203 0123 0210 0131 0219 0208 0128 0216 0205 " // 2010
                              "0125 0212 0201 0122 0210 0129 0217 0206 0126 0213 " // 2020
                              "0203 0123 0211 0131 0219 0208 0128 0215 0204 0124 " // 2030
                              "0212 0201 0122 0210 0130 0217 0206 0126 0214 0202 " // 2040
                              "0123";                                              // 2050

TEST_F(Dates, ChineseMonthsBeginOnTheDayOfTheNewMoonInChina)
{
    const QStringList days = QString(kNewYears).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(days.size(), 151);
    for (int year = 1900; year <= 2050; ++year) {
        const QString monthDay = days[year - 1900];
        const QDateTime newYear = beijing(year, monthDay.left(2).toInt(), monthDay.right(2).toInt());
        const ChineseDate first = jn_chineseCalendar().components(newYear);
        const ChineseDate eve = jn_chineseCalendar().components(newYear.addDays(-1));
        EXPECT_TRUE(first.month == 1 && !first.leapMonth && first.day == 1) << year;
        EXPECT_TRUE(eve.month == 12 && eve.day >= 29) << year;
        EXPECT_EQ((first.cyclicYear - eve.cyclicYear + 60) % 60, 1) << year;
    }
    // New moons within minutes of midnight in China: 23:56 on 6 February 2027, 00:02 on 8 November 2018, and the
    // seventh month of 2012, whose seventh day fell on 23 August.
    EXPECT_EQ(jn_L_D_DateString(beijing(2027, 2, 6)), "初一");
    EXPECT_EQ(jn_L_M_DateString(beijing(2027, 2, 6)), "正月");
    EXPECT_EQ(jn_L_D_DateString(beijing(2027, 2, 7)), "初二");
    EXPECT_EQ(jn_L_D_DateString(beijing(2018, 11, 7)), "三十");
    EXPECT_EQ(jn_L_D_DateString(beijing(2018, 11, 8)), "初一");
    EXPECT_EQ(jn_L_M_DateString(beijing(2018, 11, 8)), "十月");
    EXPECT_EQ(jn_L_D_DateString(beijing(2012, 8, 23)), "初七");
    EXPECT_EQ(jn_L_M_DateString(beijing(2012, 8, 23)), "七月");

    // The worked example of the new moon of February 1977 in the astronomers' tables: 18 February, 3:37:42 TT.
    EXPECT_NEAR(newMoonEphemerisDay(-283), 2443192.65118, 0.000005);
    // Outside the years whose time differences are known, the months are the platform's.
    EXPECT_FALSE(chinaNewMoonDayOnOrBefore(QDate(1899, 12, 31).toJulianDay()));
    EXPECT_EQ(jn_L_D_DateString(beijing(1899, 2, 10)), "初一"); // the new year of 己亥
    EXPECT_EQ(jn_HE_Y_DateString(beijing(1899, 2, 10)), "己亥");
}

TEST_F(Dates, DayCycleFollowsTheJulianDayNumber)
{
    // Over the range for which the offset tables hold, the day's place in the cycle is (JDN + 49) mod 60.
    const QStringView stems = u"甲乙丙丁戊己庚辛壬癸";
    const QStringView branches = u"子丑寅卯辰巳午未申酉戌亥";
    for (QDate day(1600, 3, 1); day <= QDate(2600, 2, 28); day = day.addDays(37)) {
        const qint64 cycle = (day.toJulianDay() + 49) % 60;
        const QString expected = QString(stems[cycle % 10]) + branches[cycle % 12];
        ASSERT_EQ(jn_HE_D_DateString(QDateTime(day, QTime(12, 0), kBeijing)), expected) << day.toString().toStdString();
    }
}

} // namespace
} // namespace skrim::test
