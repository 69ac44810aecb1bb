#include "app/Common/RastraClient/RastraClient.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QScopeGuard>

#include <csignal>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

/// The user turns the page and takes it as soon as it lies still, a moment before the turn is recognised: in the last
/// frames of the stillness that a turn needs, or later on a busy computer, whose detector is behind the stream. Here
/// the detector is held from the turn's first moving frame on, so that the turn's frames wait to be looked at when
/// the shot is asked for. That shot has taken the spread, and the turn must not take it again.
class AShotJustBeforeATurnIsRecognised : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(ByClickAndByTheScannersButton, AShotJustBeforeATurnIsRecognised,
                         testing::Values("click", "press"));

TEST_P(AShotJustBeforeATurnIsRecognised, TakesTheSpreadOnce)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    click("autoScanButton");
    app.waitForFrames(45);
    const pid_t liveService = RastraClient::serviceClient().manager2().pid();
    app.scanner.run("turn");
    app.waitForMotion();
    ASSERT_TRUE(stopChild(liveService));
    auto resume = qScopeGuard([liveService] { kill(liveService, SIGCONT); });
    app.waitForStillFrames(3);
    if (GetParam() == std::string_view("click"))
        click("scanButton");
    else
        app.scanner.run("press");
    app.waitForCaptures(1);
    resume.dismiss();
    kill(liveService, SIGCONT);
    app.waitForFrames(45);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));

    // The next turn is taken as ever.
    app.waitUntilReady();
    app.scanner.run("turn");
    app.waitForCaptures(2);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 6, 7}));
}

/// Back in mid-turn switches automatic capture off. Switched on again on the next visit, it takes nothing of the spread
/// that lies there then, which the user takes by a click as at the start; what the detector saw of the turn before
/// Back would take it a second time.
TEST(HandsFree, AfterBackInMidTurnAutomaticCaptureTakesOnlyTheTurnsThatFollow)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    click("autoScanButton");
    app.waitForFrames(45);
    app.scanner.run("turn");
    app.waitForMotion();
    // More than the six moving frames of a turn.
    app.waitForFrames(8);
    app.back();
    click("scanButton");
    app.waitUntilReady();
    app.waitForStillFrames(10);
    click("autoScanButton");
    app.waitForFrames(45);
    EXPECT_TRUE(app.scanner.shots().isEmpty());

    app.scan();
    app.scanner.run("turn");
    app.waitForCaptures(2);
    app.waitForFrames(30);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 6, 7}));
}

} // namespace
} // namespace skrim::test
