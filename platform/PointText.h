#pragma once

#include <QRect>
#include <QStringList>

/// Points as the log writes them and sizes as the settings store them: "{x, y}", "{w, h}".
/// The same in every locale. A number that is missing or not finite reads as 0.
namespace skrim {

QString stringFromPoint(QPointF point);
QString stringFromSize(QSizeF size);

QSizeF sizeFromString(const QString& text);

} // namespace skrim
