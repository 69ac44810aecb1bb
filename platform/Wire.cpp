#include "platform/Wire.h"

#include <limits>

namespace skrim {
namespace {

/// Reads `[a, b, …]` into a value that is constructed from those numbers.
template <class... Numbers, class T>
bool readNumbers(const QCborValue& wire, T& value)
{
    std::tuple<Numbers...> numbers;
    if (!fromWire(wire, numbers))
        return false;
    value = std::make_from_tuple<T>(numbers);
    return true;
}

} // namespace

QCborValue WireFormat<bool>::write(const bool& value)
{
    return value;
}

bool WireFormat<bool>::read(const QCborValue& wire, bool& value)
{
    // Only an integer is cut to one: for a large double that would be undefined.
    if (!wire.isBool() && !wire.isInteger())
        return false;
    value = wire.isBool() ? wire.toBool() : wire.toInteger() != 0;
    return true;
}

QCborValue WireFormat<double>::write(const double& value)
{
    return value;
}

bool WireFormat<double>::read(const QCborValue& wire, double& value)
{
    // JSON has no number that is none, and writes one as null: it reads back as none, not as a record that cannot be
    // read for one such number.
    value = wire.isNull() ? std::numeric_limits<double>::quiet_NaN() : wire.toDouble();
    return wire.isDouble() || wire.isInteger() || wire.isNull();
}

QCborValue WireFormat<float>::write(const float& value)
{
    return double(value);
}

bool WireFormat<float>::read(const QCborValue& wire, float& value)
{
    double wide = 0;
    if (!fromWire(wire, wide) || std::abs(wide) > std::numeric_limits<float>::max())
        return false;
    value = float(wide);
    return true;
}

QCborValue WireFormat<QString>::write(const QString& value)
{
    return value;
}

bool WireFormat<QString>::read(const QCborValue& wire, QString& value)
{
    value = wire.toString();
    return wire.isString() || wire.isNull();
}

QCborValue WireFormat<QByteArray>::write(const QByteArray& value)
{
    return value;
}

bool WireFormat<QByteArray>::read(const QCborValue& wire, QByteArray& value)
{
    value = wire.toByteArray();
    return wire.isByteArray();
}

QCborValue WireFormat<SharedBytes>::write(const SharedBytes& value)
{
    return value.toByteArray();
}

bool WireFormat<SharedBytes>::read(const QCborValue& wire, SharedBytes& value)
{
    value = wire.toByteArray();
    return wire.isByteArray();
}

QCborValue WireFormat<QDateTime>::write(const QDateTime& value)
{
    return value.isValid() ? QCborValue(value.toMSecsSinceEpoch()) : QCborValue(nullptr);
}

bool WireFormat<QDateTime>::read(const QCborValue& wire, QDateTime& value)
{
    value = wire.isInteger() ? QDateTime::fromMSecsSinceEpoch(wire.toInteger(), Qt::UTC) : QDateTime();
    return wire.isInteger() || wire.isNull();
}

QCborValue WireFormat<QPoint>::write(const QPoint& value)
{
    return QCborArray{value.x(), value.y()};
}

bool WireFormat<QPoint>::read(const QCborValue& wire, QPoint& value)
{
    return readNumbers<int, int>(wire, value);
}

QCborValue WireFormat<QPointF>::write(const QPointF& value)
{
    return QCborArray{value.x(), value.y()};
}

bool WireFormat<QPointF>::read(const QCborValue& wire, QPointF& value)
{
    return readNumbers<double, double>(wire, value);
}

QCborValue WireFormat<QSize>::write(const QSize& value)
{
    return QCborArray{value.width(), value.height()};
}

bool WireFormat<QSize>::read(const QCborValue& wire, QSize& value)
{
    return readNumbers<int, int>(wire, value);
}

QCborValue WireFormat<QSizeF>::write(const QSizeF& value)
{
    return QCborArray{value.width(), value.height()};
}

bool WireFormat<QSizeF>::read(const QCborValue& wire, QSizeF& value)
{
    return readNumbers<double, double>(wire, value);
}

QCborValue WireFormat<QRect>::write(const QRect& value)
{
    return QCborArray{value.x(), value.y(), value.width(), value.height()};
}

bool WireFormat<QRect>::read(const QCborValue& wire, QRect& value)
{
    // QRect adds origin and size, which must not overflow.
    constexpr int kLimit = std::numeric_limits<int>::max() / 4;
    QRectF wide;
    if (!fromWire(wire, wide))
        return false;
    for (const double number : {wide.x(), wide.y(), wide.width(), wide.height()}) {
        if (!(std::abs(number) < kLimit))
            return false;
    }
    return readNumbers<int, int, int, int>(wire, value);
}

QCborValue WireFormat<QRectF>::write(const QRectF& value)
{
    return QCborArray{value.x(), value.y(), value.width(), value.height()};
}

bool WireFormat<QRectF>::read(const QCborValue& wire, QRectF& value)
{
    return readNumbers<double, double, double, double>(wire, value);
}

} // namespace skrim
