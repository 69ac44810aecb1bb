#include "platform/ChannelMessage.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QtEndian>

namespace skrim {

QByteArray ChannelMessage::encode() const
{
    QByteArray bytes = QCborValue(QCborArray{int(kind), id, name, payload}).toCbor();
    const quint32 length = qToBigEndian(quint32(bytes.size()));
    return bytes.prepend(reinterpret_cast<const char*>(&length), kLengthBytes);
}

std::optional<ChannelMessage> ChannelMessage::decode(const QByteArray& body)
{
    QCborStreamReader reader(body);
    const QCborArray parts = QCborValue::fromCbor(reader).toArray();
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != body.size() || parts.size() != 4)
        return std::nullopt;

    // A double would be cut to an integer, which is undefined for a large one.
    const qint64 kind = parts.at(0).isInteger() ? parts.at(0).toInteger() : -1;
    if (kind < 0 || kind > int(Kind::Notice) || !parts.at(1).isInteger() || !parts.at(2).isString())
        return std::nullopt;
    return ChannelMessage{Kind(kind), parts.at(1).toInteger(), parts.at(2).toString(), parts.at(3)};
}

} // namespace skrim
