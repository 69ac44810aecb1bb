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

Filler::Filler(const QString& folder, qint64 room, const QString& name) : folder_(folder), file_(folder + u'/' + name)
{
    leave(room);
}

qint64 Filler::room() const
{
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder_).constData(), &disk) != 0)
        throw std::runtime_error("the disk cannot be measured");
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

void Filler::leave(qint64 room)
{
    const qint64 fill = std::max<qint64>(0, this->room() - room);
    const qint64 size = QFileInfo(file_).size();
    if (fill == 0)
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

FillingDisk::FillingDisk(const QString& folder, qsizetype pages)
    : pages_(std::max<qsizetype>(1, pages)), filler_(folder, qint64(1) << 62, ".filling"), room_(filler_.room())
{
}

void FillingDisk::follow(qsizetype listed)
{
    const qsizetype full = pages_ * 9 / 10;
    const qint64 room = listed >= full ? 0 : qint64(double(room_) * double(full - listed) / double(full));
    filler_.leave(room);
}

} // namespace skrim::sitting
