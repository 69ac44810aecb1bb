// Who gets through to the device, and who gets the pictures.

#include "tests/SkrimDeviceHelper/HelperClient.h"
#include "tests/support/QtSupport.h"

#include "platform/Installation.h"

#include <QProcess>
#include <QTemporaryDir>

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
