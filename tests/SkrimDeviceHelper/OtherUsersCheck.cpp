// Needs root, to act as other users and to run a polkitd of its own: see scripts/check-helper-access.

#include "platform/Installation.h"
#include "platform/Socket.h"
#include "simulator/SimulatorProtocol.h"
#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <fcntl.h>
#include <sys/stat.h>

namespace skrim::test {
namespace {

using namespace helper;

constexpr uid_t kDaemonUser = 1;
constexpr uid_t kNobody = 65534;

/// The socket is opened to all, so that it is the helper that decides. The kernel notes who connects, and when.
std::unique_ptr<HelperClient> clientOfUser(uid_t user, const QString& socket)
{
    chmod(qPrintable(QFileInfo(socket).path()), 0755);
    chmod(qPrintable(socket), 0666);
    EXPECT_EQ(seteuid(user), 0);
    EXPECT_EQ(faccessat(AT_FDCWD, qPrintable(socket), W_OK, AT_EACCESS), 0);
    auto client = std::make_unique<HelperClient>(socket);
    EXPECT_EQ(seteuid(0), 0);
    return client;
}

TEST(OtherUsers, APrivateHelperHangsUpOnAnotherUser)
{
    ASSERT_EQ(geteuid(), 0U);
    Simulator simulator(kQuick);
    HelperClient owner(simulator.helperSocket());
    ASSERT_TRUE(owner.stream());

    const std::unique_ptr intruder = clientOfUser(kNobody, simulator.helperSocket());
    EXPECT_EQ(intruder->channel().call(kStopStream, intruder->authorization), std::nullopt);
    EXPECT_TRUE(owner.waitForFrames(3));
    EXPECT_EQ(intruder->received().frameCount, 0);
}

/// A helper as its units run it, with a real polkitd that lets the user daemon do all but one thing. Both end with it.
class SystemHelper {
public:
    explicit SystemHelper(Simulator& simulator) : folder_(simulator.folder()), socket(folder_ + "/system.socket")
    {
        const QString build = QString::fromStdString(buildDirectory());
        // As in its unit: activated by socket, and root without any capability.
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        helper.start("systemd-socket-activate",
                     {"--listen", socket, "--setenv", sim::kFolderVariable + ('=' + folder_), "--setenv",
                      "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + folder_ + "/bus", "setpriv", "--bounding-set=-all",
                      programPath("skrim-sim-helper"), "--log-folder", folder_});
        EXPECT_TRUE(waitUntil([&] { return bool(connectToSocket(socket)); }));
        allowed = clientOfUser(kDaemonUser, socket);
        expectEveryCommandRefused(*allowed, AuthorizationError::Unavailable);

        // A test has no local session to be active in, so a rule stands in for that.
        makeFile(folder_ + "/rules/test.rules", R"(polkit.addRule(function(action, subject) {
            if (subject.user == "daemon" && action.id != "com.skrim.device.helper.deviceAuthorizationGetDataFor")
                return polkit.Result.YES;
        });)");
        polkit_.setProcessChannelMode(QProcess::ForwardedChannels);
        polkit_.start("unshare",
                      {"--mount", build + "/tests/private-polkit", folder_, build + "/share/polkit-1/actions"});
        EXPECT_TRUE(waitUntil([&] { return allowed->call(kGetVersion).has_value(); }));
    }

    ~SystemHelper()
    {
        allowed.reset();
        for (QProcess* process : {&helper, &polkit_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            EXPECT_TRUE(process->waitForFinished());
        }
    }

private:
    const QString folder_;
    QProcess polkit_;

public:
    const QString socket;
    QProcess helper;
    std::unique_ptr<HelperClient> allowed;
};

TEST(OtherUsers, TheSystemHelperDoesWhatARealPolkitSays)
{
    ASSERT_EQ(geteuid(), 0U);
    Simulator simulator(kQuick);
    SystemHelper system(simulator);
    HelperClient& allowed = *system.allowed;

    ASSERT_TRUE(allowed.stream());
    EXPECT_EQ(allowed.call(kGetDataFor, 0x81, 8, 23, 1), kSuccess);
    EXPECT_EQ(allowed.get(23, 8).code, kNoAccess);
    expectShutOut(*clientOfUser(kNobody, system.socket), AuthorizationError::Denied, allowed, simulator);
}

/// Its connections once had three threads each, until the task limit ended the helper and the scanning with it.
TEST(OtherUsers, AnotherUsersIdleConnectionsLeaveTheSystemHelperServing)
{
    ASSERT_EQ(geteuid(), 0U);
    // A task limit of its own, as systemd gives every service. It goes once the helper has ended.
    const struct TaskLimit {
        TaskLimit() { EXPECT_TRUE(QDir().mkpath(group)); }
        ~TaskLimit() { EXPECT_TRUE(QDir().rmdir(group)); }
        const QString group = QStringLiteral("/sys/fs/cgroup/pids/skrim-helper-%1").arg(getpid());
    } limit;
    Simulator simulator(kQuick);
    SystemHelper system(simulator);
    HelperClient& allowed = *system.allowed;
    ASSERT_TRUE(allowed.stream());
    makeFile(limit.group + "/pids.max", "256");
    makeFile(limit.group + "/cgroup.procs", QByteArray::number(system.helper.processId()));

    std::vector<UniqueFd> idle;
    EXPECT_EQ(seteuid(kNobody), 0);
    for (int count = 0; count < 400; ++count)
        idle.push_back(connectToSocket(system.socket));
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_TRUE(std::ranges::all_of(idle, [](const UniqueFd& socket) { return bool(socket); }));

    EXPECT_TRUE(allowed.waitForFrames(10));
    EXPECT_EQ(allowed.call(kGetVersion), "24");
    EXPECT_EQ(system.helper.state(), QProcess::Running);
    EXPECT_LT(fileBytes(limit.group + "/pids.current").trimmed().toInt(), 64);

    // Once the idle ones have gone, another is served when it speaks, refused, and soon hung up on.
    idle.clear();
    std::unique_ptr<HelperClient> stranger;
    EXPECT_TRUE(waitUntil([&] {
        stranger = clientOfUser(kNobody, system.socket);
        const std::optional reply = stranger->channel().call(kGetVersion, stranger->authorization);
        return reply && !*reply;
    }));
    EXPECT_TRUE(waitUntil([&] { return !stranger->channel().isOpen(); }, std::chrono::seconds(45)));
    EXPECT_TRUE(allowed.waitForFrames(10));
}

} // namespace
} // namespace skrim::test
