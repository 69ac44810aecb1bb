// Needs root, to act as other users and to run a polkitd of its own: see scripts/check-helper-access.

#include "platform/Installation.h"
#include "platform/Socket.h"
#include "simulator/SimulatorProtocol.h"
#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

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

TEST(OtherUsers, TheSystemHelperDoesWhatARealPolkitSays)
{
    ASSERT_EQ(geteuid(), 0U);
    Simulator simulator(kQuick);
    const QString folder = simulator.folder();
    const QString socket = folder + "/system.socket";
    const QString build = QString::fromStdString(buildDirectory());

    // As in its unit: activated by socket, and root without any capability.
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start("systemd-socket-activate",
                 {"--listen", socket, "--setenv", sim::kFolderVariable + ('=' + folder), "--setenv",
                  "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + folder + "/bus", "setpriv", "--bounding-set=-all",
                  programPath("skrim-sim-helper"), "--log-folder", folder});
    ASSERT_TRUE(waitUntil([&] { return bool(connectToSocket(socket)); }));
    const std::unique_ptr allowed = clientOfUser(kDaemonUser, socket);
    expectEveryCommandRefused(*allowed, AuthorizationError::Unavailable);

    // A test has no local session to be active in, so a rule stands in for that.
    makeFile(folder + "/rules/test.rules", R"(polkit.addRule(function(action, subject) {
        if (subject.user == "daemon" && action.id != "com.skrim.device.helper.deviceAuthorizationGetDataFor")
            return polkit.Result.YES;
    });)");
    QProcess polkit;
    polkit.setProcessChannelMode(QProcess::ForwardedChannels);
    polkit.start("unshare", {"--mount", build + "/tests/private-polkit", folder, build + "/share/polkit-1/actions"});
    ASSERT_TRUE(waitUntil([&] { return allowed->call(kGetVersion).has_value(); }));

    ASSERT_TRUE(allowed->stream());
    EXPECT_EQ(allowed->call(kGetDataFor, 0x81, 8, 23, 1), kSuccess);
    EXPECT_EQ(allowed->get(23, 8).code, kNoAccess);
    expectShutOut(*clientOfUser(kNobody, socket), AuthorizationError::Denied, *allowed, simulator);

    for (QProcess* process : {&helper, &polkit}) {
        process->terminate();
        EXPECT_TRUE(process->waitForFinished());
    }
}

} // namespace
} // namespace skrim::test
