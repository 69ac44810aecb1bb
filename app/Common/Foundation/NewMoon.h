#pragma once

#include <QtGlobal>

#include <optional>

/// The days on which the months of the Chinese calendar begin: the day, at the time of China (UTC+8; before 1929 the
/// mean time of Beijing), of the new moon.
/// The instants are those of the mean new moon with its periodic corrections, good to well under a minute from 1900
/// to 2150, where the differences of universal and terrestrial time are known or foreseen. Stateless; any thread.
namespace skrim {

/// The instant of new moon number `lunation`, counted from that of 6 January 2000, as a Julian Ephemeris Day.
double newMoonEphemerisDay(qint64 lunation);

/// The Julian Day Number of the last day on or before `julianDay` on which a new moon falls in China. Nothing outside
/// the years 1900 to 2150.
std::optional<qint64> chinaNewMoonDayOnOrBefore(qint64 julianDay);

} // namespace skrim
