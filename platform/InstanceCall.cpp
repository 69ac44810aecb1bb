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
constexpr QByteArrayView kAnswer = "skrim: forward\n";
/// A caller that has not said its call by then is let go.
constexpr auto kCallerSilence = 1s;
/// Callers heard at once; more wait in the queue of the socket, and beyond that are refused.
constexpr int kMostCalls = 8;
/// While the holder listens for no call, as when it is starting or ending.
constexpr auto kCallAgainAfter = 50ms;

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
        QTimer::singleShot(kCallerSilence, this, [this] { end(); });
    }

private:
    void hear()
    {
        char bytes[kCall.size()];
        const ssize_t got = recv(peer_.get(), bytes, size_t(kCall.size() - heard_.size()), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0)
            return end();
        heard_.append(bytes, got);
        if (!kCall.startsWith(heard_))
            return end();
        if (heard_.size() < kCall.size())
            return;
        // Let go unanswered, the caller waits for the lock to come free, as from a program that is ending.
        if (!listener_.comeForward_())
            return end();
        // A caller gone meanwhile is no matter; the answer is far smaller than any socket's buffer.
        [[maybe_unused]] const ssize_t sent =
            send(peer_.get(), kAnswer.data(), size_t(kAnswer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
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

    UniqueFd peer_;
    Listener& listener_;
    QSocketNotifier* readable_ = nullptr;
    QByteArray heard_;
    bool ended_ = false;
};

Listener::Listener(const QString& path, std::function<bool()> comeForward)
    : comeForward_(std::move(comeForward)), door_(std::make_unique<Door>())
{
    const QByteArray name = QFile::encodeName(path);
    // The lock is this process's: what stands at the path is a socket left by one that crashed, or nothing of anyone's
    // that a caller could use.
    if (struct stat standing = {}; lstat(name.constData(), &standing) == 0 && !S_ISDIR(standing.st_mode))
        unlink(name.constData());
    const std::optional<sockaddr_un> address = addressOf(name, door_->folder);
    UniqueFd socket = streamSocket();
    if (!address || !socket || bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        listen(socket.get(), kMostCalls) != 0) {
        logWarning("a second start cannot reach this one at %@: %@", path, std::strerror(errno));
        return;
    }
    door_->socket = std::move(socket);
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
        if (isOwnUser(peer.get()) && calls_ < kMostCalls)
            new Call(std::move(peer), *this);
    }
    return 0;
}

bool callForward(const QString& socketPath, std::chrono::milliseconds within)
{
    const auto until = Clock::now() + within;
    UniqueFd folder;
    const std::optional<sockaddr_un> address = addressOf(QFile::encodeName(socketPath), folder);
    const UniqueFd socket = streamSocket();
    // Refused by a file that is no socket, a FIFO or a device among them, without opening it; a full queue is refused
    // at once too, as the socket does not wait.
    if (!address || !socket ||
        connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        !isOwnUser(socket.get()) ||
        send(socket.get(), kCall.data(), size_t(kCall.size()), MSG_NOSIGNAL) != kCall.size())
        return false;
    QByteArray heard;
    while (heard.size() < kAnswer.size()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd readable{.fd = socket.get(), .events = POLLIN};
        if (left <= 0ms)
            return false;
        if (const int ready = poll(&readable, 1, int(left.count())); ready <= 0) {
            if (ready < 0 && errno == EINTR)
                continue;
            return false;
        }
        char bytes[kAnswer.size()];
        const ssize_t got = recv(socket.get(), bytes, size_t(kAnswer.size() - heard.size()), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return false;
        heard.append(bytes, got);
        if (!kAnswer.startsWith(heard))
            return false;
    }
    return true;
}

Reached reachHolder(const QString& lockPath, const QString& socketPath, std::chrono::milliseconds within)
{
    const auto until = Clock::now() + within;
    for (;;) {
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()), 0ms);
        if (callForward(socketPath, left))
            return Reached::BroughtForward;
        if (instance_lock::take(lockPath))
            return Reached::Alone;
        if (Clock::now() >= until)
            return Reached::NoAnswer;
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kCallAgainAfter, left));
    }
}

} // namespace skrim::instance_call
