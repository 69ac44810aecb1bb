#include "tests/support/GuiSupport.h"

#include <gtest/gtest-spi.h>

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <csignal>
#include <ctime>

namespace skrim::test {
namespace {

/// A message that is deleted as soon as it gets the keyboard, as one is that another event has just answered.
class VanishingMessage : public QWidget {
public:
    explicit VanishingMessage(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        (new QVBoxLayout(this))->addWidget(new QLineEdit);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            deleteLater();
        return QWidget::event(event);
    }
};

TEST(GuiSupport, KeysForAWindowDeletedWhileTheyWaitForTheKeyboardGoNowhere)
{
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> actions = {
        {"a key", [](QWidget* field) { pressKey(field, Qt::Key_Escape); }},
        {"a text", [](QWidget* field) { typeInto(field, "typed"); }},
    };
    for (const auto& [what, act] : actions) {
        QWidget main;
        main.show();
        main.activateWindow();
        ASSERT_TRUE(waitUntil([&main] { return QApplication::activeWindow() == &main; }));
        auto* message = new VanishingMessage(&main);
        message->show();
        const QPointer<QLineEdit> field = message->findChild<QLineEdit*>();

        act(field);
        EXPECT_TRUE(field.isNull()) << what << ": the message was to be deleted on getting the keyboard";
    }
}

TEST(GuiSupport, AClickForAWindowThatNeverComesOnScreenFailsTheTestAndGoesNowhere)
{
    // Sent to a window without a place on screen, the click would end the program with all the tests after it.
    QWidget never;
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercepted(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        click(&never);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("did not come on screen"), std::string::npos)
        << failures.GetTestPartResult(0).message();
}

/// The window manager names itself on the display before it takes the windows that are shown, and one shown meanwhile
/// stayed unmapped for good: a test's first window never came on screen. Each start is tried with a window shown at
/// once, as a test shows its first.
TEST(GuiSupport, AWindowShownAsSoonAsTheWindowManagerIsThereComesOnScreen)
{
    constexpr int kStarts = 15;
    for (int start = 0; start < kStarts; ++start) {
        const WindowManager manager;
        QWidget window;
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(waitUntil([&window] { return WindowManager::stacking().contains(window.winId()); },
                              std::chrono::seconds(5)))
            << "start " << start;
    }
}

/// A window manager that keeps edges of the screen free says so in its own time, after it has begun to take windows:
/// a sheet opened at once was laid out for the whole screen, and lay partly below the room left. Each start is looked
/// at as soon as the manager is there, with and without edges kept free.
TEST(GuiSupport, TheRoomThatAWindowManagerLeavesIsKnownAsSoonAsItIsThere)
{
    constexpr int kStarts = 10;
    for (int start = 0; start < kStarts; ++start) {
        const QRect room = start % 2 == 0 ? kShortLaptopRoom : QRect(0, 0, 1920, 1200);
        const WindowManager manager(reservedAround(room));
        EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), room) << "start " << start;
    }
}

/// The size of the window as the display has it, which the window manager sets.
QSize displayedSize(WId window)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(window)});
    if (!xwininfo.waitForFinished(5000))
        return {};
    const QString said = QString::fromLatin1(xwininfo.readAllStandardOutput());
    static const QRegularExpression width(R"(Width: (\d+))");
    static const QRegularExpression height(R"(Height: (\d+))");
    return {width.match(said).captured(1).toInt(), height.match(said).captured(1).toInt()};
}

/// The window manager answers a frame and a state in its own time, and a window taken out of its maximised state
/// comes first to the frame that it had before: here it stands still while they are asked, as on a loaded machine.
/// Once it has caught up, the display and the window have the frame asked for.
TEST(GuiSupport, AWindowHasItsLastFrameOnceTheWindowManagerHasCaughtUp)
{
    const WindowManager manager;
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    ASSERT_TRUE(waitUntil([&window] { return WindowManager::stacking().contains(window.winId()); }));
    window.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(waitUntil([&window] { return window.isMaximized() && window.width() > 400; }));

    const auto pid = pid_t(manager.processId());
    // Held: the event loop reaps the manager once it ends, and its id may be another program's by then.
    const HeldProcess held(pid);
    ASSERT_TRUE(stopChild(pid));
    const auto resume = qScopeGuard([held] { held.signal(SIGCONT); });
    QTimer::singleShot(300, [held] { held.signal(SIGCONT); });
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(0, 0, 640, 480);
    ASSERT_TRUE(WindowManager::catchUp());
    EXPECT_EQ(displayedSize(window.winId()), QSize(640, 480));
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_FALSE(window.isMaximized());
}

// Run again under the faked clock, the test has a monotonic clock at the wall clock's time.
TEST(FakedClock, RunsTheTestAgainUnderIt)
{
    if (!hasFaketime())
        GTEST_SKIP() << "without faketime";
    if (!isUnderFakedClock())
        return;
    timespec faked{};
    clock_gettime(CLOCK_MONOTONIC, &faked);
    EXPECT_NEAR(double(faked.tv_sec), double(QDateTime::currentSecsSinceEpoch()), 60);
}

// The faketime command names a semaphore and a shared memory segment after its process id, and one that was killed
// leaves them behind: each later command that got the same id refused to run, and a test run again under the faked
// clock failed at once. Here every id of a process namespace of our own has them left, in a /dev/shm of its own.
TEST(FakedClock, ARunIsNotRefusedForWhatAKilledFaketimeLeftBehind)
{
    if (!hasFaketime())
        GTEST_SKIP() << "without faketime";
    if (QProcess::execute("unshare", {"--pid", "--fork", "--mount", "true"}) != 0)
        GTEST_SKIP() << "no namespace of our own";
    const QString plantAndRun = "mount -t tmpfs none /dev/shm || exit 9\n"
                                "i=1; while [ $i -le 2000 ]; do\n"
                                "    : > /dev/shm/sem.faketime_sem_$i; : > /dev/shm/faketime_shm_$i; i=$((i + 1))\n"
                                "done\n"
                                "exec \"$0\" --gtest_filter=FakedClock.RunsTheTestAgainUnderIt\n";
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("unshare", {"--pid", "--fork", "--mount", "--mount-proc", "sh", "-c", plantAndRun,
                          QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(run.waitForFinished(120'000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << output.right(3000).toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.right(3000).toStdString();
}

} // namespace
} // namespace skrim::test
