#include "platform/SafeFile.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <mutex>
#include <tuple>

namespace skrim {
namespace {

constexpr QLatin1String kTemporaryPrefix(".skrim-tmp-");
constexpr qint64 kCopyChunkBytes = 1 << 20;

std::mutex hookMutex;
/// Held by each call that is asked without the lock, so that a new hook can be set meanwhile.
std::shared_ptr<const FileFaultHook> faultHook;
HookCalls faultHookCalls = HookCalls::OneAtATime;

/// Folders that were made but whose holder could not be flushed after it: each is on the disk only once a later make of
/// it, or of a folder in it, has flushed that holder. A caller may use a folder whose making it was told had failed.
std::mutex unflushedMutex;
QStringList unflushedFolders;

int injectedFault(FileOperation operation, const QString& path)
{
    std::unique_lock lock(hookMutex);
    if (!faultHook)
        return 0;
    if (faultHookCalls == HookCalls::OneAtATime)
        return (*faultHook)(operation, path);
    const std::shared_ptr<const FileFaultHook> hook = faultHook;
    lock.unlock();
    return (*hook)(operation, path);
}

/// Runs one system call, which answers false with `errno` set, unless a test fails it first.
template <class Call>
Status attempt(FileOperation operation, const QString& path, Call call)
{
    if (const int injected = injectedFault(operation, path))
        return systemFailure(path, injected);
    if (path.contains(QChar::Null))
        return systemFailure(path, EINVAL);
    return call() ? Status() : systemFailure(path, errno);
}

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

bool flushByName(const QString& path)
{
    const UniqueFd file(open(native(path).c_str(), O_RDONLY | O_CLOEXEC));
    // Some network file systems cannot flush a folder, and have no need to.
    return file && (fsync(file.get()) == 0 || errno == EINVAL);
}

/// Flushes the folder that holds `file`. One that may be written but not read, as where others drop files, cannot be
/// opened to be flushed: its disk is flushed through the file instead.
bool flushHolderOf(const QString& file)
{
    if (flushByName(folderOf(file)))
        return true;
    if (errno != EACCES)
        return false;
    const UniqueFd written(open(native(file).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return written && syncfs(written.get()) == 0;
}

bool renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;

    // The file system lacks the flag. A hard link refuses an existing name too; without links, looking first is all
    // that is left.
    if (link(from.c_str(), to.c_str()) == 0)
        return unlink(from.c_str()) == 0;
    struct stat existing {};
    if (lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

Status renameDurably(const QString& from, const QString& to, IfExists ifExists, FolderFlush folderFlush)
{
    Status renamed = attempt(FileOperation::Rename, to, [&] {
        return ifExists == IfExists::Replace ? rename(native(from).c_str(), native(to).c_str()) == 0
                                             : renameWithoutReplacing(native(from), native(to));
    });
    if (!renamed || folderFlush == FolderFlush::Later)
        return renamed;
    Status flushed = attempt(FileOperation::FlushFolder, folderOf(to), [&] { return flushHolderOf(to); });
    // A caller that is told of a failure will try again, and must not find the name taken by its own first try.
    if (!flushed && ifExists == IfExists::Fail && !renameWithoutReplacing(native(to), native(from)))
        logError("cannot take back %@", to);
    return flushed;
}

/// When a process started, in clock ticks since the boot: with its number, it names the process, as numbers are
/// given again once their process has ended. Nothing when the system does not say.
std::optional<qulonglong> startOfProcess(pid_t process)
{
    QFile stat(formatText("/proc/%d/stat", process));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The program's name comes in brackets and may hold spaces and brackets itself; the fields after it are plain,
    // and the start is the twentieth of them.
    const QByteArray line = stat.readAll();
    constexpr qsizetype kStartAfterName = 19;
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    bool isNumber = false;
    const qulonglong start = fields.value(kStartAfterName).toULongLong(&isNumber);
    return isNumber ? std::optional(start) : std::nullopt;
}

/// Of the program that this process runs now: a process that starts its program again keeps its number and its start,
/// and what its program wrote before is left by a writer that no longer runs.
const QString& programOfProcess()
{
    static const QString program = QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    return program;
}

/// Named by the writer, as ".skrim-tmp-<process>-<random>-<start of the process>-<program>.<extension>"; the start and
/// the program are left out where the system does not say the start.
QString temporaryPathFor(const QString& path)
{
    const QFileInfo target(path);
    const QString extension = target.suffix().isEmpty() ? QString() : u'.' + target.suffix().left(16);
    const std::optional<qulonglong> start = startOfProcess(getpid());
    return formatText("%@/%@%d-%08x%@%@", target.absolutePath(), QString(kTemporaryPrefix), getpid(),
                      QRandomGenerator::system()->generate(),
                      start ? formatText("-%@-%@", QString::number(*start, 16), programOfProcess()) : QString(),
                      extension);
}

/// Whether the process that wrote a temporary file of that name may still be at it. One that has the writer's number
/// but started at another time is a later one, and this process is no longer at what its program wrote before it
/// started it again; a name without a start, as an older version wrote, has the number alone to go by.
bool writerMayRun(const QString& name)
{
    const QStringList parts = name.mid(kTemporaryPrefix.size()).section(u'.', 0, 0).split(u'-');
    const pid_t writer = parts.value(0).toInt();
    if (writer <= 0)
        return true;
    if (kill(writer, 0) != 0 && errno == ESRCH)
        return false;
    bool hasStart = false;
    const qulonglong start = parts.value(2).toULongLong(&hasStart, 16);
    const std::optional<qulonglong> startNow = hasStart ? startOfProcess(writer) : std::nullopt;
    if (startNow && *startNow == start && writer == getpid()) {
        // This process, before it started its program again, as a relaunch does: a name without the program is of an
        // earlier version's, which had no other way to name it.
        return parts.value(3) == programOfProcess();
    }
    return !startNow || *startNow == start;
}

Status refusal(const QString& path, const QString& why)
{
    logWarning("refused to read %@: %@", path, why);
    return Status::failure(path + ": " + why, EINVAL);
}

} // namespace

Status systemFailure(const QString& path, int errorNumber)
{
    return Status::failure(path + ": " + qt_error_string(errorNumber), errorNumber);
}

AtomicFile::AtomicFile(QString path, IfExists ifExists, FileAccess access)
    : path_(std::move(path)), ifExists_(ifExists), temporaryPath_(temporaryPathFor(path_))
{
    if (path_.isEmpty()) {
        status_ = systemFailure(path_, ENOENT);
        return;
    }
    struct stat old {};
    const bool keepsMode = access == FileAccess::Default && stat(native(path_).c_str(), &old) == 0;
    const mode_t mode = keepsMode ? (old.st_mode & 0666) | 0600 : access == FileAccess::OwnerOnly ? 0600 : 0666;
    status_ = attempt(FileOperation::Create, path_, [&] {
        folder_ = UniqueFd(open(native(folderOf(path_)).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        file_ = folder_ ? UniqueFd(openat(folder_.get(), native(temporaryName()).c_str(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode))
                        : UniqueFd();
        return ownsTemporaryFile_ = bool(file_);
    });
}

AtomicFile::~AtomicFile()
{
    if (ownsTemporaryFile_)
        unlinkat(folder_.get(), native(temporaryName()).c_str(), 0);
}

QString AtomicFile::temporaryName() const
{
    return QFileInfo(temporaryPath_).fileName();
}

QString AtomicFile::heldTemporaryPath() const
{
    return heldPath(folder_) + u'/' + temporaryName();
}

QString AtomicFile::folderNow() const
{
    struct stat facts {};
    if (!folder_ || fstat(folder_.get(), &facts) != 0 || facts.st_nlink == 0)
        return {};
    return QFileInfo(heldPath(folder_)).symLinkTarget();
}

Status AtomicFile::write(QByteArrayView bytes)
{
    while (status_ && !bytes.isEmpty()) {
        status_ = attempt(FileOperation::Write, path_, [&] {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(file_.get(), bytes.data(), bytes.size()));
            bytes = bytes.sliced(std::max<ssize_t>(count, 0));
            return count >= 0;
        });
    }
    return status_;
}

Status AtomicFile::commit()
{
    return status_ = flush() ? commitAs(path_, ifExists_, FolderFlush::Now) : status_;
}

Status AtomicFile::flush()
{
    // By name: a library may have put a file of its own in the temporary one's place.
    if (status_)
        status_ = attempt(FileOperation::Flush, path_, [&] {
            if (flushByName(heldTemporaryPath()))
                return true;
            // The folder is gone, the temporary file's name with it, as a move to another disk copies and removes
            // them: the file lives on in what is open here, and is named from that.
            isNameless_ = errno == ENOENT && file_ && folderNow().isEmpty() && fsync(file_.get()) == 0;
            return isNameless_;
        });
    if (!isNameless_)
        file_ = {};
    return status_;
}

Status AtomicFile::commitAs(const QString& path, IfExists ifExists, FolderFlush folderFlush)
{
    if (!status_)
        return status_;
    if (isNameless_) {
        Status copied = copyFile(heldPath(file_), path, ifExists);
        if (copied) {
            // The copy of the unfinished file that such a move left in the folder, under the temporary name.
            unlink(native(folderOf(path) + u'/' + temporaryName()).c_str());
            file_ = {};
            isNameless_ = false;
        }
        return copied;
    }
    const QString from = heldTemporaryPath();
    Status named = ifExists == IfExists::Fail ? moveFile(from, path, folderFlush)
                                              : renameDurably(from, path, ifExists, folderFlush);
    ownsTemporaryFile_ = !named;
    return named;
}

KeptFile::KeptFile(QString path) : path_(std::move(path)), asidePath_(temporaryPathFor(path_))
{
    // A second name costs nothing, since every replacement gives the file a new inode; a disk without links gets a
    // copy.
    status_ = attempt(FileOperation::Create, path_,
                      [&] { return link(native(path_).c_str(), native(asidePath_).c_str()) == 0 || errno == ENOENT; });
    if (const int error = status_.errorNumber(); error == EPERM || error == EOPNOTSUPP || error == EMLINK)
        status_ = copyFile(path_, asidePath_, IfExists::Fail);
    ownsAsideFile_ = status_ && QFileInfo::exists(asidePath_);
}

KeptFile::~KeptFile()
{
    if (ownsAsideFile_)
        unlink(native(asidePath_).c_str());
}

Status KeptFile::putBack(FolderFlush folderFlush)
{
    if (!status_)
        return status_;
    if (!ownsAsideFile_)
        return removeFile(path_);
    Status back = renameDurably(asidePath_, path_, IfExists::Replace, folderFlush);
    ownsAsideFile_ = !back;
    return back;
}

Status moveOver(const QString& from, const QString& to, FolderFlush folderFlush)
{
    return renameDurably(from, to, IfExists::Replace, folderFlush);
}

Status writeFile(const QString& path, QByteArrayView bytes, IfExists ifExists, FileAccess access)
{
    AtomicFile file(path, ifExists, access);
    return file.write(bytes) ? file.commit() : file.status();
}

Status copyFile(const QString& from, const QString& to, IfExists ifExists)
{
    Status opened;
    const UniqueFd source = openRegularFile(from, opened);
    if (!source)
        return opened;
    AtomicFile copy(to, ifExists);
    QByteArray chunk(kCopyChunkBytes, Qt::Uninitialized);
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(source.get(), chunk.data(), chunk.size()));
        if (count < 0)
            return systemFailure(from, errno);
        if (count == 0 || !copy.write(QByteArrayView(chunk).first(count)))
            return copy.commit();
    }
}

Status moveFile(const QString& from, const QString& to, FolderFlush folderFlush)
{
    if (Status renamed = renameDurably(from, to, IfExists::Fail, folderFlush); renamed.errorNumber() != EXDEV)
        return renamed;
    if (Status copied = copyFile(from, to, IfExists::Fail); !copied)
        return copied;
    Status removed = removeFile(from);
    if (!removed)
        unlink(native(to).c_str());
    return removed;
}

Status removeFile(const QString& path)
{
    return attempt(FileOperation::Remove, path, [&] { return unlink(native(path).c_str()) == 0 || errno == ENOENT; });
}

Status moveToTrash(const QString& path, QString* trashedAs)
{
    // Without the user's data folder, Qt makes the trash in the working folder and says it succeeded.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (Status made = makeFolder(dataFolder); !made && QFileInfo::exists(path))
        return made;
    return attempt(FileOperation::Remove, path, [&] {
        errno = ENOTSUP; // Unless the system says more: the disk has no trash.
        QString trashed;
        if (!QFileInfo::exists(path) || !QFile::moveToTrash(path, &trashed))
            return !QFileInfo::exists(path);
        if (QFileInfo(trashed).isAbsolute()) {
            if (trashedAs)
                *trashedAs = trashed;
            return true;
        }
        std::ignore = moveFile(trashed, path);
        return false;
    });
}

Status flushFolder(const QString& folder)
{
    return attempt(FileOperation::FlushFolder, folder, [&] { return flushByName(folder); });
}

namespace {

/// Flushes `made` into the folder that holds it, or keeps it to be flushed when it is made again.
Status flushIntoHolder(const QString& made)
{
    Status flushed = flushFolder(folderOf(made));
    if (!flushed) {
        const std::scoped_lock lock(unflushedMutex);
        unflushedFolders << QDir::cleanPath(QFileInfo(made).absoluteFilePath());
    }
    return flushed;
}

/// Flushes the holder of each folder at or above `path` whose earlier flush failed.
Status flushWhatWasLeftUnflushed(const QString& path)
{
    const std::scoped_lock lock(unflushedMutex);
    if (unflushedFolders.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (auto folder = unflushedFolders.begin(); folder != unflushedFolders.end();) {
        if (clean != *folder && !clean.startsWith(*folder + u'/')) {
            ++folder;
            continue;
        }
        // A folder that has gone since is made again, and flushed then.
        if (Status flushed = flushFolder(folderOf(*folder)); !flushed && flushed.errorNumber() != ENOENT)
            return flushed;
        folder = unflushedFolders.erase(folder);
    }
    return {};
}

/// A folder whose name is not UTF-8 comes through with a replacement character: made under that name, it would be a
/// second folder beside it, which the user never chose, and pages would go there.
bool isLookalikeOfAFolderThere(const QString& missing)
{
    const QString name = QFileInfo(missing).fileName();
    if (!name.contains(QChar::ReplacementCharacter))
        return false;
    const std::string own = native(name);
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(native(folderOf(missing)), unreadable);
         !unreadable && entry != std::filesystem::directory_iterator(); entry.increment(unreadable)) {
        const std::string there = entry->path().filename().native();
        if (there != own && QFile::decodeName(QByteArray::fromStdString(there)) == name)
            return true;
    }
    return false;
}

} // namespace

Status makeNewFolder(const QString& path)
{
    const Status made =
        attempt(FileOperation::MakeFolder, path, [&] { return mkdir(native(path).c_str(), 0777) == 0; });
    return made ? flushIntoHolder(path) : made;
}

Status makeFolder(const QString& path, FileAccess access)
{
    if (Status flushed = flushWhatWasLeftUnflushed(path); !flushed)
        return flushed;
    if (!QFileInfo(path).isDir()) {
        // Each new folder is on the disk only once the folder that holds it is flushed: else a power cut could take a
        // whole folder of pages, each of them flushed.
        QStringList holders;
        QString missing;
        for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(folder);) {
            const QString holder = folderOf(folder);
            if (holder == folder)
                break;
            holders.prepend(holder);
            missing = std::exchange(folder, holder);
        }
        if (!missing.isEmpty() && isLookalikeOfAFolderThere(missing))
            return systemFailure(missing, EILSEQ);
        Status made = attempt(FileOperation::MakeFolder, path, [&] {
            std::error_code error;
            std::filesystem::create_directories(native(path), error);
            errno = error.value();
            return !error;
        });
        for (qsizetype level = 0; made && level < holders.size(); ++level)
            made = flushIntoHolder(level + 1 < holders.size() ? holders[level + 1] : path);
        if (!made)
            return made;
    }
    if (access == FileAccess::OwnerOnly && chmod(native(path).c_str(), 0700) != 0)
        return systemFailure(path, errno);
    return {};
}

Status checkWritableFolder(const QString& path)
{
    return attempt(FileOperation::Create, path, [&] { return ::access(native(path).c_str(), W_OK | X_OK) == 0; });
}

Status checkReplaceable(const QString& path)
{
    struct stat facts {};
    const int looked = path.isEmpty() ? ENOENT : lstat(native(path).c_str(), &facts) == 0 ? 0 : errno;
    const bool exists = looked == 0;
    // The temporary file's name is short: only the rename at the end would find the file's too long.
    if (looked == ENAMETOOLONG)
        return systemFailure(path, looked);
    if (exists && !S_ISREG(facts.st_mode) && !S_ISLNK(facts.st_mode)) {
        // A folder fails the rename at the end, after all the work; a FIFO or a device would go, and a file be in its
        // place.
        return S_ISDIR(facts.st_mode) ? systemFailure(path, EISDIR)
                                      : Status::failure(path + QStringLiteral(": not a regular file"), EINVAL);
    }
    return {};
}

Status checkFileTarget(const QString& path)
{
    if (Status replaceable = checkReplaceable(path); !replaceable)
        return replaceable;
    // The temporary file is made where the file is to be, and removed again.
    return AtomicFile(path, IfExists::Replace).status();
}

Status emptyFolder(const QString& path, const std::function<bool(const QString& entry)>& keep)
{
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isSymLink() || !folder.isDir())
        return systemFailure(path, ENOTDIR);
    Status result;
    for (const QString& name :
         QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString entry = path + u'/' + name;
        if (keep && keep(entry))
            continue;
        Status removed = attempt(FileOperation::Remove, entry, [&] {
            // The removal of a folder stops at the first of its entries that another writer takes away meanwhile, as
            // the rename at the end of an atomic write does: it goes on with what is left.
            constexpr int kTries = 16;
            std::error_code error;
            for (int tries = 0; tries < kTries; ++tries) {
                std::filesystem::remove_all(native(entry), error);
                if (error.value() != ENOENT)
                    break;
            }
            errno = error.value();
            return !error;
        });
        if (result)
            result = std::move(removed);
    }
    return result;
}

void removeStaleTemporaryFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    for (const QString& name : QDir(folder).entryList({kTemporaryPrefix + '*'}, QDir::Files | QDir::Hidden)) {
        if (writerMayRun(name))
            continue;
        if (const Status removed = removeFile(folder + u'/' + name); !removed)
            logWarning("cannot remove a temporary file: %@", removed.reason());
    }
}

void removeOwnTemporaryFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString own = formatText("%@%d-*", QString(kTemporaryPrefix), getpid());
    for (const QString& name : QDir(folder).entryList({own}, QDir::Files | QDir::Hidden)) {
        if (const Status removed = removeFile(folder + u'/' + name); !removed)
            logWarning("cannot remove a temporary file: %@", removed.reason());
    }
}

bool isTemporaryFileOf(const QString& name, pid_t writer)
{
    return name.startsWith(formatText("%@%d-", QString(kTemporaryPrefix), writer));
}

/// Opens without blocking, so that a FIFO that no writer opens holds nobody up, and then reads only what is a regular
/// file. A link is followed: a page or a setting may be one.
UniqueFd openRegularFile(const QString& path, Status& status, qint64* size)
{
    if (path.isEmpty() || path.contains(QChar::Null)) {
        status = systemFailure(path, ENOENT);
        return {};
    }
    UniqueFd file(TEMP_FAILURE_RETRY(open(native(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)));
    struct stat facts {};
    if (!file || fstat(file.get(), &facts) != 0) {
        status = systemFailure(path, errno);
        return {};
    }
    if (!S_ISREG(facts.st_mode)) {
        status = refusal(path, QStringLiteral("not a regular file"));
        return {};
    }
    if (size)
        *size = facts.st_size;
    status = {};
    return file;
}

QString heldPath(const UniqueFd& file)
{
    return QStringLiteral("/proc/self/fd/%1").arg(file.get());
}

Status readFile(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    qint64 size = 0;
    Status opened;
    const UniqueFd file = openRegularFile(path, opened, &size);
    if (!file)
        return opened;
    if (size > maxBytes)
        return refusal(path, QStringLiteral("%1 bytes, more than any file that is read whole").arg(size));

    // Read to the end, not to the size seen: the file may be growing.
    QByteArray read(size + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == read.size()) {
            if (read.size() > maxBytes)
                return refusal(path, QStringLiteral("it grew past %1 bytes while read").arg(maxBytes));
            read.resize(std::min(2 * read.size(), maxBytes + 1));
        }
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), read.data() + filled, read.size() - filled));
        if (count < 0)
            return systemFailure(path, errno);
        if (count == 0)
            break;
        filled += count;
    }
    read.truncate(filled);
    bytes = std::move(read);
    return {};
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes)
{
    QByteArray bytes;
    if (!readFile(path, bytes, maxBytes))
        return std::nullopt;
    return bytes;
}

void setFileFaultHook(FileFaultHook hook, HookCalls calls)
{
    const std::scoped_lock lock(hookMutex);
    faultHook = hook ? std::make_shared<const FileFaultHook>(std::move(hook)) : nullptr;
    faultHookCalls = calls;
}

} // namespace skrim
