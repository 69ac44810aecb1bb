#include "app/Common/Foundation/NewMoon.h"

#include <QDate>

#include <array>
#include <cmath>
#include <numbers>

namespace skrim {
namespace {

constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kFirstNewMoon = 2451550.09766; // 6 January 2000, 18:14 TT
constexpr double kChinaOffsetDays = 8.0 / 24.0;
/// Before 1929 the calendar was reckoned in the mean time of Beijing, at 116° 25' east.
constexpr double kBeijingMeanOffsetDays = (7 * 3600 + 45 * 60 + 40) / 86400.0;

double sine(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180.0);
}

struct Term {
    double coefficient;
    int powerOfE; ///< of the eccentricity factor
    int sun;      ///< multiples of the Sun's mean anomaly
    int moon;     ///< of the Moon's mean anomaly
    int latitude; ///< of the Moon's argument of latitude
};

// The periodic terms of the new moon, in days.
constexpr std::array<Term, 24> kTerms = {{
    {-0.40720, 0, 0, 1, 0}, {0.17241, 1, 1, 0, 0},    {0.01608, 0, 0, 2, 0},  {0.01039, 0, 0, 0, 2},
    {0.00739, 1, -1, 1, 0}, {-0.00514, 1, 1, 1, 0},   {0.00208, 2, 2, 0, 0},  {-0.00111, 0, 0, 1, -2},
    {-0.00057, 0, 0, 1, 2}, {0.00056, 1, 1, 2, 0},    {-0.00042, 0, 0, 3, 0}, {0.00042, 1, 1, 0, 2},
    {0.00038, 1, 1, 0, -2}, {-0.00024, 1, -1, 2, 0},  {-0.00007, 0, 2, 1, 0}, {0.00004, 0, 0, 2, -2},
    {0.00004, 0, 3, 0, 0},  {0.00003, 0, 1, 1, -2},   {0.00003, 0, 0, 2, 2},  {-0.00003, 0, 1, 1, 2},
    {0.00003, 0, -1, 1, 2}, {-0.00002, 0, -1, 1, -2}, {-0.00002, 0, 1, 3, 0}, {0.00002, 0, 0, 4, 0},
}};

struct Planetary {
    double coefficient;
    double start;
    double perLunation;
};

constexpr std::array<Planetary, 14> kPlanetary = {{
    {0.000325, 299.77, 0.107408},
    {0.000165, 251.88, 0.016321},
    {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478},
    {0.000110, 84.66, 18.206239},
    {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},
    {0.000056, 154.84, 7.306860},
    {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},
    {0.000040, 291.34, 1.844379},
    {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099},
    {0.000023, 331.55, 3.592518},
}};

/// Terrestrial less universal time, in seconds, by the polynomials of Espenak and Meeus.
double deltaTSeconds(double year)
{
    if (year < 1920) {
        const double t = year - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (year < 1941) {
        const double t = year - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (year < 1961) {
        const double t = year - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (year < 1986) {
        const double t = year - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (year < 2005) {
        const double t = year - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

/// The Julian Day Number of the day in China on which new moon number `lunation` falls.
qint64 chinaDay(qint64 lunation)
{
    const double ephemeris = newMoonEphemerisDay(lunation);
    const double year = 2000 + (ephemeris - 2451544.5) / 365.25;
    const double universal = ephemeris - deltaTSeconds(year) / 86400;
    return qint64(std::floor(universal + 0.5 + (year < 1929 ? kBeijingMeanOffsetDays : kChinaOffsetDays)));
}

} // namespace

double newMoonEphemerisDay(qint64 lunation)
{
    const double k = double(lunation);
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double mean = kFirstNewMoon + kSynodicMonthDays * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double sun = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    const double moon = 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double latitude = 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double node = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

    double correction = -0.00017 * sine(node);
    for (const Term& term : kTerms)
        correction += term.coefficient * std::pow(e, term.powerOfE) *
                      sine(term.sun * sun + term.moon * moon + term.latitude * latitude);
    for (size_t at = 0; at < kPlanetary.size(); ++at) {
        const Planetary& planet = kPlanetary[at];
        const double argument = planet.start + planet.perLunation * k - (at == 0 ? 0.009173 * t2 : 0);
        correction += planet.coefficient * sine(argument);
    }
    return mean + correction;
}

std::optional<qint64> chinaNewMoonDayOnOrBefore(qint64 julianDay)
{
    static const qint64 firstDay = QDate(1900, 1, 1).toJulianDay();
    static const qint64 lastDay = QDate(2150, 12, 31).toJulianDay();
    if (julianDay < firstDay || julianDay > lastDay)
        return std::nullopt;
    const auto near = qint64(std::floor((double(julianDay) - kFirstNewMoon) / kSynodicMonthDays));
    for (qint64 lunation = near + 1; lunation >= near - 2; --lunation) {
        if (const qint64 day = chinaDay(lunation); day <= julianDay)
            return day;
    }
    return std::nullopt;
}

} // namespace skrim
