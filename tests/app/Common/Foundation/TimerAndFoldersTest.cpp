#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/TimerControl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace skrim {
namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The times, from the start, of the timer's next `count` firings, or of those that came within two seconds.
std::vector<qint64> firings(QTimer& timer, const QElapsedTimer& clock, std::size_t count)
{
    std::vector<qint64> times;
    QEventLoop loop;
    const QMetaObject::Connection counting = QObject::connect(&timer, &QTimer::timeout, [&] {
        times.push_back(clock.elapsed());
        if (times.size() == count)
            loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return times;
}

/// Whether the timer fires within `ms`.
bool firesWithin(QTimer& timer, int ms)
{
    bool fired = false;
    const QMetaObject::Connection noting = QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
    wait(ms);
    QObject::disconnect(noting);
    return fired;
}

TEST(TimerControl, APausedTimerWaitsAndAResumedOneFiresThenKeepsItsInterval)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(100);
    pauseTimer(&timer);
    EXPECT_FALSE(firesWithin(timer, 250));
    QElapsedTimer clock;

    clock.start();
    resumeTimer(&timer);
    // Timers fire late under load, never early.
    std::vector<qint64> times = firings(timer, clock, 2);
    ASSERT_GE(times.size(), 2u);
    EXPECT_LT(times[0], 80);
    EXPECT_GE(times[1] - times[0], 95);
    EXPECT_LT(times[1] - times[0], 200);

    clock.restart();
    resumeTimerAfterTimeInterval(&timer, 0.3);
    times = firings(timer, clock, 2);
    ASSERT_GE(times.size(), 2u);
    EXPECT_GE(times[0], 295);
    EXPECT_LT(times[0], 420);
    EXPECT_GE(times[1] - times[0], 95);
    EXPECT_LT(times[1] - times[0], 200);
    EXPECT_EQ(timer.interval(), 100);

    // A single shot that has fired is over; one paused before it fired is still to fire.
    QTimer once;
    once.setSingleShot(true);
    once.start(10);
    EXPECT_TRUE(firesWithin(once, 100));
    resumeTimer(&once);
    EXPECT_FALSE(firesWithin(once, 100));
    once.start(10);
    pauseTimer(&once);
    EXPECT_FALSE(firesWithin(once, 100));
    resumeTimerAfterTimeInterval(&once, 0.05);
    EXPECT_EQ(firings(once, clock, 1).size(), 1u);

    pauseTimer(nullptr);
    resumeTimer(nullptr);
}

TEST(AppFolders, AFolderCountsItsOwnEntriesOnly)
{
    const QTemporaryDir folder;
    const auto write = [](const QString& path, qint64 bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    };
    write(folder.filePath("a"), 1000);
    write(folder.filePath(".hidden"), 24);
    ASSERT_TRUE(QDir(folder.path()).mkdir("inner"));
    write(folder.filePath("inner/big"), 100000);
    const qint64 innerEntry = QFileInfo(folder.filePath("inner")).size();
    EXPECT_EQ(jn_sizeOfFolder(folder.path()), 1024 + innerEntry);
    EXPECT_EQ(jn_sizeOfFolder(folder.filePath("missing")), 0);
    EXPECT_EQ(jn_sizeOfFolder(folder.filePath("a")), 0);
}

TEST(AppFolders, TheProgramNamesItsFoldersAndItsBuild)
{
    EXPECT_EQ(jn_appBundleID(), "com.skrim.scanner");
    EXPECT_TRUE(appConfigDirectory().endsWith("/com.skrim.scanner"));
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("2.3.14");
    EXPECT_EQ(jn_appVersion(), "2.3.14");
    EXPECT_EQ(jn_appBuildVersion(), "20314");
    QCoreApplication::setApplicationVersion(version);
    EXPECT_EQ(jn_documentURL(), QUrl::fromLocalFile(jn_documentPath()));
    EXPECT_TRUE(jn_cachePath().startsWith(u'/'));
    EXPECT_FALSE(jn_applicationSize().isEmpty());
}

} // namespace
} // namespace skrim
