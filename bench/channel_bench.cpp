// A live frame on its way to the image service, as the turn detector sends one for every frame that the camera gives:
// its message put together and read, and the whole call through a channel to a peer that answers at once. And a still
// pair of 4608 x 3456 as it comes from the helper: read where its message brought it, as the application takes it,
// against each still copied into bytes of its own, and the whole notice from the helper's end to the application's.

#include "bench/support/Bench.h"
#include "platform/Channel.h"
#include "platform/ChannelMessage.h"
#include "platform/Socket.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "simulator/scene/Scene.h"

#include <QCborStreamWriter>
#include <QtEndian>

#include <condition_variable>
#include <mutex>
#include <sys/resource.h>

using namespace skrim;

namespace {

/// The turn detector's call, with a frame halved from the stream's 1536 x 1152 pixels.
constexpr Method<int(QByteArray, int, int, int, qint64)> kTurnCall{"pageTurningDetectorWork"};
constexpr int kWidth = 768;
constexpr int kHeight = 576;
constexpr int kRounds = 15;
constexpr int kMessagesARound = 20;

QByteArray framePixels()
{
    QByteArray pixels(qsizetype(kWidth) * kHeight * 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < pixels.size(); ++i)
        pixels[i] = char((i * 31) % 251);
    return pixels;
}

ChannelMessage callOf(const QByteArray& pixels, qint64 id)
{
    return {ChannelMessage::Kind::Call, id, kTurnCall.name, toWire(std::tuple(pixels, 1, kWidth, kHeight, qint64(0)))};
}

/// The message's bytes as they were put together before: the whole message serialised, and then the length put in
/// front of it, which moved all of it once more.
QByteArray lengthPrepended(const ChannelMessage& message)
{
    QByteArray bytes = QCborValue(QCborArray{int(message.kind), message.id, message.name, message.payload}).toCbor();
    const quint32 length = qToBigEndian(quint32(bytes.size()));
    return bytes.prepend(reinterpret_cast<const char*>(&length), ChannelMessage::kLengthBytes);
}

QByteArray bytesOf(const std::vector<unsigned char>& jpeg)
{
    return {reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())};
}

/// The times that this process's threads have waited so far, on a lock, a condition or the socket: each is a wake-up.
double waits()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_nvcsw);
}

double messagesMs(const std::function<void()>& work)
{
    return bench::elapsedMs([&] {
               for (int message = 0; message < kMessagesARound; ++message)
                   work();
           }) /
           kMessagesARound;
}

/// The pair of a spread of the simulator's book, the page and its laser frame, as the helper sends it.
void reportStillPair()
{
    using helper::SKDeviceHelperDriverProtocal::kStillImageCallback;
    const sim::Scene book = *sim::sceneNamed("book");
    const QByteArray page = bytesOf(sim::encodeJpeg(sim::renderFrame(book)));
    const QByteArray laser = bytesOf(sim::encodeJpeg(sim::renderLaserFrame(book)));
    bench::report("channel.still_pair_mb", double(page.size() + laser.size()) / (1 << 20));
    const ChannelMessage notice{ChannelMessage::Kind::Notice, 0, kStillImageCallback.name,
                                toWire(std::tuple(page, laser))};
    const QByteArray body = notice.encode().sliced(ChannelMessage::kLengthBytes);
    const std::optional<ChannelMessage> left = ChannelMessage::decode(body, ChannelMessage::Payload::LeftInTheBody);
    if (!left)
        std::abort();
    const bench::Turns reads = bench::inTurns(
        kRounds,
        [&] { return messagesMs([&] { std::ignore = Channel::argumentsFrom<SharedBytes, SharedBytes>(*left); }); },
        [&] { return messagesMs([&] { std::ignore = Channel::argumentsFrom<QByteArray, QByteArray>(*left); }); });
    bench::report("channel.still_pair_read_shared_ms", reads.measured);
    bench::report("channel.still_pair_read_copied_ms", reads.against);
    bench::report("channel.still_pair_read_shared_to_copied", reads.ratio);
    const auto [sharedPage, sharedLaser] = Channel::argumentsFrom<SharedBytes, SharedBytes>(*left);
    bench::report("channel.still_pairs_read_differing_by_their_sharing",
                  sharedPage.view() != QByteArrayView(page) || sharedLaser.view() != QByteArrayView(laser));

    // The helper's end sends, the application's takes the pair as each way reads it, both in this process.
    auto [ours, theirs] = socketPair();
    Channel helperEnd(std::move(ours));
    Channel applicationEnd(std::move(theirs));
    std::mutex mutex;
    std::condition_variable handled;
    int pairs = 0;
    const auto took = [&] {
        const std::scoped_lock lock(mutex);
        ++pairs;
        handled.notify_all();
    };
    applicationEnd.handle(kStillImageCallback, [&](const SharedBytes& big, const SharedBytes& small) {
        if (big.size() + small.size() == 0)
            std::abort();
        took();
    });
    constexpr Notice<QByteArray, QByteArray> kCopied{"copiedStillImageCallback"};
    applicationEnd.handle(kCopied, [&](const QByteArray& big, const QByteArray& small) {
        if (big.size() + small.size() == 0)
            std::abort();
        took();
    });
    helperEnd.start();
    applicationEnd.start();
    constexpr int kPairs = 8;
    // Of each round, as the frame's call is counted: a pair of 1.65 MB passes the socket's buffer in as many pieces as
    // the two threads' turns on the processors cut it into, each a wake-up of the reader or the writer, so that one
    // round alone gave 9.9 to 22.75 from run to run.
    std::vector<double> pairWaits;
    const auto pairCpuMs = [&](const auto& kind, bool isShared) {
        const double before = bench::cpuMs();
        const double waitsBefore = waits();
        for (int pair = 0; pair < kPairs; ++pair) {
            std::unique_lock lock(mutex);
            const int expected = pairs + 1;
            lock.unlock();
            helperEnd.send(kind, page, laser);
            lock.lock();
            handled.wait(lock, [&] { return pairs == expected; });
        }
        if (isShared)
            pairWaits.push_back((waits() - waitsBefore) / kPairs);
        return (bench::cpuMs() - before) / kPairs;
    };
    const bench::Turns sent = bench::inTurns(
        kRounds, [&] { return pairCpuMs(kStillImageCallback, true); }, [&] { return pairCpuMs(kCopied, false); });
    bench::report("channel.still_pair_notice_cpu_ms", sent.measured);
    bench::report("channel.still_pair_notice_cpu_ms_copied", sent.against);
    bench::report("channel.still_pair_notice_cpu_to_copied", sent.ratio);
    bench::report("channel.still_pair_notice_waits", bench::median(pairWaits));
}

} // namespace

int main()
{
    const QByteArray pixels = framePixels();
    const ChannelMessage message = callOf(pixels, 1);

    const bench::Turns encoded = bench::inTurns(
        kRounds, [&] { return messagesMs([&] { std::ignore = message.encode(); }); },
        [&] { return messagesMs([&] { std::ignore = lengthPrepended(message); }); });
    bench::report("channel.frame_message_encoded_ms", encoded.measured);
    bench::report("channel.frame_message_encoded_ms_prepending_the_length", encoded.against);
    bench::report("channel.frame_message_encoded_to_prepending_the_length", encoded.ratio);
    bench::report("channel.frame_messages_differing_by_the_way_of_their_length",
                  message.encode() != lengthPrepended(message));

    // The call's arguments written into its message straight from their values, as the channel sends them, against
    // their array made first, which copied the pixels into a value and into the array before the message.
    const auto writeArguments = [&](QCborStreamWriter& writer) {
        writer.startArray(5);
        writer.appendByteString(pixels.constData(), pixels.size());
        for (const qint64 number : {1, kWidth, kHeight, 0})
            writer.append(number);
        writer.endArray();
    };
    const auto straight = [&] {
        return ChannelMessage::encode(ChannelMessage::Kind::Call, 1, kTurnCall.name, pixels.size() + 64,
                                      writeArguments);
    };
    const bench::Turns written = bench::inTurns(
        kRounds, [&] { return messagesMs([&] { std::ignore = straight(); }); },
        [&] { return messagesMs([&] { std::ignore = callOf(pixels, 1).encode(); }); });
    bench::report("channel.frame_arguments_written_straight_ms", written.measured);
    bench::report("channel.frame_arguments_written_through_their_values_ms", written.against);
    bench::report("channel.frame_arguments_written_straight_to_through_their_values", written.ratio);
    bench::report("channel.frame_messages_differing_by_the_way_of_their_arguments", straight() != message.encode());

    // The pixels left out of the message, to be written to the socket from their own bytes as the channel now sends
    // a large byte array, against their copy in it.
    const auto piecesOf = [&](const QList<QByteArray>& shared) {
        return *ChannelMessage::encodeWithin(Channel::kMaxMessageBytes, ChannelMessage::Kind::Call, 1, kTurnCall.name,
                                             pixels.size() + 64, writeArguments, shared)
                    .pieces;
    };
    const bench::Turns pieces = bench::inTurns(
        kRounds, [&] { return messagesMs([&] { std::ignore = piecesOf({pixels}); }); },
        [&] { return messagesMs([&] { std::ignore = piecesOf({}); }); });
    bench::report("channel.frame_message_in_pieces_ms", pieces.measured);
    bench::report("channel.frame_message_in_pieces_to_in_one", pieces.ratio);
    bench::report("channel.frame_messages_differing_by_their_pieces", piecesOf({pixels}).join() != message.encode());

    // What the peer does with the bytes after their length: weighs them, reads them and takes the frame out, straight
    // from the bytes as a handler now reads it, against decoding them into a value and reading it out of that, which
    // copied the pixels twice.
    const QByteArray body = message.encode().sliced(ChannelMessage::kLengthBytes);
    using Arguments = std::tuple<QByteArray, int, int, int, qint64>;
    const auto readOf = [&](ChannelMessage::Payload payload) {
        const std::optional<ChannelMessage> read =
            ChannelMessage::decodedBytes(body) ? ChannelMessage::decode(body, payload) : std::nullopt;
        if (!read)
            std::abort();
        return Channel::argumentsFrom<QByteArray, int, int, int, qint64>(*read);
    };
    const bench::Turns reads = bench::inTurns(
        kRounds, [&] { return messagesMs([&] { std::ignore = readOf(ChannelMessage::Payload::LeftInTheBody); }); },
        [&] { return messagesMs([&] { std::ignore = readOf(ChannelMessage::Payload::Decoded); }); });
    bench::report("channel.frame_message_read_ms", reads.measured);
    bench::report("channel.frame_message_read_ms_through_its_value", reads.against);
    bench::report("channel.frame_message_read_to_through_its_value", reads.ratio);
    const Arguments straightFromTheBytes = readOf(ChannelMessage::Payload::LeftInTheBody);
    bench::report("channel.frame_messages_read_differing_by_the_way_of_their_reading",
                  straightFromTheBytes != readOf(ChannelMessage::Payload::Decoded) ||
                      std::get<0>(straightFromTheBytes) != pixels);

    // The frame read as bytes that share the message's, as the live service reads it now, against its copy.
    const std::optional<ChannelMessage> left = ChannelMessage::decode(body, ChannelMessage::Payload::LeftInTheBody);
    const auto sharedOf = [&] { return Channel::argumentsFrom<SharedBytes, int, int, int, qint64>(*left); };
    const bench::Turns shared = bench::inTurns(
        kRounds, [&] { return messagesMs([&] { std::ignore = sharedOf(); }); },
        [&] {
            return messagesMs([&] { std::ignore = Channel::argumentsFrom<QByteArray, int, int, int, qint64>(*left); });
        });
    bench::report("channel.frame_message_read_shared_ms", shared.measured);
    bench::report("channel.frame_message_read_shared_to_copied", shared.ratio);
    bench::report("channel.frame_messages_read_differing_by_their_sharing",
                  std::get<0>(sharedOf()).view() != QByteArrayView(pixels));

    auto [ours, theirs] = socketPair();
    Channel caller(std::move(ours));
    Channel service(std::move(theirs));
    // As the live service takes the frame.
    service.handle(Method<int(SharedBytes, int, int, int, qint64)>{kTurnCall.name},
                   [](const SharedBytes& frame, int, int, int, qint64) { return int(frame.size() > 0); });
    caller.start();
    service.start();
    // Both ends are in this process, so its processor time is what the call costs them together, which the wake-ups of
    // their threads on a loaded machine move less than the wall time.
    std::vector<double> calls, cpu, waited;
    for (int round = 0; round < kRounds; ++round) {
        const double cpuBefore = bench::cpuMs();
        const double waitsBefore = waits();
        calls.push_back(messagesMs([&] {
            if (caller.call(kTurnCall, pixels, 1, kWidth, kHeight, 0) != 1)
                std::abort();
        }));
        cpu.push_back((bench::cpuMs() - cpuBefore) / kMessagesARound);
        waited.push_back((waits() - waitsBefore) / kMessagesARound);
    }
    bench::report("channel.frame_call_ms", bench::median(calls));
    bench::report("channel.frame_call_cpu_ms", bench::median(cpu));
    // Of all the threads at both ends, the caller's among them.
    bench::report("channel.frame_call_waits", bench::median(waited));
    reportStillPair();
}
