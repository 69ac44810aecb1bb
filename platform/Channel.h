#pragma once

#include "platform/ChannelMessage.h"
#include "platform/UniqueFd.h"
#include "platform/Wire.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <chrono>
#include <functional>
#include <memory>

namespace skrim {

/// A call that gets exactly one reply: `constexpr Method<int(QString)> kCountPages{"countPages"};`
/// Names are unique within a protocol. Several results travel as a record or a tuple.
template <class Signature>
struct Method {
    const char* name;
};

enum class Delivery {
    InOrder,    ///< Never dropped.
    NewestWins, ///< Takes the place of an older notice of its kind that still waits, on either side.
    /// Handled on the reading thread as soon as it is read, ahead of the messages that wait for their handlers: for a
    /// notice that takes back what was asked before it, which must not wait behind what it takes back. Its handler
    /// must be quick, and may not call the peer. Sent, it is in order.
    AtOnce,
};

/// A message without a reply: `constexpr Notice<QByteArray> kFrame{"frame", Delivery::NewestWins};`
template <class... Args>
struct Notice {
    const char* name;
    Delivery delivery = Delivery::InOrder;
};

/// One end of a link between two processes: length-prefixed CBOR messages on a Unix stream socket.
///
/// Set the handlers, then `start`. After that any thread may call and send; sending never blocks. Handlers run one
/// after another, in the order of arrival, on a thread of the channel. Replies are read on another, so a handler may
/// itself call the peer. When the peer goes away, or sends what is malformed or too large, the channel closes and
/// every waiting call fails at once.
///
/// The destructor waits for a running handler and runs no further one. It may be run by a handler.
class Channel {
public:
    static constexpr qsizetype kMaxMessageBytes = 64 << 20;

    /// A peer that sends a message of more than `maxIncomingBytes` is hung up on. Where every message that may come is
    /// short, a low limit keeps a hostile peer from having large buffers held for it.
    explicit Channel(UniqueFd socket, qsizetype maxIncomingBytes = kMaxMessageBytes);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// The handler's result is the reply. If it throws, that is logged and the call fails.
    template <class Result, class... Args, class Handler>
    void handle(Method<Result(Args...)> method, Handler handler)
    {
        handleMessage(method.name, Delivery::InOrder, [handler](const ChannelMessage& message) mutable {
            return toWire<Result>(std::apply(handler, argumentsFrom<Args...>(message)));
        });
    }

    template <class... Args, class Handler>
    void handle(Notice<Args...> notice, Handler handler)
    {
        handleMessage(notice.name, notice.delivery, [handler](const ChannelMessage& message) mutable {
            std::apply(handler, argumentsFrom<Args...>(message));
            return QCborValue();
        });
    }

    /// Runs once, on the handlers' thread, after every message that arrived before the channel closed.
    void onClosed(std::function<void()> handler);

    void start();

    /// A call's result, or why it has none.
    template <class Result>
    struct Answer {
        std::optional<Result> result;
        /// The request was larger than a message may be and was never sent, which says nothing of the peer.
        bool wasTooLarge = false;
    };

    /// Waits for the reply. Nothing when the channel closed, the request was too large to send, or the peer's handler
    /// failed.
    template <class Result, class... Args>
    [[nodiscard]] std::optional<Result> call(Method<Result(Args...)> method,
                                             const std::type_identity_t<Args>&... arguments)
    {
        return ask(method, arguments...).result;
    }

    /// `call`, telling a request too large to send from a peer that gave no answer.
    template <class Result, class... Args>
    [[nodiscard]] Answer<Result> ask(Method<Result(Args...)> method, const std::type_identity_t<Args>&... arguments)
    {
        return answerFrom<Result>(callWireAnswer(method.name, wireArgumentsOf(arguments...)));
    }

    /// Returns at once. `done` runs exactly once, as a rule on the reading thread, and must not wait for the channel.
    template <class Result, class... Args>
    void callAsync(Method<Result(Args...)> method,
                   std::type_identity_t<std::function<void(std::optional<Result>)>> done,
                   const std::type_identity_t<Args>&... arguments)
    {
        askAsync(
            method, [done](const Answer<Result>& answer) { done(answer.result); }, arguments...);
    }

    /// `callAsync`, telling a request too large to send from a peer that gave no answer.
    template <class Result, class... Args>
    void askAsync(Method<Result(Args...)> method, std::type_identity_t<std::function<void(Answer<Result>)>> done,
                  const std::type_identity_t<Args>&... arguments)
    {
        callWireAnswerAsync(method.name, wireArgumentsOf(arguments...),
                            [done](const WireAnswer& answer) { done(answerFrom<Result>(answer)); });
    }

    /// Does nothing on a closed channel. A peer that has left so much unread that a notice in order finds the way out
    /// full is taken for hung: the channel closes.
    template <class... Args>
    void send(Notice<Args...> notice, const std::type_identity_t<Args>&... arguments)
    {
        sendArguments(notice.name, notice.delivery, wireArgumentsOf<Args...>(arguments...));
    }

    /// Waits, for no longer than `within`, until what the peer has written so far has been read, and the notices
    /// handled `Delivery::AtOnce` among it have run: before acting on a request, as after a stand-still of this
    /// process, one can learn whether the peer has taken it back meanwhile. Any thread, a handler's too.
    void readWhatWaits(std::chrono::milliseconds within) const;
    /// The same, for whoever outlives the channel: once the channel is gone it returns at once.
    [[nodiscard]] std::function<void(std::chrono::milliseconds within)> readerOfWhatWaits() const;

    bool isOpen() const;
    /// Whether the peer has closed its end, as a process that ends closes it, though the channel may not have read
    /// what came before and closed itself yet.
    bool peerHasClosed() const;

    /// Fails the waiting calls and tells the peer. What has not been written yet is dropped.
    void close();
    /// Waits, for no longer than `within`, on the steady clock, until every message sent, called or answered so far has
    /// been written to the socket, where the peer reads it though this process stops or closes the channel. False
    /// where the channel closed first, or is still writing by then.
    [[nodiscard]] bool waitUntilWritten(std::chrono::milliseconds within);

    /// Returns once the channel has closed and its handlers have run: the main loop of a service.
    void waitUntilClosed();
    /// The same, but for no longer than `within`, on the steady clock. False where the channel is still open by then.
    [[nodiscard]] bool waitUntilClosed(std::chrono::milliseconds within);

    // The untyped forms, for tools. `arguments` is an array.
    using WireReply = std::optional<QCborValue>;
    using WireHandler = std::function<QCborValue(const QCborValue& arguments)>;
    void handleWire(const QString& name, Delivery delivery, WireHandler handler);
    [[nodiscard]] WireReply callWire(const QString& name, const QCborValue& arguments);
    void callWireAsync(const QString& name, const QCborValue& arguments, std::function<void(const WireReply&)> done);
    void sendWire(const QString& name, Delivery delivery, const QCborValue& arguments);

    /// The arguments as `fromWire` reads them from the payload's value; where the payload was left in the message's
    /// bytes, straight from there, each byte array into its own with one copy, rather than one into the value and
    /// another out of it: a live frame's pixels were copied twice as they came. `SharedBytes` share the message's
    /// bytes, with no copy at all. Throws where they do not fit `Args`.
    template <class... Args>
    static std::tuple<Args...> argumentsFrom(const ChannelMessage& message)
    {
        std::tuple<Args...> arguments;
        bool fit = false;
        if (message.payloadOffset < 0) {
            fit = fromWire(message.payload, arguments);
        } else {
            const qsizetype bytes = message.body.size() - message.payloadOffset;
            QCborStreamReader reader(message.body.constData() + message.payloadOffset, bytes);
            fit = reader.isArray() && reader.enterContainer() &&
                  std::apply([&](auto&... argument) { return (readArgument(reader, argument, message) && ...); },
                             arguments) &&
                  !reader.hasNext();
        }
        if (!fit)
            throw std::invalid_argument("the arguments do not fit the method");
        return arguments;
    }

private:
    class Link;

    /// The argument at `reader`, which reads the payload that `message` left in its bytes, as `fromWire` reads its
    /// value.
    template <class Arg>
    static bool readArgument(QCborStreamReader& reader, Arg& argument, const ChannelMessage& message)
    {
        if (!reader.hasNext())
            return false;
        if constexpr (std::is_same_v<Arg, QByteArray>) {
            if (reader.isByteArray() && reader.isLengthKnown())
                return readByteArray(reader, argument, message.body.size() - message.payloadOffset);
        }
        if constexpr (std::is_same_v<Arg, SharedBytes>) {
            if (reader.isByteArray() && reader.isLengthKnown())
                return readSharedBytes(reader, argument, message);
        }
        return fromWire(QCborValue::fromCbor(reader), argument);
    }
    [[nodiscard]] static bool readByteArray(QCborStreamReader& reader, QByteArray& bytes, qsizetype mostBytes);
    [[nodiscard]] static bool readSharedBytes(QCborStreamReader& reader, SharedBytes& bytes,
                                              const ChannelMessage& message);

    /// A message's arguments, written straight into it before the call or the send returns: the array that
    /// `toWire(std::tuple(arguments...))` would make, with the same bytes, but a byte array written from its own bytes,
    /// which a live frame's call would otherwise copy twice before its message, into a value and into the array.
    /// `bytes` is about as many as `write` writes. The byte arrays of `shared` go to the socket from their own bytes
    /// (`ChannelMessage::encodeWithin`), which the message keeps until it is written.
    struct WireArguments {
        qsizetype bytes = 0;
        std::function<void(QCborStreamWriter&)> write;
        QList<QByteArray> shared;
    };

    /// More than the head of an item takes, and the bytes of a number.
    static constexpr qsizetype kItemBytes = 16;
    /// A byte array of this size or more is written to the socket from its own bytes: below it, copying is cheaper
    /// than a piece of its own.
    static constexpr qsizetype kLeastSharedBytes = 64 << 10;

    template <class... Args>
    static WireArguments wireArgumentsOf(const Args&... arguments)
    {
        [[maybe_unused]] const auto bytesOf = [](const auto& argument) {
            if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, QByteArray> ||
                          std::is_same_v<std::decay_t<decltype(argument)>, SharedBytes>)
                return argument.size() + kItemBytes;
            else
                return kItemBytes;
        };
        WireArguments wire{(kItemBytes + ... + bytesOf(arguments)), [&arguments...](QCborStreamWriter& writer) {
                               writer.startArray(sizeof...(Args));
                               (writeArgument(writer, arguments), ...);
                               writer.endArray();
                           }};
        (shareIfLarge(wire.shared, arguments), ...);
        return wire;
    }

    /// Only a byte array that owns its bytes can be kept past the call: one made over another's bytes
    /// (`QByteArray::fromRawData`), as the helper's frames are, has no room of its own, and is copied into the message
    /// before the call returns.
    template <class Arg>
    static void shareIfLarge(QList<QByteArray>& shared, const Arg& argument)
    {
        if constexpr (std::is_same_v<Arg, QByteArray>) {
            if (argument.size() >= kLeastSharedBytes && argument.capacity() >= argument.size())
                shared.append(argument);
        }
        if constexpr (std::is_same_v<Arg, SharedBytes>) {
            if (const QByteArray* whole = argument.whole())
                shareIfLarge(shared, *whole);
        }
    }

    template <class Arg>
    static void writeArgument(QCborStreamWriter& writer, const Arg& argument)
    {
        if constexpr (std::is_same_v<Arg, QByteArray>)
            writer.appendByteString(argument.constData(), argument.size());
        else if constexpr (std::is_same_v<Arg, SharedBytes>)
            writer.appendByteString(argument.view().data(), argument.size());
        else
            toWire(argument).toCbor(writer);
    }

    /// An untyped `arguments` array as it is.
    static WireArguments untypedArgumentsOf(const QCborValue& arguments)
    {
        return {0, [&arguments](QCborStreamWriter& writer) { arguments.toCbor(writer); }};
    }

    struct WireAnswer {
        WireReply reply;
        bool wasTooLarge = false;
    };
    [[nodiscard]] WireAnswer callWireAnswer(const QString& name, const WireArguments& arguments);
    void callWireAnswerAsync(const QString& name, const WireArguments& arguments,
                             std::function<void(const WireAnswer&)> done);
    void sendArguments(const QString& name, Delivery delivery, const WireArguments& arguments);

    template <class Result>
    static Answer<Result> answerFrom(const WireAnswer& answer)
    {
        return {resultFrom<Result>(answer.reply), answer.wasTooLarge};
    }

    using MessageHandler = std::function<QCborValue(const ChannelMessage& message)>;
    void handleMessage(const QString& name, Delivery delivery, MessageHandler handler);

    template <class Result>
    static std::optional<Result> resultFrom(const WireReply& reply)
    {
        Result result{};
        if (!reply || !fromWire(*reply, result))
            return std::nullopt;
        return std::optional<Result>(std::in_place, std::move(result));
    }

    std::shared_ptr<Link> link_;
};

} // namespace skrim
