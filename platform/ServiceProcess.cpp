#include "platform/ServiceProcess.h"

#include "platform/Log.h"
#include "platform/Socket.h"

#include <QProcessEnvironment>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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

/// In the child: marks every descriptor above the socket to be closed by exec. A kernel older than 5.11 cannot mark a
/// range at once, so each one open is then found in /proc and marked, as spawning did.
bool closeOthersOnExec()
{
    if (close_range(kInheritedFd + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return true;
    const int folder = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool isDone = true;
    alignas(dirent64) char entries[1024];
    for (long size = 0; isDone && (size = syscall(SYS_getdents64, folder, entries, sizeof entries)) != 0;) {
        isDone = size > 0;
        for (long at = 0; isDone && at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            int fd = 0;
            for (const char* digit = entry->d_name; *digit >= '0' && *digit <= '9'; ++digit)
                fd = fd * 10 + (*digit - '0');
            if (fd > kInheritedFd && fd != folder)
                isDone = fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
        }
    }
    close(folder);
    return isDone;
}

/// The child's part of `spawn`, between fork and exec, where a process of many threads may make system calls alone.
/// A service that is stopped when its parent dies, killed or by a fault, would never read its channel's end, and stay
/// behind under init for good, holding its memory: the parent's death wakes it, and the channel's end then ends it. It
/// is asked for here, before the program runs, as a service may be stopped while it is still being loaded. A parent
/// that died before the request is not there to tell it, so the child ends at once. Tells the errno of a failure on
/// `report`.
[[noreturn]] void becomeService(pid_t parent, int socket, int report, char* const* arguments, char* const* environment)
{
    const bool isReady = prctl(PR_SET_PDEATHSIG, SIGCONT) == 0 && getppid() == parent &&
                         (socket == kInheritedFd ? fcntl(socket, F_SETFD, 0) == 0 : dup2(socket, kInheritedFd) >= 0) &&
                         closeOthersOnExec();
    if (isReady)
        execve(arguments[0], arguments, environment);
    const int error = errno;
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

pid_t spawn(const QStringList& command, const QStringList& environment, int socket)
{
    const CStrings arguments(command);
    const CStrings variables(environment);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        logError("cannot start %@: %@", command.front(), qt_error_string(errno));
        return 0;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
        becomeService(parent, socket, report[1], arguments.get(), variables.get());
    const int forkError = errno;
    close(report[1]);
    // Nothing comes through once the program has replaced the child.
    int error = pid < 0 ? forkError : 0;
    if (pid > 0 && TEMP_FAILURE_RETRY(read(report[0], &error, sizeof error)) != ssize_t(sizeof error))
        error = 0;
    close(report[0]);
    if (error == 0)
        return pid;
    if (pid > 0)
        waitpid(pid, nullptr, 0);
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
    return fcntl(kInheritedFd, F_SETFD, FD_CLOEXEC) == 0 ? UniqueFd(kInheritedFd) : UniqueFd();
}

} // namespace skrim
