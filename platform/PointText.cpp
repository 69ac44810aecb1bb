#include "platform/PointText.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace skrim {
namespace {

QString pairText(double first, double second)
{
    const auto text = [](double number) { return QString::number(number, 'f', QLocale::FloatingPointShortest); };
    return u'{' + text(first) + ", " + text(second) + u'}';
}

std::array<double, 2> numbersIn(const QString& text)
{
    static const QRegularExpression number(R"([-+]?(?:(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|nan|inf))");
    std::array<double, 2> numbers{};
    QRegularExpressionMatchIterator matches = number.globalMatch(text);
    for (size_t i = 0; i < numbers.size() && matches.hasNext(); ++i) {
        const double value = matches.next().capturedView().toDouble();
        numbers[i] = std::isfinite(value) ? value : 0;
    }
    return numbers;
}

} // namespace

QString stringFromPoint(QPointF point)
{
    return pairText(point.x(), point.y());
}

QString stringFromSize(QSizeF size)
{
    return pairText(size.width(), size.height());
}

QSizeF sizeFromString(const QString& text)
{
    const auto numbers = numbersIn(text);
    return {numbers[0], numbers[1]};
}

} // namespace skrim
