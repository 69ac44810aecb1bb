#pragma once

#include <QByteArrayView>
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QMetaType>
#include <QRect>
#include <QStringList>

#include <concepts>
#include <optional>
#include <tuple>
#include <utility>

/// Values as they cross between processes and into journals.
///
/// Booleans, numbers, enums, texts, byte arrays, points and sizes (`[x, y]`), rectangles (`[x, y, w, h]`), optionals,
/// lists, tuples and records are understood. A record is a struct with one field table:
///
///     struct Shot {
///         QString path;
///         int dpi = 300;
///         static constexpr auto fields() { return std::tuple{Field{"path", &Shot::path}, Field{"dpi", &Shot::dpi}}; }
///     };
///
/// Reading checks every type and range. A record's absent fields keep their values; unknown ones are passed over.
namespace skrim {

template <class Record, class Value>
struct Field {
    const char* name;
    Value Record::*member;
};

// Spelled out for compilers that deduce no aggregate's arguments, such as clang before 17.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

template <class T>
concept WireRecord = requires
{
    T::fields();
};

/// Bytes that share the buffer that they were read from: a call's live frame, read by its handler from the message
/// that brought it without a copy of its own. Nothing ends them, as a byte array's bytes end in a zero, so they are
/// read by their size alone. Made of a byte array, they share it, and on the wire they are one. Any thread; a copy
/// shares the same bytes.
class SharedBytes {
public:
    SharedBytes() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a caller passes its byte array where a method takes these.
    SharedBytes(QByteArray bytes) : owner_(std::move(bytes)), view_(owner_) {}
    /// `view` lies within `owner`, which it keeps.
    SharedBytes(QByteArray owner, QByteArrayView view) : owner_(std::move(owner)), view_(view) {}

    QByteArrayView view() const { return view_; }
    qsizetype size() const { return view_.size(); }
    /// The byte array whose bytes they are all of, else nothing.
    const QByteArray* whole() const
    {
        return view_.data() == owner_.constData() && view_.size() == owner_.size() ? &owner_ : nullptr;
    }
    /// A byte array of their own: copied, unless they are one already.
    QByteArray toByteArray() const { return whole() ? owner_ : view_.toByteArray(); }

private:
    QByteArray owner_;
    QByteArrayView view_;
};

/// Specialise this to teach the wire another type.
template <class T>
struct WireFormat;

template <class T>
QCborValue toWire(const T& value)
{
    return WireFormat<T>::write(value);
}

template <class T>
[[nodiscard]] bool fromWire(const QCborValue& wire, T& value)
{
    return WireFormat<T>::read(wire, value);
}

template <class T>
QJsonValue toJson(const T& value)
{
    return toWire(value).toJsonValue();
}

template <class T>
[[nodiscard]] bool fromJson(const QJsonValue& json, T& value)
{
    return fromWire(QCborValue::fromJsonValue(json), value);
}

template <WireRecord T>
QStringList getPropertyNames()
{
    return std::apply([](const auto&... field) { return QStringList{field.name...}; }, T::fields());
}

/// Each field's name with the type of its values, worked out once for each kind of record.
template <WireRecord T>
const QHash<QString, QMetaType>& getPropertyClassesByName()
{
    static const QHash<QString, QMetaType> classes = std::apply(
        [](const auto&... field) {
            return QHash<QString, QMetaType>{
                {QString::fromUtf8(field.name),
                 QMetaType::fromType<std::remove_cvref_t<decltype(std::declval<const T&>().*(field.member))>>()}...};
        },
        T::fields());
    return classes;
}

/// Copies every field of the table from another record of exactly the same type, a derived one being refused when
/// compiled; fields outside the table, which do not travel, keep their values. False, copying nothing, when the source
/// is the record itself.
template <WireRecord T, class Source>
requires std::same_as<T, Source>
bool jn_easyShallowCopy(T& record, const Source& source)
{
    if (&record == &source)
        return false;
    std::apply([&](const auto&... field) { ((record.*field.member = source.*field.member), ...); }, T::fields());
    return true;
}

/// A record's fields are values, so that a copy shares nothing with its source that a change to one could reach in
/// the other: the deep copy is the shallow one.
template <WireRecord T, class Source>
requires std::same_as<T, Source>
bool jn_easyDeepCopy(T& record, const Source& source)
{
    return jn_easyShallowCopy(record, source);
}

// A type in a template argument or a declaration takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SKRIM_DECLARE_WIRE_FORMAT(Type)                                                                                \
    template <>                                                                                                        \
    struct WireFormat<Type> {                                                                                          \
        static QCborValue write(const Type& value);                                                                    \
        static bool read(const QCborValue& wire, Type& value);                                                         \
    }
// NOLINTEND(bugprone-macro-parentheses)

SKRIM_DECLARE_WIRE_FORMAT(bool);
SKRIM_DECLARE_WIRE_FORMAT(float);
SKRIM_DECLARE_WIRE_FORMAT(double);
SKRIM_DECLARE_WIRE_FORMAT(QString);
SKRIM_DECLARE_WIRE_FORMAT(QByteArray);
SKRIM_DECLARE_WIRE_FORMAT(SharedBytes);
SKRIM_DECLARE_WIRE_FORMAT(QDateTime);
SKRIM_DECLARE_WIRE_FORMAT(QPoint);
SKRIM_DECLARE_WIRE_FORMAT(QPointF);
SKRIM_DECLARE_WIRE_FORMAT(QSize);
SKRIM_DECLARE_WIRE_FORMAT(QSizeF);
SKRIM_DECLARE_WIRE_FORMAT(QRect);
SKRIM_DECLARE_WIRE_FORMAT(QRectF);

template <std::integral T>
struct WireFormat<T> {
    static QCborValue write(T value) { return qint64(value); }
    static bool read(const QCborValue& wire, T& value)
    {
        if (!wire.isInteger() || qint64(T(wire.toInteger())) != wire.toInteger())
            return false;
        value = T(wire.toInteger());
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct WireFormat<T> {
    static QCborValue write(T value) { return qint64(value); }
    static bool read(const QCborValue& wire, T& value)
    {
        std::underlying_type_t<T> number{};
        if (!fromWire(wire, number))
            return false;
        value = T(number);
        return true;
    }
};

template <class T>
struct WireFormat<std::optional<T>> {
    static QCborValue write(const std::optional<T>& value) { return value ? toWire(*value) : QCborValue(nullptr); }
    static bool read(const QCborValue& wire, std::optional<T>& value)
    {
        value.reset();
        return wire.isNull() || fromWire(wire, value.emplace());
    }
};

template <class T>
struct WireFormat<QList<T>> {
    static QCborValue write(const QList<T>& values)
    {
        QCborArray array;
        for (const T& value : values)
            array.append(toWire(value));
        return array;
    }
    static bool read(const QCborValue& wire, QList<T>& values)
    {
        values.clear();
        const QCborArray array = wire.toArray();
        for (const QCborValue element : array) {
            if (!fromWire(element, values.emplace_back()))
                return false;
        }
        return wire.isArray();
    }
};

template <class... Ts>
struct WireFormat<std::tuple<Ts...>> {
    static QCborValue write(const std::tuple<Ts...>& values)
    {
        QCborArray array;
        std::apply([&](const auto&... value) { (array.append(toWire(value)), ...); }, values);
        return array;
    }
    static bool read(const QCborValue& wire, std::tuple<Ts...>& values)
    {
        const QCborArray array = wire.toArray();
        qsizetype next = 0;
        return wire.isArray() && array.size() == sizeof...(Ts) &&
               std::apply([&](auto&... value) { return (fromWire(array.at(next++), value) && ...); }, values);
    }
};

template <WireRecord T>
struct WireFormat<T> {
    static QCborValue write(const T& record)
    {
        QCborMap map;
        const auto put = [&](const auto& field) {
            map.insert(QLatin1String(field.name), toWire(record.*field.member));
        };
        std::apply([&](const auto&... field) { (put(field), ...); }, T::fields());
        return map;
    }
    static bool read(const QCborValue& wire, T& record)
    {
        const QCborMap map = wire.toMap();
        const auto get = [&](const auto& field) {
            const QCborValue value = map.value(QLatin1String(field.name));
            return value.isUndefined() || fromWire(value, record.*field.member);
        };
        return wire.isMap() && std::apply([&](const auto&... field) { return (get(field) && ...); }, T::fields());
    }
};

} // namespace skrim
