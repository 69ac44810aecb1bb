#include "SkrimDeviceHelper/Authority.h"

#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/Socket.h"

#include <systemd/sd-bus.h>

namespace skrim::helper {
namespace {

constexpr uint32_t kAllowUserInteraction = 1;
constexpr std::chrono::microseconds kTimeToAnswerPrompt = std::chrono::minutes(5);

quint64 startTimeOf(pid_t pid)
{
    // Counted from the end of the program's name, which may itself hold blanks and brackets.
    constexpr int kStartTimeField = 20;
    const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(pid)).value_or(QByteArray());
    return status.mid(status.lastIndexOf(')') + 1).split(' ').value(kStartTimeField).toULongLong();
}

class OwnUserAuthority : public Authority {
public:
    bool admits(const Caller& caller) const override { return caller.uid == geteuid(); }

    std::optional<AuthorizationError> check(const Caller& caller, const std::string&) const override
    {
        return admits(caller) ? std::nullopt : std::optional(AuthorizationError::Denied);
    }
};

class PolkitAuthority : public Authority {
public:
    // With a start time of 0 polkit would look the id up itself, and might find another process.
    bool admits(const Caller& caller) const override { return caller.startTime != 0; }

    std::optional<AuthorizationError> check(const Caller& caller, const std::string& right) const override
    {
        int authorized = 0;
        if (const int result = askPolkit(caller, right, authorized); result < 0) {
            logError("cannot ask polkit: %@", qt_error_string(-result));
            return AuthorizationError::Unavailable;
        }
        return authorized ? std::nullopt : std::optional(AuthorizationError::Denied);
    }

private:
    using Bus = std::unique_ptr<sd_bus, decltype([](sd_bus* bus) { sd_bus_flush_close_unref(bus); })>;
    using Message = std::unique_ptr<sd_bus_message, decltype([](sd_bus_message* m) { sd_bus_message_unref(m); })>;

    /// A bus connection for each question: one caller's prompt holds up nobody else, and a restarted bus is found.
    static int askPolkit(const Caller& caller, const std::string& right, int& authorized)
    {
        sd_bus* opened = nullptr;
        if (const int result = sd_bus_open_system(&opened); result < 0)
            return result;
        const Bus bus(opened);
        sd_bus_set_method_call_timeout(opened, kTimeToAnswerPrompt.count());

        sd_bus_message* received = nullptr;
        // clang-format off
        const int result = sd_bus_call_method(
            opened, "org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority",
            "org.freedesktop.PolicyKit1.Authority", "CheckAuthorization", nullptr, &received, "(sa{sv})sa{ss}us",
            "unix-process", 3,
                "pid", "u", uint32_t(caller.pid),
                "start-time", "t", uint64_t(caller.startTime),
                "uid", "i", int32_t(caller.uid),
            right.c_str(), /*details=*/0, kAllowUserInteraction, /*cancellation id=*/"");
        // clang-format on
        if (result < 0)
            return result;
        const Message reply(received);
        const int entered = sd_bus_message_enter_container(received, SD_BUS_TYPE_STRUCT, "bba{ss}");
        return entered < 0 ? entered : sd_bus_message_read(received, "b", &authorized);
    }
};

} // namespace

std::optional<Caller> callerOfSocket(int socket)
{
    const std::optional<PeerCredentials> peer = peerCredentials(socket);
    if (!peer)
        return std::nullopt;
    return Caller{peer->pid, peer->uid, startTimeOf(peer->pid)};
}

std::unique_ptr<Authority> polkitAuthority()
{
    return std::make_unique<PolkitAuthority>();
}

std::unique_ptr<Authority> ownUserAuthority()
{
    return std::make_unique<OwnUserAuthority>();
}

} // namespace skrim::helper
