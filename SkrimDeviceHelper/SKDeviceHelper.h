#pragma once

#include "SkrimDeviceHelper/ClientList.h"
#include "SkrimDeviceHelper/DeviceSession.h"
#include "SkrimDeviceHelper/HotPlugWatch.h"
#include "SkrimDeviceHelper/RefusalLog.h"

namespace skrim::helper {

/// For the commands that log nothing before their authorization.
struct NoAnnouncement {
    void operator()(const auto&...) const {}
};

/// The service: serves the connections that its reception lets in, authorises each command and passes it to the one
/// device session. A connection's commands run on that connection's thread.
class SKDeviceHelper {
public:
    explicit SKDeviceHelper(std::unique_ptr<Authority> authority);
    ~SKDeviceHelper();

    /// Accepts connections on `listener` until `stop` becomes readable.
    void run(int listener, int stop);

private:
    void serve(UniqueFd socket, const Caller& caller);
    void exportServiceCommands(Client& client);
    void exportSessionCommands(Client& client);
    void exportRequestCommands(Client& client);
    void connectionClosed(const Client& client);

    /// Answers `method` with `body` where the caller has its right, and otherwise with `refusal`. `announce` logs
    /// the request, whether or not it is granted, but among refused ones only those whose refusal is logged.
    template <class Result, class... Args, class Body, class Announce = NoAnnouncement>
    void exportCommand(Client& client, Method<Result(Authorization, Args...)> method,
                       std::type_identity_t<Result> refusal, Body body, Announce announce = {});

    [[nodiscard]] std::optional<AuthorizationError>
    checkAuthorization(const Client& client, const Authorization& authorization, std::string_view command);
    static void logAuthorizationError(const Client& client, std::string_view command, AuthorizationError error);

    std::unique_ptr<Authority> authority_;
    /// A caller that keeps sending refused commands cannot fill the disk with them.
    RefusalLog refusals_;
    ClientList clients_;
    DeviceSession session_;
    /// Closed connections are finished with here, so that none is still at work when the helper ends.
    WorkQueue closingQueue_{"closing"};
    HotPlugWatch hotPlug_;
};

} // namespace skrim::helper
