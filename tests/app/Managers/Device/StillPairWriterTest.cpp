#include "app/Managers/Device/StillPairWriter.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/SafeFile.h"
#include "tests/support/QtSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace skrim::test {
namespace {

// The names repeat when the clock has been put back. What an earlier pair left under a name keeps it taken, its
// capture record too: a restore would read that record as the new pair's. So does a journal that names a pair whose
// files are gone, as one of a restore that was declined: after a crash, the new pair would not be offered.
TEST(StillPairWriter, PassesOverANameThatAnEarlierPairLeftAnythingUnderOrThatAJournalNames)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    const QDateTime now = QDateTime::currentDateTime();
    StillPairWriter writer;
    QSet<QString> named;
    for (const QString& run : {writer.runName(), "skrim_" + now.addSecs(1).toString("yyyyMMddHHmmss"),
                               "skrim_" + now.addSecs(2).toString("yyyyMMddHHmmss")}) {
        const QString prefix = appHomeDirectory() + u'/' + run;
        makeFile(prefix + "_0_o.jpg", "original");
        makeFile(prefix + "_1_l.jpg", "laser");
        makeFile(prefix + "_2_c.json", "[]");
        named << prefix + "_3_o.jpg" << prefix + "_4_o.jpg";
        ASSERT_TRUE(QFile::link(prefix + "_gone", prefix + "_5_o.jpg"));
        ASSERT_TRUE(QFile::link(prefix + "_gone", prefix + "_6_l.jpg"));
    }
    writer.passOver(named);
    QStringList written;
    int failed = 0;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written << name; });
    QObject::connect(&writer, &StillPairWriter::failed, [&] { ++failed; });
    writer.write(QByteArray("page"), QByteArray("laser"), StillPairWriter::Source::Device);
    writer.write(QByteArray("page"), QByteArray("laser"), StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return written.size() + failed == 2; }));
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[0].endsWith("_7")) << written[0].toStdString();
    EXPECT_TRUE(written[1].endsWith("_8")) << written[1].toStdString();
}

// The clock held since a relaunch whose capture on its way was restored: the journal names that capture's still, of the
// earlier run under the same name, and the earlier run's other stills are gone with its list. The new pairs follow that
// still rather than take the gone ones' names: a restore would leave a page behind the journal for one of the earlier
// run, its count being below the one that the journal names.
TEST(StillPairWriter, FollowsTheHighestCountThatAJournalNamesUnderItsName)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    const QDateTime now = QDateTime::currentDateTime();
    StillPairWriter writer;
    const QSet<QString> named{appHomeDirectory() + u'/' + writer.runName() + "_3_o.jpg",
                              appHomeDirectory() + "/skrim_" + now.addSecs(1).toString("yyyyMMddHHmmss") + "_3_o.jpg",
                              appHomeDirectory() + "/skrim_" + now.addSecs(-60).toString("yyyyMMddHHmmss") +
                                  "_40_o.jpg"};
    writer.passOver(named);
    QStringList written;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written << name; });
    QObject::connect(&writer, &StillPairWriter::failed, [&] { written << "failed"; });
    writer.write(QByteArray("page"), QByteArray("laser"), StillPairWriter::Source::Device);
    writer.write(QByteArray("page"), QByteArray("laser"), StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return written.size() == 2; }));
    EXPECT_TRUE(written[0].endsWith("_4")) << written[0].toStdString();
    EXPECT_TRUE(written[1].endsWith("_5")) << written[1].toStdString();
}

// A journal that names a count at the end of the 32-bit numbers under the run's name: the counts go on above it, as a
// restore orders them, and never turn negative, which a restore would not read as a count.
TEST(StillPairWriter, CountsGoOnPastTheLargest32BitNumber)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    StillPairWriter writer;
    writer.passOver({appHomeDirectory() + u'/' + writer.runName() + "_2147483646_o.jpg"});
    QStringList written;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written << name; });
    QObject::connect(&writer, &StillPairWriter::failed, [&] { written << "failed"; });
    for (int pair = 0; pair < 2; ++pair)
        writer.write(QByteArray("page"), QByteArray("laser"), StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return written.size() == 2; }));
    EXPECT_EQ(written, (QStringList{writer.runName() + "_2147483647", writer.runName() + "_2147483648"}));
}

// An earlier run's stills are gone with its list, but its pages still name them. With the clock put back or held onto
// the second at which an earlier run began, a run takes a name of its own, which carries the latest second and a place
// past the runs whose stills are in the home folder; past every earlier run's second, it takes the plain name again.
// Where the settings are gone, the runs whose stills are there still tell the latest second.
TEST(StillPairWriter, ARunTakesNoEarlierRunsName)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    removeObjectForBehaviorKey(keys::LatestStillRun);
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 30, 0));
    const auto runAt = [](const QDateTime& second) { return StillPairWriter([=] { return second; }).runName(); };
    EXPECT_EQ(runAt(start), "skrim_20260301093000");
    const QRegularExpression ownWord("^(skrim_\\d{14}_r\\d+)_[A-Z0-9]{8}$");
    QSet<QString> names{"skrim_20260301093000"};
    for (const int later : {0, 0, -3600, -1}) {
        const QString name = runAt(start.addSecs(later));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ownWord.match(name).captured(1), "skrim_20260301093000_r1");
        EXPECT_FALSE(names.contains(name));
        names << name;
    }
    EXPECT_EQ(runAt(start.addSecs(1)), "skrim_20260301093001");

    // Runs of an earlier version, one of them later than the setting, a run with a word and a place whose stills are
    // left as a FIFO, which is not opened, and names that no run takes.
    for (const char* file :
         {"skrim_20260301100000_0_c.json", "skrim_20260301110000_2_o.jpg", "skrim_20260301080000_r9x_0_o.jpg",
          "skrim_20260301080000_r99999999999999999999_0_o.jpg", "skrim_20260301120000_r7_0_o.jpg"})
        makeFile(appHomeDirectory() + u'/' + file, "");
    ASSERT_EQ(mkfifo(QFile::encodeName(appHomeDirectory() + "/skrim_20260301080000_r4_ABCD1234_0_l.jpg"), 0600), 0);
    EXPECT_EQ(ownWord.match(runAt(start.addSecs(2))).captured(1), "skrim_20260301110000_r5");
    removeObjectForBehaviorKey(keys::LatestStillRun);
    makeFile(appHomeDirectory() + "/skrim_20260301103000_r5_WORD0000_0_c.json", "[]");
    EXPECT_EQ(ownWord.match(runAt(start.addSecs(1800))).captured(1), "skrim_20260301110000_r6");
    EXPECT_EQ(runAt(start.addSecs(5401)), "skrim_20260301110001");
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
}

} // namespace
} // namespace skrim::test
