#include "platform/Channel.h"

#include "platform/ChannelMessage.h"
#include "platform/FormatText.h"
#include "platform/Log.h"

#include <QScopeGuard>
#include <QtEndian>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace skrim {
namespace {

using Kind = ChannelMessage::Kind;

/// A peer that floods us, or never reads its replies, is slowed down once this many of the largest messages wait in
/// one direction.
constexpr qsizetype kBacklogMessages = 4;
constexpr qsizetype kOverheadPerMessageBytes = 1024;
constexpr auto kFaultLoggedEvery = std::chrono::seconds(1);

bool readAll(int socket, char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t count = recv(socket, data, size, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        size -= count;
    }
    return true;
}

/// The pieces one after another, each from its own bytes, in as few calls as the socket takes them.
bool writeAll(int socket, const QList<QByteArray>& pieces)
{
    constexpr qsizetype kMostPiecesACall = 64;
    qsizetype piece = 0;
    qsizetype offset = 0;
    while (piece < pieces.size()) {
        iovec vectors[kMostPiecesACall];
        msghdr message{};
        message.msg_iov = vectors;
        for (qsizetype next = piece; next < pieces.size() && qsizetype(message.msg_iovlen) < kMostPiecesACall; ++next) {
            const qsizetype skipped = next == piece ? offset : 0;
            vectors[message.msg_iovlen++] = {const_cast<char*>(pieces[next].constData()) + skipped,
                                             size_t(pieces[next].size() - skipped)};
        }
        ssize_t count = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR)
            return false;
        for (count = std::max<ssize_t>(count, 0); piece < pieces.size();) {
            const qsizetype left = pieces[piece].size() - offset;
            if (count < left) {
                offset += count;
                break;
            }
            count -= left;
            ++piece;
            offset = 0;
        }
    }
    return true;
}

/// Messages that wait in one direction. The link's mutex guards it.
template <class Item>
class Backlog {
public:
    explicit Backlog(qsizetype maxMessageBytes) : maxBytes_(kBacklogMessages * maxMessageBytes) {}

    /// An item with a `newestOf` name removes the waiting one of that name.
    void push(Item item, qsizetype bytes, const QString& newestOf)
    {
        const auto older = std::ranges::find(entries_, newestOf, &Entry::newestOf);
        if (!newestOf.isEmpty() && older != entries_.end()) {
            bytes_ -= older->bytes;
            entries_.erase(older);
        }
        entries_.push_back({std::move(item), bytes + kOverheadPerMessageBytes, newestOf});
        bytes_ += entries_.back().bytes;
    }

    Item pop()
    {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        bytes_ -= entry.bytes;
        return std::move(entry.item);
    }

    bool isEmpty() const { return entries_.empty(); }
    bool isFull() const { return bytes_ > maxBytes_; }

private:
    struct Entry {
        Item item;
        qsizetype bytes;
        QString newestOf;
    };
    const qsizetype maxBytes_;
    std::deque<Entry> entries_;
    qsizetype bytes_ = 0;
};

} // namespace

/// The channel's state and its three threads. They share ownership of it, so that a handler can destroy the channel.
class Channel::Link : public std::enable_shared_from_this<Link> {
public:
    struct Handler {
        Delivery delivery;
        MessageHandler run;
    };
    /// Takes the reply over: the reading thread keeps no share of it, so that the caller's thread alone reads and
    /// frees it.
    using Done = std::function<void(WireAnswer)>;

    Link(UniqueFd socket, qsizetype maxIncomingBytes)
        : socket_(std::move(socket)), maxIncomingBytes_(maxIncomingBytes), incoming_(maxIncomingBytes)
    {
    }

    // Set before `start`, and read without the mutex from then on.
    std::map<QString, Handler> handlers;
    std::function<void()> closedHandler;

    void start()
    {
        const std::scoped_lock lock(mutex_);
        for (const auto loop : {&Link::readLoop, &Link::writeLoop, &Link::handleLoop})
            threads_.emplace_back(loop, shared_from_this());
    }

    void stop()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        close();
        for (std::thread& thread : threads_)
            thread.get_id() == std::this_thread::get_id() ? thread.detach() : thread.join();
    }

    void close()
    {
        std::map<qint64, Done> failed;
        {
            const std::scoped_lock lock(mutex_);
            open_ = false;
            failed.swap(waitingCalls_);
            changed_.notify_all();
            writable_.notify_all();
            handleable_.notify_all();
        }
        shutdown(socket_.get(), SHUT_RDWR);
        for (const auto& [id, done] : failed)
            done({});
    }

    bool isOpen()
    {
        const std::scoped_lock lock(mutex_);
        return open_;
    }

    bool peerHasClosed()
    {
        pollfd wait{.fd = socket_.get(), .events = POLLRDHUP};
        return !isOpen() || (poll(&wait, 1, 0) == 1 && (wait.revents & (POLLRDHUP | POLLHUP | POLLERR)));
    }

    void readWhatWaits(std::chrono::milliseconds within)
    {
        // The reading thread wakes those who wait after each message that it has read, and when the channel closes.
        const auto deadline = std::chrono::steady_clock::now() + within;
        constexpr auto kLookAgain = std::chrono::milliseconds(5);
        std::unique_lock lock(mutex_);
        for (;;) {
            int unread = 0;
            if (!open_ || incoming_.isFull() || ioctl(socket_.get(), FIONREAD, &unread) != 0 ||
                (unread == 0 && !isReadingMessage_))
                return;
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                return;
            changed_.wait_until(lock, std::min(deadline, now + kLookAgain));
        }
    }

    void waitUntilClosed()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return handlingEnded_; });
    }

    bool waitUntilClosed(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_until(lock, deadline, [this] { return handlingEnded_; });
    }

    bool waitUntilWritten(std::chrono::steady_clock::time_point deadline)
    {
        // Messages leave in the order of their numbers, a newest that wins among them too: once the last one posted so
        // far, or one posted after it, has been written, so have all before it, or those that took their places.
        std::unique_lock lock(mutex_);
        const qint64 last = lastPosted_;
        changed_.wait_until(lock, deadline, [&] { return lastWritten_ >= last || !open_; });
        return lastWritten_ >= last;
    }

    void call(const QString& name, const WireArguments& arguments, Done done)
    {
        qint64 id = 0;
        {
            // Nobody waits for a call to be registered.
            const std::scoped_lock lock(mutex_);
            waitingCalls_.emplace(id = ++lastId_, std::move(done));
        }
        if (const Posted posted = post(name, encoded(Kind::Call, id, name, arguments)); posted != Posted::Queued)
            finishCall(id, {std::nullopt, posted == Posted::TooLarge});
    }

    /// False when no call of that id waits.
    bool finishCall(qint64 id, WireAnswer answer)
    {
        std::unique_lock lock(mutex_);
        const auto call = waitingCalls_.extract(id);
        lock.unlock();
        if (call)
            call.mapped()(std::move(answer));
        return bool(call);
    }

    enum class Posted { Queued, Closed, TooLarge };

    Posted post(const ChannelMessage& message)
    {
        return post(message.name,
                    encoded(message.kind, message.id, message.name,
                            {0, [&message](QCborStreamWriter& writer) { message.payload.toCbor(writer); }}));
    }

    /// A message of at most the largest size, or nothing and its size: one over it is not copied whole to learn so.
    static ChannelMessage::Encoded encoded(Kind kind, qint64 id, const QString& name, const WireArguments& arguments)
    {
        return ChannelMessage::encodeWithin(kMaxMessageBytes, kind, id, name, arguments.bytes, arguments.write,
                                            arguments.shared);
    }

    /// The message of `name`, its length in front.
    Posted post(const QString& name, ChannelMessage::Encoded message, Delivery delivery = Delivery::InOrder)
    {
        if (!message.pieces) {
            logError("channel: %@ is too large to send (%d bytes)", name,
                     message.bodyBytes + ChannelMessage::kLengthBytes);
            return Posted::TooLarge;
        }
        const qsizetype size = message.bodyBytes + ChannelMessage::kLengthBytes;
        const std::scoped_lock lock(mutex_);
        const bool wasFull = outgoing_.isFull();
        if (open_)
            outgoing_.push({++lastPosted_, std::move(*message.pieces)}, size,
                           delivery == Delivery::NewestWins ? name : QString());
        writable_.notify_one();
        // A newest that takes the place of a larger one makes room as a message written does.
        notifyIfRoomWasMade(wasFull);
        return open_ ? Posted::Queued : Posted::Closed;
    }

    /// Nobody waits for a notice, so nothing else would stop them from piling up for a peer that has stopped reading.
    void postNotice(const QString& name, const WireArguments& arguments, Delivery delivery)
    {
        std::unique_lock lock(mutex_);
        const bool peerIsStuck = open_ && delivery == Delivery::InOrder && outgoing_.isFull();
        lock.unlock();
        if (!peerIsStuck) {
            post(name, encoded(Kind::Notice, 0, name, arguments), delivery);
            return;
        }
        logError("channel: the peer has left more than %d bytes unread; closing", kBacklogMessages * kMaxMessageBytes);
        close();
    }

private:
    /// Wakes those who wait for the channel's state: not the writing and the handlers' threads, which have conditions
    /// of their own, so that a change that gives them nothing to do does not wake them for each message.
    template <class Change>
    void change(Change apply)
    {
        const std::scoped_lock lock(mutex_);
        apply();
        changed_.notify_all();
    }

    /// The handlers wait for room for their replies only while the way out is full.
    void notifyIfRoomWasMade(bool wasFull)
    {
        if (wasFull && !outgoing_.isFull())
            handleable_.notify_one();
    }

    void readLoop()
    {
        while (readMessage()) {
        }
        close();
        change([this] {
            readingEnded_ = true;
            handleable_.notify_one();
        });
    }

    bool readMessage()
    {
        char prefix[ChannelMessage::kLengthBytes];
        if (!readAll(socket_.get(), prefix, sizeof prefix))
            return false;
        change([this] { isReadingMessage_ = true; });
        const auto readingEnds = qScopeGuard([this] { change([this] { isReadingMessage_ = false; }); });
        const qsizetype size = qFromBigEndian<quint32>(prefix);
        if (size > maxIncomingBytes_) {
            logError("channel: the peer announced %d bytes; closing", size);
            return false;
        }
        QByteArray body(size, Qt::Uninitialized);
        if (!readAll(socket_.get(), body.data(), size))
            return false;
        // Weighed first, since a message of many small items would take a hundred times its size once decoded.
        const std::optional<qsizetype> decodedBytes = ChannelMessage::decodedBytes(body);
        if (decodedBytes && *decodedBytes > maxIncomingBytes_) {
            logError("channel: the peer sent a message that would take %d bytes decoded; closing", *decodedBytes);
            return false;
        }
        std::optional<ChannelMessage> message =
            decodedBytes ? ChannelMessage::decode(body, ChannelMessage::Payload::LeftInTheBody) : std::nullopt;
        if (!message) {
            logError("channel: the peer sent a malformed message; closing");
            return false;
        }

        if (message->kind == Kind::Notice && handlesAtOnce(message->name)) {
            handle(*message);
            return true;
        }
        if (message->kind != Kind::Reply && message->kind != Kind::Failure) {
            queueForHandler(std::move(*message), *decodedBytes);
            return true;
        }
        // Every call gets one reply, so a peer that answers a call that does not wait has lost track of its calls: the
        // answer that the waiting ones would get may be another's.
        const qint64 id = message->id;
        if (finishCall(id, {message->kind == Kind::Reply ? WireReply(message->payloadValue()) : std::nullopt}))
            return true;
        if (isOpen())
            logError("channel: the peer answered call %d, which does not wait for an answer; closing", id);
        return false;
    }

    bool handlesAtOnce(const QString& name) const
    {
        const auto handler = handlers.find(name);
        return handler != handlers.end() && handler->second.delivery == Delivery::AtOnce;
    }

    void queueForHandler(ChannelMessage message, qsizetype size)
    {
        const auto handler = handlers.find(message.name);
        const bool newestWins = message.kind == Kind::Notice && handler != handlers.end() &&
                                handler->second.delivery == Delivery::NewestWins;
        const QString newestOf = newestWins ? message.name : QString();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !incoming_.isFull() || !open_; });
        incoming_.push(std::move(message), size, newestOf);
        // Those who wait for what was read are woken as the reading ends.
        handleable_.notify_one();
    }

    void writeLoop()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            writable_.wait(lock, [this] { return !outgoing_.isEmpty() || !open_; });
            if (!open_)
                return;
            const bool wasFull = outgoing_.isFull();
            const Outgoing message = outgoing_.pop();
            notifyIfRoomWasMade(wasFull);
            lock.unlock();
            if (!writeAll(socket_.get(), message.pieces))
                return close();
            change([&] { lastWritten_ = message.number; });
        }
    }

    void handleLoop()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            handleable_.wait(
                lock, [this] { return stopped_ || readingEnded_ || (!incoming_.isEmpty() && !outgoing_.isFull()); });
            if (stopped_ || incoming_.isEmpty())
                break;
            const ChannelMessage message = incoming_.pop();
            changed_.notify_all();
            lock.unlock();
            handle(message);
            lock.lock();
        }
        const bool tellOwner = !stopped_ && closedHandler;
        lock.unlock();
        logLeftOutFaults();
        if (tellOwner)
            closedHandler();
        change([this] { handlingEnded_ = true; });
    }

    void handle(const ChannelMessage& message)
    {
        const WireReply reply = runHandler(message);
        if (message.kind == Kind::Call && !(reply && post({Kind::Reply, message.id, {}, *reply}) == Posted::Queued))
            post({Kind::Failure, message.id, {}, {}});
    }

    WireReply runHandler(const ChannelMessage& message)
    {
        const auto handler = handlers.find(message.name);
        if (handler == handlers.end()) {
            logFault(Fault::Unknown, formatText("channel: no handler for %@", message.name.left(80)));
            return std::nullopt;
        }
        try {
            return handler->second.run(message);
        } catch (const std::exception& error) {
            logFault(Fault::Failed, formatText("channel: %@ failed: %@", message.name.left(80), error.what()));
            return std::nullopt;
        }
    }

    /// A peer may send what fails as fast as it can write: one such line a second is logged, so that it cannot fill
    /// the disk, and the others are counted. The reading thread logs those of the notices handled at once.
    enum class Fault { Unknown, Failed };
    void logFault(Fault fault, const QString& line)
    {
        const std::scoped_lock lock(faultMutex_);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFaultLogged_ < kFaultLoggedEvery) {
            ++faultsLeftOut_;
            return;
        }
        lastFaultLogged_ = now;
        logLeftOutFaultsLocked();
        fault == Fault::Unknown ? logWarning("%@", line) : logError("%@", line);
    }

    void logLeftOutFaults()
    {
        const std::scoped_lock lock(faultMutex_);
        logLeftOutFaultsLocked();
    }

    void logLeftOutFaultsLocked()
    {
        if (faultsLeftOut_ > 0)
            logWarning("channel: %d more messages failed, not logged one by one", std::exchange(faultsLeftOut_, 0));
    }

    const UniqueFd socket_;
    const qsizetype maxIncomingBytes_;
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable changed_;
    /// The writing thread's: a message to write, or the channel closed.
    std::condition_variable writable_;
    /// The handlers' thread's: a message to handle with room for its reply, the reading's end, or the channel stopped.
    std::condition_variable handleable_;
    struct Outgoing {
        qint64 number;
        /// With the length in front.
        QList<QByteArray> pieces;
    };
    Backlog<Outgoing> outgoing_{kMaxMessageBytes};
    /// The numbers of the last message that was posted, and of the last that was written whole.
    qint64 lastPosted_ = 0;
    qint64 lastWritten_ = 0;
    Backlog<ChannelMessage> incoming_;
    std::map<qint64, Done> waitingCalls_;
    qint64 lastId_ = 0;
    std::mutex faultMutex_;
    std::chrono::steady_clock::time_point lastFaultLogged_;
    int faultsLeftOut_ = 0;
    bool open_ = bool(socket_);
    bool readingEnded_ = false;
    /// From the first bytes of a message until it is queued for its handler, or handled at once.
    bool isReadingMessage_ = false;
    bool handlingEnded_ = false;
    bool stopped_ = false;
};

Channel::Channel(UniqueFd socket, qsizetype maxIncomingBytes)
    : link_(std::make_shared<Link>(std::move(socket), maxIncomingBytes))
{
}

Channel::~Channel()
{
    link_->stop();
}

void Channel::handleWire(const QString& name, Delivery delivery, WireHandler handler)
{
    handleMessage(name, delivery, [handler = std::move(handler)](const ChannelMessage& message) {
        return handler(message.payloadValue());
    });
}

void Channel::handleMessage(const QString& name, Delivery delivery, MessageHandler handler)
{
    link_->handlers[name] = {delivery, std::move(handler)};
}

bool Channel::readByteArray(QCborStreamReader& reader, QByteArray& bytes, qsizetype mostBytes)
{
    if (reader.length() > quint64(mostBytes))
        return false;
    bytes = QByteArray(qsizetype(reader.length()), Qt::Uninitialized);
    // A byte array of known length is one chunk, which its end follows.
    const QCborStreamReader::StringResult<qsizetype> chunk = reader.readStringChunk(bytes.data(), bytes.size());
    if (chunk.status == QCborStreamReader::EndOfString)
        return bytes.isEmpty();
    return chunk.status == QCborStreamReader::Ok && chunk.data == bytes.size() &&
           reader.readStringChunk(nullptr, 0).status == QCborStreamReader::EndOfString;
}

bool Channel::readSharedBytes(QCborStreamReader& reader, SharedBytes& bytes, const ChannelMessage& message)
{
    // The head of a byte array of known length is one byte, or that and the 1, 2, 4 or 8 bytes of its length, however
    // short the length: another writer may spend more bytes on it than it needs.
    const qsizetype head = message.payloadOffset + reader.currentOffset();
    const int lengthBytes[] = {1, 2, 4, 8};
    const int additional = message.body.at(head) & 0x1f;
    const qsizetype start = head + 1 + (additional < 24 ? 0 : lengthBytes[std::min(additional - 24, 3)]);
    const quint64 length = reader.length();
    if (length > quint64(message.body.size() - start) || !reader.next())
        return false;
    bytes = SharedBytes(message.body, QByteArrayView(message.body).sliced(start, qsizetype(length)));
    return true;
}

void Channel::onClosed(std::function<void()> handler)
{
    link_->closedHandler = std::move(handler);
}

void Channel::start()
{
    link_->start();
}

Channel::WireReply Channel::callWire(const QString& name, const QCborValue& arguments)
{
    return callWireAnswer(name, untypedArgumentsOf(arguments)).reply;
}

void Channel::callWireAsync(const QString& name, const QCborValue& arguments,
                            std::function<void(const WireReply&)> done)
{
    link_->call(name, untypedArgumentsOf(arguments),
                [done = std::move(done)](const WireAnswer& answer) { done(answer.reply); });
}

Channel::WireAnswer Channel::callWireAnswer(const QString& name, const WireArguments& arguments)
{
    const auto answer = std::make_shared<std::promise<WireAnswer>>();
    std::future<WireAnswer> future = answer->get_future();
    link_->call(name, arguments, [answer](WireAnswer value) { answer->set_value(std::move(value)); });
    return future.get();
}

void Channel::callWireAnswerAsync(const QString& name, const WireArguments& arguments,
                                  std::function<void(const WireAnswer&)> done)
{
    link_->call(name, arguments, std::move(done));
}

void Channel::sendWire(const QString& name, Delivery delivery, const QCborValue& arguments)
{
    sendArguments(name, delivery, untypedArgumentsOf(arguments));
}

void Channel::sendArguments(const QString& name, Delivery delivery, const WireArguments& arguments)
{
    link_->postNotice(name, arguments, delivery == Delivery::AtOnce ? Delivery::InOrder : delivery);
}

void Channel::readWhatWaits(std::chrono::milliseconds within) const
{
    link_->readWhatWaits(within);
}

std::function<void(std::chrono::milliseconds)> Channel::readerOfWhatWaits() const
{
    return [link = std::weak_ptr(link_)](std::chrono::milliseconds within) {
        if (const std::shared_ptr<Link> alive = link.lock())
            alive->readWhatWaits(within);
    };
}

bool Channel::isOpen() const
{
    return link_->isOpen();
}

bool Channel::peerHasClosed() const
{
    return link_->peerHasClosed();
}

void Channel::close()
{
    link_->close();
}

void Channel::waitUntilClosed()
{
    link_->waitUntilClosed();
}

bool Channel::waitUntilClosed(std::chrono::milliseconds within)
{
    return link_->waitUntilClosed(std::chrono::steady_clock::now() + within);
}

bool Channel::waitUntilWritten(std::chrono::milliseconds within)
{
    return link_->waitUntilWritten(std::chrono::steady_clock::now() + within);
}

} // namespace skrim
