#include "platform/InstanceLock.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace skrim::instance_lock {
namespace {

constexpr char kHandedOn[] = "SKRIM_INSTANCE_LOCK_FD";

int heldFd = -1;

/// The folder nearest to `path` that is there, past anything else in a folder's place.
QByteArray nearestFolder(QByteArray path, struct stat& folder)
{
    while (path.size() > 1) {
        path.truncate(std::max<qsizetype>(path.lastIndexOf('/'), 1));
        if (stat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
            return path;
    }
    return {};
}

/// The folder of the user's own nearest to `path`: where the lock file cannot be made and the user has no runtime
/// folder, the lock is taken on it, so that two programs still find each other. Empty once a folder is another's, as
/// the shared ones above a home are.
QByteArray nearestOwnFolder(const QByteArray& path)
{
    struct stat folder = {};
    const QByteArray nearest = nearestFolder(path, folder);
    return !nearest.isEmpty() && folder.st_uid == getuid() ? nearest : QByteArray();
}

/// Where the lock file cannot be made: a file in the user's runtime folder named after the place of the lock file,
/// by the folder nearest to it that is there, whatever the path to it, and the names below that are not, and ending
/// in `suffix`. Two programs of one state folder find each other there, and those of two state folders under one such
/// folder do not. Empty without a runtime folder of the user's alone.
QByteArray inRuntimeFolder(const QByteArray& path, QByteArrayView suffix)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat folder = {};
    if (!runtime.startsWith('/') || stat(runtime.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        folder.st_uid != getuid() || (folder.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    const QByteArray nearest = nearestFolder(path, folder);
    if (nearest.isEmpty())
        return {};
    const QByteArray place = QByteArray::number(quint64(folder.st_dev), 16) + ':' +
                             QByteArray::number(quint64(folder.st_ino), 16) + path.sliced(nearest.size());
    return runtime + "/skrim-instance-" + QCryptographicHash::hash(place, QCryptographicHash::Sha256).toHex().left(32) +
           suffix.toByteArray();
}

QByteArray lockInRuntimeFolder(const QByteArray& path)
{
    return inRuntimeFolder(path, ".lock");
}

/// What the lock is taken on: the lock file, made if need be, or one that the user made read-only, since a lock asks
/// for no right to write; else, as in a folder that cannot be written or made, one in the runtime folder in its place,
/// or the nearest folder.
int openLock(const QByteArray& path)
{
    int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (const QByteArray inRuntime = fd < 0 ? lockInRuntimeFolder(path) : QByteArray(); !inRuntime.isEmpty())
        fd = open(inRuntime.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        return fd;
    const QByteArray folder = nearestOwnFolder(path);
    return folder.isEmpty() ? -1 : open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// The descriptor that the program before this one left open on `path`, or on what is in its place, or -1. The
/// variable comes from outside: only a descriptor of that very file counts, and it is no longer handed to anything
/// that this program starts.
int handedOnFd(const QByteArray& path)
{
    if (!qEnvironmentVariableIsSet(kHandedOn))
        return -1;
    const QByteArray value = qgetenv(kHandedOn);
    qunsetenv(kHandedOn);
    int fd = -1;
    const auto [rest, error] = std::from_chars(value.cbegin(), value.cend(), fd);
    const int flags = error == std::errc() && rest == value.cend() && fd > STDERR_FILENO ? fcntl(fd, F_GETFD) : -1;
    if (flags < 0 || fcntl(fd, F_SETFD, flags | FD_CLOEXEC) != 0)
        return -1;
    // A lock file made anew since, as with the state folder removed, holds nobody's lock.
    struct stat handed = {};
    const auto isHanded = [&](const QByteArray& target) {
        struct stat named = {};
        return !target.isEmpty() && stat(target.constData(), &named) == 0 && handed.st_dev == named.st_dev &&
               handed.st_ino == named.st_ino;
    };
    if (fstat(fd, &handed) != 0 ||
        !(isHanded(path) || isHanded(lockInRuntimeFolder(path)) || isHanded(nearestOwnFolder(path))))
        return -1;
    return fd;
}

bool isThisProgram(const QString& program)
{
    struct stat running = {};
    struct stat next = {};
    return stat("/proc/self/exe", &running) == 0 && stat(QFile::encodeName(program).constData(), &next) == 0 &&
           running.st_dev == next.st_dev && running.st_ino == next.st_ino;
}

} // namespace

bool take(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = handedOnFd(name);
    if (fd < 0)
        fd = openLock(name);
    if (fd < 0)
        return true;
    // On a descriptor that holds it already, as one handed on does, this succeeds at once.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        heldFd = fd;
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    if (!heldElsewhere)
        heldFd = fd;
    else
        close(fd);
    return !heldElsewhere;
}

QString socketInRuntimeFolder(const QString& path)
{
    return QFile::decodeName(inRuntimeFolder(QFile::encodeName(path), ".socket"));
}

void handOnAtExec(const QString& program)
{
    if (heldFd < 0 || !isThisProgram(program))
        return;
    const int flags = fcntl(heldFd, F_GETFD);
    if (flags >= 0 && fcntl(heldFd, F_SETFD, flags & ~FD_CLOEXEC) == 0)
        qputenv(kHandedOn, QByteArray::number(heldFd));
}

void keepAfterFailedExec()
{
    qunsetenv(kHandedOn);
    if (heldFd < 0)
        return;
    if (const int flags = fcntl(heldFd, F_GETFD); flags >= 0)
        fcntl(heldFd, F_SETFD, flags | FD_CLOEXEC);
}

} // namespace skrim::instance_lock
