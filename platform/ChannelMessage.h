#pragma once

#include <QByteArrayList>
#include <QCborValue>

#include <functional>
#include <optional>

class QCborStreamReader;
class QCborStreamWriter;

namespace skrim {

/// One message of a `Channel`. On the socket: four bytes of big-endian length, then `[kind, id, name, payload]`.
struct ChannelMessage {
    enum class Kind { Call, Reply, Failure, Notice };
    static constexpr qsizetype kLengthBytes = 4;

    Kind kind = Kind::Notice;
    qint64 id = 0;
    QString name;
    QCborValue payload;
    /// Where the payload was left unread (`Payload::LeftInTheBody`): the bytes after the length, which it ends, and its
    /// first byte among them; -1 where `payload` holds it.
    QByteArray body;
    qsizetype payloadOffset = -1;

    /// With the length in front.
    QByteArray encode() const;
    /// The same bytes for a payload that `writePayload` writes as one item, straight behind the message's head, as a
    /// call's arguments are written from their own values: a frame's pixels are copied once, into the message, rather
    /// than first into a value, then into the array of the arguments and only then into the message. `payloadBytes`,
    /// about as many as it writes, lets the message be made in one piece.
    static QByteArray encode(Kind kind, qint64 id, const QString& name, qsizetype payloadBytes,
                             const std::function<void(QCborStreamWriter&)>& writePayload);

    struct Encoded {
        /// With the length in front, in pieces that follow each other on the socket; nothing where the message is over
        /// the bound.
        std::optional<QList<QByteArray>> pieces;
        /// What it takes after the length, or would.
        qsizetype bodyBytes = 0;
    };
    /// `encode`, but a message that would take more than `maxBodyBytes` after its length is only counted, not kept:
    /// the memory that it takes stays within the bound, however large the message. A byte array of `shared`, in their
    /// order, that `writePayload` writes whole is a piece of its own, the array itself rather than a copy of its bytes
    /// (a live frame's megabyte was copied into each message); every other byte lies in the pieces between.
    static Encoded encodeWithin(qsizetype maxBodyBytes, Kind kind, qint64 id, const QString& name,
                                qsizetype payloadBytes, const std::function<void(QCborStreamWriter&)>& writePayload,
                                const QList<QByteArray>& shared = {});

    enum class Payload {
        Decoded,
        /// Checked as a decoding would check it, but left in the body, so that a handler can read its arguments
        /// straight from there: decoded into a value, each byte array would be copied into the value, and copied again
        /// as it is read out of it.
        LeftInTheBody,
    };
    /// From the bytes after the length; nothing when they are not exactly one message.
    static std::optional<ChannelMessage> decode(const QByteArray& body, Payload payload = Payload::Decoded);
    /// `payload`, or where it was left in the body, its value decoded from there.
    QCborValue payloadValue() const;

    /// About as much memory as the message would take decoded, from the bytes after the length, which it can exceed
    /// a hundredfold: every array, map or tag is a container of its own. Nothing when they are not one CBOR item.
    static std::optional<qsizetype> decodedBytes(const QByteArray& body);
};

} // namespace skrim
