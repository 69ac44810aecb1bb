// Who gets through to the device, and who gets the pictures.

#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

#include "platform/Installation.h"
#include "platform/Socket.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/socket.h>

namespace skrim::test {
namespace {

using namespace helper;

TEST(HelperAccess, AMalformedAuthorizationGetsNothing)
{
    Simulator simulator(kQuick);
    HelperClient owner(simulator.helperSocket());
    ASSERT_TRUE(owner.stream());
    EXPECT_EQ(owner.call(kGetVersion), "24");
    for (const int length : {0, 31, 33}) {
        HelperClient intruder(simulator.helperSocket());
        intruder.authorization = QByteArray(length, 'a');
        expectShutOut(intruder, AuthorizationError::Malformed, owner, simulator);
    }
}

TEST(HelperAccess, RefusalsInQuickSuccessionAreCountedNotLoggedOneByOne)
{
    Simulator simulator(kQuick);
    HelperClient intruder(simulator.helperSocket());
    intruder.authorization = "short";
    const auto helperLog = [&] { return fileBytes(simulator.folder() + "/helper.log"); };
    const auto connectsRefused = [&] { return helperLog().count(".connectDeviceAuthorization, user"); };

    EXPECT_EQ(intruder.call(kConnectDevice, kVendorId, kProductId).error, AuthorizationError::Malformed);
    ASSERT_TRUE(waitUntil([&] { return connectsRefused() == 1; }));
    int sent = 1;
    // Those that follow within the second are counted in the line before the next one logged.
    ASSERT_TRUE(waitUntil([&] {
        EXPECT_EQ(intruder.call(kConnectDevice, kVendorId, kProductId).error, AuthorizationError::Malformed);
        ++sent;
        return helperLog().contains("more refusals, not logged one by one");
    }));
    EXPECT_GT(sent, 20) << "too slow to tell";
    EXPECT_LE(connectsRefused(), 2);
    EXPECT_LE(helperLog().count("connect device with vonder id"), 2)
        << "a refused request is announced with its refusal";
}

TEST(HelperAccess, TheLastCountOfABurstOfRefusalsIsLoggedThoughNoneFollows)
{
    Simulator simulator(kQuick);
    HelperClient intruder(simulator.helperSocket());
    intruder.authorization = "short";
    constexpr int kSent = 30;
    for (int sent = 0; sent < kSent; ++sent)
        EXPECT_EQ(intruder.call(kConnectDevice, kVendorId, kProductId).error, AuthorizationError::Malformed);

    // Each refusal is in the log, one by one or in a count.
    const auto accounted = [&] {
        const QString log = QString::fromUtf8(fileBytes(simulator.folder() + "/helper.log"));
        qsizetype count = log.count(".connectDeviceAuthorization, user");
        QRegularExpressionMatchIterator counts =
            QRegularExpression(R"((\d+) more refusals, not logged one by one)").globalMatch(log);
        while (counts.hasNext())
            count += counts.next().captured(1).toInt();
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return accounted() == kSent; }, std::chrono::seconds(10))) << accounted();
}

TEST(HelperAccess, MessagesThatFitNoCommandAreCountedNotLoggedOneByOne)
{
    Simulator simulator(kQuick);
    constexpr int kSent = 1000;
    {
        HelperClient intruder(simulator.helperSocket());
        for (int sent = 0; sent < kSent; ++sent) {
            EXPECT_FALSE(intruder.channel().callWire("noSuchCommand", QCborArray{}));
            EXPECT_FALSE(intruder.channel().callWire(kGetVersion.name, QCborArray{1, 2, 3}));
        }
    }
    const auto helperLog = [&] { return fileBytes(simulator.folder() + "/helper.log"); };
    EXPECT_TRUE(waitUntil([&] { return helperLog().contains("more messages failed, not logged one by one"); }));
    EXPECT_LE(helperLog().count("no handler for noSuchCommand") + helperLog().count("getVersion failed"), 4);
}

TEST(HelperAccess, FramesGoToTheNewestAuthorisedClientWhileItLasts)
{
    Simulator simulator(kQuick);
    HelperClient first(simulator.helperSocket());
    ASSERT_TRUE(first.stream());
    {
        HelperClient second(simulator.helperSocket());
        ASSERT_EQ(second.connect(), kSuccess);
        EXPECT_TRUE(second.waitForFrames(3));
    }
    EXPECT_TRUE(first.waitForFrames(3));
}

TEST(HelperAccess, AMessageLargerThanAnyCommandEndsItsConnectionAlone)
{
    Simulator simulator(kQuick);
    HelperClient owner(simulator.helperSocket());
    ASSERT_TRUE(owner.stream());
    const QByteArray largest(kMaxRequestBytes, '\0');
    EXPECT_TRUE(owner.channel().call(kSetData, owner.authorization, largest, 5, 10, 1));

    // Any local user may connect, and have the helper hold what it is sent while its commands wait for polkit.
    HelperClient intruder(simulator.helperSocket());
    intruder.authorization = "short";
    EXPECT_EQ(intruder.call(kGetVersion), std::nullopt);
    EXPECT_FALSE(intruder.channel().call(kSetData, intruder.authorization, QByteArray(1 << 20, 'x'), 5, 10, 1));
    EXPECT_FALSE(intruder.channel().isOpen());
    EXPECT_TRUE(owner.waitForFrames(3));
}

/// Whether the helper has hung up: nothing more can come.
bool hungUp(const UniqueFd& socket)
{
    char byte = 0;
    return recv(socket.get(), &byte, 1, MSG_DONTWAIT) == 0;
}

TEST(HelperAccess, IdlePeersNeitherPileUpNorOutstayTheirTime)
{
    Simulator simulator(kQuick);
    HelperClient owner(simulator.helperSocket());
    ASSERT_EQ(owner.call(kGetVersion), "24");
    const pid_t helper = simulator.helperPid();
    const auto threads = [&] { return QDir(QStringLiteral("/proc/%1/task").arg(helper)).count() - 2; };
    const qsizetype threadsBefore = threads();

    // Once a thread each, these ran a helper under its task limit out of threads.
    std::vector<UniqueFd> idle;
    for (int count = 0; count < 400; ++count) {
        idle.push_back(connectToSocket(simulator.helperSocket()));
        ASSERT_TRUE(idle.back());
    }
    ASSERT_TRUE(owner.stream());
    EXPECT_LT(threads(), threadsBefore + 10);
    EXPECT_GE(std::ranges::count_if(idle, hungUp), 400 - 3);

    // A peer that has sent nothing by then is hung up on, and new ones are served.
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(idle, hungUp); }, std::chrono::seconds(10)));
    HelperClient later(simulator.helperSocket());
    EXPECT_EQ(later.call(kGetVersion), "24");
    EXPECT_EQ(simulator.helperPid(), helper);
}

TEST(HelperAccess, TheSystemLogSaysWhereTheHelperKeepsItsLog)
{
    const QTemporaryDir folder;
    QProcess helper;
    helper.start(programPath("SkrimDeviceHelper"),
                 {"--socket", folder.filePath("socket"), "--log-folder", folder.path()});
    QByteArray printed;
    EXPECT_TRUE(waitUntil([&] {
        printed += helper.readAllStandardError();
        return printed.contains("com.skrim.device.helper log path: " + folder.path().toUtf8() + '\n');
    })) << printed.toStdString();
    helper.terminate();
    EXPECT_TRUE(helper.waitForFinished());
}

} // namespace
} // namespace skrim::test
