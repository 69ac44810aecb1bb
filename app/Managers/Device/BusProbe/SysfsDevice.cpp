#include "app/Managers/Device/BusProbe/SysfsDevice.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace skrim {
namespace {

IOReturn ioReturnOfErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return IOReturn::NotPrivileged;
    case ENOENT:
    case ENODEV:
        return IOReturn::NoDevice;
    case EINVAL:
        return IOReturn::Unsupported;
    default:
        return IOReturn::Error;
    }
}

/// The first line of a small attribute file; empty when it cannot be read.
QByteArray attribute(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine(256).trimmed() : QByteArray();
}

/// True for the one word, false for the other, and nothing for any other.
std::optional<bool> either(const QByteArray& word, const char* yes, const char* no)
{
    if (word == yes)
        return true;
    if (word == no)
        return false;
    return std::nullopt;
}

} // namespace

QString SysfsDevice::product() const
{
    return QString::fromUtf8(attribute(folder_ + "/product"));
}

std::optional<bool> SysfsDevice::isCaptive() const
{
    return either(attribute(folder_ + "/removable"), "fixed", "removable");
}

std::optional<bool> SysfsDevice::isSuspended() const
{
    // "suspending" and "resuming" are on their way; "error" and "unsupported" say nothing.
    return either(attribute(folder_ + "/power/runtime_status"), "suspended", "active");
}

IOReturn SysfsDevice::setSuspended(bool suspended) const
{
    const QByteArray path = QFile::encodeName(folder_ + "/power/control");
    const QByteArray value = suspended ? "auto" : "on";
    // Never made where it is missing, and truncated as the shell does; the kernel resumes the device before the write
    // of "on" returns.
    const int control = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (control < 0)
        return ioReturnOfErrno(errno);
    const ssize_t written = ::write(control, value.constData(), size_t(value.size()));
    const int writeError = errno;
    ::close(control);
    if (written != value.size())
        return written < 0 ? ioReturnOfErrno(writeError) : IOReturn::Error;
    return IOReturn::Success;
}

} // namespace skrim
