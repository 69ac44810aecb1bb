#include "tests/support/QtSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <sys/wait.h>

#include <csignal>
#include <ctime>

#include <thread>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(64).toStdString());
}

namespace skrim::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool stopChild(pid_t child)
{
    if (kill(child, SIGSTOP) != 0)
        return false;
    int status = 0;
    pid_t reported = 0;
    do
        reported = waitpid(child, &status, WUNTRACED);
    while (reported < 0 && errno == EINTR);
    return reported == child && WIFSTOPPED(status);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasEnded(pid_t process)
{
    // "pid (name) state ...", where the name may hold anything.
    const QByteArray fields = fileBytes(QStringLiteral("/proc/%1/stat").arg(process));
    return fields.isEmpty() || fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

void makeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QByteArray withRepeatedScan(const QByteArray& progressiveJpeg, int times)
{
    const qsizetype second = progressiveJpeg.indexOf("\xFF\xDA", progressiveJpeg.indexOf("\xFF\xDA") + 2);
    const qsizetype third = progressiveJpeg.indexOf("\xFF\xDA", second + 2);
    EXPECT_GT(second, 0) << "not a progressive JPEG";
    EXPECT_GT(third, second) << "not a progressive JPEG";
    if (second <= 0 || third <= second)
        return progressiveJpeg;
    const QByteArray scan = progressiveJpeg.mid(second, third - second);
    return progressiveJpeg.left(third) + scan.repeated(times) + progressiveJpeg.mid(third);
}

namespace {

double msOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

double threadCpuMs()
{
    return msOf(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuMs()
{
    return msOf(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace skrim::test
