#include "platform/ChannelMessage.h"

#include <QByteArrayList>
#include <QCborArray>
#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace skrim {
namespace {

// What Qt 6.4 takes for an item that it decodes, measured and rounded up: an element, and its bytes; for an array, a
// map or a tag, also a container.
constexpr qsizetype kDecodedItemBytes = 72;
constexpr qsizetype kDecodedContainerBytes = 160;
// As deep as Qt decodes: arrays, maps and tags within each other, the outermost counted.
constexpr int kMostNesting = 1024;

/// Appends what is written to its pieces until they would pass `mostBytes`, and from then on only counts: a message
/// over a channel's limit is refused without having been copied whole, as a frame of ten times the limit took as much
/// memory again before it was refused. A byte array of `shared` that is written whole, in their order, becomes a piece
/// of its own.
class BoundedBuffer : public QIODevice {
public:
    BoundedBuffer(QList<QByteArray>& pieces, qsizetype mostBytes, const QList<QByteArray>& shared)
        : pieces_(pieces), mostBytes_(mostBytes), shared_(shared)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isWhole() const { return isWhole_; }
    qsizetype size() const override { return size_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        size_ += size;
        isWhole_ = isWhole_ && size_ <= mostBytes_;
        if (!isWhole_)
            return size;
        // The writer hands a byte array's bytes on as they stand, in one write after the head of the item.
        if (nextShared_ < shared_.size() && data == shared_[nextShared_].constData() &&
            size == shared_[nextShared_].size()) {
            pieces_.append(shared_[nextShared_++]);
            pieces_.append(QByteArray());
            return size;
        }
        pieces_.last().append(data, size);
        return size;
    }

private:
    QList<QByteArray>& pieces_;
    const qsizetype mostBytes_;
    const QList<QByteArray>& shared_;
    qsizetype nextShared_ = 0;
    qsizetype size_ = 0;
    bool isWhole_ = true;
};

/// Reads past the item at `reader`, false where it nests deeper than `levels` arrays, maps and tags: decoding the
/// message counts them from its own array, and would refuse an item of the payload that decoding it alone takes in.
bool nestsWithin(QCborStreamReader& reader, int levels)
{
    if (reader.isTag())
        return levels > 0 && reader.next() && nestsWithin(reader, levels - 1);
    if (!reader.isArray() && !reader.isMap())
        return reader.next();
    if (levels == 0 || !reader.enterContainer())
        return false;
    while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
        if (!nestsWithin(reader, levels - 1))
            return false;
    }
    return reader.lastError() == QCborError::NoError && reader.leaveContainer();
}

/// Reads past the item at `reader`, checking it as `QCborValue::fromCbor` would, but for a byte array at the top of
/// an array, which it passes over: only its length and its chunks' can be wrong, and passing checks those.
bool passItem(QCborStreamReader& reader)
{
    if (!reader.isArray())
        return QCborValue::fromCbor(reader), reader.lastError() == QCborError::NoError;
    if (!reader.enterContainer())
        return false;
    while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
        if (reader.isByteArray())
            reader.next();
        else
            QCborValue::fromCbor(reader);
    }
    return reader.lastError() == QCborError::NoError && reader.leaveContainer();
}

std::optional<ChannelMessage> headOf(QCborStreamReader& reader)
{
    if (!reader.isArray() || !reader.enterContainer())
        return std::nullopt;
    QCborValue parts[3];
    for (QCborValue& part : parts) {
        if (!reader.hasNext())
            return std::nullopt;
        part = QCborValue::fromCbor(reader);
    }
    if (reader.lastError() != QCborError::NoError || !reader.hasNext())
        return std::nullopt;
    // A double would be cut to an integer, which is undefined for a large one.
    const qint64 kind = parts[0].isInteger() ? parts[0].toInteger() : -1;
    if (kind < 0 || kind > int(ChannelMessage::Kind::Notice) || !parts[1].isInteger() || !parts[2].isString())
        return std::nullopt;
    return ChannelMessage{ChannelMessage::Kind(kind), parts[1].toInteger(), parts[2].toString(), {}};
}

} // namespace

namespace {

QByteArray joined(const QList<QByteArray>& pieces)
{
    return pieces.size() == 1 ? pieces.front() : pieces.join();
}

} // namespace

QByteArray ChannelMessage::encode() const
{
    return joined(
        *encodeWithin(std::numeric_limits<qsizetype>::max(), kind, id, name, 0, [this](QCborStreamWriter& writer) {
             payloadValue().toCbor(writer);
         }).pieces);
}

QByteArray ChannelMessage::encode(Kind kind, qint64 id, const QString& name, qsizetype payloadBytes,
                                  const std::function<void(QCborStreamWriter&)>& writePayload)
{
    return joined(
        *encodeWithin(std::numeric_limits<qsizetype>::max(), kind, id, name, payloadBytes, writePayload).pieces);
}

ChannelMessage::Encoded ChannelMessage::encodeWithin(qsizetype maxBodyBytes, Kind kind, qint64 id, const QString& name,
                                                     qsizetype payloadBytes,
                                                     const std::function<void(QCborStreamWriter&)>& writePayload,
                                                     const QList<QByteArray>& shared)
{
    // Room for the heads of the array and its items, the kind and the id; a name takes three bytes a character at most.
    constexpr qsizetype kHeadBytes = 64;
    qsizetype sharedBytes = 0;
    for (const QByteArray& bytes : shared)
        sharedBytes += bytes.size();
    // Written behind the room for its length, which is filled in last: putting the length in front of a finished
    // message would move the whole of it once more, a megabyte for each live frame.
    QList<QByteArray> pieces{QByteArray(kLengthBytes, '\0')};
    pieces.front().reserve(
        kLengthBytes +
        std::min(kHeadBytes + name.size() * 3 + std::max<qsizetype>(payloadBytes - sharedBytes, 0), maxBodyBytes));
    BoundedBuffer behindTheLength(pieces, maxBodyBytes, shared);
    {
        QCborStreamWriter writer(&behindTheLength);
        // As the array of the four would be written.
        writer.startArray(4);
        QCborValue(int(kind)).toCbor(writer);
        QCborValue(id).toCbor(writer);
        QCborValue(name).toCbor(writer);
        writePayload(writer);
        writer.endArray();
    }
    if (!behindTheLength.isWhole())
        return {std::nullopt, behindTheLength.size()};
    if (pieces.last().isEmpty() && pieces.size() > 1)
        pieces.removeLast();
    qToBigEndian(quint32(behindTheLength.size()), pieces.front().data());
    return {std::move(pieces), behindTheLength.size()};
}

std::optional<ChannelMessage> ChannelMessage::decode(const QByteArray& body, Payload payload)
{
    if (payload == Payload::LeftInTheBody) {
        QCborStreamReader reader(body.constData(), body.size());
        std::optional<ChannelMessage> message = headOf(reader);
        if (!message)
            return std::nullopt;
        message->body = body;
        message->payloadOffset = reader.currentOffset();
        QCborStreamReader nesting(body.constData() + message->payloadOffset, body.size() - message->payloadOffset);
        if (!nestsWithin(nesting, kMostNesting - 1) || !passItem(reader) || reader.hasNext() ||
            !reader.leaveContainer() || reader.lastError() != QCborError::NoError ||
            reader.currentOffset() != body.size())
            return std::nullopt;
        return message;
    }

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

QCborValue ChannelMessage::payloadValue() const
{
    if (payloadOffset < 0)
        return payload;
    QCborStreamReader reader(body.constData() + payloadOffset, body.size() - payloadOffset);
    return QCborValue::fromCbor(reader);
}

std::optional<qsizetype> ChannelMessage::decodedBytes(const QByteArray& body)
{
    QCborStreamReader reader(body);
    qsizetype bytes = body.size();
    int depth = 0;
    for (;;) {
        if (reader.lastError() != QCborError::NoError)
            return std::nullopt;
        if (depth > 0 && !reader.hasNext()) {
            if (!reader.leaveContainer())
                return std::nullopt;
            if (--depth == 0)
                return bytes;
        } else if (reader.isArray() || reader.isMap()) {
            bytes += kDecodedContainerBytes;
            if (++depth > kMostNesting || !reader.enterContainer())
                return std::nullopt;
        } else {
            // A tag is followed by the item that it tags.
            const bool isTag = reader.isTag();
            bytes += isTag ? kDecodedContainerBytes : kDecodedItemBytes;
            if (!reader.next())
                return std::nullopt;
            if (depth == 0 && !isTag)
                return bytes;
        }
    }
}

} // namespace skrim
