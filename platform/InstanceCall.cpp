#include "platform/InstanceCall.h"

#include "platform/InstanceLock.h"
#include "platform/Log.h"
#include "platform/Socket.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

namespace skrim::instance_call {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr QByteArrayView kCall = "skrim: come forward\n";
/// Lines that may follow the call, each with its token; a build that knows none of them answers the call alone.
constexpr QByteArrayView kStartupId = "startup-id ";
constexpr QByteArrayView kForward = "skrim: forward\n";
/// Said only to callers that can tell it from no answer: a build that knows just the other answer takes it for none.
constexpr QByteArrayView kEnding = "skrim: ending\n";
/// Longer than any token that launchers give.
constexpr qsizetype kMostTokenBytes = 256;
constexpr qsizetype kMostCallBytes = kCall.size() + kStartupId.size() + kMostTokenBytes + 1;
/// A caller that has not said its call by then is let go.
constexpr auto kCallerSilence = 1s;
/// Callers heard at once; more wait in the queue of the socket, and beyond that are refused.
constexpr int kMostCalls = 8;
/// While the holder listens for no call, as when it is starting or ending.
constexpr auto kCallAgainAfter = 50ms;

/// Whether `token` can go on a line of the call as it stands, and into an X11 startup message without quoting.
bool isPassable(QByteArrayView token)
{
    return !token.isEmpty() && token.size() <= kMostTokenBytes &&
           std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7f && c != '"' && c != '\\'; });
}

QByteArray callFor(const Launch& launch)
{
    QByteArray call = kCall.toByteArray();
    if (isPassable(launch.startupId))
        call += kStartupId.toByteArray() + launch.startupId + '\n';
    return call;
}

/// The launch that the lines after the call carry; lines of later builds are passed over.
Launch launchOf(QByteArrayView lines)
{
    Launch launch;
    for (const QByteArray& line : lines.toByteArray().split('\n'))
        if (line.startsWith(kStartupId) && isPassable(line.sliced(kStartupId.size())))
            launch.startupId = line.sliced(kStartupId.size());
    return launch;
}

/// The address of the socket at `path`. One too long for an address goes through a descriptor of its folder, which
/// `folder` keeps open meanwhile, as a state folder deep in a long home needs.
std::optional<sockaddr_un> addressOf(const QByteArray& path, UniqueFd& folder)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    QByteArray name = path;
    if (size_t(name.size()) >= sizeof address.sun_path) {
        const qsizetype slash = path.lastIndexOf('/');
        if (slash < 0)
            return std::nullopt;
        folder = UniqueFd(open(slash > 0 ? path.left(slash).constData() : "/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder)
            return std::nullopt;
        name = "/proc/self/fd/" + QByteArray::number(folder.get()) + path.sliced(slash);
        if (size_t(name.size()) >= sizeof address.sun_path)
            return std::nullopt;
    }
    std::ranges::copy(name, address.sun_path);
    return address;
}

UniqueFd streamSocket()
{
    return UniqueFd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

bool isOwnUser(int socket)
{
    const std::optional<PeerCredentials> peer = peerCredentials(socket);
    return peer && peer->uid == geteuid();
}

/// A listening socket at `path`, in place of whatever stood there.
UniqueFd listeningAt(const QString& path, UniqueFd& folder)
{
    const QByteArray name = QFile::encodeName(path);
    // The lock is this process's: what stands at the path is a socket left by one that crashed, or nothing of anyone's
    // that a caller could use.
    if (struct stat standing = {}; lstat(name.constData(), &standing) == 0 && !S_ISDIR(standing.st_mode))
        unlink(name.constData());
    const std::optional<sockaddr_un> address = addressOf(name, folder);
    UniqueFd socket = streamSocket();
    if (!address || !socket || bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        listen(socket.get(), kMostCalls) != 0)
        return {};
    return socket;
}

/// Connected to the listener at `path`, of this user, with `call` said; else none.
UniqueFd calledAt(const QString& path, const QByteArray& call)
{
    UniqueFd folder;
    const std::optional<sockaddr_un> address = addressOf(QFile::encodeName(path), folder);
    UniqueFd socket = streamSocket();
    // Refused by a file that is no socket, a FIFO or a device among them, without opening it; a full queue is refused
    // at once too, as the socket does not wait. The call goes in one piece, which the listener relies on.
    if (!address || !socket ||
        connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        !isOwnUser(socket.get()) || send(socket.get(), call.data(), size_t(call.size()), MSG_NOSIGNAL) != call.size())
        return {};
    return socket;
}

} // namespace

struct Listener::Door {
    UniqueFd socket;
    UniqueFd folder;
};

/// One caller, heard until it has said the call, or something else, or nothing for a while.
class Listener::Call : public QObject {
public:
    Call(UniqueFd peer, Listener& listener) : QObject(&listener), peer_(std::move(peer)), listener_(listener)
    {
        ++listener_.calls_;
        readable_ = new QSocketNotifier(peer_.get(), QSocketNotifier::Read, this);
        connect(readable_, &QSocketNotifier::activated, this, [this] { hear(); });
        // Its own, which goes with it: a single shot would outlive it, and under a flood of callers thousands of them,
        // each let go, would come due at once.
        startTimer(kCallerSilence);
    }

    /// Reads what the caller has said so far, and answers once it has said all: a call with the lines after it, which
    /// a caller sends in one piece, so that what has come when nothing more is waiting is the whole call.
    void hear()
    {
        bool isClosed = false;
        for (;;) {
            char bytes[kMostCallBytes + 1];
            const ssize_t got = recv(peer_.get(), bytes, size_t(kMostCallBytes - heard_.size() + 1), 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                break;
            if (got <= 0) {
                isClosed = true;
                break;
            }
            heard_.append(bytes, got);
            if (heard_.size() > kMostCallBytes)
                return end();
        }
        if (!heard_.startsWith(kCall.first(std::min(heard_.size(), kCall.size()))))
            return end();
        if (heard_.size() < kCall.size() || !heard_.endsWith('\n'))
            return isClosed ? end() : void();
        const Answer answer = listener_.comeForward_(launchOf(QByteArrayView(heard_).sliced(kCall.size())));
        const QByteArrayView said = answer == Answer::CameForward ? kForward : kEnding;
        // A caller gone meanwhile is no matter; the answer is far smaller than any socket's buffer.
        [[maybe_unused]] const ssize_t sent =
            send(peer_.get(), said.data(), size_t(said.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        end();
    }

    void end()
    {
        if (ended_)
            return;
        ended_ = true;
        --listener_.calls_;
        readable_->setEnabled(false);
        deleteLater();
    }

    bool hasEnded() const { return ended_; }

protected:
    void timerEvent(QTimerEvent*) override { end(); }

private:
    UniqueFd peer_;
    Listener& listener_;
    QSocketNotifier* readable_ = nullptr;
    QByteArray heard_;
    bool ended_ = false;
};

Listener::Listener(const QString& path, std::function<Answer(const Launch&)> comeForward)
    : comeForward_(std::move(comeForward)), door_(std::make_unique<Door>())
{
    door_->socket = listeningAt(path, door_->folder);
    // As the lock is taken there too, so that a start finds this one where the state folder cannot be written.
    const QString standIn = door_->socket ? QString() : instance_lock::socketInRuntimeFolder(path);
    if (!standIn.isEmpty())
        door_->socket = listeningAt(standIn, door_->folder);
    if (!door_->socket) {
        logWarning("a second start cannot reach this one at %@: %@", path, std::strerror(errno));
        return;
    }
    auto* callers = new QSocketNotifier(door_->socket.get(), QSocketNotifier::Read, this);
    connect(callers, &QSocketNotifier::activated, this, [this, callers] {
        // Out of descriptors, the caller stays queued and would wake this at once, again and again.
        if (const int error = acceptCalls();
            error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
            callers->setEnabled(false);
            QTimer::singleShot(kCallerSilence, callers, [callers] { callers->setEnabled(true); });
        }
    });
}

Listener::~Listener()
{
    // Before the members that the calls use go.
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (auto* call = dynamic_cast<Call*>(child))
            delete call;
}

bool Listener::isListening() const
{
    return bool(door_->socket);
}

int Listener::acceptCalls()
{
    // A queue as long as the socket's at a time: callers that come as fast as they are taken would keep the window from
    // its events.
    for (int taken = 0; taken <= kMostCalls;) {
        UniqueFd peer(accept4(door_->socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!peer) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return errno;
        }
        ++taken;
        if (!isOwnUser(peer.get()))
            continue;
        // Callers that connect and say nothing would otherwise keep the start behind them out for as long as they
        // hold on, and those that connect again at once for good.
        if (calls_ >= kMostCalls)
            makeRoom();
        // A start says its call as it connects, so that most are answered here and hold no place.
        (new Call(std::move(peer), *this))->hear();
    }
    return 0;
}

void Listener::makeRoom()
{
    // The children are in the order in which they came.
    for (QObject* child : children())
        if (auto* call = dynamic_cast<Call*>(child); call && !call->hasEnded())
            return call->end();
}

Launch Launch::fromEnvironment()
{
    Launch launch{.startupId = qgetenv("DESKTOP_STARTUP_ID")};
    if (!isPassable(launch.startupId))
        launch.startupId.clear();
    return launch;
}

std::optional<Answer> callForward(const QString& socketPath, const Launch& launch, std::chrono::milliseconds within)
{
    const auto until = Clock::now() + within;
    const QByteArray call = callFor(launch);
    UniqueFd socket = calledAt(socketPath, call);
    // Where the listener could not be at the path, as the lock was not, it is in the runtime folder.
    if (const QString standIn = socket ? QString() : instance_lock::socketInRuntimeFolder(socketPath);
        !standIn.isEmpty())
        socket = calledAt(standIn, call);
    if (!socket)
        return std::nullopt;
    QByteArray heard;
    for (;;) {
        for (const auto& [said, answer] :
             {std::pair(kForward, Answer::CameForward), std::pair(kEnding, Answer::Ending)})
            if (heard == said)
                return answer;
        if (!kForward.startsWith(heard) && !kEnding.startsWith(heard))
            return std::nullopt;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd readable{.fd = socket.get(), .events = POLLIN};
        if (left <= 0ms)
            return std::nullopt;
        if (const int ready = poll(&readable, 1, int(left.count())); ready <= 0) {
            if (ready < 0 && errno == EINTR)
                continue;
            return std::nullopt;
        }
        char byte = 0;
        // One at a time: the answers differ in length, and the caller stops at the end of the one that it heard.
        const ssize_t got = recv(socket.get(), &byte, 1, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return std::nullopt;
        heard.append(byte);
    }
}

Reached reachHolder(const QString& lockPath, const QString& socketPath, const Launch& launch,
                    std::chrono::milliseconds within, std::chrono::milliseconds whileEnding)
{
    auto until = Clock::now() + within;
    bool wasEnding = false;
    for (;;) {
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()), 0ms);
        const std::optional<Answer> answer = callForward(socketPath, launch, left);
        if (answer == Answer::CameForward)
            return Reached::BroughtForward;
        // From the first such answer only, so that a program that ends for ever keeps none waiting for ever.
        if (answer == Answer::Ending && !std::exchange(wasEnding, true))
            until = std::max(until, Clock::now() + whileEnding);
        if (instance_lock::take(lockPath))
            return Reached::Alone;
        if (Clock::now() >= until)
            return Reached::NoAnswer;
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kCallAgainAfter, left));
    }
}

} // namespace skrim::instance_call
