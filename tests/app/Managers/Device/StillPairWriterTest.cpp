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
    }
    StillPairWriter writer;
    writer.passOver(named);
    QString written;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written = name; });
    writer.write("page", "laser", StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return !written.isEmpty(); }));
    EXPECT_TRUE(written.endsWith("_5")) << written.toStdString();
}

} // namespace
} // namespace skrim::test
