#include "platform/InstanceCall.h"
#include "platform/UniqueFd.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <future>

namespace skrim::test {
namespace {

using namespace std::chrono_literals;
using instance_call::Answer;
using instance_call::Launch;
using instance_call::Reached;

constexpr std::string_view kCall = "skrim: come forward\n";

UniqueFd boundSocket(const std::string& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(path, address.sun_path);
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.get(), 4) != 0)
        return {};
    return socket;
}

UniqueFd connectedTo(const std::string& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(path, address.sun_path);
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return socket;
}

class InstanceCallTest : public testing::Test {
protected:
    /// A call made off the main thread, so that the listener here can answer it.
    std::optional<Answer> callWhileListening(std::chrono::milliseconds within = 5s, const Launch& launch = {})
    {
        std::future<std::optional<Answer>> answered =
            std::async(std::launch::async, [&] { return instance_call::callForward(socketPath, launch, within); });
        EXPECT_TRUE(waitUntil([&] { return answered.wait_for(0s) == std::future_status::ready; }));
        return answered.get();
    }

    /// Has the lock at `path` taken by another process, as by a running program.
    static void holdLock(QProcess& holder, const QString& path)
    {
        holder.start(QString::fromStdString(buildDirectory() / "tests/instance_lock_peer"), {path, "older"});
        ASSERT_TRUE(holder.waitForReadyRead(10'000));
        while (holder.canReadLine() || holder.waitForReadyRead(10'000))
            if (holder.readLine().trimmed() == "taken 1")
                return;
        FAIL() << "the lock was not taken";
    }

    /// What the running program does: counts the calls, keeps their launches, and comes forward unless it is ending.
    Answer answer(const Launch& launch)
    {
        ++comeForward;
        startupIds.push_back(launch.startupId);
        return isEnding ? Answer::Ending : Answer::CameForward;
    }

    std::function<Answer(const Launch&)> answering()
    {
        return [this](const Launch& launch) { return answer(launch); };
    }

    /// Whether a caller that says `bytes`, and no more, is answered before the listener lets it go: at once, or after
    /// a second of silence.
    bool isAnswered(std::string_view bytes)
    {
        const UniqueFd caller = connectedTo(socketPath.toStdString());
        EXPECT_TRUE(caller);
        EXPECT_EQ(send(caller.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
        bool answered = false;
        EXPECT_TRUE(waitUntil([&] {
            char byte = 0;
            const ssize_t got = recv(caller.get(), &byte, 1, MSG_DONTWAIT);
            answered = got > 0;
            return got >= 0 || errno != EAGAIN;
        }));
        return answered;
    }

    TempDir folder;
    QString socketPath = QString::fromStdString(folder.file("instance.socket"));
    QString lockPath = QString::fromStdString(folder.file("instance.lock"));
    int comeForward = 0;
    bool isEnding = false;
    QByteArrayList startupIds;
};

TEST_F(InstanceCallTest, AnsweredOnlyForTheWholeCallWithWhatTheProgramDid)
{
    const instance_call::Listener listener(socketPath, answering());
    ASSERT_TRUE(listener.isListening());
    for (const std::string_view bytes :
         {std::string_view(), kCall.substr(0, 6), std::string_view("GET / HTTP/1.1\r\n"),
          std::string_view("skrim: come forward!"), std::string_view("skrim: come forward\nstartup-id half")})
        EXPECT_FALSE(isAnswered(bytes)) << bytes;
    EXPECT_EQ(comeForward, 0);
    EXPECT_EQ(callWhileListening(), Answer::CameForward);
    EXPECT_EQ(callWhileListening(5s, {.startupId = "launcher-42_TIME1234"}), Answer::CameForward);
    isEnding = true;
    EXPECT_EQ(callWhileListening(), Answer::Ending);
    EXPECT_EQ(comeForward, 3);
    EXPECT_EQ(startupIds, QByteArrayList({"", "launcher-42_TIME1234", ""}));
}

// A token that a line of the call or a startup message could not carry as it stands is not passed on, and the start
// is answered all the same; lines that a later build may add are passed over.
TEST_F(InstanceCallTest, OnlyATokenThatCanBePassedOnAsItStandsReachesTheProgram)
{
    const instance_call::Listener listener(socketPath, answering());
    for (const QByteArray& token : {QByteArray("a b"), QByteArray("a\"b"), QByteArray(300, 'x'), QByteArray("a\nb")}) {
        qputenv("DESKTOP_STARTUP_ID", token);
        EXPECT_EQ(Launch::fromEnvironment().startupId, QByteArray()) << token.toStdString();
        EXPECT_EQ(callWhileListening(5s, {.startupId = token}), Answer::CameForward) << token.toStdString();
    }
    qputenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234");
    EXPECT_EQ(Launch::fromEnvironment().startupId, "launcher-42_TIME1234");
    qunsetenv("DESKTOP_STARTUP_ID");
    EXPECT_EQ(startupIds, QByteArrayList(4, ""));
    EXPECT_TRUE(isAnswered(std::string(kCall) + "colour blue\nstartup-id launcher-7\n"));
    EXPECT_EQ(startupIds.value(4), "launcher-7");
}

// The build before this one sent the call alone and knew one answer, and its listener read the call alone: each end
// still understands the other's, and a listener of that build that is ending lets the call go as before.
TEST_F(InstanceCallTest, EachEndUnderstandsTheBuildBeforeIt)
{
    const instance_call::Listener listener(socketPath, answering());
    EXPECT_TRUE(isAnswered(kCall));
    isEnding = true;
    // What it reads is not its answer, so that it waits for the lock as it did.
    EXPECT_TRUE(isAnswered(kCall));
    EXPECT_EQ(comeForward, 2);

    const std::string older = folder.file("older.socket");
    for (const bool olderIsEnding : {false, true}) {
        const UniqueFd listening = boundSocket(older);
        std::thread olderListener([&] {
            const UniqueFd caller(accept(listening.get(), nullptr, nullptr));
            std::string heard(kCall.size(), '\0');
            if (recv(caller.get(), heard.data(), heard.size(), MSG_WAITALL) == ssize_t(kCall.size()) &&
                heard == kCall && !olderIsEnding)
                send(caller.get(), "skrim: forward\n", 15, MSG_NOSIGNAL);
        });
        const std::optional<Answer> answer = instance_call::callForward(
            QString::fromStdString(older), {.startupId = "launcher-42_TIME1234"}, olderIsEnding ? 300ms : 5s);
        olderListener.join();
        EXPECT_EQ(answer, olderIsEnding ? std::nullopt : std::optional(Answer::CameForward)) << olderIsEnding;
        unlink(older.c_str());
    }
}

// Callers of the user's that connect and say nothing, more than are heard at once, kept a start from being answered
// for as long as they held on.
TEST_F(InstanceCallTest, CallersThatSayNothingKeepNoStartFromBeingAnswered)
{
    const instance_call::Listener listener(socketPath, answering());
    std::vector<UniqueFd> silent;
    for (int caller = 0; caller < 12; ++caller) {
        silent.push_back(connectedTo(socketPath.toStdString()));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(callWhileListening(800ms), Answer::CameForward);
    EXPECT_EQ(comeForward, 1);
}

// A crash leaves its socket, and a FIFO, a device or a file may stand in its place: none may hang or stop a start.
TEST_F(InstanceCallTest, NothingButAListenerAnswersAndNoneHangs)
{
    const std::string path = socketPath.toStdString();
    const std::vector<std::pair<const char*, std::function<UniqueFd()>>> places = {
        {"nothing", [] { return UniqueFd(); }},
        {"a FIFO",
         [&] {
             EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
             return UniqueFd();
         }},
        {"a link to /dev/zero",
         [&] {
             EXPECT_EQ(symlink("/dev/zero", path.c_str()), 0);
             return UniqueFd();
         }},
        {"a file", [&] { return UniqueFd(open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600)); }},
        {"a socket left by a crash",
         [&] {
             EXPECT_TRUE(boundSocket(path));
             return UniqueFd();
         }},
        {"a socket that never takes the call", [&] { return boundSocket(path); }},
        {"a socket that takes the call and answers nothing",
         [&] {
             UniqueFd listening = boundSocket(path);
             // Holds the caller until it gives up.
             std::thread([fd = listening.get()] {
                 const UniqueFd caller(accept(fd, nullptr, nullptr));
                 char bytes[64];
                 while (recv(caller.get(), bytes, sizeof bytes, 0) > 0) {
                 }
             }).detach();
             return listening;
         }},
    };
    for (const auto& [what, make] : places) {
        unlink(path.c_str());
        const UniqueFd kept = make();
        EXPECT_EQ(instance_call::callForward(socketPath, {}, 200ms), std::nullopt) << what;
        // Once the lock is its own, the listener takes the place, whatever stood there.
        const instance_call::Listener listener(socketPath, answering());
        EXPECT_EQ(callWhileListening(), Answer::CameForward) << what;
    }
    EXPECT_EQ(comeForward, int(places.size()));
}

TEST_F(InstanceCallTest, AStateFolderDeepInALongHomeIsReachedToo)
{
    QString deep = QString::fromStdString(folder.path());
    while (deep.size() < 200)
        deep += "/a-folder-of-a-long-name";
    ASSERT_TRUE(QDir().mkpath(deep));
    socketPath = deep + "/instance.socket";
    const instance_call::Listener listener(socketPath, answering());
    ASSERT_TRUE(listener.isListening());
    EXPECT_EQ(callWhileListening(), Answer::CameForward);
    EXPECT_EQ(comeForward, 1);
}

// Where the state folder cannot be written or made, the lock is taken in the user's runtime folder; the socket was
// nowhere, and a second start waited five seconds and said that the program was running.
TEST_F(InstanceCallTest, WhereTheStateFolderCannotBeWrittenTheSocketIsInTheRuntimeFolderAsTheLockIs)
{
    const QString runtime = QString::fromStdString(folder.file("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // A file in the state folder's place: nothing can be made in it, whoever runs this.
    const UniqueFd inThePlace(open(folder.file("state").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    socketPath = QString::fromStdString(folder.file("state")) + "/instance.socket";
    {
        const instance_call::Listener listener(socketPath, answering());
        EXPECT_TRUE(listener.isListening());
        EXPECT_EQ(callWhileListening(), Answer::CameForward);
        EXPECT_EQ(QDir(runtime).entryList(QDir::System).filter(".socket").size(), 1);
    }
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    EXPECT_EQ(comeForward, 1);
}

// The holder of the lock that listens for no call is ending, as after a quit, or was killed: the start waits for the
// lock, and takes it once it is free, never taking the ending one for one that runs.
TEST_F(InstanceCallTest, AStartTakesTheLockOnceTheHolderHasGoneAndOnlyThen)
{
    for (const int ending : {SIGKILL, SIGTERM}) {
        const QString path = lockPath + QString::number(ending);
        QProcess holder;
        ASSERT_NO_FATAL_FAILURE(holdLock(holder, path));
        EXPECT_EQ(instance_call::reachHolder(path, socketPath, {}, 100ms, 10s), Reached::NoAnswer);
        std::future<Reached> reached =
            std::async(std::launch::async, [&] { return instance_call::reachHolder(path, socketPath, {}, 10s, 10s); });
        EXPECT_EQ(reached.wait_for(300ms), std::future_status::timeout);
        kill(pid_t(holder.processId()), ending);
        EXPECT_EQ(reached.get(), Reached::Alone) << ending;
        holder.waitForFinished();
    }
}

// A quit's end can take 25 s, while a start waited five at most for the lock and then said that the program was
// running: no window came. Told that the program is ending, it waits as long as the end may take, and no longer.
TEST_F(InstanceCallTest, AStartToldThatTheHolderIsEndingWaitsForTheLockLongerButNotForEver)
{
    isEnding = true;
    const instance_call::Listener listener(socketPath, answering());
    for (const bool ends : {true, false}) {
        // Taken here once free, the lock stays this process's.
        const QString path = lockPath + (ends ? "-ends" : "-stays");
        QProcess holder;
        ASSERT_NO_FATAL_FAILURE(holdLock(holder, path));
        const auto started = std::chrono::steady_clock::now();
        std::future<Reached> reached = std::async(std::launch::async, [&] {
            return instance_call::reachHolder(path, socketPath, {}, 200ms, ends ? 60s : 600ms);
        });
        if (ends) {
            // Well past the first wait, and still waiting.
            ASSERT_TRUE(
                waitUntil([&] { return comeForward >= 10 || reached.wait_for(0s) == std::future_status::ready; }));
            EXPECT_EQ(reached.wait_for(0s), std::future_status::timeout);
            holder.kill();
        }
        ASSERT_TRUE(waitUntil([&] { return reached.wait_for(0s) == std::future_status::ready; }));
        EXPECT_EQ(reached.get(), ends ? Reached::Alone : Reached::NoAnswer) << ends;
        if (!ends) {
            EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms);
        }
        holder.kill();
        holder.waitForFinished();
        comeForward = 0;
    }
}

// Each end makes sure that the other is the user's own: the socket is in a folder that others may enter here.
TEST_F(InstanceCallTest, AnotherUsersEndIsNeitherCalledNorAnswered)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second user";
    constexpr uid_t kOther = 65534;
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    const std::string path = socketPath.toStdString();
    const auto asOther = [&](const std::function<int()>& job) {
        const pid_t child = fork();
        if (child == 0)
            _exit(setresgid(kOther, kOther, kOther) == 0 && setresuid(kOther, kOther, kOther) == 0 ? job() : 100);
        return child;
    };
    const auto exitOf = [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    {
        const instance_call::Listener listener(socketPath, answering());
        // Only the uid keeps the caller out here.
        ASSERT_EQ(chmod(path.c_str(), 0777), 0);
        const pid_t caller = asOther([&] {
            const UniqueFd socket = connectedTo(path);
            if (!socket || send(socket.get(), kCall.data(), kCall.size(), MSG_NOSIGNAL) != ssize_t(kCall.size()))
                return 2;
            char answer[32];
            return recv(socket.get(), answer, sizeof answer, 0) > 0 ? 1 : 0;
        });
        std::future<int> status = std::async(std::launch::async, exitOf, caller);
        ASSERT_TRUE(waitUntil([&] { return status.wait_for(0s) == std::future_status::ready; }));
        EXPECT_EQ(status.get(), 0);
        EXPECT_EQ(comeForward, 0);
    }

    unlink(path.c_str());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t listener = asOther([&] {
        const UniqueFd socket = boundSocket(path);
        if (!socket || write(ready[1], "+", 1) != 1)
            return 2;
        const UniqueFd caller(accept(socket.get(), nullptr, nullptr));
        char call[64];
        const ssize_t heard = recv(caller.get(), call, sizeof call, 0);
        return heard > 0 && send(caller.get(), "skrim: forward\n", 15, MSG_NOSIGNAL) == 15 ? 1 : 0;
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(instance_call::callForward(socketPath, {}, 2s), std::nullopt);
    kill(listener, SIGKILL);
    EXPECT_NE(exitOf(listener), 1) << "the call was made";
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace skrim::test
