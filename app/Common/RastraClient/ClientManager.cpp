#include "app/Common/RastraClient/ClientManager.h"

#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/ServiceProcess.h"
#include "protocol/RastraProtocol.h"

#include <QDir>
#include <QFile>

#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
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

/// The most of a stat file's line that is read, as `QFile::readLine` reads it.
constexpr qsizetype kStatLineBytes = 4095;

/// The fields of a stat file's line after the program's name, which may itself hold spaces and parentheses.
QList<QByteArray> statFields(const QByteArray& line)
{
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : line.mid(nameEnd + 1).simplified().split(' ');
}

/// The fields of a stat file of `/proc` after the program's name.
QList<QByteArray> statFieldsOf(const QString& path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    return statFields(stat.readLine(kStatLineBytes + 1));
}

/// The first line of the open stat file `file`, read afresh from its start; nothing where it cannot be read, as once
/// its process has ended.
std::optional<QByteArray> statLineOf(int file)
{
    std::array<char, kStatLineBytes> bytes{};
    const ssize_t count = pread(file, bytes.data(), bytes.size(), 0);
    if (count <= 0)
        return std::nullopt;
    const QByteArrayView read(bytes.data(), count);
    const qsizetype end = read.indexOf('\n');
    return (end < 0 ? read : read.first(end + 1)).toByteArray();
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
    /// Some thread waits in the system.
    bool waitsInTheSystem = false;
    /// The ids of the threads that have not ended, and of those of them that wait in the system.
    QStringList threads;
    QSet<QString> threadsInTheSystem;
};

QString processFolder(const QString& systemRoot, pid_t process)
{
    return systemRoot + QStringLiteral("/proc/%1").arg(process);
}

ProcessState stateOf(const QString& folder)
{
    ProcessState state{.work = workOf(statFieldsOf(folder + "/stat"))};
    QByteArray threads;
    for (const QString& thread : QDir(folder + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QList<QByteArray> fields = statFieldsOf(folder + "/task/" + thread + "/stat");
        // A thread that has ended, the first one too while the others go on, does nothing more.
        if (fields.isEmpty() || fields[0].isEmpty() || fields[0][0] == 'Z' || fields[0][0] == 'X')
            continue;
        threads += fields[0][0];
        state.threads << thread;
        if (fields[0][0] == 'D')
            state.threadsInTheSystem << thread;
    }
    state.isStopped = threads.contains('T') && !threads.contains('R');
    state.isAsleep = !threads.isEmpty() && threads.count('S') == threads.size();
    state.isWaiting = !threads.isEmpty() && threads.count('S') + threads.count('D') == threads.size();
    state.waitsInTheSystem = threads.contains('D');
    return state;
}

/// A small file of `/proc` or `/sys`, whose reads never wait; empty where it cannot be read. Not through QFile, which
/// may clean the `..` of a path that passes through a link.
QByteArray smallFile(const QString& path)
{
    constexpr qsizetype kLargest = 1 << 20;
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return {};
    QByteArray bytes;
    char block[16384];
    for (ssize_t read = 0; bytes.size() < kLargest && (read = ::read(file, block, sizeof block)) > 0;)
        bytes.append(block, read);
    close(file);
    return bytes;
}

/// The folder of `path`, by its name alone.
QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

/// The name of the file at `path`, without its folder.
QString nameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// The ids of the mounts that hold the files that the process holds open among `files` or in their folders, as the
/// temporary file of an output lies beside it. From the names of its open files and their `fdinfo`, which ask
/// nothing of the file systems. Those names are the links' targets where a call names its files through a link, as a
/// folder of pages may be one: so an open file of the name of one of `files`, or a temporary file that the process
/// writes, is the call's too, and so is what lies in its folder.
QSet<QByteArray> mountsOfOpenFiles(const QString& processFolder, pid_t process, const QStringList& files)
{
    QSet<QString> folders;
    QSet<QString> names;
    for (const QString& file : files) {
        if (file.startsWith('/')) {
            const QString path = QDir::cleanPath(file);
            folders << folderOf(path);
            names << nameOf(path);
        }
    }
    QSet<QByteArray> mounts;
    DIR* const openFiles = folders.isEmpty() ? nullptr : opendir(QFile::encodeName(processFolder + "/fd").constData());
    if (!openFiles)
        return mounts;
    QList<std::pair<QByteArray, QString>> open;
    while (const dirent* entry = readdir(openFiles)) {
        const QByteArray number(entry->d_name);
        char target[PATH_MAX];
        const ssize_t length =
            readlink(QFile::encodeName(processFolder + "/fd/").append(number).constData(), target, sizeof target);
        if (length > 0 && target[0] == '/')
            open.append({number, QFile::decodeName(QByteArray(target, length))});
    }
    closedir(openFiles);
    for (const auto& [number, path] : open) {
        if (names.contains(nameOf(path)) || isTemporaryFileOf(nameOf(path), process))
            folders << folderOf(path);
    }
    for (const auto& [number, path] : open) {
        if (!folders.contains(path) && !folders.contains(folderOf(path)))
            continue;
        for (const QByteArray& line : smallFile(processFolder + "/fdinfo/" + QString::fromLatin1(number)).split('\n')) {
            if (line.startsWith("mnt_id:"))
                mounts << line.mid(7).trimmed();
        }
    }
    return mounts;
}

/// A field of `mountinfo` as it names the thing: a space, a tab, a line's end and a backslash stand there as `\` and
/// three octal digits.
QByteArray unescapedMountField(const QByteArray& field)
{
    const auto isOctal = [](char digit) { return digit >= '0' && digit <= '7'; };
    QByteArray name;
    for (qsizetype at = 0; at < field.size(); ++at) {
        if (field[at] == '\\' && at + 3 < field.size() && isOctal(field[at + 1]) && isOctal(field[at + 2]) &&
            isOctal(field[at + 3])) {
            name += char((field[at + 1] - '0') << 6 | (field[at + 2] - '0') << 3 | (field[at + 3] - '0'));
            at += 3;
        } else {
            name += field[at];
        }
    }
    return name;
}

/// The requests that a disk's stat file counts as completed: reads, writes, discards and flushes.
std::optional<quint64> completedRequestsIn(const QByteArray& stat)
{
    constexpr std::array kCompleted{0, 4, 11, 15};
    const QList<QByteArray> fields = stat.simplified().split(' ');
    if (fields.size() < 7)
        return std::nullopt;
    quint64 completed = 0;
    for (const int field : kCompleted)
        completed += field < fields.size() ? fields[field].toULongLong() : 0;
    return completed;
}

/// The entries of a folder of `/sys`, by name.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

/// A mount of a process's table of mounts (`mountinfo`).
struct Mount {
    QByteArray id;
    QByteArray parent;
    /// MAJOR:MINOR; the major number 0 is no block device, of which a btrfs volume's mounts are all.
    QByteArray device;
    QString point;
    QByteArray type;
    QString source;
    /// As the table writes them, escaped.
    QByteArray options;
};

/// The mounts of a table: each line is its id, its parent's, the device, the root, the mount point, its options and
/// optional fields, a dash, its type, its source and the file system's options.
QList<Mount> mountsIn(const QByteArray& table)
{
    QList<Mount> mounts;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() <= 4 || dash < 5 || dash + 3 >= fields.size())
            continue;
        mounts << Mount{.id = fields[0],
                        .parent = fields[1],
                        .device = fields[2],
                        .point = QFile::decodeName(unescapedMountField(fields[4])),
                        .type = fields[dash + 1],
                        .source = QFile::decodeName(unescapedMountField(fields[dash + 2])),
                        .options = fields[dash + 3]};
    }
    return mounts;
}

/// The mount that shows at `path` in `table`: the one of the longest mount point that holds it, and of those at the
/// same point the one on top, which is no other one's parent.
const Mount* mountAt(const QList<Mount>& table, const QString& path)
{
    const auto holds = [&](const Mount& mount) {
        return mount.point == QLatin1String("/") || path == mount.point || path.startsWith(mount.point + u'/');
    };
    const Mount* shown = nullptr;
    for (const Mount& mount : table) {
        if (holds(mount) && (!shown || mount.point.size() > shown->point.size()))
            shown = &mount;
    }
    // Climbs to the top of those mounted over it at the same point.
    for (qsizetype climbs = 0; shown && climbs < table.size(); ++climbs) {
        const auto over = std::ranges::find_if(
            table, [&](const Mount& mount) { return mount.parent == shown->id && mount.point == shown->point; });
        if (over == table.end())
            break;
        shown = &*over;
    }
    return shown;
}

/// The name of the disk of the device `source` (`/dev/sdb2` is `sdb2`, `/dev/mapper/NAME` the `dm-N` of that name).
QString diskNamed(const QString& systemRoot, const QString& source)
{
    QString disk = nameOf(source);
    if (!source.startsWith(QLatin1String("/dev/mapper/")))
        return disk;
    const QString mapped = systemRoot + "/sys/block/";
    const QStringList devices = entriesOf(mapped);
    const auto entry = std::ranges::find_if(devices, [&](const QString& device) {
        return device.startsWith(QLatin1String("dm-")) &&
               smallFile(mapped + device + "/dm/name").trimmed() == QFile::encodeName(disk);
    });
    return entry == devices.end() ? QString() : *entry;
}

/// The btrfs volumes, by their folders under `/sys/fs/btrfs`, each with the names of its disks.
QList<std::pair<QString, QStringList>> btrfsVolumes(const QString& systemRoot)
{
    QList<std::pair<QString, QStringList>> volumes;
    const QString folder = systemRoot + "/sys/fs/btrfs/";
    for (const QString& volume : entriesOf(folder)) {
        if (const QStringList disks = entriesOf(folder + volume + "/devices/"); !disks.isEmpty())
            volumes.append({folder + volume + "/devices/", disks});
    }
    return volumes;
}

/// The disk of the root device that the kernel mounted itself, which the table names `/dev/root`: that of another
/// mount of the same volume, whose mounts all have the volume's number, as a subvolume mounted at `/home` has; by the
/// `root=` of its command line where that names a device; or as the disk of the one btrfs volume that no other mount
/// of the table names by its own device (`root=PARTUUID=…` names none). None where neither tells.
QString rootDisk(const QString& systemRoot, const Mount& root, const QList<Mount>& table)
{
    const auto sameVolume = std::ranges::find_if(table, [&](const Mount& mount) {
        return mount.type == "btrfs" && mount.device == root.device && mount.source != QLatin1String("/dev/root");
    });
    if (sameVolume != table.end())
        return diskNamed(systemRoot, sameVolume->source);
    // The kernel takes the last one, and leaves what follows `--` to the first program that it runs.
    QByteArray named;
    for (const QByteArray& word : smallFile(systemRoot + "/proc/cmdline").simplified().split(' ')) {
        if (word == "--")
            break;
        if (word.startsWith("root="))
            named = word.mid(5);
    }
    if (named.startsWith("/dev/"))
        return diskNamed(systemRoot, QFile::decodeName(named));
    QList<std::pair<QString, QStringList>> unnamed = btrfsVolumes(systemRoot);
    for (const Mount& mount : table) {
        if (mount.type != "btrfs" || mount.source == QLatin1String("/dev/root"))
            continue;
        const QString disk = diskNamed(systemRoot, mount.source);
        unnamed.removeIf([&](const auto& volume) { return volume.second.contains(disk); });
    }
    return unnamed.size() == 1 ? unnamed.front().second.front() : QString();
}

/// The stat files of the disks of the btrfs volume of `mount`, whose mounts give a number of no device:
/// `/sys/fs/btrfs/<its uuid>/devices` names them all. None where none is found.
QStringList btrfsDiskStats(const QString& systemRoot, const Mount& mount, const QList<Mount>& table)
{
    const QString disk = mount.source == QLatin1String("/dev/root") ? rootDisk(systemRoot, mount, table)
                                                                    : diskNamed(systemRoot, mount.source);
    for (const auto& [devices, disks] : btrfsVolumes(systemRoot)) {
        if (!disk.isEmpty() && disks.contains(disk)) {
            QStringList stats;
            for (const QString& each : disks)
                stats << devices + each + "/stat";
            return stats;
        }
    }
    return {};
}

/// The folders that hold the layers of the overlay whose file system's options are `options`, as the program that
/// mounted it named them: its upper folder and each lower and data-only one. None where a name holds a backslash: the
/// program escapes a colon or a comma of a name with one, which the table keeps as given.
std::optional<QStringList> overlayLayers(const QByteArray& options)
{
    QStringList layers;
    for (const QByteArray& option : options.split(',')) {
        const qsizetype equals = option.indexOf('=');
        const QByteArray key = option.left(equals);
        if (equals < 0 || (key != "upperdir" && key != "lowerdir" && key != "lowerdir+" && key != "datadir+"))
            continue;
        // Two colons set data-only layers apart.
        for (const QByteArray& layer : option.mid(equals + 1).split(':')) {
            const QByteArray name = unescapedMountField(layer);
            if (name.contains('\\'))
                return std::nullopt;
            if (!name.isEmpty())
                layers << QDir::cleanPath(QFile::decodeName(name));
        }
    }
    return layers;
}

/// The stat files of the disks that swap: a partition's or a device's, and a swap file's disk. None where there is no
/// swap, or one of them has no disk that can be told.
std::optional<QStringList> swapDiskStats(const QString& systemRoot, const QList<Mount>& table);

/// The stat files of the disks that hold what lies on `mount`, each by a key of its own; none where it lies on no
/// disk, as a file system that a program runs does not, or its disks cannot be told.
/// - A btrfs volume's disks are listed under `/sys/fs/btrfs`.
/// - An overlay's files lie in the folders of its layers, on the mounts that the table shows there, each of which is
///   then the call's: one of them may hold the file that the thread waits on. None where the overlay is one of those
///   mounts itself, as a container's root is, whose layers were named outside it and are not in its table.
/// - A tmpfs is memory: a thread waits in the system on it only for memory, which swapping gives back, so its disks
///   are the swap's; none where there is no swap.
std::optional<QStringList> diskStatsOf(const QString& systemRoot, const Mount& mount, const QList<Mount>& table,
                                       int depth = 0)
{
    if (!mount.device.startsWith("0:")) {
        // Each device's own counts; a partition of a kernel that has none, its disk's.
        const QString folder = systemRoot + "/sys/dev/block/" + QString::fromLatin1(mount.device);
        return QStringList{smallFile(folder + "/stat").isEmpty() ? folder + "/../stat" : folder + "/stat"};
    }
    if (mount.type == "btrfs") {
        const QStringList stats = btrfsDiskStats(systemRoot, mount, table);
        return stats.isEmpty() ? std::nullopt : std::optional(stats);
    }
    // A layer on another overlay is not followed further, nor a swap file's mount.
    if (mount.type == "tmpfs" && depth <= 1)
        return swapDiskStats(systemRoot, table);
    if (mount.type != "overlay" || depth > 0)
        return std::nullopt;
    const std::optional<QStringList> layers = overlayLayers(mount.options);
    if (!layers)
        return std::nullopt;
    QStringList stats;
    for (const QString& layer : *layers) {
        const Mount* const under = layer.startsWith(u'/') ? mountAt(table, layer) : nullptr;
        if (!under || under->id == mount.id)
            return std::nullopt;
        const std::optional<QStringList> disks = diskStatsOf(systemRoot, *under, table, depth + 1);
        if (!disks)
            return std::nullopt;
        stats << *disks;
    }
    return stats.isEmpty() ? std::nullopt : std::optional(stats);
}

std::optional<QStringList> swapDiskStats(const QString& systemRoot, const QList<Mount>& table)
{
    // A line after the heading: the swap's name, with a space, a tab, a line's end and a backslash escaped as in the
    // table of mounts, its type, and its sizes and priority.
    QStringList stats;
    const QList<QByteArray> lines = smallFile(systemRoot + "/proc/swaps").split('\n');
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QList<QByteArray> fields = lines[at].simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const QString name = QFile::decodeName(unescapedMountField(fields[0]));
        if (fields[1] == "partition") {
            const QString disk = diskNamed(systemRoot, name);
            const QString folder = systemRoot + "/sys/class/block/" + disk;
            if (disk.isEmpty())
                return std::nullopt;
            stats << (smallFile(folder + "/stat").isEmpty() ? folder + "/../stat" : folder + "/stat");
            continue;
        }
        const Mount* const under = fields[1] == "file" && name.startsWith(u'/') ? mountAt(table, name) : nullptr;
        const std::optional<QStringList> disks =
            under ? diskStatsOf(systemRoot, *under, table, 2) : std::optional<QStringList>();
        if (!disks)
            return std::nullopt;
        stats << *disks;
    }
    return stats.isEmpty() ? std::nullopt : std::optional(stats);
}

/// The requests that each disk under the mounts `mounts` of the process has completed so far, reads, writes,
/// discards and flushes together, by its stat file; nothing where one of the mounts is on no disk, as a file system
/// that a program runs is not, or its disk's counts cannot be read: the thread that waits may wait on that one,
/// whatever the others do. A volume's disks are counted each, as two disks are: a read of a volume that keeps its
/// data on two waits on the one that it went to, and with that one hung the other's requests, added to it, kept the
/// call for good.
std::optional<QHash<QByteArray, quint64>> diskRequestsOf(const QString& systemRoot, const QString& processFolder,
                                                         const QSet<QByteArray>& mounts)
{
    if (mounts.isEmpty())
        return std::nullopt;
    const QList<Mount> table = mountsIn(smallFile(processFolder + "/mountinfo"));
    QStringList diskStats;
    QSet<QByteArray> found;
    for (const Mount& mount : table) {
        if (!mounts.contains(mount.id))
            continue;
        found << mount.id;
        const std::optional<QStringList> stats = diskStatsOf(systemRoot, mount, table);
        if (!stats)
            return std::nullopt;
        diskStats << *stats;
    }
    if (found.size() != mounts.size())
        return std::nullopt;
    QHash<QByteArray, quint64> requests;
    for (const QString& disk : std::as_const(diskStats)) {
        const std::optional<quint64> completed = completedRequestsIn(smallFile(disk));
        if (!completed)
            return std::nullopt;
        requests[QFile::encodeName(disk)] = *completed;
    }
    return requests;
}

/// Whether each disk in `requests` has completed requests since `since`; a disk that `since` lacks is taken in and has
/// not. Each, as the thread that waits may wait on any of them: a hung disk beside one that other programs keep busy is
/// no work.
bool hasEachDiskWorked(QHash<QByteArray, quint64>& since, const QHash<QByteArray, quint64>& requests)
{
    bool hasWorked = !requests.isEmpty();
    for (auto disk = requests.cbegin(); disk != requests.cend(); ++disk) {
        const auto before = since.constFind(disk.key());
        if (before == since.cend()) {
            since.insert(disk.key(), disk.value());
            hasWorked = false;
        } else if (*before == disk.value()) {
            hasWorked = false;
        }
    }
    return hasWorked;
}

/// The times that each of the process's `threads` has been switched to and from so far, by its status file; a thread
/// whose file cannot be read, as one that has ended meanwhile, is left out.
QHash<QString, quint64> switchesOf(const QString& processFolder, const QStringList& threads)
{
    QHash<QString, quint64> switches;
    for (const QString& thread : threads) {
        quint64 times = 0;
        int counts = 0;
        for (const QByteArray& line : smallFile(processFolder + "/task/" + thread + "/status").split('\n')) {
            if (!line.startsWith("voluntary_ctxt_switches:") && !line.startsWith("nonvoluntary_ctxt_switches:"))
                continue;
            bool isNumber = false;
            times += line.mid(line.indexOf(':') + 1).trimmed().toULongLong(&isNumber);
            counts += isNumber ? 1 : 0;
        }
        if (counts == 2)
            switches.insert(thread, times);
    }
    return switches;
}

/// Whether one of the threads `waiting`, which wait in the system, has been switched to since `since`, which takes in
/// the threads that it lacks. A thread that waits in the system sleeps until what it waits for has come: a read or a
/// flush that goes on wakes it as the disk completes its requests, and one that has hung leaves it asleep, however busy
/// other programs keep the disk.
bool hasWokenSince(QHash<QString, quint64>& since, const QHash<QString, quint64>& switches,
                   const QSet<QString>& waiting)
{
    bool hasWoken = false;
    for (auto thread = switches.cbegin(); thread != switches.cend(); ++thread) {
        const auto before = since.constFind(thread.key());
        if (before == since.cend())
            since.insert(thread.key(), thread.value());
        else if (*before != thread.value() && waiting.contains(thread.key()))
            hasWoken = true;
    }
    return hasWoken;
}

/// Whether one of the threads `waiting` waits in a system call that flushes what was written, by its `syscall` file;
/// not where none can be read. A flush is woken only once its own pages are on the disk, and they wait in the disk's
/// queue behind what other programs wrote before, or for the journal's commit of what they wrote: the requests that the
/// disk completes meanwhile are those ahead of them.
bool isFlushing(const QString& processFolder, const QSet<QString>& waiting)
{
    constexpr std::array kFlushes{SYS_fsync, SYS_fdatasync, SYS_sync_file_range, SYS_syncfs, SYS_msync};
    return std::ranges::any_of(waiting, [&](const QString& thread) {
        // The number of the call, then its arguments, where the thread waits in one.
        bool isNumber = false;
        const long call =
            smallFile(processFolder + "/task/" + thread + "/syscall").split(' ').front().trimmed().toLong(&isNumber);
        return isNumber && std::ranges::find(kFlushes, call) != kFlushes.end();
    });
}

} // namespace

ClientManager::ClientManager(QString program, std::function<void(Channel&)> setUp, std::function<void(Channel&)> handle,
                             ServiceRestarts restarts, ServiceLooks looks)
    : program_(std::move(program)), setUp_(std::move(setUp)), handle_(std::move(handle)),
      restarts_(std::move(restarts)), serviceLooks_(std::move(looks))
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
    return {.stopped = since(stoppedSince),
            .asleep = since(asleepSince),
            .waiting = since(waitingSince),
            .diskGap = diskGap};
}

ClientManager::Standstill ClientManager::look(const Channel& service, const QStringList& files)
{
    const pid_t process = processOf(service);
    if (process == 0)
        return {};
    const std::scoped_lock lock(looksMutex_);
    const QString folder = processFolder(serviceLooks_.systemRoot, process);
    const ProcessState state = stateOf(folder);
    const Clock::time_point now = serviceLooks_.now();
    if (looks_.process != process || now < looks_.last || now - looks_.last > kLongestGap)
        looks_ = {.process = process};
    looks_.last = now;
    // Read only where a thread waits in the system: one asleep waits for no disk, however busy.
    const std::optional<QHash<QByteArray, quint64>> diskRequests =
        state.isWaiting && state.waitsInTheSystem
            ? diskRequestsOf(serviceLooks_.systemRoot, folder, mountsOfOpenFiles(folder, process, files))
            : std::nullopt;
    // The disks' requests are the call's only where they wake a thread of its that waits in the system, or one that
    // flushes: another program's keep a disk busy under a read of the service's own that has hung.
    const QHash<QString, quint64> switches =
        diskRequests ? switchesOf(folder, state.threads) : QHash<QString, quint64>();
    const bool hasEachWorked = diskRequests && hasEachDiskWorked(looks_.diskRequests, *diskRequests);
    const bool hasWoken = hasWokenSince(looks_.threadSwitches, switches, state.threadsInTheSystem);
    const bool hasDiskWorked = hasEachWorked && (hasWoken || isFlushing(folder, state.threadsInTheSystem));
    if (hasDiskWorked) {
        looks_.diskRequests = *diskRequests;
        looks_.threadSwitches = switches;
    }
    // A gap runs only while a thread waits in the system: not over the work between two reads.
    if (!diskRequests)
        looks_.diskWorkedAt.reset();
    else if (!looks_.diskWorkedAt)
        looks_.diskWorkedAt = now;
    if (hasDiskWorked) {
        for (auto disk = diskRequests->cbegin(); disk != diskRequests->cend(); ++disk)
            looks_.diskGaps[disk.key()] = std::max(looks_.diskGaps.value(disk.key()), now - *looks_.diskWorkedAt);
        looks_.diskWorkedAt = now;
    }
    // A slow disk's gaps are its own: not a lock's, on which all the threads sleep once its read is done, nor another
    // disk's, which the next call may wait on.
    looks_.diskGap = {};
    if (diskRequests && !diskRequests->isEmpty()) {
        looks_.diskGap = Clock::duration::max();
        for (auto disk = diskRequests->cbegin(); disk != diskRequests->cend(); ++disk)
            looks_.diskGap = std::min(looks_.diskGap, looks_.diskGaps.value(disk.key()));
    }
    if (!state.isStopped)
        looks_.stoppedSince.reset();
    else if (!looks_.stoppedSince)
        looks_.stoppedSince = now;
    // Asleep, or waiting, on every look since the first, and not a tick of work between them.
    const auto count = [&](bool isStill, bool hasWorked, std::optional<Clock::time_point>& since,
                           std::chrono::nanoseconds& work) {
        isStill = isStill && state.work;
        if (!isStill || !since || *state.work != work || hasWorked) {
            since = isStill ? std::optional(now) : std::nullopt;
            work = state.work.value_or(std::chrono::nanoseconds());
        }
    };
    count(state.isAsleep, false, looks_.asleepSince, looks_.asleepWork);
    count(state.isWaiting, hasDiskWorked, looks_.waitingSince, looks_.waitingWork);
    return looks_.standing();
}

ClientManager::Standstill ClientManager::standstill() const
{
    const pid_t running = pid();
    const std::scoped_lock lock(looksMutex_);
    const Clock::time_point now = serviceLooks_.now();
    if (running == 0 || looks_.process != running || now < looks_.last || now - looks_.last > kLongestGap)
        return {};
    return looks_.standing();
}

std::optional<std::chrono::nanoseconds> ClientManager::processorTime(const Channel& service) const
{
    const pid_t process = processOf(service);
    if (process == 0)
        return std::nullopt;
    const std::scoped_lock lock(workFileMutex_);
    // A file kept of an ended process, whose number a new one may have taken, reads nothing: it is opened again.
    std::optional<QByteArray> line;
    for (int attempt = 0; attempt < 2 && !line; ++attempt) {
        if (workFile_.process != process || attempt > 0) {
            const QByteArray path = QFile::encodeName(processFolder(serviceLooks_.systemRoot, process) + "/stat");
            workFile_ = {process, UniqueFd(open(path.constData(), O_RDONLY | O_CLOEXEC))};
        }
        if (workFile_.file)
            line = statLineOf(workFile_.file.get());
    }
    return line ? workOf(statFields(*line)) : std::nullopt;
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
