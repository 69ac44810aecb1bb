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
// capture record too: a restore would read that record as the new pair's.
TEST(StillPairWriter, PassesOverANameThatAnEarlierPairLeftAnythingUnder)
{
    ASSERT_TRUE(emptyFolder(appHomeDirectory()));
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& second : {now, now.addSecs(1), now.addSecs(2)}) {
        const QString prefix = appHomeDirectory() + "/skrim_" + second.toString("yyyyMMddHHmmss");
        makeFile(prefix + "_0_o.jpg", "original");
        makeFile(prefix + "_1_l.jpg", "laser");
        makeFile(prefix + "_2_c.json", "[]");
    }
    StillPairWriter writer;
    QString written;
    QObject::connect(&writer, &StillPairWriter::written,
                     [&](const QString&, const QString&, const QString& name) { written = name; });
    writer.write("page", "laser", StillPairWriter::Source::Device);
    ASSERT_TRUE(waitUntil([&] { return !written.isEmpty(); }));
    EXPECT_TRUE(written.endsWith("_3")) << written.toStdString();
}

} // namespace
} // namespace skrim::test
