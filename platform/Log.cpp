#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace skrim {
namespace {

constexpr qint64 kRollAfterSeconds = 604800;
constexpr QStringView kTimeFormat = u"yyyy-MM-dd HH:mm:ss zzz";

const char* levelWord(LogFlag flag)
{
    switch (flag) {
    case LogFlag::Error:
        return "ERROR";
    case LogFlag::Warning:
        return "WARN";
    case LogFlag::Info:
        return "INFO";
    case LogFlag::Debug:
        return "DEBUG";
    default:
        return "VIEW";
    }
}

/// A FIFO in the file's place would block the program until someone read it, and a link to a device would swallow the
/// lines, so either is removed, which the answer tells: only a regular file is continued.
bool removeUnlessRegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    return stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode) && unlink(name.constData()) == 0;
}

QDateTime timeOfFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QDateTime::fromString(QString::fromLatin1(file.read(kTimeFormat.size())), kTimeFormat);
}

class Logger {
public:
    /// Never destroyed: threads may still log while the program ends.
    static Logger& shared()
    {
        static Logger& logger = *new Logger;
        return logger;
    }

    /// Answers whether something that was no regular file had to give way to it.
    bool startFile(const QString& path)
    {
        const std::scoped_lock lock(mutex_);
        path_ = path;
        const bool hasRemoved = removeUnlessRegularFile(path);
        openFile(timeOfFirstLine(path));
        return hasRemoved;
    }

    QString path()
    {
        const std::scoped_lock lock(mutex_);
        return path_;
    }

    void write(LogFlag flag, const QString& message)
    {
        const QDateTime now = QDateTime::currentDateTime();
        const std::string line = SKCustomerLogFormat::formatLogMessage(flag, now, message).toStdString();
        const std::scoped_lock lock(mutex_);
        if (verbose_ || flag <= LogFlag::Warning)
            put(console_, line);
        // A file begun a whole period ahead of the clock, which was put back, would otherwise not roll for as long.
        if (file_ && std::abs(fileBegan_.secsTo(now)) >= kRollAfterSeconds)
            openFile({});
        if (file_)
            put(*file_, line);
    }

private:
    Logger() { console_.set_pattern("%v"); }

    /// Continues a file that began at the given time, or starts it afresh when there is none.
    void openFile(const QDateTime& began)
    {
        file_.reset();
        fileBegan_ = began.isValid() ? began : QDateTime::currentDateTime();
        try {
            file_ = std::make_unique<spdlog::sinks::basic_file_sink_st>(path_.toStdString(), !began.isValid());
            file_->set_pattern("%v");
        } catch (const spdlog::spdlog_ex& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }

    static void put(spdlog::sinks::sink& sink, const std::string& line)
    {
        try {
            sink.log(spdlog::details::log_msg({}, spdlog::level::info, line));
            sink.flush();
        } catch (const spdlog::spdlog_ex& error) {
            // A full disk must not take the program with it.
            std::fprintf(stderr, "%s\n", error.what());
        }
    }

    // Recursive, since the crash handler logs on whichever thread failed.
    std::recursive_mutex mutex_;
    const bool verbose_ = qEnvironmentVariableIsSet("SKRIM_VERBOSE");
    spdlog::sinks::stderr_sink_st console_;
    std::unique_ptr<spdlog::sinks::sink> file_;
    QString path_;
    QDateTime fileBegan_;
};

} // namespace

QString SKCustomerLogFormat::formatLogMessage(LogFlag flag, const QDateTime& time, const QString& message)
{
    return time.toString(kTimeFormat) + " | " + levelWord(flag) + " | " + message;
}

void startLogFile(const QString& path)
{
    if (Logger::shared().startFile(path))
        logWarning("%@ was no regular file and has been replaced", path);
}

QString logFilePath()
{
    return Logger::shared().path();
}

void writeLog(LogFlag flag, const QString& message)
{
    Logger::shared().write(flag, message);
}

} // namespace skrim
