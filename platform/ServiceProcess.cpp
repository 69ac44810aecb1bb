#include "platform/ServiceProcess.h"

#include "platform/Log.h"
#include "platform/Socket.h"

#include <QProcessEnvironment>
#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/asan_interface.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace skrim {
namespace {

using namespace std::chrono_literals;

constexpr int kInheritedFd = 3;
constexpr auto kTimeToEnd = 300ms;
/// What a killed process takes at most to end, on a loaded machine.
constexpr auto kTimeToDie = 2s;

/// The null-terminated array of C strings that `execve` takes.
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

/// What the child of `spawn` is given, and the errno it tells back where it could not run the program.
struct ChildSteps {
    pid_t parent = 0;
    int socket = -1;
    char* const* arguments = nullptr;
    char* const* environment = nullptr;
    sigset_t signalMask{};
    int error = 0;
};

/// The child's part of `spawn`, between its start and exec. It runs on the parent's memory, as the parent's thread
/// waits for the exec, and so only makes system calls, and lets none of the parent's signal handlers run in it. A
/// service that is stopped when its parent dies, killed or by a fault, would never read its channel's end, and stay
/// behind under init for good, holding its memory: the parent's death wakes it, and the channel's end then ends it. It
/// is asked for here, before the program runs, as a service may be stopped while it is still being loaded. A parent
/// that died before the request is not there to tell it, so the child ends at once.
int becomeService(void* stepsAddress)
{
    ChildSteps& steps = *static_cast<ChildSteps*>(stepsAddress);
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action = {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL) {
            action = {};
            action.sa_handler = SIG_DFL;
            sigaction(signal, &action, nullptr);
        }
    }
    const int socket = steps.socket;
    const bool isReady = sigprocmask(SIG_SETMASK, &steps.signalMask, nullptr) == 0 &&
                         prctl(PR_SET_PDEATHSIG, SIGCONT) == 0 && getppid() == steps.parent &&
                         (socket == kInheritedFd ? fcntl(socket, F_SETFD, 0) == 0 : dup2(socket, kInheritedFd) >= 0) &&
                         closeOthersOnExec();
    if (isReady)
        execve(steps.arguments[0], steps.arguments, steps.environment);
    steps.error = errno;
    _exit(127);
}

#if defined(__SANITIZE_THREAD__)
// The thread sanitizer takes every clone for a fork and keeps the books of one in the child. On the parent's memory
// those books would be the parent's: its thread would go on with the locks that it takes unseen, and the sanitizer
// would report races that are none and miss real ones. Under it the child runs on a copy.
constexpr int kCloneFlags = CLONE_VFORK | SIGCHLD;
#else
constexpr int kCloneFlags = CLONE_VM | CLONE_VFORK | SIGCHLD;
#endif

/// Starts the child as spawning does, sharing the parent's memory until exec: a fork would copy the page tables of an
/// application that holds a session's pages, 64 to 111 ms for 1 GB, 117 to 179 ms for 2 GB, and stall its other
/// threads for up to half of it; this takes half a millisecond as spawning did. The steps lie at the far end of the
/// child's stack, which is shared, so that the errno comes back also from a child on a copy.
pid_t spawn(const QStringList& command, const QStringList& environment, int socket)
{
    const CStrings arguments(command);
    const CStrings variables(environment);
    constexpr size_t kStackBytes = 64 << 10;
    void* const stack =
        mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    pid_t pid = -1;
    int error = errno;
    if (stack != MAP_FAILED) {
        ChildSteps* const steps = std::construct_at(static_cast<ChildSteps*>(stack),
                                                    ChildSteps{getpid(), socket, arguments.get(), variables.get()});
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &steps->signalMask);
        pid = clone(becomeService, static_cast<char*>(stack) + kStackBytes, kCloneFlags, steps);
        error = pid < 0 ? errno : steps->error;
        pthread_sigmask(SIG_SETMASK, &steps->signalMask, nullptr);
        // The child's frames never return: under the address checks their marks of what left its scope would stay
        // on this memory, and be taken for a stack's by whatever is mapped here next.
        ASAN_UNPOISON_MEMORY_REGION(stack, kStackBytes);
        munmap(stack, kStackBytes);
    }
    if (error == 0)
        return pid;
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    logError("cannot start %@: %@", command.front(), qt_error_string(error));
    return 0;
}

/// A child that was left behind is reaped whenever it ends, so that it stays no zombie for as long as this process
/// runs, as a service that the application starts again and again would leave one each time.
void reapOnceEnded(pid_t pid)
{
    try {
        std::thread([pid] { TEMP_FAILURE_RETRY(waitpid(pid, nullptr, 0)); }).detach();
    } catch (const std::system_error& error) {
        logError("the service %d cannot be waited for: %@", pid, QString::fromLocal8Bit(error.what()));
    }
}

/// Waits for children whose channels are closed; those still there at the deadline are killed. One that the system
/// holds even then, as while it waits on a disk that does not answer, is left behind: waiting for it would hold up
/// whoever ends it, a quit or a relaunch for good. It ends once the disk answers, and is reaped then. The time they
/// have to die runs from their kill, not from the deadline: a wait that stood still past both, as this process stopped
/// or given no core, would otherwise leave them at work, never killed.
void reap(std::vector<pid_t> children, std::chrono::steady_clock::time_point deadline)
{
    std::optional<std::chrono::steady_clock::time_point> killedAt;
    for (;;) {
        std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
        if (children.empty())
            return;
        const auto now = std::chrono::steady_clock::now();
        if (killedAt && now > *killedAt + kTimeToDie) {
            for (const pid_t pid : children) {
                logError("the service %d has not ended %d s after it was killed; it is left behind", pid,
                         int(std::chrono::duration_cast<std::chrono::seconds>(kTimeToDie).count()));
                reapOnceEnded(pid);
            }
            return;
        }
        if (!killedAt && now > deadline) {
            for (const pid_t pid : children)
                kill(pid, SIGKILL);
            killedAt = now;
        }
        std::this_thread::sleep_for(2ms);
    }
}

/// The services that run and are not yet reaped.
struct Running {
    std::mutex mutex;
    std::set<ServiceProcess*> services;
    /// Those that `endApart` ends on threads of their own.
    int endingApart = 0;
    std::condition_variable endedApart;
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
        reap({pid_}, std::chrono::steady_clock::now() + kTimeToEnd);
}

void ServiceProcess::endApart(std::unique_ptr<ServiceProcess> service, std::function<void()> ended)
{
    Running& all = running();
    {
        const std::scoped_lock lock(all.mutex);
        ++all.endingApart;
    }
    struct Ending {
        std::unique_ptr<ServiceProcess> service;
        std::function<void()> ended;
    };
    // Counted out only once `ended` has run, as a quit that waits for the service waits for what its end lets go.
    const auto end = [&all](Ending& ending) {
        ending.service.reset();
        if (ending.ended)
            ending.ended();
        {
            const std::scoped_lock lock(all.mutex);
            --all.endingApart;
        }
        all.endedApart.notify_all();
    };
    // Shared, so that a thread that cannot be started leaves the service to be ended here.
    const auto ending = std::make_shared<Ending>(Ending{std::move(service), std::move(ended)});
    try {
        std::thread([ending, end] { end(*ending); }).detach();
    } catch (const std::system_error& error) {
        logError("the service cannot be ended apart: %@", QString::fromLocal8Bit(error.what()));
        end(*ending);
    }
}

void ServiceProcess::endAll()
{
    Running& all = running();
    std::unique_lock lock(all.mutex);
    all.isEnding = true;
    for (ServiceProcess* service : all.services)
        service->channel_->close();
    std::vector<pid_t> children;
    for (const ServiceProcess* service : all.services)
        children.push_back(service->pid_);
    reap(std::move(children), std::chrono::steady_clock::now() + kTimeToEnd);
    all.services.clear();
    // One being ended apart that had not left the set yet has just been reaped with the others, and its thread finds
    // it gone; one that had left it is reaped by its thread, killed by then or within the time that one has to die.
    all.endedApart.wait(lock, [&all] { return all.endingApart == 0; });
}

namespace {

/// What `path` holds, or nothing where it cannot be read: a process may end between the open and the read, and a
/// stream would throw on that.
std::string processStat(const std::filesystem::path& path)
{
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char chunk[4096];
    for (ssize_t got = 0; (got = read(fd, chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            text.clear();
            break;
        }
        text.append(chunk, std::size_t(got));
    }
    close(fd);
    return text;
}

} // namespace

void ServiceProcess::reapInherited(const std::filesystem::path& processes)
{
    std::error_code unknown;
    for (auto entry = std::filesystem::directory_iterator(processes, unknown);
         entry != std::filesystem::directory_iterator(); entry.increment(unknown)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.front())))
            continue;
        // "pid (name) state ppid ...", where the name may hold anything.
        const std::string stat = processStat(entry->path() / "stat");
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(nameEnd + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == getpid())
            reapOnceEnded(pid_t(std::stol(name)));
    }
}

void ServiceProcess::endAllAndExit(int status)
{
    endAll();
    std::_Exit(status);
}

UniqueFd ServiceProcess::inheritedSocket()
{
    // A service that leaves runs, and needs the waking at its parent's death no more. As it ends, the address checks
    // stop each of its threads to search for leaks, and a waking that came then, as the program that had started it
    // ended, took back a stop that the search still waited for: the service stayed under init for good, spinning. What
    // is registered here runs at the exit before what was registered as the program was loaded, as that search is.
    std::atexit([] { prctl(PR_SET_PDEATHSIG, 0); });
    // Were it passed on to the service's own children, the application would not see the service die.
    return fcntl(kInheritedFd, F_SETFD, FD_CLOEXEC) == 0 ? UniqueFd(kInheritedFd) : UniqueFd();
}

} // namespace skrim
