#include "app/Managers/Device/StillPairWriter.h"
#include "app/Common/Foundation/AppFolders.h"
#include "platform/SafeFile.h"
#include "tests/support/QtSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace skrim::test {
namespace {

// The names repeat when the clock has been put back. What an earlier pair left under a name keeps it taken, its
// capture record too: a restore would read that record as the new pair's. So does a journal that names a pair whose
// files are gone, as one of a restore that was declined: after a crash, the new pair would not be offered.
TEST(StillPairWriter, PassesOverANameThatAnEarlierPairLeftAnythingUnderOrThatAJournalNames)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    const QDateTime now = QDateTime::currentDateTime();
    QSet<QString> named;
    for (const QDateTime& second : {now, now.addSecs(1), now.addSecs(2)}) {
        const QString prefix = appHomeDirectory() + "/skrim_" + second.toString("yyyyMMddHHmmss");
        makeFile(prefix + "_0_o.jpg", "original");
        makeFile(prefix + "_1_l.jpg", "laser");
        makeFile(prefix + "_2_c.json", "[]");
        named << prefix + "_3_o.jpg" << prefix + "_4_o.jpg";
        ASSERT_TRUE(QFile::link(prefix + "_gone", prefix + "_5_o.jpg"));
        ASSERT_TRUE(QFile::link(prefix + "_gone", prefix + "_6_l.jpg"));
    }
    StillPairWriter writer;
    writer.passOver(named);
    QStringList written;
    int failed = 0;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written << name; });
    QObject::connect(&writer, &StillPairWriter::failed, [&] { ++failed; });
    writer.write("page", "laser", StillPairWriter::Source::Device);
    writer.write("page", "laser", StillPairWriter::Source::Device);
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
    QSet<QString> named;
    for (const QDateTime& second : {now, now.addSecs(1)})
        named << appHomeDirectory() + "/skrim_" + second.toString("yyyyMMddHHmmss") + "_3_o.jpg";
    named << appHomeDirectory() + "/skrim_" + now.addSecs(-60).toString("yyyyMMddHHmmss") + "_40_o.jpg";
    StillPairWriter writer;
    writer.passOver(named);
    QStringList written;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written << name; });
    QObject::connect(&writer, &StillPairWriter::failed, [&] { written << "failed"; });
    writer.write("page", "laser", StillPairWriter::Source::Device);
    writer.write("page", "laser", StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return written.size() == 2; }));
    EXPECT_TRUE(written[0].endsWith("_4")) << written[0].toStdString();
    EXPECT_TRUE(written[1].endsWith("_5")) << written[1].toStdString();
}

} // namespace
} // namespace skrim::test
