#pragma once

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"
#include "platform/SafeFile.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Simulator.h"

#include <QSignalSpy>

namespace skrim::test {

inline constexpr int kPairsByOrder = 65;
inline constexpr int kPairsBySize = 15;

struct RecordingView : LiveView {
    void setExpectedVideoSize(QSize size) override { expectedSize = size; }
    void startRenderWithInterval(int) override { rendering = true; }
    void stopRender() override { rendering = false; }
    void setImageBuffer(const VideoFrame& frame) override
    {
        last = frame;
        ++frames;
    }
    bool isScanPreview() const override { return true; }
    void setPoints(const QList<QPointF>& found) override { points = found; }

    QSize expectedSize;
    bool rendering = false;
    VideoFrame last;
    int frames = 0;
    QList<QPointF> points;
};

/// Finds one corner, or two when asked for several pages, and reports as many turns as it is told to.
struct ScriptedDetector : FrameDetector {
    explicit ScriptedDetector(std::atomic<int>& turns) : turnsToReport(turns) {}

    QList<QPointF> pagePoints(const VideoFrame&, bool multiple) override
    {
        return QList<QPointF>(multiple ? 2 : 1, QPointF(400, 200));
    }
    std::optional<bool> hasPageTurned(const VideoFrame&, bool) override
    {
        return turnsToReport > 0 && turnsToReport-- > 0;
    }

    std::atomic<int>& turnsToReport;
};

/// A session above the real helper and the simulated scanner.
class SessionFixture : public testing::Test {
protected:
    /// Asks for a shot whose laser frame the scanner loses, and returns once the helper has begun it; the control's
    /// notices of lost and missed shots go into `told` as they come.
    void beginShotWithoutPartner(CaptureControl& control, QStringList& told)
    {
        QObject::connect(&control, &CaptureControl::shotLost, [&told] { told << "lost"; });
        QObject::connect(&control, &CaptureControl::shotMissed, [&told] { told << "missed"; });
        const QSignalSpy begun(&*session, &SKUVCManager::shotBegun);
        sim->run("fault lost-still skip=1");
        control.takePhoto();
        ASSERT_TRUE(waitUntil([&] { return !begun.isEmpty(); }));
    }

    void SetUp() override
    {
        clearAllUserDefaultsData();
        ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    }

    void TearDown() override
    {
        session.reset();
        setFileFaultHook({});
        app.setDeviceSerialNumber({});
    }

    void startSimulator(SimulatorOptions options)
    {
        options.scene = "empty";
        options.stillSize = {640, 480};
        sim.emplace(options);
    }

    void startSession() { startSession(std::make_unique<ScriptedDetector>(turnsToReport)); }

    void startSession(std::unique_ptr<FrameDetector> detector)
    {
        session.emplace(std::move(detector));
        QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                         [this](const QString& page, const QString& laser) {
                             received << Shot::of(fileBytes(page), fileBytes(laser));
                             receivedPages << page;
                         });
        session->setStreamSize(session->device().defaultVideoSize());
        session->startReachability();
    }

    [[nodiscard]] bool connectTo(const SimulatorOptions& options)
    {
        startSimulator(options);
        startSession();
        return waitUntil([this] { return session->isReachability(); });
    }

    [[nodiscard]] bool open()
    {
        session->openDeviceWithOpenGLView(&view, true);
        return streams();
    }

    /// Frames arrive and the device has been given all that was sent so far.
    [[nodiscard]] bool streams()
    {
        if (!waitUntil([this] { return view.rendering; }))
            return false;
        settle();
        return true;
    }

    /// The helper answers in order, so once it has turned a senseless request away, nothing is under way.
    void settle()
    {
        session->command().waitUntilIdle();
        EXPECT_FALSE(session->helper().getDataFor(0x81, -1, {}));
    }

    [[nodiscard]] bool receives(qsizetype pairCount)
    {
        return waitUntil([&] { return received.size() >= pairCount; }, std::chrono::seconds(180));
    }

    /// One shot arrives, and it is the one that the device sent last.
    [[nodiscard]] bool captures()
    {
        session->command().skrim_takePhoto();
        const qsizetype before = received.size();
        return waitUntil([&] { return received.size() > before && received.back() == sim->shots().back(); });
    }

    /// The requests to the vendor unit since the last call.
    QStringList takeRequests()
    {
        QStringList requests = sim->log().filter("ET 1/");
        sim->run("clear-log");
        return requests;
    }

    SKApplication& app = SKApplication::sharedApplication();
    std::optional<Simulator> sim;
    RecordingView view;
    std::atomic<int> turnsToReport = 0;
    QList<Shot> received;
    /// The files of the pages of those pairs, in the same order.
    QStringList receivedPages;
    std::optional<SKUVCManager> session;
};

} // namespace skrim::test
