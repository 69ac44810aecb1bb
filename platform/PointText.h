#pragma once

#include <QRect>
#include <QStringList>

/// Points, sizes and rectangles as the records and the settings store them: "{x, y}", "{w, h}", "{{x, y}, {w, h}}".
/// The same in every locale. A number that is missing or not finite reads as 0.
namespace skrim {

QString stringFromPoint(QPointF point);
QString stringFromSize(QSizeF size);
QString stringFromRect(const QRectF& rect);

QPointF pointFromString(const QString& text);
QSizeF sizeFromString(const QString& text);
QRectF rectFromString(const QString& text);

} // namespace skrim
