#pragma once

#include "platform/UniqueFd.h"

#include <QString>

#include <optional>

/// Unix stream sockets for a `Channel`. A failure gives an invalid descriptor and leaves `errno` set.
namespace skrim {

std::pair<UniqueFd, UniqueFd> socketPair();
UniqueFd connectToSocket(const QString& path);

/// Takes the place of a socket file that is left at the path.
UniqueFd listenOnSocket(const QString& path);

/// Waits for the next peer.
UniqueFd acceptPeer(int listener);

/// Who is at the other end, as the kernel saw it at the time of connecting.
struct PeerCredentials {
    pid_t pid;
    uid_t uid;
};
std::optional<PeerCredentials> peerCredentials(int socket);

} // namespace skrim
