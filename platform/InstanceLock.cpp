#include "platform/InstanceLock.h"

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

/// The folder of the user's own nearest to `path` that is there, past anything else in a folder's place: where the
/// lock file cannot be made, the lock is taken on it, so that two programs still find each other. Empty once a folder
/// is another's, as the shared ones above a home are.
QByteArray nearestOwnFolder(QByteArray path)
{
    while (path.size() > 1) {
        path.truncate(std::max<qsizetype>(path.lastIndexOf('/'), 1));
        if (struct stat folder = {}; stat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
            return folder.st_uid == getuid() ? path : QByteArray();
    }
    return {};
}

/// What the lock is taken on: the lock file, made if need be, or one that the user made read-only, since a lock asks
/// for no right to write; else, as in a folder that cannot be written or made, the nearest folder in its place.
int openLock(const QByteArray& path)
{
    int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    const QByteArray folder = nearestOwnFolder(path);
    return folder.isEmpty() ? -1 : open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// The descriptor that the program before this one left open on `path`, or on the folder in its place, or -1. The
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
    if (fstat(fd, &handed) != 0 || !(isHanded(path) || isHanded(nearestOwnFolder(path))))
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
