#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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
    // Held: the client ends a service that stands still and reaps it, and its id may be another program's by the end.
    const HeldProcess held(liveService);
    app.scanner.run("turn");
    app.waitForMotion();
    ASSERT_TRUE(stopChild(liveService));
    auto resume = qScopeGuard([&held] { held.signal(SIGCONT); });
    app.waitForStillFrames(3);
    if (GetParam() == std::string_view("click"))
        click("scanButton");
    else
        app.scanner.run("press");
    app.waitForCaptures(1);
    resume.dismiss();
    held.signal(SIGCONT);
    app.waitForFrames(45);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));

    // The next turn is taken as ever.
    app.waitUntilReady();
    app.scanner.run("turn");
    app.waitForCaptures(2);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 6, 7}));
}

/// Presses the scanner's own button at a chosen frame of a turn, as the frames reach the application: each frame is
/// judged moving or still as the page-turn detector judges it, and the button is pressed as soon as the frame that
/// ends the offset has arrived, before the next. Link thread.
class PressAtAFrame {
public:
    /// After so many moving frames of a turn, counted from its first; or after so many still frames that follow its
    /// motion.
    struct Offset {
        int movingFrames = 0;
        int stillFrames = 0;

        QString text() const
        {
            return stillFrames > 0 ? QString("still %1").arg(stillFrames) : QString("moving %1").arg(movingFrames);
        }
    };

    /// `commands` go to the scanner at the frame: a press, and what may follow it at once.
    PressAtAFrame(Simulator& scanner, Offset offset, QStringList commands = {"press"})
        : scanner_(scanner), offset_(offset), commands_(std::move(commands))
    {
        QObject::connect(
            &SKUVCManager::sharedUVCManager().helper(), &SKDeviceHelperDriver::videoStreamCallback, &context_,
            [this](const SharedBytes& jpeg) { look(jpeg.toByteArray()); }, Qt::DirectConnection);
    }

    bool hasPressed() const { return pressed_; }

private:
    void look(const QByteArray& jpeg)
    {
        if (pressed_)
            return;
        // As the detector prepares a frame and tells how it moved since the one before.
        cv::Mat grey = cv::imdecode(cv::Mat(1, int(jpeg.size()), CV_8U, const_cast<char*>(jpeg.constData())),
                                    cv::IMREAD_REDUCED_GRAYSCALE_2);
        if (grey.empty())
            return;
        cv::resize(grey, grey, {640, 480}, 0, 0, cv::INTER_LINEAR);
        cv::blur(grey, grey, {3, 3});
        if (!last_.empty()) {
            cv::Mat changed;
            cv::absdiff(grey, last_, changed);
            const int count = cv::countNonZero(changed > 30);
            if (count >= 500) {
                ++moving_;
                still_ = 0;
            } else if (count <= 200 && moving_ > 0) {
                ++still_;
            }
        }
        last_ = grey;
        const bool isDue = offset_.stillFrames > 0
                               ? moving_ >= LiveDetection::kStillFramesOfATurn && still_ == offset_.stillFrames
                               : moving_ == offset_.movingFrames;
        if (!isDue)
            return;
        pressed_ = true;
        for (const QString& command : commands_)
            scanner_.run(command);
    }

    Simulator& scanner_;
    const Offset offset_;
    const QStringList commands_;
    cv::Mat last_;
    int moving_ = 0;
    int still_ = 0;
    std::atomic<bool> pressed_ = false;
    QObject context_;
};

/// The user turns the page and presses the scanner's own button at any moment around it, which the device answers
/// with a still of its own a few frames later. In mid-turn the press takes the leaf in the air and the turn's own shot
/// follows (the simulated still shows the page as it will lie, so the spread comes twice); from the first still frame
/// of the page at rest until the turn is recognised, the press has taken the spread, and the turn takes nothing; a
/// press after that may come before the turn's shot is asked for, and take it in its place, or after it, as the user
/// asks for the spread again. Without the turn's wait, a press after the fifth still frame gave the spread twice.
TEST(HandsFree, APressOfTheScannersButtonAtEveryFrameAroundATurn)
{
    struct Case {
        PressAtAFrame::Offset offset;
        int fewestShots, mostShots;
    };
    const QList<Case> cases = {
        {{.movingFrames = 12}, 2, 2},
        {{.movingFrames = 22}, 2, 2},
        {{.movingFrames = 24}, 2, 2},
        // A press is placed as long before its still as the slowest request took: one that came sooner, as it does by
        // a frame or two here, is placed earlier than it was made, and may be taken for one in mid-turn.
        {{.stillFrames = 1}, 1, 2},
        {{.stillFrames = 2}, 1, 2},
        {{.stillFrames = 3}, 1, 1},
        {{.stillFrames = 4}, 1, 1},
        {{.stillFrames = 5}, 1, 1},
        {{.stillFrames = 6}, 1, 2},
        {{.stillFrames = 8}, 1, 2},
        {{.stillFrames = 12}, 2, 2},
        {{.stillFrames = 30}, 2, 2},
    };
    HandsFreeApp app;
    // The spread that lies there is the user's to take, as at the start of a book. Its shot tells the application how
    // long the device takes to answer.
    app.scan();
    QStringList taken;
    bool isWrong = false;
    for (const Case& each : cases) {
        app.waitUntilReady();
        const qsizetype before = app.scanner.shots().size();
        {
            const PressAtAFrame press(app.scanner, each.offset);
            app.scanner.run("turn");
            ASSERT_TRUE(waitUntil([&] { return press.hasPressed(); })) << each.offset.text().toStdString();
            // Longer than a turn's shot and a press's take to come.
            app.waitForFrames(45);
        }
        app.waitForCaptures(int(app.scanner.shots().size()));
        const qsizetype shots = app.scanner.shots().size() - before;
        taken << each.offset.text() + ": " + QString::number(shots);
        isWrong |= shots < each.fewestShots || shots > each.mostShots;
    }
    qWarning("Shots by the frame of the press: %s", qPrintable(taken.join(", ")));
    EXPECT_FALSE(isWrong) << taken.join(", ").toStdString();
}

/// What may befall a press in the stillness before a turn is recognised, whose still the turn waits for. The turn's
/// spread must come once, and no notice asks the user to scan again a spread that is there.
struct PressInTheStillness {
    const char* name;
    /// Given to the scanner before the turn.
    const char* fault;
    QStringList atTheFrame;
    /// The shots that the scanner sends, and the listed pages of the spread.
    int shots, pagesOfTheSpread;
    bool isPressLost;
};

class APressInTheStillness : public testing::TestWithParam<PressInTheStillness> {};
INSTANTIATE_TEST_SUITE_P(
    HandsFree, APressInTheStillness,
    testing::Values(PressInTheStillness{"Alone", "", {"press"}, 1, 2, false},
                    // The user presses twice, and gets the spread twice as asked; the turn takes it no more.
                    PressInTheStillness{"Twice", "", {"press", "press"}, 2, 4, false},
                    // Its page lost on the way, the press has taken nothing: the turn's own shot is asked for, and
                    // takes the spread that the user would otherwise be told to scan again.
                    PressInTheStillness{"WhosePageIsLost", "fault lost-still", {"press"}, 2, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(APressInTheStillness, TakesTheSpreadOnce)
{
    HandsFreeApp app;
    app.scan();
    int turnShots = 0;
    QObject counting;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &counting,
                     [&turnShots] { ++turnShots; });
    if (*GetParam().fault)
        app.scanner.run(GetParam().fault);
    {
        const PressAtAFrame press(app.scanner, {.stillFrames = 3}, GetParam().atTheFrame);
        app.scanner.run("turn");
        ASSERT_TRUE(waitUntil([&] { return press.hasPressed(); }));
        app.waitForFrames(45);
    }
    app.waitForCaptures(1 + GetParam().shots - (GetParam().isPressLost ? 1 : 0));
    app.waitForFrames(15);
    EXPECT_EQ(app.scanner.shots().size(), 1 + GetParam().shots);
    EXPECT_EQ(app.pageNumbers().count(4) + app.pageNumbers().count(5), GetParam().pagesOfTheSpread)
        << app.fileNames().toStdString();
    EXPECT_EQ(turnShots, GetParam().isPressLost ? 1 : 0);
    EXPECT_TRUE(shownWarnings().isEmpty());
}

/// Kills the helper as soon as a turn recognised is held for the still of a press that may come.
class KillAtTheHold {
public:
    explicit KillAtTheHold(Simulator& scanner)
    {
        LiveDetection& detection = SKUVCManager::sharedUVCManager().detection();
        QObject::connect(&detection, &LiveDetection::holdsTurnChanged, &context_, [this, &detection, &scanner] {
            if (detection.holdsTurn() && !std::exchange(isKilled_, true))
                scanner.run("kill-helper");
        });
    }

    bool isKilled() const { return isKilled_; }

private:
    bool isKilled_ = false;
    QObject context_;
};

/// The helper dies as a turn waits for the still of a press made as it was recognised, which has yet to come. The
/// turn's spread is taken when the helper is started again, or the user is told to scan it again; it is never lost
/// without a word.
TEST(HandsFree, AHelperKilledAsATurnWaitsForAPressLeavesNoSpreadUntold)
{
    HandsFreeApp app;
    app.scan();
    const KillAtTheHold kill(app.scanner);
    {
        const PressAtAFrame press(app.scanner, {.stillFrames = 6});
        app.scanner.run("turn");
        ASSERT_TRUE(waitUntil([&] { return press.hasPressed(); }));
        app.waitForFrames(15);
    }
    app.waitUntilReady();
    app.waitForFrames(45);
    app.waitForCaptures(1);
    const QList<int> numbers = app.pageNumbers();
    const bool isTaken = numbers.count(4) >= 1 && numbers.count(5) >= 1;
    qWarning("Helper killed: %d; pages %s; %d notices open", kill.isKilled(), qPrintable(app.fileNames()),
             int(shownWarnings().size()));
    EXPECT_TRUE(isTaken || (kill.isKilled() && !shownWarnings().isEmpty())) << app.fileNames().toStdString();
    EXPECT_LE(numbers.count(4), 2);
}

/// The helper dies, or the scanner is unplugged and plugged in again, in mid-turn, and the leaf comes to rest while the
/// stream is down. The detector keeps what it saw of the turn over the break, and recognises it itself once the stream
/// is back where it had seen most of its motion before; after the first few moving frames it sees too few, and the
/// page that lies still once the stream is back is set against the one before the break. Either way the spread that
/// the turn brought is taken once, and nothing is told. Forgotten at the break, a turn was never recognised; kept, it
/// was only after its fifth moving frame, and after the first to the fourth its spread was lost without a word.
struct MidTurnBreak {
    const char* name;
    const char* blow;
    int movingFrames;
};

/// The stream back after the blow, a kill of the helper or an unplug, which the scanner is plugged in again after.
void comeBackAfter(ScanningApp& app, const QString& blow)
{
    if (blow == "unplug") {
        ASSERT_TRUE(waitForShown("loadingTip"));
        app.scanner.run("plug");
    }
    app.waitUntilReady();
}

/// The spread before and the one that the turn brought, each once, and nothing told.
void expectTheSpreadsOnceUntold(ScanningApp& app)
{
    app.waitForFrames(45);
    EXPECT_EQ(app.pageNumbers(), QList({2, 3, 4, 5})) << app.fileNames().toStdString();
    EXPECT_EQ(app.scanner.shots().size(), 2);
    EXPECT_TRUE(shownWarnings().isEmpty());
}

class ABreakInMidTurn : public testing::TestWithParam<MidTurnBreak> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, ABreakInMidTurn,
                         testing::Values(MidTurnBreak{"HelperKilledAfterMovingFrame1", "kill-helper", 1},
                                         MidTurnBreak{"HelperKilledAfterMovingFrame2", "kill-helper", 2},
                                         MidTurnBreak{"HelperKilledAfterMovingFrame3", "kill-helper", 3},
                                         MidTurnBreak{"HelperKilledAfterMovingFrame4", "kill-helper", 4},
                                         MidTurnBreak{"HelperKilledAfterMovingFrame8", "kill-helper", 8},
                                         MidTurnBreak{"HelperKilledAfterMovingFrame20", "kill-helper", 20},
                                         MidTurnBreak{"UnpluggedAfterMovingFrame1", "unplug", 1},
                                         MidTurnBreak{"UnpluggedAfterMovingFrame2", "unplug", 2},
                                         MidTurnBreak{"UnpluggedAfterMovingFrame3", "unplug", 3},
                                         MidTurnBreak{"UnpluggedAfterMovingFrame4", "unplug", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ABreakInMidTurn, TakesItsSpreadOnce)
{
    HandsFreeApp app;
    app.scan();
    {
        const PressAtAFrame blow(app.scanner, {.movingFrames = GetParam().movingFrames}, {GetParam().blow});
        app.scanner.run("turn");
        ASSERT_TRUE(waitUntil([&] { return blow.hasPressed(); }));
    }
    comeBackAfter(app, GetParam().blow);
    app.waitForCaptures(2);
    expectTheSpreadsOnceUntold(app);
}

/// The helper dies, or the scanner is unplugged, once the turn's shot has been taken: the page that lies there when
/// the stream is back is the one taken, and nothing more is.
class ABreakAfterATurnsShot : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(HandsFree, ABreakAfterATurnsShot, testing::Values("kill-helper", "unplug"),
                         [](const auto& info) {
                             return std::string(info.param) == "unplug" ? "Unplug" : "HelperKill";
                         });

TEST_P(ABreakAfterATurnsShot, TakesNothingMore)
{
    HandsFreeApp app;
    app.scan();
    app.scanner.run("turn");
    app.waitForCaptures(2);
    app.scanner.run(GetParam());
    comeBackAfter(app, GetParam());
    expectTheSpreadsOnceUntold(app);
}

/// The helper dies as a turn recognised is held for the still of a press that may come, its shot not yet asked for: the
/// turn is taken at the break, and its shot, which the break keeps from coming, is told as missing, so that the user
/// scans that spread again. The page that lies there when the stream is back is the one before the break, and is not
/// taken a second time.
TEST(HandsFree, AHelperKilledAsATurnIsHeldGivesItsSpreadOnce)
{
    HandsFreeApp app;
    app.scan();
    const KillAtTheHold kill(app.scanner);
    app.scanner.run("turn");
    ASSERT_TRUE(waitUntil([&] { return kill.isKilled(); }));
    app.waitUntilReady();
    app.waitForFrames(45);
    const QList<int> numbers = app.pageNumbers();
    qWarning("Pages %s; %d notices open", qPrintable(app.fileNames()), int(shownWarnings().size()));
    const bool isTakenOnce = numbers == QList({2, 3, 4, 5}) && shownWarnings().isEmpty();
    const bool isToldMissing = numbers == QList({2, 3}) && !shownWarnings().isEmpty();
    EXPECT_TRUE(isTakenOnce || isToldMissing) << app.fileNames().toStdString();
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
    const HeldProcess held(liveService);
    int turnShots = 0;
    QObject counting;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &counting,
                     [&turnShots] { ++turnShots; });
    bool isHeld = false;
    const auto resume = [&] {
        if (std::exchange(isHeld, false))
            held.signal(SIGCONT);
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
