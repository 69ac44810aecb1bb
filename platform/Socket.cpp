#include "platform/Socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>

namespace skrim {
namespace {

/// A new socket, after `attach` (connect or bind) has tied it to the path.
UniqueFd socketAt(const QByteArray& path, int (*attach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX};
    if (size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return {};
    }
    std::ranges::copy(path, address.sun_path);
    UniqueFd result(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!result || attach(result.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return result;
}

} // namespace

std::pair<UniqueFd, UniqueFd> socketPair()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    return {UniqueFd(ends[0]), UniqueFd(ends[1])};
}

UniqueFd connectToSocket(const QString& path)
{
    return socketAt(path.toUtf8(), connect);
}

UniqueFd listenOnSocket(const QString& path)
{
    const QByteArray name = path.toUtf8();
    struct stat status {};
    if (lstat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        unlink(name.constData());
    UniqueFd listener = socketAt(name, bind);
    if (!listener || listen(listener.get(), SOMAXCONN) != 0)
        return {};
    return listener;
}

UniqueFd acceptPeer(int listener)
{
    return UniqueFd(TEMP_FAILURE_RETRY(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)));
}

std::optional<PeerCredentials> peerCredentials(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return std::nullopt;
    return PeerCredentials{peer.pid, peer.uid};
}

} // namespace skrim
