#pragma once

#include "protocol/SKDeviceHelperProtocol.h"

namespace skrim::helper {

/// The process at the other end of a connection.
struct Caller {
    pid_t pid = 0;
    uid_t uid = 0;
    /// In clock ticks since boot. It tells the process from a later one with the same id.
    quint64 startTime = 0;
};

std::optional<Caller> callerOfSocket(int socket);

/// Decides who may use the helper. Any thread may ask, and several at once.
class Authority {
public:
    virtual ~Authority() = default;

    /// Whether the connection is kept at all.
    [[nodiscard]] virtual bool admits(const Caller& caller) const = 0;

    /// Nothing when the right is granted. May wait for the user to answer a prompt.
    [[nodiscard]] virtual std::optional<AuthorizationError> check(const Caller& caller,
                                                                  const std::string& right) const = 0;
};

/// For the system's helper: polkit decides on every command.
std::unique_ptr<Authority> polkitAuthority();

/// For a private helper: every right for the user who runs it, and none for anybody else.
std::unique_ptr<Authority> ownUserAuthority();

} // namespace skrim::helper
