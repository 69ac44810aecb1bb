#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

/// The scanning screen over an open book, by facing pages, with automatic capture on and its detector under way.
struct HandsFreeApp : ScanningApp {
    explicit HandsFreeApp(const char* scene = "book")
        : ScanningApp({.scanner = {.scene = scene}, .method = Method::FacingPages})
    {
        switchAutomaticCaptureOn();
    }

    void switchAutomaticCaptureOn()
    {
        click("autoScanButton");
        waitForFrames(45);
    }
};

/// The user turns the page and takes it as soon as it lies still, a moment before the turn is recognised: in the last
/// frames of the stillness that a turn needs, or later on a busy computer, whose detector is behind the stream. Here
/// the detector is held from the turn's first moving frame on, so that the turn's frames wait to be looked at when
/// the shot is asked for. That shot has taken the spread, and the turn must not take it again.
class AShotJustBeforeATurnIsRecognised : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(ByClickAndByTheScannersButton, AShotJustBeforeATurnIsRecognised,
                         testing::Values("click", "press"));

TEST_P(AShotJustBeforeATurnIsRecognised, TakesTheSpreadOnce)
{
    HandsFreeApp app;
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
    HandsFreeApp app;
    app.scanner.run("turn");
    app.waitForMotion();
    // More than the six moving frames of a turn.
    app.waitForFrames(8);
    app.back();
    click("scanButton");
    app.waitUntilReady();
    app.waitForStillFrames(10);
    app.switchAutomaticCaptureOn();
    EXPECT_TRUE(app.scanner.shots().isEmpty());

    app.scan();
    app.scanner.run("turn");
    app.waitForCaptures(2);
    app.waitForFrames(30);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 6, 7}));
}

/// The user turns the page by hand with automatic capture off, takes it at once and leaves: the leaf has come to rest
/// by the next visit, where automatic capture switched on sees no turn and takes nothing.
TEST(HandsFree, ATurnLeftBeforeItEndsIsOverByTheNextVisit)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    app.scanner.run("turn slow=10");
    app.waitForMotion();
    app.scan();
    app.back();
    click("scanButton");
    app.waitUntilReady();
    click("autoScanButton");
    app.waitForFrames(45);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));
}

/// A click in mid-turn takes the leaf in the air, and the turn's motion after it still takes the spread once it lies
/// still, also when the click comes in the turn's last moving frames, too few to make a turn of their own. The
/// simulated still of the click shows the page as it will lie, so only the shots are counted.
struct ClickInMidTurn {
    const char* name;
    const char* turn;
    /// Of the 24 of a turn, drawn before the click.
    int movingFrames;
};

class AClickInMidTurn : public testing::TestWithParam<ClickInMidTurn> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, AClickInMidTurn,
                         testing::Values(ClickInMidTurn{"EarlyInTheTurn", "turn", 1},
                                         // Slowed, so that a busy host draws each of the turn's frames.
                                         ClickInMidTurn{"InItsLastMovingFrames", "turn slow=3", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AClickInMidTurn, IsFollowedByTheTurnsOwnShot)
{
    HandsFreeApp app;
    app.scanner.run(GetParam().turn);
    app.waitForMotion(GetParam().movingFrames);
    click(findShown("scanButton"));
    app.waitForCaptures(2);
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), 2);
    EXPECT_EQ(app.pageNumbers().mid(2), QList({4, 5}));
}

struct Turning {
    const char* name;
    const char* scene;
    const char* turn;
    /// The next turn begins as soon as the scanner has taken the shot of the last, while its page is on its way.
    bool isQuick;
};

class Turns : public testing::TestWithParam<Turning> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, Turns,
                         testing::Values(Turning{"Quick", "book", "turn", true},
                                         Turning{"Slow", "book", "turn slow=3", false},
                                         Turning{"WithHandsResting", "cots", "turn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Turns, GiveEachSpreadOnceInOrder)
{
    constexpr int kTurns = 3;
    HandsFreeApp app(GetParam().scene);
    QList<int> expected;
    for (int turn = 1; turn <= kTurns; ++turn) {
        app.scanner.run(GetParam().turn);
        expected << 2 + 2 * turn << 3 + 2 * turn;
        if (GetParam().isQuick) {
            ASSERT_TRUE(waitUntil([&] { return app.scanner.shots().size() == turn; })) << "turn " << turn;
        } else {
            app.waitForCaptures(turn);
        }
    }
    app.waitForCaptures(kTurns);
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), kTurns);
    EXPECT_EQ(app.pageNumbers(), expected);
}

/// The user who has turned the last page switches automatic capture off as its shot is taken. The switch answers then,
/// while the scan button rests so as not to take that spread again; the turn's own pages still come, and a turn after
/// that takes nothing.
TEST(HandsFree, AutomaticCaptureSwitchedOffAsATurnIsTakenKeepsThatTurnAndTakesNoMore)
{
    HandsFreeApp app;
    bool scanButtonRested = false;
    QObject switching;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &switching, [&] {
        scanButtonRested = !findShown("scanButton")->isEnabled();
        QMetaObject::invokeMethod(
            &switching, [] { click(findShown("autoScanButton")); }, Qt::QueuedConnection);
    });
    app.scanner.run("turn");
    app.waitForCaptures(1);
    EXPECT_TRUE(scanButtonRested);
    EXPECT_FALSE(findShown<SKCheckButton>("autoScanButton")->isChecked());
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));

    QObject::disconnect(&SKUVCManager::sharedUVCManager(), nullptr, &switching, nullptr);
    app.turn();
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));
}

/// Held down, the space bar repeats. It takes one shot, as it comes up; held over a turn, the turn's shot alone.
TEST(HandsFree, TheSpaceBarHeldDownTakesOneShot)
{
    HandsFreeApp app;
    QWidget* scan = findShown("scanButton");
    const auto hold = [&](const std::function<bool()>& until) {
        scan->setFocus();
        // To whatever has the keyboard: the button gives it up while it rests.
        const auto send = [scan](QEvent::Type type, bool repeated) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, " ", repeated);
            QWidget* focused = scan->window()->focusWidget();
            QApplication::sendEvent(focused ? focused : scan->window(), &key);
        };
        send(QEvent::KeyPress, false);
        // As the keyboard repeats a key, 30 times a second.
        const bool ended = waitUntil([&] {
            QTest::qWait(33);
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
            return until();
        });
        send(QEvent::KeyRelease, false);
        return ended;
    };
    QElapsedTimer held;
    held.start();
    ASSERT_TRUE(hold([&] { return held.elapsed() > 2000; }));
    app.waitForCaptures(1);
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), 1);

    app.waitUntilReady();
    app.scanner.run("turn");
    ASSERT_TRUE(hold([&] { return app.scanner.shots().size() == 2; }));
    app.waitForCaptures(2);
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), 2);
    EXPECT_EQ(app.pageNumbers(), QList({2, 3, 4, 5}));
}

/// A whole book, by turns alone or with a click now and then as the page comes to rest, before the turn is
/// recognised or just after its shot: each spread once, in order.
class ABookOf22Spreads : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, ABookOf22Spreads, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithClicks" : "ByTurnsAlone"; });

TEST_P(ABookOf22Spreads, IsScannedInOrderWithNoneDoubledOrLost)
{
    constexpr int kSpreads = 22;
    const bool clicksNowAndThen = GetParam();
    HandsFreeApp app;
    // The spread that lies there when automatic capture is switched on is the user's to take.
    app.scan();
    QList<int> expected{2, 3};
    for (int spread = 2; spread <= kSpreads; ++spread) {
        app.scanner.run("turn");
        if (clicksNowAndThen && spread % 3 == 0) {
            app.waitForMotion();
            app.waitForStillFrames(1);
            click(findShown("scanButton"));
        }
        app.waitForCaptures(spread);
        expected << 2 * spread << 2 * spread + 1;
    }
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), kSpreads);
    EXPECT_EQ(app.pageNumbers(), expected);
}

/// The language is changed, and the application starts again, just as a turn's shot is on its way: the page must be
/// in the list when it ends, whose journal the next start finds, or it is lost without a word.
TEST(HandsFree, ARestartAsATurnsShotIsOnItsWayKeepsItsPage)
{
    HandsFreeApp app;
    QObject restarting;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &restarting, [] {
        // As the language page does once the user has confirmed.
        SKApplication::sharedApplication().tagAppRelaunch = true;
        emit Notifications::shared().terminateRequested();
    });
    app.scanner.run("turn");
    ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(app.running.ending(), RunningApplication::Ending::Relaunch);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.entries().size(), 2) << "the spread's two pages";
}

/// A click in or just after a turn, and the language changed at once, as the restart waits for the shots on their way:
/// a click in mid-turn, whose turn is recognised after it, while the restart waits for the click's pair or not at
/// all; one as the leaf comes to rest, a moment before the turn is recognised, which has taken the spread; and one
/// after the turn's shot and the controls' rest, as the user asks for the spread again. Each shot that the scanner
/// sent is in the list when the application ends, and none is taken once the restart has let it end.
struct ClickAndRestart {
    const char* name;
    /// Still frames drawn after the turn's motion before the click; none for a click in mid-turn.
    int stillFrames;
    /// The click waits for the turn's shot and for the controls to be ready again.
    bool afterTheTurnsShot;
    int fewestShots, mostShots;
};

class AClickAndARestartInATurn : public testing::TestWithParam<ClickAndRestart> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, AClickAndARestartInATurn,
                         testing::Values(ClickAndRestart{"InMidTurn", 0, false, 1, 2},
                                         ClickAndRestart{"AsTheLeafComesToRest", 3, false, 1, 1},
                                         ClickAndRestart{"AfterTheTurnsShot", 0, true, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AClickAndARestartInATurn, KeepsEachShotOnceAndTakesNoneAfterIt)
{
    HandsFreeApp app;
    const pid_t liveService = RastraClient::serviceClient().manager2().pid();
    int turnShots = 0;
    QObject counting;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &counting,
                     [&turnShots] { ++turnShots; });
    bool isHeld = false;
    const auto resume = [&] {
        if (std::exchange(isHeld, false))
            kill(liveService, SIGCONT);
    };
    auto resumeAtLast = qScopeGuard(resume);
    app.scanner.run("turn");
    app.waitForMotion();
    if (GetParam().stillFrames > 0) {
        // The detector held from the turn's first moving frame, as a busy computer's lags behind the stream.
        isHeld = stopChild(liveService);
        ASSERT_TRUE(isHeld);
        app.waitForStillFrames(GetParam().stillFrames);
    }
    if (GetParam().afterTheTurnsShot) {
        ASSERT_TRUE(waitUntil([&] { return turnShots == 1; }));
        app.waitUntilReady();
    }
    click(findShown("scanButton"));
    // As the language page does once the user has confirmed.
    SKApplication::sharedApplication().tagAppRelaunch = true;
    emit Notifications::shared().terminateRequested();
    resume();
    ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(app.running.ending(), RunningApplication::Ending::Relaunch);
    const qsizetype shots = app.scanner.shots().size();
    EXPECT_GE(shots, GetParam().fewestShots);
    EXPECT_LE(shots, GetParam().mostShots);
    EXPECT_EQ(app.entries().size(), 2 * shots) << "the pages of every shot sent";
    // Longer than a turn takes to be recognised.
    QTest::qWait(3000);
    EXPECT_EQ(app.scanner.shots().size(), shots) << "a shot taken after the restart let the application end";
}

} // namespace
} // namespace skrim::test
