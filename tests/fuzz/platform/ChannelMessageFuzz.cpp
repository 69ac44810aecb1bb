// A message from a peer, as the channel reads it after the length: the message itself, decoded and with its payload
// left in its bytes, which must refuse and give alike, as must a handler's arguments read from either, then its
// payload as the page service and the helper take it in.

#include "platform/Channel.h"
#include "platform/ChannelMessage.h"
#include "protocol/PageParamModel.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

/// The arguments of a handler of `Args` fit both forms of the message or neither, and are the same.
template <class... Args>
void checkArgumentsAlike(const skrim::ChannelMessage& decoded, const skrim::ChannelMessage& left)
{
    const auto read = [](const skrim::ChannelMessage& message) -> std::optional<QByteArray> {
        try {
            return skrim::toWire(skrim::Channel::argumentsFrom<Args...>(message)).toCbor();
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    };
    FUZZ_CHECK(read(decoded) == read(left));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<qsizetype> decodedBytes = skrim::ChannelMessage::decodedBytes(body);
    const std::optional<skrim::ChannelMessage> message = skrim::ChannelMessage::decode(body);
    const std::optional<skrim::ChannelMessage> left =
        skrim::ChannelMessage::decode(body, skrim::ChannelMessage::Payload::LeftInTheBody);
    FUZZ_CHECK(left.has_value() == message.has_value());
    if (!message)
        return 0;
    FUZZ_CHECK(left->payloadValue().toCbor() == message->payload.toCbor());
    // A live frame's, the helper's stills, a file's edit and a page's request.
    checkArgumentsAlike<skrim::SharedBytes, int, int, int, qint64>(*message, *left);
    checkArgumentsAlike<QByteArray, QByteArray>(*message, *left);
    checkArgumentsAlike<QString, int, QString>(*message, *left);
    checkArgumentsAlike<skrim::PageParamModel>(*message, *left);
    // Whatever decodes is weighed, and at no less than its size.
    FUZZ_CHECK(decodedBytes && *decodedBytes >= body.size());

    if (skrim::PageParamModel page; fromWire(message->payload, page)) {
        (void)page.checkLaserLine();
        (void)page.checkA3Line();
        (void)toWire(page);
    }
    skrim::helper::DataReply reply;
    (void)skrim::fromWire(message->payload, reply);
    skrim::helper::ConnectionReply connection;
    (void)skrim::fromWire(message->payload, connection);
    return 0;
}
