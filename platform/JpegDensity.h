#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

/// How densely a JPEG's pixels lie, as its JFIF and EXIF headers tell it. The application's reader and text
/// recognition both take a page's own density from here, so that its page has one size in every PDF made of it. Pure;
/// any thread.
namespace skrim {

/// Dots an inch from the two densities of a header and its unit, rounded and at most 65535; empty unless both come to
/// more than nought.
std::optional<QSize> dotsPerInch(double x, double y, bool perCentimetre);

/// What the EXIF body of a JPEG ("Exif\0\0" on) says of its density: its resolutions, in its unit.
std::optional<QSize> exifDotsPerInch(const QByteArray& exifBody);

/// The density of the JPEG whose bytes up to its first scan at least these are: the EXIF's where it names one, else
/// the JFIF header's where that names a unit; empty where neither does.
std::optional<QSize> jpegDotsPerInch(QByteArrayView file);

} // namespace skrim
