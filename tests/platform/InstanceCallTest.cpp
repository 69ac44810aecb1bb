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
    bool callWhileListening(std::chrono::milliseconds within = 5s)
    {
        std::future<bool> answered =
            std::async(std::launch::async, [&] { return instance_call::callForward(socketPath, within); });
        EXPECT_TRUE(waitUntil([&] { return answered.wait_for(0s) == std::future_status::ready; }));
        return answered.get();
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
};

TEST_F(InstanceCallTest, AnsweredOnlyForTheWholeCallAndEachTimeThatTheWindowCameForward)
{
    bool isEnding = false;
    const instance_call::Listener listener(socketPath, [&] { return ++comeForward > 0 && !isEnding; });
    ASSERT_TRUE(listener.isListening());
    for (const std::string_view bytes : {std::string_view(), kCall.substr(0, 6), std::string_view("GET / HTTP/1.1\r\n"),
                                         std::string_view("skrim: come forward!")})
        EXPECT_FALSE(isAnswered(bytes)) << bytes;
    EXPECT_EQ(comeForward, 0);
    EXPECT_TRUE(callWhileListening());
    EXPECT_TRUE(callWhileListening());
    isEnding = true;
    EXPECT_FALSE(callWhileListening());
    EXPECT_EQ(comeForward, 3);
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
        EXPECT_FALSE(instance_call::callForward(socketPath, 200ms)) << what;
        // Once the lock is its own, the listener takes the place, whatever stood there.
        const instance_call::Listener listener(socketPath, [this] { return ++comeForward > 0; });
        EXPECT_TRUE(callWhileListening()) << what;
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
    const instance_call::Listener listener(socketPath, [this] { return ++comeForward > 0; });
    ASSERT_TRUE(listener.isListening());
    EXPECT_TRUE(callWhileListening());
    EXPECT_EQ(comeForward, 1);
}

// The holder of the lock that listens for no call is ending, as after a quit, or was killed: the start waits for the
// lock, and takes it once it is free, never taking the ending one for one that runs.
TEST_F(InstanceCallTest, AStartTakesTheLockOnceTheHolderHasGoneAndOnlyThen)
{
    for (const int ending : {SIGKILL, SIGTERM}) {
        const QString path = lockPath + QString::number(ending);
        QProcess holder;
        holder.start(QString::fromStdString(buildDirectory() / "tests/instance_lock_peer"), {path, "older"});
        ASSERT_TRUE(holder.waitForReadyRead(10'000));
        while (holder.canReadLine() || holder.waitForReadyRead(10'000))
            if (holder.readLine().trimmed() == "taken 1")
                break;
        EXPECT_EQ(instance_call::reachHolder(path, socketPath, 100ms), Reached::NoAnswer);
        std::future<Reached> reached =
            std::async(std::launch::async, [&] { return instance_call::reachHolder(path, socketPath, 10s); });
        EXPECT_EQ(reached.wait_for(300ms), std::future_status::timeout);
        kill(pid_t(holder.processId()), ending);
        EXPECT_EQ(reached.get(), Reached::Alone) << ending;
        holder.waitForFinished();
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
        const instance_call::Listener listener(socketPath, [this] { return ++comeForward > 0; });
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
    EXPECT_FALSE(instance_call::callForward(socketPath, 2s));
    kill(listener, SIGKILL);
    EXPECT_NE(exitOf(listener), 1) << "the call was made";
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace skrim::test
