#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Log.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace skrim {
namespace {

/// None after the first end in a row, so that a single crash costs nothing.
ClientManager::Clock::duration pauseAfter(int shortEnds)
{
    if (shortEnds <= 1)
        return {};
    const int doublings = std::min(shortEnds - 2, 16);
    return std::min<ClientManager::Clock::duration>(ClientManager::kFirstPause * (1 << doublings),
                                                    ClientManager::kLongestPause);
}

/// The fields of a stat file of `/proc` after the program's name, which may itself hold spaces and parentheses.
QList<QByteArray> statFieldsOf(const QString& path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readLine(4096);
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : line.mid(nameEnd + 1).simplified().split(' ');
}

/// The processor time of a process's stat fields, all its threads together, those that have ended among them.
std::optional<std::chrono::nanoseconds> workOf(const QList<QByteArray>& fields)
{
    // The state is the first field after the name; the user and system times, in clock ticks, the twelfth and
    // thirteenth.
    constexpr qsizetype kUserTime = 11;
    constexpr qsizetype kSystemTime = 12;
    bool isUser = false;
    bool isSystem = false;
    const qulonglong user = fields.size() > kSystemTime ? fields[kUserTime].toULongLong(&isUser) : 0;
    const qulonglong system = fields.size() > kSystemTime ? fields[kSystemTime].toULongLong(&isSystem) : 0;
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!isUser || !isSystem || ticksPerSecond <= 0)
        return std::nullopt;
    return std::chrono::nanoseconds(std::chrono::seconds(user + system)) / ticksPerSecond;
}

struct ProcessState {
    std::optional<std::chrono::nanoseconds> work;
    /// Some thread stopped, as by SIGSTOP, and none running: the others stop as they take the signal.
    bool isStopped = false;
    /// Every thread asleep where it may be woken: none running or waiting to run, on the disk or in the system, nor
    /// held by a debugger.
    bool isAsleep = false;
    /// Every thread asleep or waiting in the system, as on the disk: none running or waiting to run, nor held.
    bool isWaiting = false;
};

ProcessState stateOf(pid_t process)
{
    const QString folder = QStringLiteral("/proc/%1").arg(process);
    ProcessState state{.work = workOf(statFieldsOf(folder + "/stat"))};
    QByteArray threads;
    for (const QString& thread : QDir(folder + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QList<QByteArray> fields = statFieldsOf(folder + "/task/" + thread + "/stat");
        // A thread that has ended, the first one too while the others go on, does nothing more.
        if (!fields.isEmpty() && !fields[0].isEmpty() && fields[0][0] != 'Z' && fields[0][0] != 'X')
            threads += fields[0][0];
    }
    state.isStopped = threads.contains('T') && !threads.contains('R');
    state.isAsleep = !threads.isEmpty() && threads.count('S') == threads.size();
    state.isWaiting = !threads.isEmpty() && threads.count('S') + threads.count('D') == threads.size();
    return state;
}

} // namespace

ClientManager::ClientManager(QString program, std::function<void(Channel&)> setUp, std::function<void(Channel&)> handle,
                             ServiceRestarts restarts)
    : program_(std::move(program)), setUp_(std::move(setUp)), handle_(std::move(handle)), restarts_(std::move(restarts))
{
}

std::shared_ptr<Channel> ClientManager::service()
{
    // Declared first, so that a dead process is cleared away outside the lock.
    std::shared_ptr<ServiceProcess> dead;
    const std::scoped_lock lock(mutex_);
    if (process_ && !process_->channel().isOpen()) {
        const Clock::time_point now = restarts_.now();
        if (!restartAt_) {
            const bool hasServed = hasAnswered_ && now - started_ >= restarts_.shortLife;
            shortEnds_ = hasServed ? 0 : shortEnds_ + 1;
            const Clock::duration pause = restarts_.holdsBack ? pauseAfter(shortEnds_) : Clock::duration();
            restartAt_ = now + pause;
            if (pause == Clock::duration()) {
                logWarning("the image service (%d) has ended; starting it again", process_->pid());
            } else {
                logWarning("the image service (%d) has ended unanswered or soon after its start, %d times in a row; "
                           "starting it again in %.1f s",
                           process_->pid(), shortEnds_, std::chrono::duration<double>(pause).count());
            }
        }
        if (now < *restartAt_)
            return {process_, &process_->channel()};
        dead = std::move(process_);
    }
    if (!process_) {
        process_ = std::make_shared<ServiceProcess>(program_, QStringList(), rastra::serviceEnvironment());
        started_ = restarts_.now();
        hasAnswered_ = false;
        restartAt_.reset();
        if (handle_)
            handle_(process_->channel());
        process_->channel().start();
        setUp_(process_->channel());
    }
    return {process_, &process_->channel()};
}

void ClientManager::answered(const Channel& service)
{
    const std::scoped_lock lock(mutex_);
    if (process_ && &process_->channel() == &service)
        hasAnswered_ = true;
}

bool ClientManager::isHeldBack() const
{
    const std::scoped_lock lock(mutex_);
    return process_ && restartAt_ && pauseAfter(shortEnds_) != Clock::duration() && restarts_.holdsBack &&
           restarts_.now() < *restartAt_;
}

pid_t ClientManager::processOf(const Channel& service) const
{
    const std::scoped_lock lock(mutex_);
    return process_ && &process_->channel() == &service ? process_->pid() : 0;
}

ClientManager::Standstill ClientManager::Looks::standing() const
{
    const auto since = [this](const std::optional<Clock::time_point>& start) {
        return start ? last - *start : Clock::duration();
    };
    return {.stopped = since(stoppedSince), .asleep = since(asleepSince), .waiting = since(waitingSince)};
}

ClientManager::Standstill ClientManager::look(const Channel& service)
{
    const pid_t process = processOf(service);
    if (process == 0)
        return {};
    const std::scoped_lock lock(looksMutex_);
    const ProcessState state = stateOf(process);
    const Clock::time_point now = Clock::now();
    if (looks_.process != process || now < looks_.last || now - looks_.last > kLongestGap)
        looks_ = {.process = process};
    looks_.last = now;
    if (!state.isStopped)
        looks_.stoppedSince.reset();
    else if (!looks_.stoppedSince)
        looks_.stoppedSince = now;
    // Asleep, or waiting, on every look since the first, and not a tick of work between them.
    const auto count = [&](bool isStill, std::optional<Clock::time_point>& since, std::chrono::nanoseconds& work) {
        isStill = isStill && state.work;
        if (!isStill || !since || *state.work != work) {
            since = isStill ? std::optional(now) : std::nullopt;
            work = state.work.value_or(std::chrono::nanoseconds());
        }
    };
    count(state.isAsleep, looks_.asleepSince, looks_.asleepWork);
    count(state.isWaiting, looks_.waitingSince, looks_.waitingWork);
    return looks_.standing();
}

ClientManager::Standstill ClientManager::standstill() const
{
    const pid_t running = pid();
    const std::scoped_lock lock(looksMutex_);
    const Clock::time_point now = Clock::now();
    if (running == 0 || looks_.process != running || now < looks_.last || now - looks_.last > kLongestGap)
        return {};
    return looks_.standing();
}

std::optional<std::chrono::nanoseconds> ClientManager::processorTime(const Channel& service) const
{
    const pid_t process = processOf(service);
    return process == 0 ? std::nullopt : workOf(statFieldsOf(QStringLiteral("/proc/%1/stat").arg(process)));
}

void ClientManager::end(const Channel& service)
{
    const std::scoped_lock lock(mutex_);
    if (!process_ || &process_->channel() != &service)
        return;
    kill(process_->pid(), SIGKILL);
    // A thread that waits on a file system run by a program is not let go by the kill once its request has been sent:
    // the process keeps its end of the socket for as long as the file system does not answer, and its calls would wait
    // on it.
    process_->channel().close();
}

pid_t ClientManager::pid() const
{
    const std::scoped_lock lock(mutex_);
    return process_ ? process_->pid() : 0;
}

} // namespace skrim
