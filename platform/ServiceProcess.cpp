#include "platform/ServiceProcess.h"

#include "platform/Log.h"
#include "platform/Socket.h"

#include <QProcessEnvironment>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr int kInheritedFd = 3;
constexpr auto kTimeToEnd = 300ms;

/// The null-terminated array of C strings that `posix_spawn` takes.
class CStrings {
public:
    explicit CStrings(const QStringList& texts)
    {
        for (const QString& text : texts)
            pointers_.push_back(bytes_.emplace_back(text.toUtf8()).data());
        pointers_.push_back(nullptr);
    }
    char* const* get() const { return pointers_.data(); }

private:
    QByteArrayList bytes_;
    std::vector<char*> pointers_;
};

QStringList environmentWith(const QStringList& additions)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : additions)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return environment.toStringList();
}

pid_t spawn(const QStringList& command, const QStringList& environment, int socket)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket, kInheritedFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, kInheritedFd + 1);
    const CStrings arguments(command);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, arguments.get()[0], &actions, nullptr, arguments.get(), CStrings(environment).get());
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0)
        return pid;
    logError("cannot start %@: %@", command.front(), qt_error_string(error));
    return 0;
}

/// Waits for a child whose channel is closed; one that is still there at the deadline is killed.
void reap(pid_t pid, std::chrono::steady_clock::time_point deadline)
{
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(pid, SIGKILL);
        std::this_thread::sleep_for(2ms);
    }
}

/// The services that run and are not yet reaped.
struct Running {
    std::mutex mutex;
    std::set<ServiceProcess*> services;
    bool isEnding = false;
};

Running& running()
{
    // Never destroyed, for the services that static objects hold.
    static Running* const all = new Running;
    return *all;
}

/// A service that is stopped when its parent dies, killed or by a fault, would never read its channel's end, and stay
/// behind under init for good, holding its memory: the parent's death wakes it, and the channel's end then ends it.
/// A parent that died before the service asked is not there to tell it, so the service leaves at once. The parent is
/// the process that made the socket pair, as the ends of a pair carry its maker's credentials.
void wakeOnParentsDeath(int socket)
{
    ucred maker{};
    socklen_t size = sizeof maker;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &maker, &size) != 0 || maker.pid == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGCONT);
    if (getppid() != maker.pid)
        std::_Exit(EXIT_SUCCESS);
}

} // namespace

ServiceProcess::ServiceProcess(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    Running& all = running();
    const std::scoped_lock lock(all.mutex);
    auto [ours, theirs] = socketPair();
    if (!all.isEnding)
        pid_ = spawn(QStringList{program} + arguments, environmentWith(environment), theirs.get());
    channel_ = std::make_unique<Channel>(pid_ ? std::move(ours) : UniqueFd());
    if (pid_)
        all.services.insert(this);
}

ServiceProcess::~ServiceProcess()
{
    Running& all = running();
    bool isRunning = false;
    {
        const std::scoped_lock lock(all.mutex);
        isRunning = all.services.erase(this) > 0;
    }
    channel_.reset();
    if (isRunning)
        reap(pid_, std::chrono::steady_clock::now() + kTimeToEnd);
}

void ServiceProcess::endAll()
{
    Running& all = running();
    const std::scoped_lock lock(all.mutex);
    all.isEnding = true;
    for (ServiceProcess* service : all.services)
        service->channel_->close();
    const auto deadline = std::chrono::steady_clock::now() + kTimeToEnd;
    for (ServiceProcess* service : all.services)
        reap(service->pid_, deadline);
    all.services.clear();
}

void ServiceProcess::endAllAndExit(int status)
{
    endAll();
    std::_Exit(status);
}

UniqueFd ServiceProcess::inheritedSocket()
{
    // Were it passed on to the service's own children, the application would not see the service die.
    if (fcntl(kInheritedFd, F_SETFD, FD_CLOEXEC) != 0)
        return {};
    UniqueFd socket(kInheritedFd);
    wakeOnParentsDeath(socket.get());
    return socket;
}

} // namespace skrim
