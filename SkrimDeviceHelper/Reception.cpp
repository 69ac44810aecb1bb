#include "SkrimDeviceHelper/Reception.h"

#include "platform/ChannelMessage.h"
#include "platform/FormatText.h"
#include "platform/Log.h"
#include "platform/Socket.h"

#include <QtEndian>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

namespace skrim::helper {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How soon a peer that has sent part of its first message is looked at again.
constexpr auto kPartialRetry = 20ms;
constexpr auto kSweepInterval = 1s;
/// How long the listener rests when the system has no descriptor or memory for another connection.
constexpr auto kPauseWhenExhausted = 200ms;

int millisecondsUntil(Clock::time_point when)
{
    return int(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count()));
}

} // namespace

Reception::Reception(const Authority& authority, ServedUsers servedUsers, Serve serve, Sweep sweep)
    : authority_(authority), servedUsers_(std::move(servedUsers)), serve_(std::move(serve)), sweep_(std::move(sweep))
{
}

Reception::~Reception() = default;

void Reception::run(int listener, int stop)
{
    // A peer that gives up between the wake-up and the accept must not leave the helper waiting in it.
    fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
    for (;;) {
        const bool listening = Clock::now() >= listenerPausedUntil_;
        std::vector<pollfd> watched{{.fd = stop, .events = POLLIN},
                                    {.fd = listening ? listener : -1, .events = POLLIN}};
        for (const Waiting& waiting : waiting_)
            watched.push_back({.fd = waiting.partial ? -1 : waiting.socket.get(), .events = POLLIN});
        if (poll(watched.data(), watched.size(), pollTimeout()) < 0 && errno != EINTR) {
            logError("cannot wait for connections: %@", qt_error_string(errno));
            return;
        }
        if (watched[0].revents)
            return;

        const Clock::time_point now = Clock::now();
        for (size_t index = 0; index < waiting_.size(); ++index) {
            Waiting& waiting = waiting_[index];
            if ((watched[index + 2].revents || waiting.partial) && look(waiting))
                waiting.socket = UniqueFd();
            else if (now >= waiting.deadline) {
                logRefusal(formatText("hung up on process %d of user %d, which said nothing in %d s",
                                      waiting.caller.pid, waiting.caller.uid, int(kTimeToSpeak.count())));
                waiting.socket = UniqueFd();
            }
        }
        std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.socket; });
        refusals_.settle();
        sweep_();
        if (watched[1].revents)
            accept(listener);
    }
}

void Reception::accept(int listener)
{
    UniqueFd socket = acceptPeer(listener);
    if (!socket) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            logError("cannot accept a connection now: %@", qt_error_string(errno));
            listenerPausedUntil_ = Clock::now() + kPauseWhenExhausted;
        }
        return;
    }
    const std::optional<Caller> caller = callerOfSocket(socket.get());
    if (!caller)
        return;
    if (!authority_.admits(*caller))
        return logRefusal(formatText("refused process %d of user %d", caller->pid, caller->uid));

    std::vector<uid_t> users = servedUsers_();
    for (const Waiting& waiting : waiting_)
        users.push_back(waiting.caller.uid);
    const auto ofUser = std::ranges::count(users, caller->uid);
    if (ofUser >= kMaxPerUser || std::ssize(users) >= kMaxInAll)
        return logRefusal(formatText("refused process %d of user %d, with %d connections of that user and %d in all",
                                     caller->pid, caller->uid, int(ofUser), int(users.size())));
    waiting_.push_back({std::move(socket), *caller, Clock::now() + kTimeToSpeak});
}

bool Reception::look(Waiting& waiting)
{
    // Peeked, so that the connection's channel reads the message as if it had been there from the start.
    QByteArray bytes(ChannelMessage::kLengthBytes + kMaxFirstMessageBytes, Qt::Uninitialized);
    const ssize_t count = recv(waiting.socket.get(), bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        waiting.partial = false;
        return false;
    }
    if (count <= 0)
        return true;
    waiting.partial = true;
    if (count < ChannelMessage::kLengthBytes)
        return false;
    const quint32 size = qFromBigEndian<quint32>(bytes.constData());
    if (size > kMaxFirstMessageBytes) {
        logRefusal(formatText("hung up on process %d of user %d, whose first message has %d bytes", waiting.caller.pid,
                              waiting.caller.uid, qint64(size)));
        return true;
    }
    if (count < ChannelMessage::kLengthBytes + qsizetype(size))
        return false;
    serve_(std::move(waiting.socket), waiting.caller);
    return true;
}

int Reception::pollTimeout() const
{
    Clock::time_point next = Clock::now() + kSweepInterval;
    if (Clock::now() < listenerPausedUntil_)
        next = std::min(next, listenerPausedUntil_);
    for (const Waiting& waiting : waiting_) {
        const Clock::time_point due =
            waiting.partial ? std::min(waiting.deadline, Clock::now() + kPartialRetry) : waiting.deadline;
        next = std::min(next, due);
    }
    return millisecondsUntil(next);
}

void Reception::logRefusal(const QString& line)
{
    if (refusals_.admit())
        logWarning("%@", line);
}

} // namespace skrim::helper
