#include "app/Managers/Application/SettingKeys.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"
#include "protocol/SKDeviceHelperProtocol.h"
#include "tests/app/Managers/Device/SessionFixture.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace skrim::test {
namespace {

class Recovery : public SessionFixture {
protected:
    /// Runs a command of the simulator, and waits until the session has seen the device go.
    [[nodiscard]] bool losesDeviceTo(const QString& command)
    {
        bool lost = false;
        QObject context;
        QObject::connect(&*session, &SKUVCManager::deviceReachability, &context, [&](bool is) { lost |= !is; });
        sim->run(command);
        return waitUntil([&] { return lost; });
    }

    [[nodiscard]] bool deviceLeavesUnanswered(const QString& request)
    {
        return waitUntil([&] { return !sim->log().filter(request + " (no answer)").isEmpty(); });
    }

    [[nodiscard]] bool isKnownAgain()
    {
        return waitUntil([this] { return session->isReachability() && app.appDeviceType() == kPairsByOrder; });
    }
};

/// How the device is lost, and what brings it back. A dead helper needs nothing.
struct Loss {
    const char* name;
    const char* cause;
    const char* cure;
};

class EachLoss : public Recovery, public testing::WithParamInterface<Loss> {
protected:
    void cure() { sim->run(GetParam().cure); }
};
INSTANTIATE_TEST_SUITE_P(By, EachLoss,
                         testing::Values(Loss{"Unplugging", "unplug", "plug"},
                                         Loss{"HelperDeath", "kill-helper", "clear-log"}),
                         [](const auto& test) { return test.param.name; });

TEST_P(EachLoss, WhileIdle)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(losesDeviceTo(GetParam().cause));
    EXPECT_EQ(app.appDeviceType(), 0);
    cure();
    ASSERT_TRUE(isKnownAgain());
    ASSERT_TRUE(open());
    EXPECT_TRUE(captures());
}

TEST_P(EachLoss, WhileStreamingTheStreamResumesUntilItIsStopped)
{
    ASSERT_TRUE(connectTo({.isochronous = true}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(losesDeviceTo(GetParam().cause));
    EXPECT_FALSE(view.rendering);
    cure();
    ASSERT_TRUE(streams());
    sim->run("press");
    EXPECT_TRUE(receives(1)) << "the button is armed again";

    session->stopStreaming();
    ASSERT_TRUE(losesDeviceTo(GetParam().cause));
    sim->run("clear-log");
    cure();
    ASSERT_TRUE(isKnownAgain());
    settle();
    EXPECT_TRUE(sim->log().filter("commit").isEmpty());
}

// The device goes while the helper holds the page of a shot whose laser frame has not come: the page is told of once,
// as lost, and the shots of the next stream, numbered afresh, are pages as before.
TEST_P(EachLoss, InMidShotThePageIsToldOfOnceAsLost)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    CaptureControl control(*session);
    QObject::connect(&*session, &SKUVCManager::deviceReachability, &control, [&](bool present) {
        if (!present)
            control.streamEnded();
    });
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    QStringList told;
    const QSignalSpy begun(&*session, &SKUVCManager::shotBegun);
    ASSERT_NO_FATAL_FAILURE(beginShotWithoutPartner(control, told));
    ASSERT_TRUE(losesDeviceTo(GetParam().cause));
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }));

    cure();
    ASSERT_TRUE(streams());
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    control.takePhoto();
    ASSERT_TRUE(receives(1));
    settle();
    EXPECT_EQ(told.join(u' ').toStdString(), "lost");
    EXPECT_TRUE(received == QList{sim->shots().back()});
    EXPECT_EQ(begun.size(), 2);
    EXPECT_EQ(begun.back().first().toInt(), 1);
}

TEST_P(EachLoss, InMidRequestTheRequestFails)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    sim->run("fault no-answer selector=23");
    std::optional<QSize> answer;
    session->command().run(
        &*session, [this] { return session->command().skrim_getStillResolution(); },
        [&](QSize size) { answer = size; });
    ASSERT_TRUE(deviceLeavesUnanswered("GET 1/23 8"));

    ASSERT_TRUE(losesDeviceTo(GetParam().cause));
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, QSize(0, 0));
    cure();
    ASSERT_TRUE(streams());
    EXPECT_TRUE(captures());
}

TEST_P(EachLoss, AtEveryStepOfOpening)
{
    startSimulator({});
    const std::pair<const char*, const char*> steps[] = {
        {"selector=14 skip=1", "GET 1/14 21"}, {"selector=2", ""}, {"selector=24 skip=1", "GET 1/24 4096"}};
    for (const auto& [occasion, request] : steps) {
        SCOPED_TRACE(occasion);
        sim->run("clear-log");
        sim->run(QString("fault no-answer ") + occasion);
        startSession();
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(deviceLeavesUnanswered(request));
        sim->run(GetParam().cause);
        cure();
        ASSERT_TRUE(waitUntil([&] { return fileBytes(laserDataPath()) == sim->calibration() && view.rendering; }));
        ASSERT_TRUE(isKnownAgain());
        ASSERT_TRUE(streams());
        EXPECT_TRUE(captures());
        session->disconnectDevice();
        ASSERT_TRUE(removeFile(laserDataPath()));
    }
}

TEST_F(Recovery, UnpluggingInTheMiddleOfAStillAnnouncesNoPair)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    sim->run("fault unplug-mid-frame on=still skip=1");
    ASSERT_TRUE(losesDeviceTo("press"));
    sim->run("plug");
    ASSERT_TRUE(streams());
    EXPECT_TRUE(captures());
    EXPECT_EQ(received.size(), 1);
}

TEST_F(Recovery, AHelperAndADeviceThatComeLateAreFound)
{
    startSimulator({.pluggedIn = false});
    const QString socket = sim->folder() + "/late.socket";
    qputenv(helper::kSocketVariable, socket.toUtf8());
    startSession();
    session->openDeviceWithOpenGLView(&view, true);
    EXPECT_TRUE(objectForBehaviorKey(keys::DeviceHelperIntallError).toBool());
    EXPECT_TRUE(session->helperInstallAdvice().contains("systemctl"));
    EXPECT_EQ(session->command().skrim_getDeviceId(), "");

    ASSERT_TRUE(QFile::link(sim->helperSocket(), socket));
    ASSERT_TRUE(waitUntil([&] { return objectForBehaviorKey(keys::DeviceHelperVersion).isValid(); }));
    EXPECT_FALSE(objectForBehaviorKey(keys::DeviceHelperIntallError).toBool());
    EXPECT_EQ(session->helperInstallAdvice(), "");
    settle();
    sim->run("plug");
    ASSERT_TRUE(streams());
    EXPECT_TRUE(captures());
}

TEST_F(Recovery, AHelperThatRefusesAccessIsToldApartUntilItGrantsItAgain)
{
    // As where the installed helper finds no system bus to ask polkit on.
    startSimulator({.systemBus = "unix:path=" + QDir::temp().filePath("no-such-bus")});
    sim->run("helper-access polkit");
    if (logFilePath().isEmpty())
        startLogFile(appStateDirectory() + "/SkrimScanner.log");
    const qsizetype logStart = fileBytes(logFilePath()).size();
    const auto refusalsLogged = [&] {
        return fileBytes(logFilePath()).mid(logStart).count("the device helper refuses access");
    };
    int changes = 0;
    startSession();
    QObject::connect(&*session, &SKUVCManager::helperAccessChanged, [&] { ++changes; });
    ASSERT_TRUE(waitUntil([&] { return !session->helperRefusalAdvice().isEmpty(); }));
    EXPECT_TRUE(session->helperRefusalAdvice().contains("polkit"));
    EXPECT_EQ(session->helperInstallAdvice(), "");

    // Every later connect is refused as well, and is not logged again. (The helper logs the first refusal of each
    // second, so its log tells only of the first here; the helper answers in order, so `settle` waits for each.)
    const auto connectsRefused = [&] {
        return fileBytes(sim->folder() + "/helper.log").count(".connectDeviceAuthorization, user");
    };
    ASSERT_TRUE(waitUntil([&] { return connectsRefused() == 1; }));
    for (int attempt = 2; attempt <= 3; ++attempt) {
        session->openDeviceWithOpenGLView(&view, true);
        settle();
        QCoreApplication::processEvents();
        session->stopStreaming();
    }
    EXPECT_FALSE(session->isReachability());
    EXPECT_FALSE(session->helperRefusalAdvice().isEmpty());
    EXPECT_EQ(refusalsLogged(), 1);
    EXPECT_EQ(changes, 1);

    sim->run("helper-access own-user");
    sim->run("kill-helper");
    ASSERT_TRUE(isKnownAgain());
    EXPECT_EQ(session->helperRefusalAdvice(), "");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(open());
    EXPECT_TRUE(captures());
}

TEST_F(Recovery, TheStreamRestartsAfterSleep)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    sim->run("clear-log");
    session->stopStreamingWhenSleep();
    session->retryVideoStream();
    EXPECT_TRUE(captures());
    EXPECT_EQ(sim->log().filter("SET commit").size(), 1);
}

/// Its worth is greatest under the `tsan` preset. SKRIM_DEVICE_CYCLES asks for a longer run.
TEST_F(Recovery, CyclesOfOpenCaptureAndStopSurviveFaults)
{
    const QStringList faults{"fault stall selector=15",
                             "fault corrupt-jpeg on=video count=5",
                             "fault short-read selector=24 skip=1",
                             "fault error-bit on=video skip=2",
                             "fault unplug-mid-frame skip=4",
                             "fault stall selector=1",
                             "fault slow ms=20 count=10",
                             "type 65",
                             "kill-helper",
                             "type 15"};
    const int cycles = std::max<int>(faults.size(), qEnvironmentVariableIntValue("SKRIM_DEVICE_CYCLES"));
    ASSERT_TRUE(connectTo({.type = kPairsBySize}));
    session->setAutoScan(true);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const QString& fault = faults[cycle % faults.size()];
        SCOPED_TRACE(fault.toStdString());
        session->openDeviceWithOpenGLView(&view, true);
        if (fault.startsWith("fault") && !fault.contains("unplug"))
            sim->run(fault);
        else
            ASSERT_TRUE(losesDeviceTo(fault));
        sim->run("plug");
        ASSERT_TRUE(streams());
        ASSERT_TRUE(captures());
        // The stop overtakes this one's pair, or does not.
        session->command().skrim_takePhoto();
        session->stopStreaming();
        sim->run("fault none");
    }
    const QList<Shot> sent = sim->shots();
    for (const Shot& shot : std::as_const(received))
        EXPECT_TRUE(sent.contains(shot));
}

} // namespace
} // namespace skrim::test
