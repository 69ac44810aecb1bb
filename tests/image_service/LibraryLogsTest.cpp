#include "tests/image_service/ServiceFixture.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skrim::test {
namespace {

using namespace rastra;

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

class LibraryLogs : public ImageService {
protected:
    /// A log file of the library as a service that has ended leaves it, written `age` seconds ago.
    QString plant(const QString& name, int age) const
    {
        const QString file = path("") + name;
        EXPECT_TRUE(writeText(file, "Log file created at: …\n"));
        const timespec written[2] = {{time(nullptr) - age, 0}, {time(nullptr) - age, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), written, 0), 0);
        return name;
    }

    static QString nameOf(const QString& prefix, int second, qint64 pid)
    {
        return prefix + QStringLiteral("20270103-1500%1.%2skcv_log_").arg(second, 2, 10, QChar(u'0')).arg(pid);
    }

    QStringList files() const
    {
        return QDir(path("")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
};

// Each start of the library begins a file of its own, which nothing removed: a service that crashed on every frame
// left one for each frame, 47,000 an hour.
TEST_F(LibraryLogs, TheServiceKeepsTheNewestAndLeavesWhatIsNoLogOfAnEndedService)
{
    // No process has so large a number.
    constexpr qint64 kEnded = 900000000;
    QStringList ended;
    for (int second = 0; second < 14; ++second)
        ended << plant(nameOf("log_", second, kEnded + second), 1000 - second);
    const QString running = plant(nameOf("log_", 59, getpid()), 5000);
    const QString otherService = plant(nameOf("server2_", 0, kEnded), 6000);
    const QString unlike = plant("log_20270103-150000.12skcv_log_.old", 6000);

    const QString outside = path("elsewhere.txt");
    ASSERT_TRUE(writeText(outside, "not a log"));
    const QString link = nameOf("log_", 30, kEnded + 30);
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(), QFile::encodeName(path("") + link).constData()), 0);
    const QString fifo = nameOf("log_", 31, kEnded + 31);
    ASSERT_EQ(mkfifo(QFile::encodeName(path("") + fifo).constData(), 0600), 0);

    EXPECT_EQ(ask(kDectBlankPage, path("missing.jpg")), kPageHasContent);

    const QStringList left = files();
    QStringList libraryLogs = left.filter(QRegularExpression(R"(^log_\d{8}-\d{6}\.\d+skcv_log_$)"));
    for (const QString& kept : {running, link, fifo})
        EXPECT_TRUE(libraryLogs.removeOne(kept)) << kept.toStdString() << " is kept";
    // Ten in all: the running one, the service's own and the eight newest of those that ended.
    EXPECT_EQ(libraryLogs.size(), 9) << libraryLogs.join(' ').toStdString();
    for (const QString& newest : ended.mid(6))
        EXPECT_TRUE(libraryLogs.contains(newest)) << newest.toStdString();
    for (const QString& other : {otherService, unlike, QStringLiteral("log_service.log")})
        EXPECT_TRUE(left.contains(other)) << other.toStdString();
    EXPECT_EQ(fileBytes(outside), "not a log") << "a link is not followed";
}

} // namespace
} // namespace skrim::test
