#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Log.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"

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

QList<QByteArray> ClientManager::statFields(const Channel& service) const
{
    pid_t process = 0;
    {
        const std::scoped_lock lock(mutex_);
        if (!process_ || &process_->channel() != &service)
            return {};
        process = process_->pid();
    }
    // The fields follow the program's name, which may itself hold spaces and parentheses.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readLine(4096);
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : line.mid(nameEnd + 1).simplified().split(' ');
}

bool ClientManager::isStopped(const Channel& service) const
{
    const QList<QByteArray> fields = statFields(service);
    return !fields.isEmpty() && fields[0].startsWith('T');
}

std::optional<std::chrono::nanoseconds> ClientManager::processorTime(const Channel& service) const
{
    // The state is the first field after the name; the user and system times, in clock ticks, the twelfth and
    // thirteenth.
    constexpr qsizetype kUserTime = 11;
    constexpr qsizetype kSystemTime = 12;
    const QList<QByteArray> fields = statFields(service);
    bool isUser = false;
    bool isSystem = false;
    const qulonglong user = fields.size() > kSystemTime ? fields[kUserTime].toULongLong(&isUser) : 0;
    const qulonglong system = fields.size() > kSystemTime ? fields[kSystemTime].toULongLong(&isSystem) : 0;
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!isUser || !isSystem || ticksPerSecond <= 0)
        return std::nullopt;
    return std::chrono::nanoseconds(std::chrono::seconds(user + system)) / ticksPerSecond;
}

void ClientManager::end(const Channel& service)
{
    const std::scoped_lock lock(mutex_);
    if (process_ && &process_->channel() == &service)
        kill(process_->pid(), SIGKILL);
}

pid_t ClientManager::pid() const
{
    const std::scoped_lock lock(mutex_);
    return process_ ? process_->pid() : 0;
}

} // namespace skrim
