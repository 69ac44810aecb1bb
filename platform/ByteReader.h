#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <optional>

namespace skrim {

/// Reads numbers of a file in either byte order, nothing beyond its end. Pure; any thread.
struct ByteReader {
    QByteArrayView bytes;
    bool littleEndian = false;

    bool has(qint64 at, qint64 size) const { return at >= 0 && size >= 0 && at <= bytes.size() - size; }

    /// Of 1, 2, 4 or 8 bytes; nothing for another size.
    std::optional<quint64> number(qint64 at, int size) const
    {
        if (!has(at, size))
            return std::nullopt;
        const char* data = bytes.constData() + at;
        switch (size) {
        case 1:
            return uchar(*data);
        case 2:
            return littleEndian ? qFromLittleEndian<quint16>(data) : qFromBigEndian<quint16>(data);
        case 4:
            return littleEndian ? qFromLittleEndian<quint32>(data) : qFromBigEndian<quint32>(data);
        case 8:
            return littleEndian ? qFromLittleEndian<quint64>(data) : qFromBigEndian<quint64>(data);
        default:
            return std::nullopt;
        }
    }
};

} // namespace skrim
