#pragma once

#include <QColor>
#include <QString>

/// Colours as the settings store them. Any thread.
namespace skrim {

/// "0x282E41", "#9099a2", "0xffffffcc" (alpha last); invalid for any other length than 3, 4, 6 or 8 digits.
/// A single digit counts as it stands, so "0xFFF" is nearly black and "0x0000" is transparent.
QColor jn_colorWithHexString(const QString& text);

/// Lower-case digits without a prefix: red, green and blue, and alpha last with `withAlpha`.
QString jn_hexString(const QColor& color);
QString jn_hexStringWithAlpha(const QColor& color);
QString jn_hexStringWithAlpha(const QColor& color, bool withAlpha);

/// Components from 0 to 1. Hue is 0 for a grey.
double jn_red(const QColor& color);
double jn_green(const QColor& color);
double jn_blue(const QColor& color);
double jn_alpha(const QColor& color);
double jn_hue(const QColor& color);
double jn_saturation(const QColor& color);
double jn_brightness(const QColor& color);

/// The kinds of colour space, numbered as colour files and other programs number them.
enum class ColorSpaceModel : int {
    Unknown = -1,
    Monochrome = 0,
    RGB = 1,
    CMYK = 2,
    Lab = 3,
    DeviceN = 4,
    Indexed = 5,
    Pattern = 6,
};

/// CMYK for a colour given by its inks, unknown for an invalid one, else RGB: every other form is one of RGB.
ColorSpaceModel jn_colorSpaceModel(const QColor& color);
/// "kCGColorSpaceModelRGB" and the like; "ColorSpaceInvalid" for a number that is no model.
QString jn_colorSpaceString(qint64 model);
inline QString jn_colorSpaceString(const QColor& color)
{
    return jn_colorSpaceString(qint64(jn_colorSpaceModel(color)));
}

/// Whether two colours are hard to tell apart. Alpha plays no part.
bool detectedColor1(const QColor& color1, const QColor& color2);

} // namespace skrim
