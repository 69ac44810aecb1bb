#include "app/Managers/FileManager/TaskJournal.h"
#include "platform/FormatText.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <random>

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

SKImageStoreModel page(int number)
{
    SKImageStoreModel page;
    page.filePath = formatText("%@/book/image%05d.jpg", QDir::homePath(), number);
    page.UUID = formatText("uuid-%d", number);
    page.workPath = formatText("%@/scratch/page%d.jpg", QDir::homePath(), number);
    page.state = PageState::Waiting;
    return page;
}

/// The journal's text without its sequence number, which differs between two journals.
QByteArray textOf(const QString& folder, TaskJournal::File file = TaskJournal::File::BeforeProcessing)
{
    const QString name = file == TaskJournal::File::BeforeProcessing ? "/before_pro.json" : "/after_pro.json";
    const QByteArray text = readFile(folder + name).value_or(QByteArray());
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

// Along any run of edits, to both journals in turn, each text is what a journal that writes the snapshot alone writes:
// a record kept from an earlier snapshot would name a page wrongly at the next start.
TEST(Journal, AnyRunOfEditsWritesTheTextOfEachSnapshotAlone)
{
    using File = TaskJournal::File;
    const QString kept = QDir::homePath() + "/kept", fresh = QDir::homePath() + "/fresh";
    ASSERT_TRUE(makeFolder(kept) && makeFolder(fresh));
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::mt19937 random(seed);
        const auto below = [&](qsizetype count) {
            return qsizetype(random() % quint64(std::max<qsizetype>(count, 1)));
        };
        TaskJournal journal(kept);
        QList<SKImageStoreModel> files;
        QList<QList<SKImageStoreModel>> earlier;
        int made = 0;
        for (int step = 0; step < 60; ++step) {
            const qsizetype row = below(files.size());
            switch (files.isEmpty() ? 0 : random() % 11) {
            case 0:
                files << page(++made);
                break;
            case 1:
                files.insert(row, page(++made));
                break;
            case 2:
                files.removeAt(row);
                break;
            case 3:
                files.move(row, below(files.size()));
                break;
            case 4:
                files[row].state = PageState(random() % 3);
                break;
            case 5:
                files[row].filePath += ".renamed";
                break;
            case 6:
                files[row].workPath = formatText("%@/scratch/new%d.jpg", QDir::homePath(), ++made);
                break;
            case 7: // Re-scanned: another capture in the same files.
                files[row].UUID = formatText("rescan-%d", ++made);
                files[row].modificationDate = QDateTime::fromMSecsSinceEpoch(made * 1000);
                break;
            case 8: { // A second record of one work file, alike or not.
                SKImageStoreModel twin = files[below(files.size())];
                twin.contrast = int(random() % 3);
                files.insert(row, twin);
                break;
            }
            case 9:
                files.clear();
                break;
            default: // A list of an earlier snapshot, as a restore or an undo brings back.
                if (!earlier.isEmpty())
                    files = earlier[below(earlier.size())];
            }
            earlier << files;
            SKBackupListModel snapshot;
            snapshot.files = files;
            snapshot.usedStills = {formatText("still%d.jpg", step)};
            const File file = File(random() % 2);
            // A full disk now and then: the journal that fails stays as it was, and the next write is whole.
            if (random() % 8 == 0) {
                const QByteArray before = textOf(kept, file);
                setFileFaultHook([](FileOperation operation, const QString&) {
                    return operation == FileOperation::Write ? ENOSPC : 0;
                });
                journal.record(snapshot, file);
                std::ignore = journal.waitUntilWritten();
                setFileFaultHook({});
                ASSERT_EQ(textOf(kept, file), before);
                continue;
            }
            journal.record(snapshot, file);
            std::ignore = journal.waitUntilWritten();
            {
                TaskJournal alone(fresh);
                alone.record(snapshot, file);
            }
            ASSERT_EQ(textOf(kept, file), textOf(fresh, file)) << "seed " << seed << ", step " << step;
            // Each page has a line of its own, which gives back its record.
            const QList<QByteArray> lines = textOf(kept, file).split('\n');
            ASSERT_EQ(lines.size(), std::max<qsizetype>(files.size(), 1) + 3);
            for (qsizetype row = 0; row < files.size(); ++row) {
                SKImageStoreModel read;
                const QByteArray line = lines[row + 1].endsWith(',') ? lines[row + 1].chopped(1) : lines[row + 1];
                ASSERT_TRUE(fromJson(QJsonDocument::fromJson(line).object(), read));
                ASSERT_EQ(read, files[row]) << "seed " << seed << ", step " << step << ", row " << row;
            }
        }
    }
}

} // namespace
} // namespace skrim::test
