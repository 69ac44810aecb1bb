#pragma once

#include <QColor>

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

/// Whether two colours are hard to tell apart. Alpha plays no part.
bool detectedColor1(const QColor& color1, const QColor& color2);

} // namespace skrim
