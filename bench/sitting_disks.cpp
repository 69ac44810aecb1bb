#include "bench/sitting_disks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <sys/statvfs.h>
#include <unistd.h>

namespace skrim::sitting {

MemoryDisks::~MemoryDisks()
{
    for (const QString& folder : std::as_const(mounted_))
        QProcess::execute("umount", {"-l", folder});
}

void MemoryDisks::mount(const QString& folder, qint64 bytes)
{
    QDir().mkpath(folder);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1").arg(bytes), "tmpfs", folder}) != 0)
        throw std::runtime_error("a memory disk cannot be mounted on " + folder.toStdString());
    mounted_.prepend(folder);
}

bool MemoryDisks::tryMount(const QString& folder, qint64 bytes)
{
    QDir().mkpath(folder);
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1").arg(bytes), "tmpfs", folder});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        return false;
    mounted_.prepend(folder);
    return true;
}

void MemoryDisks::unmount(const QString& folder)
{
    if (mounted_.removeOne(folder))
        QProcess::execute("umount", {folder});
}

Filler::Filler(const QString& folder, qint64 room) : folder_(folder), file_(folder + "/.filler")
{
    leave(room);
}

void Filler::leave(qint64 room)
{
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder_).constData(), &disk) != 0)
        throw std::runtime_error("the disk cannot be measured");
    const qint64 fill = std::max<qint64>(0, qint64(disk.f_bavail) * qint64(disk.f_frsize) - room);
    const qint64 size = QFileInfo(file_).size();
    if (fill == 0 && size > 0)
        return;
    const int descriptor = ::open(QFile::encodeName(file_).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0 || posix_fallocate(descriptor, 0, size + fill) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        throw std::runtime_error("the disk cannot be filled");
    }
    ::close(descriptor);
}

void Filler::giveBack()
{
    QFile::remove(file_);
}

} // namespace skrim::sitting
