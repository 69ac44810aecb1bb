#pragma once

#include "platform/UniqueFd.h"

#include <sys/types.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace skrim {

class Channel;
class ServiceProcess;

/// How a service that keeps ending is started again.
struct ServiceRestarts {
    using Clock = std::chrono::steady_clock;
    /// Whether a service that keeps ending waits before it is started again: not where each call is one that a user
    /// asked for and is told of its failure, which would be failed untried within the pause.
    bool holdsBack = true;
    /// A service that ends within this time of its start counts as one that keeps ending, though it answered a call.
    Clock::duration shortLife{};
    /// The clock of the pauses.
    std::function<Clock::time_point()> now = Clock::now;
};

/// Where the looks at a running service read its state, and their clock. A test gives its own.
struct ServiceLooks {
    using Clock = std::chrono::steady_clock;
    /// Holds `proc` and `sys`, as the root folder does.
    QString systemRoot;
    std::function<Clock::time_point()> now = Clock::now;
};

/// Holds the connection to one image-service process. Any thread.
///
/// A service that ends before it has answered a call or within the `shortLife` of its start, as one that cannot start
/// or that crashes on every frame does, is started again at once the first time; each further one in a row waits twice
/// as long as the last before it is started again, from `kFirstPause` up to `kLongestPause`. Meanwhile its channel
/// stays closed, so that calls fail at once, as those of a dead service do. Any other service, and any service that
/// is not `holdsBack`, is started again at once when it ends.
class ClientManager {
public:
    using Clock = ServiceRestarts::Clock;
    static constexpr std::chrono::milliseconds kFirstPause{500};
    static constexpr std::chrono::milliseconds kLongestPause{16000};

    /// `handle` sets a new process's handlers of what it sends unasked, before its channel starts; `setUp` then sends
    /// it its first messages, before any other thread can reach it.
    ClientManager(QString program, std::function<void(Channel&)> setUp, std::function<void(Channel&)> handle = {},
                  ServiceRestarts restarts = {}, ServiceLooks looks = {});

    /// The channel to the service, which is started first if there is none or the last one has died, unless that one
    /// is still being waited for: its channel is then closed.
    /// The pointer keeps that process's channel alive for as long as a call uses it.
    std::shared_ptr<Channel> service();

    /// Tells that the process of `service` gave a call its answer.
    void answered(const Channel& service);

    /// Whether the service has ended again and again and is not started again until its pause is over.
    bool isHeldBack() const;

    /// How long the running process has stood still, by the looks at it.
    struct Standstill {
        /// Stopped, as by SIGSTOP: it answers nothing until it is continued.
        Clock::duration stopped{};
        /// Every thread asleep, and no processor time taken: they wait for what may never come, as a lock that one of
        /// them holds. A process at work has a thread that runs, or would where a loaded machine leaves it no time;
        /// one that waits on its disk or for memory waits in the system, and one that a debugger holds is traced.
        Clock::duration asleep{};
        /// The same, threads that wait in the system among them, as on the disk: one on a file system that a program
        /// runs and that has stopped answering waits there too, as on a page that another process waits for. Where a
        /// thread waits in the system and each disk that holds the call's open files has completed requests since
        /// the count last started, that is its work: a slow disk keeps its requests completing, one that has hung
        /// does not, and a file system that a program runs has no disk of its own, which leaves out any disk beside it.
        /// Only where a thread that waits in the system has been woken meanwhile, as the requests that it waits for
        /// complete: other programs keep a disk busy under a read of the service's own that has hung. Or where it
        /// waits in a flush, which is woken only once its own pages are on the disk, behind what others wrote before.
        Clock::duration waiting{};
        /// The longest that the disks of the call's files went between completing requests while a thread waited in
        /// the system, by the looks so far: a slow disk's requests come in bursts, as its read-ahead and its writes
        /// are large, and a read's read-ahead grows by at most four times at each step from a few pages. Only while
        /// the last look found a thread waiting on them, and only where each of them has been seen to take it.
        Clock::duration diskGap{};

        Clock::duration longest() const { return std::max(stopped, asleep); }
        /// Whether `waiting` has passed `limit`, or, where the disks have gone longer between their bursts, three of
        /// their longest gaps, up to five limits: the next burst of a disk seen to be slow may come later than the
        /// limit, and a disk that completes nothing from the start of the count, as a hung one, has no gap.
        bool hasWaitedPast(Clock::duration limit) const
        {
            return waiting >= std::max(limit, std::min(kDiskGaps * diskGap, kLongestWindow * limit));
        }
        static constexpr int kDiskGaps = 3;
        static constexpr int kLongestWindow = 5;
    };
    /// Looks at the process of `service` once more, and tells how long it has stood still by the looks so far. Looks
    /// more than `kLongestGap` apart, as where this process stood still itself, start the count again: the service
    /// may have worked meanwhile. Nothing stands still that is not that channel's process, or cannot be read.
    /// `files` are those of the call, whose disks' progress counts as its work (`Standstill::waiting`). Nothing here
    /// asks their file systems, which may be the ones that do not answer: the disks are those of the files that the
    /// service holds open in their folders, or under their names or as its temporary files where a link leads
    /// elsewhere, read from `/proc` and `/sys`.
    Standstill look(const Channel& service, const QStringList& files = {});
    /// What the looks at the running process found, as of the last, or nothing where that is `kLongestGap` old.
    Standstill standstill() const;
    static constexpr std::chrono::seconds kLongestGap{1};
    /// The processor time that the process of `service` has taken so far, all its threads together; nothing where it
    /// is not that channel's process or cannot be read.
    std::optional<std::chrono::nanoseconds> processorTime(const Channel& service) const;
    /// Ends the process of `service`, as if it had died: its calls fail, and the next call starts another.
    void end(const Channel& service);

    /// 0 before the first start.
    pid_t pid() const;

private:
    /// What the looks at one process have found.
    struct Looks {
        pid_t process = 0;
        Clock::time_point last;
        std::optional<Clock::time_point> stoppedSince;
        std::optional<Clock::time_point> asleepSince;
        /// Its processor time when it was first found asleep.
        std::chrono::nanoseconds asleepWork{};
        std::optional<Clock::time_point> waitingSince;
        std::chrono::nanoseconds waitingWork{};
        /// The requests that each disk of the call's files had completed, by its stat file, as of the last look
        /// that found every one of them at work, or the first that found the disk.
        QHash<QByteArray, quint64> diskRequests;
        /// The times that each thread had been switched to and from, as of the same look.
        QHash<QString, quint64> threadSwitches;
        /// When the disks were first found since a look that found no thread waiting on them, or last all found at
        /// work.
        std::optional<Clock::time_point> diskWorkedAt;
        /// The longest gap of each disk, by its stat file, between two looks that found all the disks at work.
        QHash<QByteArray, Clock::duration> diskGaps;
        /// The least of the gaps of the disks that the last look found a thread waiting on; none where it found none.
        Clock::duration diskGap{};

        /// As of the last look.
        Standstill standing() const;
    };

    /// The process of `service`, or 0 where it is not that channel's.
    pid_t processOf(const Channel& service) const;

    const QString program_;
    const std::function<void(Channel&)> setUp_;
    const std::function<void(Channel&)> handle_;
    const ServiceRestarts restarts_;
    const ServiceLooks serviceLooks_;
    mutable std::mutex mutex_;
    std::shared_ptr<ServiceProcess> process_;
    Clock::time_point started_;
    bool hasAnswered_ = false;
    /// The services in a row that ended unanswered or soon after their start, the running one's end not yet counted.
    int shortEnds_ = 0;
    /// When the ended service may be started again, once its end has been seen.
    std::optional<Clock::time_point> restartAt_;
    /// Held while a look reads and counts, so that looks taken at once are counted in their order.
    mutable std::mutex looksMutex_;
    Looks looks_;
    /// The stat file of the process whose processor time was asked for last, kept open: the live service's is read for
    /// each frame, and opening the file took longer than reading it.
    struct WorkFile {
        pid_t process = 0;
        UniqueFd file;
    };
    mutable std::mutex workFileMutex_;
    mutable WorkFile workFile_;
};

} // namespace skrim
