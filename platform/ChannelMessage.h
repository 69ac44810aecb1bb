#pragma once

#include <QCborValue>

#include <optional>

namespace skrim {

/// One message of a `Channel`. On the socket: four bytes of big-endian length, then `[kind, id, name, payload]`.
struct ChannelMessage {
    enum class Kind { Call, Reply, Failure, Notice };
    static constexpr qsizetype kLengthBytes = 4;

    Kind kind = Kind::Notice;
    qint64 id = 0;
    QString name;
    QCborValue payload;

    /// With the length in front.
    QByteArray encode() const;

    /// From the bytes after the length; nothing when they are not exactly one message.
    static std::optional<ChannelMessage> decode(const QByteArray& body);

    /// About as much memory as the message would take decoded, from the bytes after the length, which it can exceed
    /// a hundredfold: every array, map or tag is a container of its own. Nothing when they are not one CBOR item.
    static std::optional<qsizetype> decodedBytes(const QByteArray& body);
};

} // namespace skrim
