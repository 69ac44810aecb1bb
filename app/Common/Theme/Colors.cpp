#include "app/Common/Theme/Colors.h"

#include <algorithm>
#include <cmath>

namespace skrim {
namespace {

constexpr float kNearDistance = 0.2f;

/// The value of the hexadecimal digits that the piece begins with.
int leadingHexValue(QStringView piece)
{
    int value = 0;
    for (const QChar character : piece) {
        const qsizetype digit = QStringView(u"0123456789ABCDEF").indexOf(character);
        if (digit < 0)
            break;
        value = value * 16 + int(digit);
    }
    return value;
}

} // namespace

QColor jn_colorWithHexString(const QString& text)
{
    QString digits = text.trimmed().toUpper();
    digits.remove(0, digits.startsWith('#') ? 1 : digits.startsWith("0X") ? 2 : 0);
    const qsizetype length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8)
        return {};
    const int width = length <= 4 ? 1 : 2;
    const auto channel = [&](int index) { return leadingHexValue(QStringView(digits).mid(index * width, width)); };
    return QColor(channel(0), channel(1), channel(2), length == 4 * width ? channel(3) : 255);
}

QString jn_hexString(const QColor& color)
{
    // Each component times 255, cut toward zero (the colour keeps 16 bits of each), where a name would round it.
    const QRgba64 rgb = color.toRgb().rgba64();
    const auto byte = [](quint16 component) { return component * 255 / 65535; };
    return QString::asprintf("%02x%02x%02x", byte(rgb.red()), byte(rgb.green()), byte(rgb.blue()));
}

QString jn_hexStringWithAlpha(const QColor& color)
{
    return jn_hexStringWithAlpha(color, true);
}

QString jn_hexStringWithAlpha(const QColor& color, bool withAlpha)
{
    return withAlpha ? jn_hexString(color) + QString::asprintf("%02x", color.alpha()) : jn_hexString(color);
}

double jn_red(const QColor& color)
{
    return color.redF();
}

double jn_green(const QColor& color)
{
    return color.greenF();
}

double jn_blue(const QColor& color)
{
    return color.blueF();
}

double jn_alpha(const QColor& color)
{
    return color.alphaF();
}

double jn_hue(const QColor& color)
{
    return std::max(0.0, double(color.hsvHueF()));
}

double jn_saturation(const QColor& color)
{
    return color.hsvSaturationF();
}

double jn_brightness(const QColor& color)
{
    return color.valueF();
}

ColorSpaceModel jn_colorSpaceModel(const QColor& color)
{
    switch (color.spec()) {
    case QColor::Invalid:
        return ColorSpaceModel::Unknown;
    case QColor::Cmyk:
        return ColorSpaceModel::CMYK;
    default:
        return ColorSpaceModel::RGB;
    }
}

QString jn_colorSpaceString(qint64 model)
{
    static const QStringList kNames = {"kCGColorSpaceModelUnknown", "kCGColorSpaceModelMonochrome",
                                       "kCGColorSpaceModelRGB",     "kCGColorSpaceModelCMYK",
                                       "kCGColorSpaceModelLab",     "kCGColorSpaceModelDeviceN",
                                       "kCGColorSpaceModelIndexed", "kCGColorSpaceModelPattern"};
    const qint64 index = model + 1;
    return index >= 0 && index < kNames.size() ? kNames.at(qsizetype(index)) : QString("ColorSpaceInvalid");
}

bool detectedColor1(const QColor& color1, const QColor& color2)
{
    const auto distance = static_cast<float>(std::hypot(
        jn_red(color1) - jn_red(color2), jn_green(color1) - jn_green(color2), jn_blue(color1) - jn_blue(color2)));
    return distance < kNearDistance;
}

} // namespace skrim
