#include "app/Managers/FileManager/TaskJournal.h"
#include "platform/FormatText.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <random>
#include <type_traits>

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

/// Calls `change` with each field that a journal writes of the record, those of the records within it each.
template <typename Record, typename Change>
void forEachWrittenField(Record& record, const Change& change)
{
    std::apply(
        [&](const auto&... field) {
            const auto visit = [&](auto& value) {
                if constexpr (requires { std::remove_cvref_t<decltype(value)>::fields(); })
                    forEachWrittenField(value, change);
                else
                    change(value);
            };
            (visit(record.*field.member), ...);
        },
        Record::fields());
}

/// Another value of the field's kind, changed in place as an edit changes it.
template <typename Value>
void changeInPlace(Value& value)
{
    if constexpr (std::is_same_v<Value, bool>)
        value = !value;
    else if constexpr (std::is_arithmetic_v<Value>)
        value += 1;
    else if constexpr (std::is_enum_v<Value>)
        value = Value(std::underlying_type_t<Value>(value) + 1);
    else if constexpr (std::is_same_v<Value, QString>)
        value += u'x';
    else if constexpr (std::is_same_v<Value, QDateTime>)
        value = value.isValid() ? value.addMSecs(1) : QDateTime::fromMSecsSinceEpoch(1000);
    else if constexpr (std::is_same_v<Value, QRectF>)
        value.adjust(0, 0, 1, 1);
    else if constexpr (std::is_same_v<Value, QSize>)
        value.rwidth() += 1;
    else if constexpr (std::is_same_v<Value, QPointF>)
        value.rx() += 1;
    else if constexpr (requires { value.first(); }) {
        if (value.isEmpty())
            value.append(typename Value::value_type{});
        else
            changeInPlace(value.first());
    } else
        static_assert(!sizeof(Value), "a kind of field that this test does not change");
}

/// A record whose texts and lists are not empty, so that each can be changed where it lies.
SKImageStoreModel entryOfEveryField()
{
    SKImageStoreModel entry;
    forEachWrittenField(entry, [](auto& value) { changeInPlace(value); });
    return entry;
}

// The journal keeps a page's text while the page's record in the next snapshot holds the same in every field that a
// journal writes: an edit that it missed would be lost at the next start.
TEST(Journal, ARecordIsTheSameOnlyWhileItHoldsTheSameInEveryField)
{
    const SKImageStoreModel entry = entryOfEveryField();
    const SKImageStoreModel record = entry; // Shares every text and list with the entry, as a snapshot's copy does.
    ASSERT_TRUE(holdsTheSame(record, entry));
    int fields = 0;
    SKImageStoreModel counted = entry;
    forEachWrittenField(counted, [&](auto&) { ++fields; });
    ASSERT_GT(fields, 100);
    for (int changed = 0; changed < fields; ++changed) {
        SKImageStoreModel edited = entry;
        int field = 0;
        forEachWrittenField(edited, [&](auto& value) {
            if (field++ == changed)
                changeInPlace(value);
        });
        EXPECT_FALSE(holdsTheSame(record, edited)) << "field " << changed;
        EXPECT_FALSE(holdsTheSame(edited, record)) << "field " << changed;
    }
    // Equal values in bytes of their own are the same too.
    SKImageStoreModel rebuilt = entry;
    rebuilt.fileName = QString(entry.fileName.data(), entry.fileName.size());
    rebuilt.creationDate = QDateTime::fromMSecsSinceEpoch(entry.creationDate.toMSecsSinceEpoch());
    EXPECT_TRUE(holdsTheSame(record, rebuilt));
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

// Entries edited in place from snapshot to snapshot, each snapshot's copies sharing the texts and lists that their
// entries did not change with the copies before: the journal writes what a journal that writes the snapshot alone
// writes.
TEST(Journal, EntriesEditedInPlaceWriteTheTextOfEachSnapshotAlone)
{
    const QString kept = QDir::homePath() + "/kept", fresh = QDir::homePath() + "/fresh";
    ASSERT_TRUE(makeFolder(kept) && makeFolder(fresh));
    std::mt19937 random(103);
    TaskJournal journal(kept);
    QList<SKImageStoreModel> entries;
    for (int number = 1; number <= 6; ++number)
        entries << page(number);
    int fields = 0;
    forEachWrittenField(entries[0], [&](auto&) { ++fields; });
    for (int step = 0; step < 300; ++step) {
        // A field or two of an entry or two, or none, as between two snapshots of the store.
        for (int edit = int(random() % 3); edit > 0; --edit) {
            const int changed = int(random() % quint32(fields));
            int field = 0;
            forEachWrittenField(entries[random() % entries.size()], [&](auto& value) {
                if (field++ == changed)
                    changeInPlace(value);
            });
        }
        SKBackupListModel snapshot;
        snapshot.files = entries;
        ASSERT_TRUE(journal.recordNow(snapshot));
        ASSERT_TRUE(TaskJournal(fresh).recordNow(snapshot));
        ASSERT_EQ(textOf(kept), textOf(fresh)) << "step " << step;
    }
}

} // namespace
} // namespace skrim::test
