#include "app/Managers/FileManager/TaskJournal.h"
#include "platform/FormatText.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

SKImageStoreModel page(int number)
{
    SKImageStoreModel page;
    page.filePath = formatText("%@/book/image%05d.jpg", QDir::homePath(), number);
    page.UUID = formatText("uuid-%d", number);
    page.workPath = formatText("%@/work/page%d.jpg", QDir::homePath(), number);
    page.state = PageState::Waiting;
    return page;
}

/// The journal's text without its sequence number, which differs between two journals.
QByteArray textOf(const QString& folder)
{
    const QByteArray text = readFile(folder + "/before_pro.json").value_or(QByteArray());
    return QString::fromUtf8(text).replace(QRegularExpression("\"sequence\":\\d+"), "\"sequence\":0").toUtf8();
}

// The journal keeps each page's text from one snapshot to the next: whatever came and went between them, it writes
// what a journal that writes the snapshot alone writes.
TEST(Journal, TheTextsKeptFromEarlierSnapshotsGiveTheTextOfTheSnapshotAlone)
{
    const QString kept = QDir::homePath() + "/kept", fresh = QDir::homePath() + "/fresh";
    ASSERT_TRUE(makeFolder(kept) && makeFolder(fresh));
    TaskJournal journal(kept);

    SKImageStoreModel written = page(2);
    written.state = PageState::Written;
    SKImageStoreModel renamed = page(3);
    renamed.filePath += ".renamed";
    SKImageStoreModel twin = page(5);
    twin.UUID = "twin";
    const QList<QList<SKImageStoreModel>> snapshots = {
        {},
        {page(1), page(2), page(3)},
        {page(1), written, page(3)},       // A page done.
        {page(1), page(4), written},       // One inserted, one gone.
        {page(4), page(1), renamed},       // Moved, and one back under another name, after a snapshot without it.
        {page(1), page(5), twin, page(5)}, // Two records with one work file.
        {page(1)},
    };
    for (const QList<SKImageStoreModel>& files : snapshots) {
        SKBackupListModel snapshot;
        snapshot.files = files;
        snapshot.usedStills = {"a_o.jpg"};
        ASSERT_TRUE(journal.recordNow(snapshot));
        ASSERT_TRUE(TaskJournal(fresh).recordNow(snapshot));
        EXPECT_EQ(textOf(kept), textOf(fresh)) << files.size() << " pages";
        ASSERT_TRUE(SKBackupListModel::parse(readFile(kept + "/before_pro.json").value_or(QByteArray())));
    }
}

} // namespace
} // namespace skrim::test
