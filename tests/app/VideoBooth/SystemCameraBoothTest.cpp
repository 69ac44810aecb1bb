#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "tests/support/GuiSupport.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QLabel>

namespace skrim::test {
using namespace std::chrono_literals;
namespace {

/// The booth with app feature 18 on: the system's camera and USB are the simulator's, through the stand-ins that this
/// program's library path finds first.
class SystemCameraBooth : public testing::Test {
protected:
    SystemCameraBooth() { SKAppTypeFeatures::forceOn({AppFeature::SystemCamera}); }
    ~SystemCameraBooth() override
    {
        scanner.reset();
        // The session lives as long as the process and hears of the removal on the main thread; unheard, the next
        // test would take this scanner for its own.
        EXPECT_TRUE(waitUntil([] { return !SKUVCManager::sharedUVCManager().isReachability(); }));
        SKAppTypeFeatures::forceOn({});
    }

    void enterBooth()
    {
        app.emplace(productFeatures());
        app->waitForScanner();
        app->enter(Screen::VideoList);
        click("boothButton");
        app->waitForScreen(Screen::VideoBooth);
        ASSERT_TRUE(waitUntil([] { return !findShown("loadingView"); }));
    }

    std::optional<Simulator> scanner{std::in_place, SimulatorOptions{.stillSize = {320, 240}}};
    std::optional<RunningApplication> app;
};

TEST_F(SystemCameraBooth, ARecordingWhoseStreamBreaksOffForGoodEndsAndIsKept)
{
    enterBooth();
    click("recordButton");
    ASSERT_TRUE(waitUntil([] { return findShown<QLabel>("timeAndSize")->text() >= "( 00:00:01"; }));

    // Started once more, the recording goes on.
    scanner->run("clear-log");
    scanner->run("fault stream-error");
    ASSERT_TRUE(waitUntil([this] { return !scanner->log().filter("stream on").isEmpty(); }));
    ASSERT_TRUE(waitUntil([] { return findShown<QLabel>("timeAndSize")->text() >= "( 00:00:03"; }));
    EXPECT_TRUE(findShown("recordingLamp"));

    // Started once more, and broken again at once: the picture is gone until the user unplugs the scanner.
    scanner->run("fault stream-error count=always");
    ASSERT_TRUE(waitUntil([] { return SKUVCManager::sharedUVCManager().streamStartFailed(); }));
    ASSERT_TRUE(waitUntil([] { return findShown("loadingView") != nullptr; }));
    const DocumentList& movies = SKFileManager::sharedFileManager().videoAndImageList();
    ASSERT_TRUE(waitUntil([&] { return movies.size() == 1; }))
        << "the recording goes on without a picture, with its button off";
    EXPECT_FALSE(findShown("recordingLamp"));
    const ProbedMovie movie = probeMovie(movies.entries().last()->filePath);
    EXPECT_GT(movie.frameCount, 0) << "what was recorded is kept whole";
    EXPECT_GE(movie.videoSeconds, 2.5);
}

TEST_F(SystemCameraBooth, ARecordingGoesOnThroughAStreamWhoseFramesCouldNotBeReadForAWhile)
{
    enterBooth();
    click("recordButton");
    ASSERT_TRUE(waitUntil([] { return findShown<QLabel>("timeAndSize")->text() >= "( 00:00:01"; }));

    // Every frame comes marked as an error until the stream is started once more.
    scanner->run("clear-log");
    scanner->run("fault broken-frame count=always");
    ASSERT_TRUE(waitUntil([this] { return !scanner->log().filter("stream on").isEmpty(); }, 30s));
    scanner->run("fault none");
    const QString toldAtRestart = findShown<QLabel>("timeAndSize")->text();
    ASSERT_TRUE(waitUntil([&] { return findShown<QLabel>("timeAndSize")->text() > toldAtRestart; }, 10s))
        << "the recording goes on";
    EXPECT_TRUE(findShown("recordingLamp"));
    EXPECT_FALSE(SKUVCManager::sharedUVCManager().streamStartFailed());
    EXPECT_EQ(findShown("loadingView"), nullptr);

    click("recordButton");
    const DocumentList& movies = SKFileManager::sharedFileManager().videoAndImageList();
    ASSERT_TRUE(waitUntil([&] { return movies.size() == 1; }));
    const ProbedMovie movie = probeMovie(movies.entries().last()->filePath);
    EXPECT_GT(movie.frameCount, 0);
    // The clock shows whole seconds rounded, so "00:00:01" stands from half a second of movie on: at least half a
    // second before the fault and five without a readable frame. A movie that dropped the gap would hold about two.
    EXPECT_GE(movie.videoSeconds, 5.5) << "the time without a picture is kept";
}

} // namespace
} // namespace skrim::test
