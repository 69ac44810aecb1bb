#include "image_service/LibraryLogs.h"

#include "platform/Log.h"

#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

namespace skrim {
namespace {

struct LogFile {
    QByteArray name;
    timespec written = {};
    pid_t writer = 0;
};

/// As kill(2) tells it: a process of another user runs too. One of the pid that is not the writer may hold the file
/// for longer than it needs, which is the side to err on.
bool runs(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

bool isOlder(const LogFile& one, const LogFile& other)
{
    if (one.written.tv_sec != other.written.tv_sec)
        return one.written.tv_sec < other.written.tv_sec;
    if (one.written.tv_nsec != other.written.tv_nsec)
        return one.written.tv_nsec < other.written.tv_nsec;
    return one.name < other.name;
}

/// The regular files of the prefix in the open folder, as `lstat` sees them.
std::vector<LogFile> libraryLogs(int folder, DIR* entries, const QString& fileStart)
{
    const QRegularExpression shape('^' + QRegularExpression::escape(fileStart) + R"(\d{8}-\d{6}\.(\d{1,9})skcv_log_$)");
    std::vector<LogFile> files;
    while (const dirent* entry = readdir(entries)) {
        const QRegularExpressionMatch match = shape.match(QFile::decodeName(entry->d_name));
        struct stat info = {};
        if (!match.hasMatch() || fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        files.push_back({entry->d_name, info.st_mtim, pid_t(match.captured(1).toLong())});
    }
    return files;
}

} // namespace

void removeOldLibraryLogs(const QString& prefix, int kept)
{
    const qsizetype slash = prefix.lastIndexOf(u'/');
    const QString folderPath = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : prefix.left(slash);
    const QString fileStart = prefix.mid(slash + 1);
    if (prefix.isEmpty() || fileStart.isEmpty())
        return;
    const int folder = open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // The stream owns the descriptor from here on.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(folder), closedir);
    if (!entries) {
        close(folder);
        return;
    }
    std::vector<LogFile> files = libraryLogs(folder, entries.get(), fileStart);
    std::sort(files.begin(), files.end(), isOlder);
    auto left = qsizetype(files.size());
    for (const LogFile& file : files) {
        if (left <= kept)
            break;
        if (runs(file.writer))
            continue;
        // A file put in its place meanwhile goes instead, a link as a link, never what it points to.
        if (unlinkat(folder, file.name.constData(), 0) == 0 || errno == ENOENT)
            --left;
        else
            logWarning("cannot remove the old log file %@: %@", folderPath + u'/' + QFile::decodeName(file.name),
                       qt_error_string(errno));
    }
}

} // namespace skrim
