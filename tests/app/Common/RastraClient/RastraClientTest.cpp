#include "app/Common/RastraClient/RastraClient.h"

#include "app/Common/Foundation/Notifications.h"
#include "platform/Installation.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <csignal>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sched.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace skrim {
namespace {

class RastraClientTest : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }

    /// Waits until the page service has dealt with all that it was sent.
    int calibrationLoads()
    {
        EXPECT_EQ(client.dectBlankPage({}), rastra::kPageHasContent);
        return int(test::fileBytes(path("app.log_server1_service.log")).count("File Path:"));
    }

    test::TempDir folder;
    RastraClient client{programPath(rastra::kProgramName), resourcePath("models/"), path("app.log")};
};

TEST_F(RastraClientTest, CallsFromSeveralThreadsGetTheirOwnReplies)
{
    std::vector<std::jthread> callers;
    for (int row = 10; row <= 40; row += 10) {
        callers.emplace_back([this, y = double(row)] {
            for (int i = 0; i < 50; ++i) {
                const PointList curve = client.cumputeLineWithCtrlPoint({{0, y}, {50, y}, {100, y}, {150, y}});
                ASSERT_FALSE(curve.isEmpty());
                EXPECT_NEAR(curve.first().y(), y, 1);
            }
        });
    }
}

TEST_F(RastraClientTest, ADeadServiceFailsItsCallsAndIsReplacedWithItsCalibration)
{
    sim::writeSceneFiles({}, folder.path(), {64, 48});
    client.loadLaserConfig(path("laser.data"), 640, 480);
    client.loadLaserConfig(path("laser.data"), 640, 480);
    EXPECT_EQ(calibrationLoads(), 1);
    client.loadLaserConfig(path("laser.data"), 800, 600);
    EXPECT_EQ(calibrationLoads(), 2);

    const pid_t first = client.manager().pid();
    // Held: a service stopped for longer than the client's limit is ended and reaped, and its id soon another's.
    const test::HeldProcess held(first);
    const auto channel = client.manager().service();
    ASSERT_TRUE(test::stopChild(first));
    auto waiting = std::async(std::launch::async, [&] { return client.pageProcessDispatch({}); });
    // Each caller holds the channel for as long as it waits.
    ASSERT_TRUE(test::waitUntil([&] { return channel.use_count() > 2; }));
    EXPECT_EQ(client.pageTurningDetectorWork(QByteArray(640 * 480 * 3, 'x'), 1, 640, 480, 0), rastra::kNoPageTurn)
        << "live frames have a service of their own";
    ASSERT_TRUE(held.signal(SIGKILL));
    EXPECT_FALSE(waiting.get());

    EXPECT_EQ(client.processByGray(path("still.jpg"), path("grey.jpg")), rastra::kDone);
    EXPECT_NE(client.manager().pid(), first);
    EXPECT_EQ(calibrationLoads(), 3);
}

TEST_F(RastraClientTest, WithoutTheProgramEveryCallFailsAtOnce)
{
    RastraClient orphan(path("missing"), {}, {});
    EXPECT_EQ(orphan.imageRotate("a", 90, rastra::Flip::None, "b"), RastraClient::kNoReply);
    EXPECT_NE(orphan.dectBlankPage("a"), rastra::kBlankPage);
    EXPECT_EQ(orphan.pageTurningDetectorWorkWithBGRAData({}, 0, 1, 1, 0), rastra::kPageTurnFailed);
    EXPECT_FALSE(orphan.detectSinglePagePoints({}, 1, 1));
}

TEST_F(RastraClientTest, ABarcodeReplyIsPostedEvenWhenEmpty)
{
    QObject listener;
    int posted = 0;
    QObject::connect(&Notifications::shared(), &Notifications::decodeBar, &listener, [&] { ++posted; });
    client.decodeBarWithRBG("rgb", 1, 1);
    EXPECT_TRUE(test::waitUntil([&] { return posted == 1; }));
}

PageParamModel jobOf(const QString& page)
{
    PageParamModel job;
    job.name = page;
    job.originalImage = page + ".jpg";
    job.colorModeOut = page + "_done.jpg";
    return job;
}

// The page queue, a batch and the editor may wait on the page service at the same time. A service that has lost track
// of its calls must not hand a page the record of another, whose files and lines it would then take for its own. A page
// without an answer is told that the service stopped, so one that answered with what is no record is ended too.
TEST(RastraClientReplies, APageGetsTheAnswerToItsOwnJobOrNone)
{
    struct Case {
        const char* replies;
        bool isAnswered;
    };
    for (const auto& [replies, isAnswered] :
         {Case{"lines", true}, Case{"crossed", false}, Case{"garbled", false}, Case{"failed", false}}) {
        qputenv("SKRIM_TEST_PAGE_REPLIES", replies);
        RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
        auto left = std::async(std::launch::async, [&] { return client.pageProcessDispatch(jobOf("left")); });
        auto right = std::async(std::launch::async, [&] { return client.pageProcessDispatch(jobOf("right")); });
        for (const auto& [page, reply] : {std::pair("left", left.get()), std::pair("right", right.get())}) {
            ASSERT_EQ(reply.has_value(), isAnswered) << replies << ": " << page;
            if (reply) {
                EXPECT_EQ(reply->colorModeOut, jobOf(page).colorModeOut);
                EXPECT_EQ(reply->middleLine, 1234) << "the lines are the service's";
            }
        }
        const pid_t first = client.manager().pid();
        EXPECT_EQ(client.dectBlankPage("any.jpg"), rastra::kPageHasContent);
        EXPECT_EQ(client.manager().pid() != first, !isAnswered) << replies << ": a lost service is replaced";
    }
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

// The page service is asked for pages and edits, one at a time from each queue, each of which is told when the service
// died on it. Held back after it had ended twice in a row before it answered, as the live service is, every page and
// blank-page test that a queue had waiting was failed untried within the pause, however well the next service would
// have done.
TEST(RastraClientReplies, ThePageServiceIsStartedAgainAtOnceHoweverOftenItEnds)
{
    qputenv("SKRIM_TEST_PAGE_REPLIES", "lines");
    RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
    for (int end = 0; end < 3; ++end) {
        const auto service = client.manager().service();
        ASSERT_TRUE(service->isOpen());
        ASSERT_TRUE(test::HeldProcess(client.manager().pid()).signal(SIGKILL));
        ASSERT_TRUE(test::waitUntil([&] { return !service->isOpen(); }));
    }
    EXPECT_EQ(client.dectBlankPage("any.jpg"), rastra::kPageHasContent);
    const std::optional<PageParamModel> reply = client.pageProcessDispatch(jobOf("page"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->colorModeOut, jobOf("page").colorModeOut);
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

// Any call but a page job that the service answers with a failure ends it as well, the barcodes' too, which nobody
// waits for. A frame too large for the channel never reaches the service, which has done nothing wrong: ending it would
// start the live service anew for every frame and, with it, fail the other calls that wait on it and lose the frames
// that a page turn is seen in.
TEST(RastraClientReplies, OnlyAServiceThatAnsweredWronglyIsEnded)
{
    RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
    EXPECT_EQ(client.dectBlankPage("any.jpg"), rastra::kPageHasContent);
    const pid_t first = client.manager().pid();
    EXPECT_EQ(client.processByGray("any.jpg", "grey.jpg"), RastraClient::kNoReply);
    EXPECT_EQ(client.dectBlankPage("any.jpg"), rastra::kPageHasContent);
    EXPECT_NE(client.manager().pid(), first) << "a service that answered with a failure is replaced";

    const auto liveService = client.manager2().service();
    QObject listener;
    bool posted = false;
    QObject::connect(&Notifications::shared(), &Notifications::decodeBar, &listener, [&] { posted = true; });
    client.decodeBarWithRBG("rgb", 1, 1);
    EXPECT_TRUE(test::waitUntil([&] { return !liveService->isOpen(); })) << "nobody waits for a barcode's answer";
    EXPECT_FALSE(posted);

    ASSERT_TRUE(client.manager2().service()->isOpen());
    const pid_t live = client.manager2().pid();
    const QByteArray tooLarge(Channel::kMaxMessageBytes, 'x');
    EXPECT_FALSE(client.detectSinglePagePoints(tooLarge, 8192, Channel::kMaxMessageBytes / 8192 / 3));
    client.decodeBarWithRBG(tooLarge, 8192, Channel::kMaxMessageBytes / 8192 / 3);
    EXPECT_TRUE(client.manager2().service()->isOpen());
    EXPECT_EQ(client.manager2().pid(), live) << "a frame that was never sent ends no service";
}

// A service that stands stopped, as by SIGSTOP, answers nothing until it is continued: the page or edit that waited on
// it waited for good, the editor's window covered and kept from closing meanwhile. Stopped that long during a call, it
// is ended and the call fails as one whose service died, which the next call starts again. One that is continued in
// time answers as it would have, and one at work is left to answer however far its call outlasts the limit.
TEST_F(RastraClientTest, AServiceThatStandsStoppedDuringACallIsEnded)
{
    sim::writeSceneFiles({.kind = sim::SceneKind::Sheet, .page = 1}, folder.file("sheet"));
    const QString page = path("sheet/still.jpg");
    // The first call starts the service and its engine, which takes many times this.
    client.stoppedLimit = std::chrono::milliseconds(1);
    ASSERT_EQ(client.processByGray(page, path("grey.jpg")), rastra::kDone);
    const pid_t continued = client.manager().pid();
    // Held: the client ends and reaps the one that stands stopped too long, and its id is soon another program's.
    const test::HeldProcess held(continued);

    // Limited far beyond its stop, so that a slow start of the thread that continues it cannot make the call fail.
    client.stoppedLimit = std::chrono::seconds(60);
    ASSERT_TRUE(held.signal(SIGSTOP));
    auto answer = std::async(std::launch::async, [&] { return client.processByGray(page, path("grey.jpg")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(held.signal(SIGCONT));
    EXPECT_EQ(answer.get(), rastra::kDone);
    EXPECT_EQ(client.manager().pid(), continued);

    client.stoppedLimit = std::chrono::milliseconds(1500);
    ASSERT_TRUE(held.signal(SIGSTOP));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.processByGray(page, path("grey.jpg")), RastraClient::kNoReply);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "it waited on";
    EXPECT_TRUE(test::waitUntil([&] { return held.hasEnded(); }));
    EXPECT_EQ(client.processByGray(page, path("grey.jpg")), rastra::kDone);
    EXPECT_NE(client.manager().pid(), continued);
}

/// Whether the call ends by itself within `limit`. Where it does not, `letGo` lets the call go, so that the test fails
/// rather than waits for good.
template <class Result>
bool endsWithin(std::future<Result>& answer, std::chrono::milliseconds limit, const std::function<void()>& letGo)
{
    const bool isEnded =
        test::waitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, limit);
    if (!isEnded)
        letGo();
    return isEnded;
}

/// Kills `service`, which lets a call to it go. Held: the client reaps a service that it ends, and its id may be
/// another program's by the time that this runs.
std::function<void()> killing(const test::HeldProcess& service)
{
    return [held = service] { held.signal(SIGKILL); };
}

/// Kills `service` 20 s on, or at the end of the test, where a call waits on it, which lets the call go, so that the
/// test fails rather than waits for good. By spans, which faketime leaves as they are.
std::jthread killedWithin20s(const test::HeldProcess& service)
{
    return std::jthread([held = service](const std::stop_token& stop) {
        for (const double end = test::systemSeconds() + 20; test::systemSeconds() < end && !stop.stop_requested();)
            poll(nullptr, 0, 10);
        held.signal(SIGKILL);
    });
}

// Each wait for the answer, until a time of the faked monotonic clock, ran to a time decades on, and a stopped service
// was never looked at again: the call waited for good.
TEST_F(RastraClientTest, AServiceThatStandsStoppedUnderAFakedMonotonicClockIsEnded)
{
    using namespace std::chrono_literals;
    if (!test::hasFaketime())
        GTEST_SKIP() << "without faketime";
    if (!test::isUnderFakedClock())
        return;
    sim::writeSceneFiles({.kind = sim::SceneKind::Sheet, .page = 1}, folder.file("sheet"));
    const QString page = path("sheet/still.jpg");
    ASSERT_EQ(client.processByGray(page, path("grey.jpg")), rastra::kDone);
    client.stoppedLimit = 1500ms;
    const test::HeldProcess service(client.manager().pid());
    ASSERT_TRUE(service.signal(SIGSTOP));
    const std::jthread letGo = killedWithin20s(service);
    const double start = test::systemSeconds();
    EXPECT_EQ(client.processByGray(page, path("grey.jpg")), RastraClient::kNoReply);
    EXPECT_LT(test::systemSeconds() - start, 10) << "it waited on";
}

// A service that stopped in the middle of its answer has it read first, before it is ended, in case the rest came
// meanwhile. That read waits for the rest of the message a while, not for good: the call fails at its limit.
TEST(RastraClientReplies, AServiceStoppedInTheMiddleOfItsAnswerIsEndedAtTheLimit)
{
    qputenv("SKRIM_TEST_PAGE_REPLIES", "stopped");
    RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
    client.stoppedLimit = std::chrono::milliseconds(1500);
    EXPECT_EQ(client.dectBlankPage("page.jpg"), rastra::kPageHasContent);
    const test::HeldProcess service(client.manager().pid());
    const std::jthread letGo = killedWithin20s(service);
    const double start = test::systemSeconds();
    EXPECT_EQ(client.processByGray("page.jpg", "grey.jpg"), RastraClient::kNoReply);
    EXPECT_LT(test::systemSeconds() - start, 10) << "it waited on";
    EXPECT_TRUE(test::waitUntil([&] { return service.hasEnded(); }));
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

// A live service stuck on a frame, as in a loop, answered nothing while it ran, and the page turns waited on it for
// good, the user told that the computer was busy. Once it has taken far more processor time than any frame takes, it is
// ended and the call fails, and the next starts a new one. One that takes long by the clock, as on a loaded machine,
// without that work, answers.
TEST(RastraClientReplies, ALiveServiceStuckOnAFrameIsEndedAndASlowOneAnswers)
{
    const QString program = QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra");
    const QByteArray frame(64 * 48 * 3, 'x');
    qputenv("SKRIM_TEST_PAGE_REPLIES", "spin");
    RastraClient stuck(program, {}, {});
    stuck.liveWorkLimit = std::chrono::seconds(1);
    auto answer = std::async(std::launch::async, [&] { return stuck.pageTurningDetectorWork(frame, 0, 64, 48, 0); });
    ASSERT_TRUE(test::waitUntil([&] { return stuck.manager2().pid() != 0; }));
    const pid_t ended = stuck.manager2().pid();
    const test::HeldProcess endedService(ended);
    EXPECT_TRUE(endsWithin(answer, std::chrono::seconds(20), killing(endedService)))
        << "it waits on a service stuck for good";
    EXPECT_EQ(answer.get(), rastra::kPageTurnFailed);
    EXPECT_TRUE(test::waitUntil([&] { return endedService.hasEnded(); }));
    std::ignore = stuck.manager2().service();
    EXPECT_NE(stuck.manager2().pid(), ended) << "no new service";
    // The processor time is read of the new service, not of the one that has ended.
    const test::HeldProcess again(stuck.manager2().pid());
    answer = std::async(std::launch::async, [&] { return stuck.pageTurningDetectorWork(frame, 0, 64, 48, 0); });
    EXPECT_TRUE(endsWithin(answer, std::chrono::seconds(20), killing(again))) << "it waits on the new stuck service";
    EXPECT_EQ(answer.get(), rastra::kPageTurnFailed);

    qputenv("SKRIM_TEST_PAGE_REPLIES", "slow");
    RastraClient slow(program, {}, {});
    slow.liveWorkLimit = std::chrono::seconds(1);
    EXPECT_EQ(slow.pageTurningDetectorWork(frame, 0, 64, 48, 0), rastra::kNoPageTurn);
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

/// Holds `service` at its work for `during`, from the call on: the machine leaves it no time, as a loaded one may, with
/// a thread of ours on the one core where it runs at the lowest priority. The answer tells that it was let go.
std::future<bool> starve(pid_t service, std::chrono::milliseconds during)
{
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0)
        return std::async([] { return false; });
    int core = 0;
    while (!CPU_ISSET(core, &all))
        ++core;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    const sched_param none{};
    if (sched_setaffinity(service, sizeof one, &one) != 0 || sched_setscheduler(service, SCHED_IDLE, &none) != 0)
        return std::async([] { return false; });
    return std::async(std::launch::async, [=] {
        sched_setaffinity(0, sizeof one, &one);
        for (const auto end = std::chrono::steady_clock::now() + during; std::chrono::steady_clock::now() < end;) {
        }
        return sched_setscheduler(service, SCHED_OTHER, &none) == 0 &&
               sched_setaffinity(service, sizeof all, &all) == 0;
    });
}

/// Holds `service` as a debugger does, stopped at its tracer's word for `during`, from the call on. The answer tells
/// that it was held and let go; nothing where this process may not trace another.
std::optional<std::future<bool>> trace(pid_t service, std::chrono::milliseconds during)
{
    const pid_t tracer = fork();
    if (tracer == 0) {
        if (ptrace(PTRACE_SEIZE, service, nullptr, nullptr) != 0 ||
            ptrace(PTRACE_INTERRUPT, service, nullptr, nullptr) != 0 || waitpid(service, nullptr, __WALL) != service)
            _exit(1);
        std::this_thread::sleep_for(during);
        _exit(0); // Which lets it go on.
    }
    const auto isHeld = [service] {
        const QByteArray stat = test::fileBytes(QStringLiteral("/proc/%1/stat").arg(service));
        return stat.mid(stat.lastIndexOf(')')).startsWith(") t");
    };
    const auto hasLetGo = [tracer] {
        int status = 0;
        return waitpid(tracer, &status, 0) == tracer && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (!test::waitUntil([&] { return isHeld() || test::hasEnded(tracer); }, std::chrono::seconds(5)) || !isHeld()) {
        kill(tracer, SIGKILL);
        std::ignore = hasLetGo();
        return std::nullopt;
    }
    return std::async(std::launch::async, hasLetGo);
}

// A live service whose threads wait on each other for good, as on a lock, takes no processor time, and the limit of its
// work never saw it: the page turns waited on it for good, told that the computer was busy. One whose threads have all
// slept through a long part of a call without taking any processor time is ended, and the next call starts a new one.
// A service at work that a loaded machine leaves no time for has a thread that would run, and one held by a debugger
// is traced, not asleep: each answers, however long it is held.
TEST(RastraClientReplies, ALiveServiceAsleepForGoodOnAFrameIsEndedAndAHeldOneAnswers)
{
    using namespace std::chrono_literals;
    const QString program = QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra");
    const QByteArray frame(64 * 48 * 3, 'x');
    qputenv("SKRIM_TEST_PAGE_REPLIES", "deadlock");
    RastraClient stuck(program, {}, {});
    stuck.liveAsleepLimit = 3s;
    auto answer = std::async(std::launch::async, [&] { return stuck.pageTurningDetectorWork(frame, 0, 64, 48, 0); });
    EXPECT_TRUE(test::waitUntil([&] { return stuck.manager2().standstill().asleep >= 1s; }))
        << "it is seen to stand still before it is ended, so that its frames left out are told as such";
    const pid_t ended = stuck.manager2().pid();
    const test::HeldProcess endedService(ended);
    // Frames for barcodes, which nobody waits for, go on coming meanwhile, and took the service's reader time enough
    // to keep it from looking asleep. Frames of 640 × 480 at 30 a second took a tick only now and then, and with every
    // frame sent the service was still ended in 3 of 4 runs; small ones as often as the calls allow take ticks all the
    // while.
    std::atomic<bool> isAnswered = false;
    std::jthread barcodes([&] {
        const QByteArray barcodeFrame(64 * 48 * 3, 'x');
        while (!isAnswered) {
            stuck.decodeBarWithRBG(barcodeFrame, 64, 48);
            std::this_thread::sleep_for(1ms);
        }
    });
    EXPECT_TRUE(endsWithin(answer, 20s, killing(endedService))) << "it waits on a service asleep for good";
    isAnswered = true;
    EXPECT_EQ(answer.get(), rastra::kPageTurnFailed);
    EXPECT_TRUE(test::waitUntil([&] { return endedService.hasEnded(); }));
    std::ignore = stuck.manager2().service();
    EXPECT_NE(stuck.manager2().pid(), ended) << "no new service";
    // The processor time is read of the new service, not of the one that has ended.
    const test::HeldProcess again(stuck.manager2().pid());
    answer = std::async(std::launch::async, [&] { return stuck.pageTurningDetectorWork(frame, 0, 64, 48, 0); });
    EXPECT_TRUE(endsWithin(answer, std::chrono::seconds(20), killing(again))) << "it waits on the new stuck service";
    EXPECT_EQ(answer.get(), rastra::kPageTurnFailed);

    qputenv("SKRIM_TEST_PAGE_REPLIES", "work");
    for (const bool isTraced : {false, true}) {
        const char* held = isTraced ? "traced" : "starved";
        RastraClient client(program, {}, {});
        client.liveAsleepLimit = 1s;
        std::ignore = client.manager2().service();
        const pid_t service = client.manager2().pid();
        std::optional<std::future<bool>> letGo = isTraced ? trace(service, 3s) : starve(service, 3s);
        if (!letGo) {
            ADD_FAILURE() << "this process may not trace another";
            continue;
        }
        EXPECT_EQ(client.pageTurningDetectorWork(frame, 0, 64, 48, 0), rastra::kNoPageTurn) << held;
        EXPECT_TRUE(letGo->get()) << held;
        EXPECT_EQ(client.manager2().pid(), service) << held;
    }
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

// A page service whose thread waits for a file system run by a program, as a mount of a network share or a cloud drive
// is, sleeps as a deadlocked one does, and the next to read the same file waits in the system behind it: one that never
// answered held the page, and every page queued behind it, for good. Once all its threads have slept or waited through
// the page service's limit without any work, it is ended: the page fails as one whose service stopped, and the next
// call starts a new one. Such a file system holds the killed process, and its end of the socket, until it answers, and
// the call waited on.
TEST(RastraClientReplies, APageServiceAsleepForGoodOnItsStillIsEnded)
{
    using namespace std::chrono_literals;
    for (const char* waits : {"lines", "held"}) {
        test::TempDir folder;
        const QString still = QString::fromStdString(folder.file("still.jpg"));
        ASSERT_EQ(mkfifo(QFile::encodeName(still).constData(), 0600), 0);
        qputenv("SKRIM_TEST_PAGE_REPLIES", waits);
        RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
        client.pageAsleepLimit = 2s;
        PageParamModel job = jobOf("page");
        job.originalImage = still;
        auto answer = std::async(std::launch::async, [&] { return client.pageProcessDispatch(job); });
        ASSERT_TRUE(test::waitUntil([&] { return client.manager().pid() != 0; }));
        const pid_t ended = client.manager().pid();
        const test::HeldProcess endedService(ended);
        // The still's bytes let the service, and the child of it that holds the socket, go.
        const auto writeStill = [&still] { close(open(QFile::encodeName(still).constData(), O_WRONLY | O_NONBLOCK)); };
        EXPECT_TRUE(endsWithin(answer, 20s, writeStill)) << waits << ": the page waits on a service asleep for good";
        EXPECT_FALSE(answer.get()) << waits;
        writeStill();
        EXPECT_TRUE(test::waitUntil([&] { return endedService.hasEnded(); })) << waits;
        EXPECT_TRUE(client.pageProcessDispatch(jobOf("next"))) << waits;
        EXPECT_NE(client.manager().pid(), ended) << waits;
    }
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

// The service's word that a request ran short of memory names the request's files, and is the word of that request
// alone. A blank-page test short of memory, whose caller has no use for the word, left it on the page's file, and a
// later edit of that page failing for another cause was told as one for want of memory, its user sent to free memory.
TEST(RastraClientReplies, AWordOfWantOfMemoryIsTheRequestsOwn)
{
    qputenv("SKRIM_TEST_PAGE_REPLIES", "short");
    RastraClient client(QString::fromStdString(test::buildDirectory() / "tests/misbehaving_rastra"), {}, {});
    EXPECT_EQ(client.dectBlankPage("page.jpg"), rastra::kPageHasContent);
    EXPECT_FALSE(client.tookWantOfMemory("page.jpg")) << "nobody takes the blank-page test's word";

    EXPECT_EQ(client.dectBlankPage("page.jpg"), rastra::kPageHasContent);
    EXPECT_EQ(client.processByGray("page.jpg", "grey.jpg"), rastra::kEditFailed);
    EXPECT_FALSE(client.tookWantOfMemory("page.jpg", "grey.jpg")) << "the grey filter failed for another cause";
    qunsetenv("SKRIM_TEST_PAGE_REPLIES");
}

} // namespace

} // namespace skrim
