#pragma once

#include <QByteArray>

#include <initializer_list>

namespace skrim {

/// A vendor packet: the low byte of each value, then zeros up to `length`.
inline QByteArray packet(std::initializer_list<int> bytes, qsizetype length = 0)
{
    QByteArray result;
    for (const int byte : bytes)
        result.append(char(byte & 0xFF));
    return result.leftJustified(length, '\0');
}

inline int byteAt(const QByteArray& bytes, qsizetype index)
{
    return quint8(bytes.at(index));
}

} // namespace skrim
