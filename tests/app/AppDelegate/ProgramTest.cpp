#include "tests/app/AppDelegate/BareScreens.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Tools/UncaughtException/SKUncaughtExceptionHandler.h"
#include "platform/Installation.h"
#include "platform/InstanceCall.h"
#include "platform/Log.h"
#include "platform/UniqueFd.h"
#include "tests/support/Simulator.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <csignal>
#include <optional>

// What only a process of its own can show.
namespace skrim::test {
namespace {

QString logPath()
{
    return appStateDirectory() + "/SkrimScanner.log";
}

QString logText()
{
    return QString::fromUtf8(fileBytes(logPath()));
}

QJsonObject crashReport()
{
    return QJsonDocument::fromJson(fileBytes(SKUncaughtExceptionHandler::reportPath())).object();
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(logPath());
        QFile::remove(SKUncaughtExceptionHandler::reportPath());
    }

    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }

    /// Callers stop on its failure: a signal sent to the process id of a program not running would go to the test's
    /// own process group.
    void startAndWaitFor(const QString& logged)
    {
        program.start(programPath("SkrimScanner"), {});
        ASSERT_TRUE(waitUntil([&] { return logText().contains(logged) || program.state() == QProcess::NotRunning; }));
        ASSERT_TRUE(logText().contains(logged))
            << "exit " << program.exitCode() << " status " << program.exitStatus() << " error " << program.error()
            << "\n"
            << program.readAllStandardError().toStdString() << logText().toStdString();
        ASSERT_GT(program.processId(), 0);
    }

    QProcess program;
};

TEST_F(ProgramTest, ACrashLeavesTheLogEntryAndTheReportAndTheNextStartOffersTheRestore)
{
    {
        const RunningApplication earlierRun(bareScreens());
        addUnfinishedPage("waiting");
    }
    {
        const Simulator scanner;
        ASSERT_NO_FATAL_FAILURE(startAndWaitFor("Device: SK0065"));
        kill(pid_t(program.processId()), SIGPIPE);
        kill(pid_t(program.processId()), SIGSEGV);
        ASSERT_TRUE(program.waitForFinished(60000));
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(logText().count(" | ERROR | \n[ Uncaught Exception ]"), 1);
    EXPECT_TRUE(logText().contains("Reason: Signal SIGSEGV was raised!\n")) << logText().toStdString();
    EXPECT_TRUE(
        logText().contains(QRegularExpression(R"(Date/Time: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4}\n)")));
    const QString symbols = logText().section("[ Fe Symbols Start ]", 1).section("[ Fe Symbols End ]", 0, 0);
    EXPECT_TRUE(symbols.contains("SkrimScanner"));
    EXPECT_TRUE(symbols.endsWith("UncaughtExceptionHandlerSignalKey: 11\n")) << symbols.toStdString();
    const QJsonObject report = crashReport();
    EXPECT_EQ(report["type"].toInt(), 3);
    EXPECT_EQ(report["productName"].toString(), "SKRIM_SCANNER");
    EXPECT_EQ(report["LogPath"].toString(), logPath());
    EXPECT_TRUE(report["sn"].toString().startsWith("SK0065") && report.contains("fv"));

    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("Restore"));
    click("cancel");
    EXPECT_TRUE(waitUntil([] { return !SKFileManager::sharedFileManager().hasPendingTasks(); }));
}

TEST_F(ProgramTest, AnUncaughtExceptionOnAWorkerIsReportedToo)
{
    const auto crash = [] {
        startLogFile(logPath());
        SKUncaughtExceptionHandler::install();
        std::thread([] { throw std::runtime_error("out of paper"); }).join();
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(1), "Reason: out of paper");
    EXPECT_TRUE(logText().contains("Reason: out of paper"));
    EXPECT_EQ(crashReport()["domestic"].toString(), "1");
    EXPECT_FALSE(crashReport().contains("sn"));
}

TEST_F(ProgramTest, EachFatalSignalIsNamedAndABrokenPipeIsNone)
{
    const auto raised = [](int number) {
        return [number] {
            startLogFile(logPath());
            SKUncaughtExceptionHandler::install();
            raise(number);
            std::_Exit(0);
        };
    };
    const std::pair<int, const char*> reasons[] = {{SIGTRAP, "Reason: Signal 5 was raised!\n\nProcess"},
                                                   {SIGHUP, "Reason: Signal SIGHUP was raised!\n\n\nProcess"},
                                                   {SIGFPE, "Reason: Signal SIGFPE was raised!\n\n\nProcess"},
                                                   {SIGALRM, "Reason: Signal SIGALRM was raised!\n\n\nProcess"}};
    for (const auto& [number, reason] : reasons)
        EXPECT_EXIT(raised(number)(), testing::ExitedWithCode(1), reason) << number;
    // A peer that went away is a failed write for the code that wrote.
    EXPECT_EXIT(raised(SIGPIPE)(), testing::ExitedWithCode(0), "");
}

// As the desktop ends a session: SIGTERM, and SIGHUP right after it. The program quits as on the user's quit, which
// empties the home folder, and the next start offers no restore.
TEST_F(ProgramTest, TheEndOfTheSessionIsAQuitAndNoCrash)
{
    {
        const Simulator scanner;
        ASSERT_NO_FATAL_FAILURE(startAndWaitFor("Device: SK0065"));
        makeFile(appHomeDirectory() + "/still.jpg", "still");
        kill(pid_t(program.processId()), SIGTERM);
        kill(pid_t(program.processId()), SIGHUP);
        ASSERT_TRUE(program.waitForFinished(60000));
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(logText().contains("[ Uncaught Exception ]")) << logText().toStdString();
    EXPECT_FALSE(QFile::exists(SKUncaughtExceptionHandler::reportPath()));
    EXPECT_FALSE(QFile::exists(appHomeDirectory() + "/still.jpg"));
}

// Started with its standard streams closed, as some launchers start a program: the X connection and the wake-ups of
// the event loops took their numbers, and each line of the log went into a wake-up.
TEST_F(ProgramTest, StandardStreamsClosedAtTheStartAreNothingThatTheProgramOpens)
{
    program.start("sh", {"-c", R"(exec "$0" <&- >&- 2>&-)", programPath("SkrimScanner")});
    ASSERT_TRUE(waitUntil([&] { return logText().contains("Software version:"); })) << logText().toStdString();
    for (const int fd : {0, 1, 2}) {
        const QString stream = QString("/proc/%1/fd/%2").arg(program.processId()).arg(fd);
        EXPECT_EQ(QFileInfo(stream).symLinkTarget(), "/dev/null") << fd;
    }
}

/// A start that leaves its process at once, as one that finds another on its state folder does; `startupId`, where
/// given, as a desktop's launcher gives it.
int exitOfAStart(const QByteArray& startupId = {}, QProcess* process = nullptr)
{
    QProcess own;
    QProcess& start = process ? *process : own;
    if (!startupId.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESKTOP_STARTUP_ID", QString::fromLatin1(startupId));
        start.setProcessEnvironment(environment);
    }
    start.start(programPath("SkrimScanner"), {});
    EXPECT_TRUE(start.waitForFinished(60000));
    return start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
}

/// What an instance holds while it ends, or one that is hung: the lock on the state folder, with no answer.
UniqueFd lockOfTheStateFolder()
{
    UniqueFd lock(open(QFile::encodeName(appStateDirectory() + "/instance.lock").constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    EXPECT_EQ(flock(lock.get(), LOCK_EX | LOCK_NB), 0);
    return lock;
}

/// What a desktop's launcher hears of its launches: the startup notification messages on the root window, and the
/// times of the requests of applications to activate a window, by which the window manager weighs them.
class Launcher {
public:
    Launcher() : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        begin_ = atom("_NET_STARTUP_INFO_BEGIN");
        more_ = atom("_NET_STARTUP_INFO");
        activate_ = atom("_NET_ACTIVE_WINDOW");
        clock_ = atom("SKRIM_TEST_CLOCK");
    }
    ~Launcher() { xcb_disconnect(connection_); }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    /// An id for a launch made now, by the server's clock, as a launcher makes it for the click that it answers.
    QByteArray startupId()
    {
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, root_, clock_, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection_);
        for (;;) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection_),
                                                                                   &std::free);
            if (!event)
                return {};
            hear(*event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto& notice = reinterpret_cast<const xcb_property_notify_event_t&>(*event);
                if (notice.atom == clock_)
                    return "skrim-test-launch_TIME" + QByteArray::number(notice.time);
            }
        }
    }

    /// The whole messages heard so far.
    QByteArrayList messages()
    {
        while (const auto event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>(
                   xcb_poll_for_event(connection_), &std::free))
            hear(*event);
        return messages_;
    }

    /// The times of the requests to activate a window heard so far that say that they come from an application.
    QList<uint32_t> activationTimes()
    {
        messages();
        return activationTimes_;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void hear(const xcb_generic_event_t& event)
    {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return;
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.type == activate_ && message.format == 32 && message.data.data32[0] == 1)
            activationTimes_.append(message.data.data32[1]);
        if (message.type != begin_ && message.type != more_)
            return;
        if (message.type == begin_)
            heard_.clear();
        const auto* bytes = reinterpret_cast<const char*>(message.data.data8);
        const qsizetype end = std::find(bytes, bytes + 20, '\0') - bytes;
        heard_.append(bytes, end);
        if (end < 20)
            messages_.append(std::exchange(heard_, {}));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    xcb_atom_t activate_ = XCB_ATOM_NONE;
    xcb_atom_t clock_ = XCB_ATOM_NONE;
    QByteArray heard_;
    QByteArrayList messages_;
    QList<uint32_t> activationTimes_;
};

// Opened again from the desktop while it runs, the application comes forward, out of the dock, as the desktops that it
// was made for do: the second start touches nothing of the first's and ends.
TEST_F(ProgramTest, ASecondStartBringsTheFirstForwardAndTouchesNothing)
{
    const WindowManager manager;
    ASSERT_NO_FATAL_FAILURE(startAndWaitFor("Software version:"));
    EXPECT_TRUE(logText().contains("Software version:" + applicationVersion() + "(")) << logText().toStdString();
    makeFile(appHomeDirectory() + "/still.jpg", "still");
    // Its window comes after the line.
    ASSERT_TRUE(waitUntil([] { return WindowManager::catchUp() && WindowManager::stacking().size() == 1; }));
    QWidget otherProgram;
    otherProgram.setWindowTitle("Another program");
    otherProgram.setGeometry(0, 0, 1920, 1200);
    otherProgram.show();
    ASSERT_TRUE(waitUntil([&] { return otherProgram.isActiveWindow(); }));
    // Under load the first's window may still be finishing its start, and come up again over the other.
    const auto isOnTop = [](const QWidget& window) {
        return WindowManager::catchUp() &&
               WindowManager::stacking().value(WindowManager::stacking().size() - 1) == window.winId();
    };
    const auto putOtherOnTop = [&] {
        return waitUntil([&] {
            otherProgram.raise();
            otherProgram.activateWindow();
            return isOnTop(otherProgram) && otherProgram.isActiveWindow();
        });
    };
    ASSERT_TRUE(putOtherOnTop());

    // From a terminal, with no launch to tell of.
    EXPECT_EQ(exitOfAStart(), 0);
    EXPECT_TRUE(waitUntil([&] { return !otherProgram.isActiveWindow(); }));
    EXPECT_FALSE(isOnTop(otherProgram));
    ASSERT_TRUE(putOtherOnTop());

    // The launch that the desktop made for it ends as the window comes, as a desktop that keeps windows from taking the
    // focus unasked needs; its id goes into no log.
    Launcher launcher;
    const QByteArray startupId = launcher.startupId();
    ASSERT_FALSE(startupId.isEmpty());
    EXPECT_EQ(exitOfAStart(startupId), 0);
    EXPECT_TRUE(waitUntil([&] { return !otherProgram.isActiveWindow(); }));
    EXPECT_FALSE(isOnTop(otherProgram));
    EXPECT_TRUE(waitUntil([&] { return launcher.messages().contains("remove: ID=" + startupId); }))
        << launcher.messages().join('|').toStdString();
    const uint32_t launchTime = startupId.sliced(startupId.lastIndexOf("_TIME") + 5).toUInt();
    EXPECT_TRUE(launcher.activationTimes().contains(launchTime)) << launchTime;
    EXPECT_FALSE(logText().contains(QString::fromLatin1(startupId)));
    EXPECT_EQ(logText().count("brought forward for another start"), 2);
    EXPECT_EQ(logText().count("Software version:"), 1);
    EXPECT_EQ(fileBytes(appHomeDirectory() + "/still.jpg"), "still");
    EXPECT_EQ(program.state(), QProcess::Running);
}

// A crash leaves the socket that second starts call, and nothing holds the lock: the next start is no second one, and
// answers those after it.
TEST_F(ProgramTest, AKilledInstanceKeepsNoneFromStarting)
{
    const QString socket = appStateDirectory() + "/instance.socket";
    ASSERT_NO_FATAL_FAILURE(startAndWaitFor("Software version:"));
    // It listens once its window is made, after the line.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(socket).exists(); }));
    kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(60000));
    QFile::remove(logPath());
    ASSERT_NO_FATAL_FAILURE(startAndWaitFor("Software version:"));
    EXPECT_EQ(exitOfAStart(), 0);
    EXPECT_EQ(logText().count("brought forward for another start"), 1);
}

// Started again just after a quit, as a user does who quit by mistake, the application found the last one still ending
// (1.6 s with the services) and said that it was running, and no window came.
TEST_F(ProgramTest, AStartWhileTheLastInstanceEndsStartsOnceThatHasEnded)
{
    UniqueFd ending = lockOfTheStateFolder();
    program.start(programPath("SkrimScanner"), {});
    // Time for it to have found the lock held, and to have ended before the mend.
    EXPECT_FALSE(program.waitForFinished(1000)) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(logText().contains("Software version:"));
    ending = UniqueFd();
    ASSERT_TRUE(waitUntil([&] { return logText().contains("Software version:"); }))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

// Started again while the last instance put its pages away after a quit, which takes up to 25 s, the application waited
// five and said that it was running: no window came. Told that the last one is ending, it waits for it.
TEST_F(ProgramTest, AStartToldThatTheLastInstanceIsEndingWaitsLongerThanItWouldForNoAnswer)
{
    UniqueFd ending = lockOfTheStateFolder();
    std::optional<std::chrono::steady_clock::time_point> firstCall;
    std::optional<instance_call::Listener> endingInstance;
    endingInstance.emplace(appStateDirectory() + "/instance.socket", [&](const instance_call::Launch&) {
        if (!firstCall)
            firstCall = std::chrono::steady_clock::now();
        return instance_call::Answer::Ending;
    });
    program.start(programPath("SkrimScanner"), {});
    // Past the wait for an instance that answers nothing, from the call on: a start slow to get there under load would
    // otherwise still be within it.
    ASSERT_TRUE(waitUntil([&] {
        return (firstCall && std::chrono::steady_clock::now() - *firstCall > std::chrono::seconds(6)) ||
               program.state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    EXPECT_FALSE(logText().contains("Software version:"));
    endingInstance.reset();
    ending = UniqueFd();
    ASSERT_TRUE(waitUntil([&] { return logText().contains("Software version:"); }))
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

// A running instance that answers nothing, as one that is hung: the start says that it runs, after a few seconds,
// and leaves the state folder alone. The launch that the desktop made for it ends too: its busy cursor went on
// until the launcher gave up.
TEST_F(ProgramTest, AStartThatReachesNoAnswerSaysThatTheApplicationRuns)
{
    Launcher launcher;
    const QByteArray startupId = launcher.startupId();
    ASSERT_FALSE(startupId.isEmpty());
    const UniqueFd hung = lockOfTheStateFolder();
    const QByteArray socketPath = QFile::encodeName(appStateDirectory() + "/instance.socket");
    unlink(socketPath.constData());
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(socketPath, address.sun_path);
    const UniqueFd listening(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_EQ(bind(listening.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening.get(), 4), 0);
    makeFile(appHomeDirectory() + "/still.jpg", "still");
    EXPECT_EQ(exitOfAStart(startupId, &program), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("Skrim Scanner is already running."));
    EXPECT_TRUE(waitUntil([&] { return launcher.messages().contains("remove: ID=" + startupId); }))
        << launcher.messages().join('|').toStdString();
    EXPECT_FALSE(logText().contains("Software version:"));
    EXPECT_EQ(fileBytes(appHomeDirectory() + "/still.jpg"), "still");
}

} // namespace
} // namespace skrim::test
