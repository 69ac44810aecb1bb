#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/StillPairWriter.h"
#include "app/Managers/Export/SKPDFManager.h"
#include "app/Managers/FileManager/TargetFolder.h"
#include "app/Managers/FileManager/TaskJournal.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/app/Managers/FileManager/PowerCut.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>

namespace skrim::test {
namespace {

/// As when the wall clock has stepped back since they were written: every still of the home folder is ahead of the
/// journals.
void stampStillsAhead(int seconds)
{
    const QDateTime ahead = QDateTime::currentDateTime().addSecs(seconds);
    for (const QString& name : QDir(appHomeDirectory()).entryList({"*.jpg"}, QDir::Files)) {
        QFile still(appHomeDirectory() + u'/' + name);
        ASSERT_TRUE(still.open(QIODevice::ReadWrite) && still.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
}

void damageJournals()
{
    for (const char* name : {"before_pro.json", "after_pro.json"})
        makeFile(appHomeDirectory() + u'/' + name, "{\"files\": [");
}

/// The numbers on the pages of a folder, in order.
QList<int> numbersOnPagesIn(const QString& folder)
{
    QList<int> numbers;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        numbers << numberIn(folder + u'/' + name);
    std::ranges::sort(numbers);
    return numbers;
}

/// "W x H pts" of each page of a PDF document.
QStringList pdfPageSizes(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "1000", pdf});
    EXPECT_TRUE(info.waitForFinished() && info.exitCode() == 0) << info.readAllStandardError().toStdString();
    static const QRegularExpression size(R"(Page\s+\d+ size:\s+(.*pts))");
    QStringList sizes;
    for (const QRegularExpressionMatch& match : size.globalMatch(QString::fromUtf8(info.readAllStandardOutput())))
        sizes << match.captured(1);
    return sizes;
}

/// As the scanning screen keeps the entries of a capture beside its still pair, with the folder that pages go to.
/// `rescanOf` is the UUID of the page that the capture is to replace, while the screen scans pages again, and
/// `insertAt` where it goes, while the screen inserts pages.
ImageModelPtr recorded(const ImageModelPtr& capture, const QString& pageFolder = {}, const QString& rescanOf = {},
                       const std::optional<InsertPlace>& insertAt = {})
{
    QList<SKImageStoreModel> entries;
    for (const ImageModelPtr& entry : keptPagesOf(capture))
        entries << *entry;
    EXPECT_TRUE(writeCaptureRecord(entries, pageFolder, rescanOf, insertAt));
    return capture;
}

/// A capture whose still is named as the scanner names the `count`th still of the run that began at `second`.
ImageModelPtr stillOfRun(const QDateTime& second, int count, int number)
{
    const QString prefix = formatText("skrim_%@_%d", second.toString("yyyyMMddHHmmss"), count);
    const QString still = appHomeDirectory() + u'/' + prefix + "_o.jpg";
    makeFile(still, numberedJpeg(number));
    return SKImageModel::initWithFiles(still, still, prefix, SKImageProcessingMethod::FlatSinglePage,
                                       SKImageColorMode::Color, ImageCutType::LeftPageFirst);
}

/// The journals as they are now, to be put back after the crash: they are then a step behind what came since.
QHash<QString, QByteArray> journalsNow()
{
    QHash<QString, QByteArray> journals;
    for (const char* name : {"/before_pro.json", "/after_pro.json"})
        journals[name] = fileBytes(appHomeDirectory() + name);
    return journals;
}

/// The journal that a start takes, where both are whole.
SKBackupListModel newestJournal()
{
    SKBackupListModel newest;
    for (const QByteArray& bytes : journalsNow()) {
        SKBackupListModel journal = SKBackupListModel::parse(bytes).value_or(SKBackupListModel());
        if (journal.sequence >= newest.sequence)
            newest = std::move(journal);
    }
    return newest;
}

void putBack(const QHash<QString, QByteArray>& journals)
{
    for (const auto& [name, bytes] : journals.asKeyValueRange())
        makeFile(appHomeDirectory() + name, bytes);
}

/// The files of a folder, to put back as they were.
QHash<QString, QByteArray> filesIn(const QString& folder)
{
    QHash<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = fileBytes(folder + u'/' + name);
    return files;
}

void putBackFiles(const QString& folder, const QHash<QString, QByteArray>& files)
{
    ASSERT_TRUE(emptyFolder(folder));
    for (const auto& [name, bytes] : files.asKeyValueRange())
        makeFile(folder + u'/' + name, bytes);
}

/// The journals as the last version wrote them, whose backs name no front.
void asTheLastVersionWroteThem()
{
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        const QString path = appHomeDirectory() + name;
        const QString earlier =
            QString::fromUtf8(fileBytes(path)).remove(QRegularExpression(R"(,\s*"frontUUID"\s*:\s*"[^"]*")"));
        ASSERT_FALSE(earlier.contains("frontUUID")) << name;
        makeFile(path, earlier.toUtf8());
    }
}

/// In the service's place, failing the pages of `stills`.
PageProcessor failing(const QList<int>& stills)
{
    return [stills](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
        return stills.contains(numberIn(request.originalImage)) ? std::nullopt : copyingProcessor(request, size);
    };
}

class Restore : public StoreFixture {
protected:
    /// A new book of two sheets, 1|2 and 3|4, each front with its back on one page.
    void startWithTwoSheets()
    {
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        for (const int number : {1, 2, 3, 4})
            scan(side(number, number % 2 == 1));
        ASSERT_EQ(sheetsIn(folder), "image00001=1|2 image00002=3|4");
    }

    /// The first sheet is scanned again, front 5 and back 6, and the service cannot make the page of `failing`: made as
    /// the scanning screen is left, which puts the front in place, or kept by a quit and made by the next start.
    /// Nothing fails afterwards. Answers whether leaving the screen put the front in place.
    bool rescanTheFirstSheetFailing(int failing, bool isKeptByAQuit)
    {
        const ImageModelPtr rescan = side(5, true), back = side(6, false);
        EXPECT_TRUE(store->replaceNewImageModel(rescan, 0));
        store->addBackOfRescan(back, rescan);
        warnings.clear();
        processor = [failing](const PageParamModel& request,
                              std::optional<QSize> size) -> std::optional<PageParamModel> {
            if (numberIn(request.originalImage) == failing)
                return std::nullopt;
            return copyingProcessor(request, size);
        };
        const auto mend = qScopeGuard([this] { processor = copyingProcessor; });
        if (isKeptByAQuit) {
            EXPECT_TRUE(store->keepUnmadeRescan(rescan, back));
            store->waitUntilJournaled();
            restart();
            store->loadBeforeTask();
            waitUntilIdle(*store);
            return false;
        }
        store->appendingXPCQueueWithModel(rescan);
        store->appendingXPCQueueWithModel(back);
        waitUntilIdle(*store);
        const bool committed = bool(store->commitRescan(rescan));
        waitUntilIdle(*store);
        return committed;
    }

    /// The sheet whose front is at `row` is scanned again, sides `front` and `back`, and put in place as the scanning
    /// screen is left.
    bool scanTheSheetAgain(qsizetype row, int front, int back)
    {
        const ImageModelPtr again = makeTheSheetAgain(row, front, back);
        return again && store->commitRescan(again);
    }

    /// The same, with the new sheet made but not yet in place, as while the scanning screen is open. Null where the
    /// re-scan is refused.
    ImageModelPtr makeTheSheetAgain(qsizetype row, int front, int back)
    {
        const ImageModelPtr again = side(front, true), itsBack = side(back, false);
        if (!store->replaceNewImageModel(again, row))
            return nullptr;
        store->addBackOfRescan(itsBack, again);
        store->appendingXPCQueueWithModel(again);
        store->appendingXPCQueueWithModel(itsBack);
        waitUntilIdle(*store);
        return again;
    }

    /// The sheets listed and on the disk, with nothing left to make, and so after a crash and a restore.
    void expectSheetsAlsoAfterACrash(const QString& sheets)
    {
        EXPECT_EQ(sheetsIn(folder), sheets);
        EXPECT_EQ(store->imageList().size(), sheets.count(' ') + 1);
        EXPECT_EQ(store->unfinishedPageCount(), 0);
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        EXPECT_EQ(sheetsIn(folder), sheets) << "after a crash";
        EXPECT_EQ(store->imageList().size(), sheets.count(' ') + 1) << "after a crash";
    }

    /// Three pages, and the crash came as the still pair of a re-scan of the second one did, before any journal named
    /// it: the pair's capture record names the page that it was to replace.
    void crashWhileTheSecondOfThreePagesIsScannedAgain()
    {
        for (const int number : {1, 2, 3})
            scan(recorded(capture(number), folder));
        const QString replaced = row(1)->UUID;
        store.reset();
        recorded(capture(5), folder, replaced);
    }

    /// Commits a re-scan of the second page, a spread of two pages if `isSpread`, then restores it from journals that
    /// are from before its commit: from before it came, or naming its still already.
    void commitARescanBehindTheJournals(bool isSpread)
    {
        scan(recorded(capture(1), folder));
        scan(recorded(isSpread ? spread(2) : capture(2), folder));
        if (!isSpread)
            scan(recorded(capture(3), folder));
        const QHash<QString, QByteArray> beforeTheRescan = journalsNow();
        const ImageModelPtr rescan = recorded(isSpread ? spread(7) : capture(7), folder, row(1)->UUID);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 1));
        store->appendingXPCQueueWithModel(rescan);
        waitUntilIdle(*store);
        const QHash<QString, QByteArray> namingTheRescan = journalsNow();
        ASSERT_TRUE(store->commitRescan(rescan));
        waitUntilIdle(*store);
        const QString pages =
            isSpread ? "image00001=1 image00002=7 image00003=8" : "image00001=1 image00002=7 image00003=3";
        ASSERT_EQ(listed(), pages);
        store.reset();
        const QHash<QString, QByteArray> home = filesIn(appHomeDirectory()), files = filesIn(folder);

        for (const auto& [what, journals] : {std::pair{"journals from before the re-scan", beforeTheRescan},
                                             std::pair{"journals that name the re-scan's still", namingTheRescan}}) {
            SCOPED_TRACE(what);
            putBackFiles(appHomeDirectory(), home);
            putBackFiles(folder, files);
            putBack(journals);
            for (const int start : {1, 2}) {
                SCOPED_TRACE(start);
                restore();
                EXPECT_EQ(listed(), pages);
                EXPECT_EQ(onDisk(), pages);
            }
            store.reset();
        }
    }

    /// Tries the failed pages again, or crashes and starts again, which makes them.
    void retryOrStartAgain(bool isRetried)
    {
        if (isRetried) {
            store->retryFailedPages();
        } else {
            store.reset();
            restart();
            store->loadBeforeTask();
        }
        waitUntilIdle(*store);
    }

    void restore()
    {
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
    }

    /// Scans the captures 1 to `count`, and hands them to the shared store, as the screens use, through a crash.
    SKFileManager& sharedStoreWithCaptures(int count)
    {
        for (int number = 1; number <= count; ++number)
            scan(capture(number));
        store.reset();
        SKFileManager::reloadSharedFileManager();
        SKFileManager& shared = SKFileManager::sharedFileManager();
        shared.loadBeforeTask();
        waitUntilIdle(shared);
        return shared;
    }

    /// Journals the page in `index` as deleted, its file to go `toTrash` or not, runs `meanwhile` with it and crashes:
    /// the start after lists `left`, and the folder holds the listed pages alone.
    void crashOnceTheDeletionIsJournaled(qsizetype index, const std::function<void(const ImageModelPtr&)>& meanwhile,
                                         const QString& left, bool toTrash = false)
    {
        const ImageModelPtr deleted = row(index);
        ASSERT_TRUE(store->waitUntilDeletionJournaled(store->journalAsDeleted({deleted}, toTrash)));
        meanwhile(deleted);
        store.reset();

        restore();
        EXPECT_EQ(listed(), left);
        EXPECT_EQ(onDisk(), listed());
    }

    /// Scans the captures `first` + 1 and + 2, then crashes with what `replace` makes in place of both journals.
    void crashWithTwoPagesAndJournalsReplaced(int first, const std::function<void(const QString&)>& replace)
    {
        scan(capture(first + 1));
        scan(capture(first + 2));
        store.reset();
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QString path = appHomeDirectory() + name;
            ASSERT_TRUE(QFile::remove(path));
            replace(path);
        }
    }

    /// Scans a page, then what `since` scans, and crashes with both journals a step behind all of that: as they were
    /// after the first page.
    void crashWithJournalsBehind(const std::function<void()>& since)
    {
        scan(capture(1));
        const QHash<QString, QByteArray> older = journalsNow();
        since();
        store.reset();
        putBack(older);
    }

    /// As a user who chooses an empty folder of their own: the next pages go there.
    void importEmptyFolder(const QString& path)
    {
        ASSERT_TRUE(QDir(path).removeRecursively() && QDir().mkpath(path));
        bool imported = false;
        store->importFolder(path, store.get(), {}, [&] { imported = true; });
        ASSERT_TRUE(waitUntil([&] { return imported; }));
        waitUntilIdle(*store);
    }

    /// Scans three pages and crashes with both journals holding three other records of the second page, each twice,
    /// as no version writes them; `change` may change each of those records and the journal.
    void crashWithOtherRecordsOfTheSecondPage(
        const std::function<void(QJsonObject& record)>& changeRecord = {},
        const std::function<void(QJsonObject& journal, const QJsonArray& files)>& changeJournal = {})
    {
        scan(capture(1));
        scan(capture(2));
        scan(capture(3));
        store.reset();
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
            QJsonArray files = journal["files"].toArray();
            ASSERT_EQ(files.size(), 3);
            QJsonObject second = files[1].toObject();
            for (const char* barName : {"first", "second", "last"}) {
                second["barName"] = barName;
                if (changeRecord)
                    changeRecord(second);
                files.append(second);
                files.append(second);
            }
            journal["files"] = files;
            if (changeJournal)
                changeJournal(journal, files);
            makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson());
        }
    }

    /// Inserts capture 7 at `row` and crashes once its files begin to move, with the journal held from then on, so
    /// that the one on the disk keeps the plan of the moves: returns that journal.
    QByteArray journalOfAnInsertAsItsFilesMove(int row)
    {
        std::atomic<bool> moving = false;
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            moving = moving || (operation == FileOperation::Rename && path.startsWith(folder));
            if (moving && path.startsWith(appHomeDirectory()))
                released.wait();
            return 0;
        });
        store->insertNewImageModel(capture(7), row, false);
        QByteArray journal = fileBytes(appHomeDirectory() + "/before_pro.json");
        release.set_value();
        waitUntilIdle(*store);
        store.reset();
        setFileFaultHook({});
        return journal;
    }

    /// With nothing left of earlier runs, the user scans a spread and a page: image00001 and 2 of still 1, then
    /// image00003 of still 3.
    void startWithASpreadAndAPage()
    {
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        scan(spread(1));
        scan(capture(3));
    }

    /// After `startWithASpreadAndAPage`, a quit keeps a re-scan (5) of the page, which the next start fails to make.
    void keepARescanOfTheLastPageThatTheNextStartCannotMake()
    {
        startWithASpreadAndAPage();
        const ImageModelPtr rescan = capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 2));
        EXPECT_TRUE(store->keepUnmadeRescan(rescan));
        store->waitUntilJournaled();
        processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
        restore();
        processor = copyingProcessor;
        ASSERT_EQ(store->unfinishedPageCount(), 1);
    }

    /// Where damaged journals are kept aside, which tests leave as a file, a link or a folder of copies.
    static QString damagedJournals() { return appStateDirectory() + "/damaged-journals"; }

    /// Removes whatever stands where damaged journals go: a folder of them, or a file or a link that a test put there.
    /// A link or a file left there by an earlier test, which this process runs in the same state folder, kept the
    /// journals of the next from being kept aside, as the removal of a folder leaves them.
    [[nodiscard]] static bool removeDamagedJournals()
    {
        const QFileInfo there(damagedJournals());
        return there.isSymLink() || there.isFile() ? QFile::remove(damagedJournals())
                                                   : QDir(damagedJournals()).removeRecursively();
    }

    /// As after a quit, with the folder of pages emptied: for the next case of a table.
    void startAfresh()
    {
        store->deleteAllCache();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
    }
};

TEST_F(Restore, MakesOnlyWhatIsMissingOrEmptyAndTheNextScanOverwritesNothing)
{
    scan(spread(1));
    scan(spread(3, ImageCutType::RightPageOnly));
    scan(capture(5));
    makeFile(row(0)->filePath, numberedJpeg(9)); // Edited since.
    ASSERT_TRUE(QFile::remove(row(1)->filePath));
    makeFile(row(2)->filePath, {});
    SKApplication::sharedApplication().setDeviceSerialNumber({});

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 2);
    EXPECT_EQ(row(0)->right(), row(1));
    connectScanner();
    scan(capture(6));
    EXPECT_EQ(onDisk(), "image00001=9 image00002=2 image00003=4 image00004=5 image00005=6");
}

TEST_F(Restore, ARequeuedPageDoesNotReplaceAnotherFile)
{
    const QString path = queue(capture(1))->filePath;
    store.reset();
    makeFile(path, numberedJpeg(9));
    restore();
    EXPECT_EQ(onDisk(), "image00001=9 image00002=1");
}

TEST_F(Restore, APlanThatWasGivenUpButStayedInTheJournalPartsNoPageFromItsFile)
{
    queue(spread(1));
    // The plan of the insert reaches the journal, its flush fails, and nothing more is journaled.
    bool planWritten = false;
    setFileFaultHook([&](FileOperation, const QString& path) {
        planWritten = planWritten || fileBytes(appHomeDirectory() + "/before_pro.json").contains("hasFile");
        return planWritten && !path.startsWith(folder) && !path.contains("settings") ? ENOSPC : 0;
    });
    insert(capture(5), 0, false);
    ASSERT_EQ(onDisk(), "image00001=1 image00002=2 image00003=5");
    store.reset();
    setFileFaultHook({});

    restore();
    EXPECT_EQ(listed(), "image00003=5 image00001=1 image00002=2") << "the insert was journaled with the plan";
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=5");
}

// A capture inserted where the pages behind cannot be renumbered takes a free name, and a crash in the moment after,
// before it is shown as taken, does not lose it: the journal of that moment listed it under the name of the page
// behind it, which the start took for one file with two records, and named its still as used, so that it was neither
// listed nor offered (image00001=1 image00002=2 image00003=3, with its still in the home folder). The start now
// finishes the renumbering from the plan; once the capture has its free name, that name is journaled.
TEST_F(Restore, AnInsertWhoseRenumberingFailedIsNotLostToACrashJustAfter)
{
    for (const bool isJournaledSince : {false, true}) {
        SCOPED_TRACE(isJournaledSince ? "crashed once its free name was journaled" : "crashed at once");
        startAfresh();
        for (const int number : {1, 2, 3})
            scan(capture(number));
        bool hasFailed = false;
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            return operation == FileOperation::Rename && path.startsWith(folder) && !std::exchange(hasFailed, true)
                       ? EACCES
                       : 0;
        });
        store->insertNewImageModel(capture(7), 0, false);
        ASSERT_TRUE(hasFailed);
        ASSERT_EQ(listed(), "image00004=-1 image00001=1 image00002=2 image00003=3");
        if (isJournaledSince)
            QCoreApplication::processEvents();
        store->waitUntilJournaled();
        store.reset();
        setFileFaultHook({});

        restore();
        EXPECT_EQ(listed(), isJournaledSince ? "image00004=7 image00001=1 image00002=2 image00003=3"
                                             : "image00001=7 image00002=1 image00003=2 image00004=3");
        EXPECT_EQ(onDisk(), isJournaledSince ? "image00001=1 image00002=2 image00003=3 image00004=7"
                                             : "image00001=7 image00002=1 image00003=2 image00004=3");
    }
}

TEST_F(Restore, RenumberingDoesNotWaitForItsPlanToLeaveTheJournalAndACrashThenFinishesItWithTheInsertedCapture)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    // Once the files move, the journal is held, as on a slow disk.
    std::atomic<bool> moving = false, heldTooLong = false;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        moving = moving || (operation == FileOperation::Rename && path.startsWith(folder));
        if (moving && path.startsWith(appHomeDirectory()))
            heldTooLong = heldTooLong || released.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
        return 0;
    });

    store->insertNewImageModel(capture(7), 0, false);
    const QByteArray journalAtCrash = fileBytes(appHomeDirectory() + "/before_pro.json");
    EXPECT_EQ(listed(), "image00001=-1 image00002=1 image00003=2 image00004=3");
    EXPECT_EQ(onDisk(), "image00002=1 image00003=2 image00004=3");
    release.set_value();
    waitUntilIdle(*store);
    EXPECT_FALSE(heldTooLong) << "the main thread waited for the journal";
    store.reset();
    setFileFaultHook({});

    makeFile(appHomeDirectory() + "/before_pro.json", journalAtCrash);
    capture(9); // No journal names it yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    restart(); // The start finishes the plan, and is killed before it has journaled anything else.
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 2);
    EXPECT_EQ(listed(), "image00001=7 image00002=1 image00003=2 image00004=3 image00005=9");
    scan(capture(8));
    EXPECT_EQ(onDisk(), "image00001=7 image00002=1 image00003=2 image00004=3 image00005=9 image00006=8");
}

// On a disk whose rename cannot refuse an existing name, as a network share, a page is moved by a link under its new
// name and the removal of its old one. Killed in between, the renumbering leaves the page under both names: the next
// start finishes the move rather than keep the old name as a copy of the page, and the pages behind follow.
TEST_F(Restore, APageLeftUnderBothNamesOfItsMoveIsMovedOnceByTheNextStart)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    QHash<QString, QByteArray> journalsAtCrash;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation != FileOperation::Rename || path != folder + "/image00004.jpg" || !journalsAtCrash.isEmpty())
            return 0;
        journalsAtCrash = journalsNow();
        EXPECT_EQ(link(QFile::encodeName(folder + "/image00003.jpg").constData(), QFile::encodeName(path).constData()),
                  0);
        return EIO; // The kill comes before the old name goes.
    });
    insert(capture(7), 0, false);
    setFileFaultHook({});
    ASSERT_FALSE(journalsAtCrash.isEmpty());
    waitUntilIdle(*store);
    store.reset();

    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!QStringList{"image00001.jpg", "image00002.jpg", "image00003.jpg", "image00004.jpg"}.contains(name))
            QFile::remove(folder + u'/' + name);
    }
    putBack(journalsAtCrash);
    ASSERT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=3");
    restore();
    EXPECT_EQ(listed(), "image00001=7 image00002=1 image00003=2 image00004=3");
    EXPECT_EQ(onDisk(), "image00001=7 image00002=1 image00003=2 image00004=3");
}

// The user renames the folder of the book in the image folder while the list is open, and the run ends without a quit:
// the next start lists the pages where they are now, by their records, rather than make them again of their stills in
// a folder of the old name, which would hold every page a second time.
TEST_F(Restore, PagesWhoseFolderWasRenamedAreListedWhereTheyAreAndNotMadeAgain)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    const QString renamed = userDirectory() + "/My book";
    ASSERT_TRUE(QDir().rename(folder, renamed));
    scan(capture(4));
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4");
    EXPECT_EQ(folderOfPage(*row(0)), renamed);
    EXPECT_EQ(folderOfPage(*row(2)), renamed);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "no page is made again under the old name";
    EXPECT_EQ(numbersOnPagesIn(renamed), QList({1, 2, 3}));
}

// The same with a page that was not made yet: it is made where the written pages of its folder are now, and so are
// the pages that come next, so that the book stays in the one folder that the user named, and the old name does not
// come back beside it.
TEST_F(Restore, AnUnfinishedPageOfARenamedFolderIsMadeWhereTheWrittenPagesOfItsFolderAreNow)
{
    processor = [](const PageParamModel& request, std::optional<QSize> size) {
        return numberIn(request.originalImage) == 3 ? std::nullopt : copyingProcessor(request, size);
    };
    for (const int number : {1, 2, 3})
        queue(capture(number));
    waitUntilIdle(*store);
    processor = copyingProcessor;
    const QString renamed = userDirectory() + "/My book";
    ASSERT_TRUE(QDir().rename(folder, renamed));
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 1);
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
    EXPECT_EQ(folderOfPage(*row(2)), renamed);
    scan(capture(4));
    EXPECT_EQ(folderOfPage(*row(3)), renamed);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "no page is made under the old name";
    EXPECT_EQ(numbersOnPagesIn(renamed), QList({1, 2, 3, 4}));
}

TEST_F(Restore, TheNewerJournalWinsAndADamagedOneIsPassedOver)
{
    scan(capture(1));
    ASSERT_TRUE(store->renameImageModle(row(0), "renamed.jpg"));
    restore();
    EXPECT_EQ(listed(), "renamed=1");

    scan(capture(2));
    store.reset();
    makeFile(appHomeDirectory() + "/before_pro.json", "{\"files\": [");
    restore();
    queue(capture(3));
    restore();
    EXPECT_EQ(listed(), "renamed=1 1=2 2=3");
}

TEST_F(Restore, StillsThatNoJournalNamesYetAreOfferedAsUnfinishedPagesButThoseOfADeletedPageAreNot)
{
    scan(capture(1));
    scan(capture(2));
    // A page is deleted well after its still came. Within one tick of the clock that stamps files, its still could
    // not be told from one that came after the deletion's journal, and would be offered again.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(store->deleteImageModel(row(1), false));
    waitUntilIdle(*store);
    capture(3); // The device's still pair is on the disk, and the crash comes before the journal has it.
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 1);
    EXPECT_EQ(listed(), "image00001=1 image00002=3");

    store->declineBeforeTask();
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=3") << "nothing is offered twice";
}

TEST_F(Restore, AStillThatCameBetweenASnapshotAndItsJournalIsOfferedAgain)
{
    scan(capture(1));
    // The journal's thread is a step behind the list: the snapshot was taken, then the device's still pair came, and
    // only then is the journal written. The crash comes before the next one.
    std::once_flag stillCame;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Create && path.endsWith("/before_pro.json")) {
            std::call_once(stillCame, [] {
                capture(2);
                std::this_thread::sleep_for(std::chrono::milliseconds(30)); // Past any coarse clock's tick.
            });
        }
        return 0;
    });
    emit store->imageList().changed();
    waitUntilIdle(*store);
    setFileFaultHook({});
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
}

// On a disk that is full but for the stills, a capture is kept unread, as neither its page nor the journals that would
// name it can be written: the journal on the disk is a capture behind the list. A crash then loses no page.
TEST_F(Restore, ACaptureKeptUnreadWhileNoJournalCanBeWrittenComesBackAfterACrash)
{
    scan(capture(1));
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        const bool isPageOrJournal = path.startsWith(folder) || path.endsWith(".json");
        return operation == FileOperation::Create && isPageOrJournal ? ENOSPC : 0;
    });
    scan(capture(2));
    ASSERT_EQ(store->imageList().size(), 2);
    EXPECT_EQ(numbersOnPagesIn(folder), QList({1}));
    EXPECT_EQ(SKBackupListModel::parse(fileBytes(appHomeDirectory() + "/before_pro.json"))->files.size(), 1);
    store.reset();
    setFileFaultHook({});
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
    EXPECT_EQ(numbersOnPagesIn(folder), QList({1, 2}));
}

// A page whose name a FIFO has taken takes the next one once the journal knows of it: with the home folder full, the
// journal cannot, and the page is kept to be tried again, however often it is tried while the home folder stays full.
// It was written under a name that no journal had, at the first try and then at a retry, and after a crash it was made
// again of its still beside that file: the back of a sheet whose front the user deleted alone stood twice in the
// folder, 6|6 as image00002 and image00003. Once there is room, a retry writes it once, as does the next start.
TEST_F(Restore, APageThatMustTakeAnotherNameIsNotWrittenUnderOneThatNoJournalHas)
{
    for (const bool isRetriedWithRoom : {false, true}) {
        SCOPED_TRACE(isRetriedWithRoom ? "tried again once there is room" : "made again by the next start");
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        processor = failing({6});
        scan(side(5, true));
        scan(side(6, false));
        processor = copyingProcessor;
        const QString pipe = folder + "/image00002.jpg";
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        EXPECT_TRUE(store->deleteImageModel(row(0), false));
        store->waitUntilJournaled();
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            return path.startsWith(appHomeDirectory()) && operation != FileOperation::Remove ? ENOSPC : 0;
        });
        for (int retry = 0; retry < 2; ++retry) {
            store->retryFailedPages();
            waitUntilIdle(*store);
            EXPECT_EQ(numbersOnPagesIn(folder), QList<int>()) << "try " << retry;
            EXPECT_EQ(store->unfinishedPageCount(), 1);
        }
        setFileFaultHook({});
        if (isRetriedWithRoom) {
            store->retryFailedPages();
            waitUntilIdle(*store);
            store->waitUntilJournaled();
            EXPECT_EQ(numbersOnPagesIn(folder), QList({6}));
        }
        store.reset();
        ASSERT_TRUE(QFile::remove(pipe));
        restore();
        EXPECT_EQ(numbersOnPagesIn(folder), QList({6}));
        EXPECT_EQ(store->unfinishedPageCount(), 0);
    }
}

TEST_F(Restore, DamagedJournalsAreKeptAsideAndTheUserIsToldWhereWhileTheirCapturesAreOfferedAgain)
{
    scan(capture(1));
    store.reset();
    QHash<QString, QByteArray> damaged;
    for (const char* name : {"before_pro.json", "after_pro.json"}) {
        const QString path = appHomeDirectory() + u'/' + name;
        damaged[name] = fileBytes(path).first(40); // Of the line that holds all but the pages.
        makeFile(path, damaged[name]);
    }
    const QDir aside(damagedJournals());
    ASSERT_TRUE(removeDamagedJournals());
    restart();
    store->targetFolder().setUserSelectedDirectory(folder);
    ASSERT_EQ(aside.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    const QString copies = aside.filePath(aside.entryList(QDir::Dirs | QDir::NoDotAndDotDot).front());
    for (const auto& [name, bytes] : damaged.asKeyValueRange())
        EXPECT_EQ(fileBytes(copies + u'/' + name), bytes);
    const QString notice = store->takeLostListNotice();
    EXPECT_TRUE(notice.contains("could not be restored") && notice.contains(copies) &&
                notice.contains(appHomeDirectory()))
        << notice.toStdString();
    EXPECT_EQ(store->takeLostListNotice(), QString());

    ASSERT_TRUE(store->hasPendingTasks());
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(listed(), "image00002=1");
    store->deleteAllCache();
    EXPECT_EQ(fileBytes(copies + "/before_pro.json"), damaged["before_pro.json"]);
}

TEST_F(Restore, AQuitKeepsTheStillsOfACaptureThatNeverReachedTheListAndTheNextStartOffersThem)
{
    scan(recorded(capture(1)));
    recorded(capture(2));
    makeFile(appHomeDirectory() + "/still_7_c.json", "[]"); // Its still is gone.
    store->deleteAllCache();
    EXPECT_EQ(QDir(appHomeDirectory()).entryList(QDir::Files), QStringList({"still_2_c.json", "still_2_o.jpg"}));

    restart();
    store->targetFolder().setUserSelectedDirectory(folder);
    ASSERT_TRUE(store->hasPendingTasks());
    EXPECT_EQ(store->takeLostListNotice(), QString());
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(listed(), "image00002=2");

    store->deleteAllCache();
    EXPECT_EQ(QDir(appHomeDirectory()).entryList(QDir::Files), QStringList());
    restart();
    EXPECT_FALSE(store->hasPendingTasks());
}

TEST_F(Restore, AnUnansweredOfferOutlivesTheRunAndADeclinedOneDoesNot)
{
    queue(capture(1));
    restart();
    store->imageList().setEntries({});
    waitUntilIdle(*store);
    restart();
    EXPECT_EQ(store->unfinishedPageCount(), 1);

    store->declineBeforeTask();
    scan(capture(2));
    restore();
    EXPECT_EQ(listed(), "image00001=2");

    store->deleteAllCache();
    restart();
    EXPECT_FALSE(store->hasPendingTasks());
}

TEST_F(Restore, ScratchLeftByARunThatEndedWithoutAQuitGoesAtTheNextStartButARescanThatIsNotInPlaceYetStays)
{
    const auto resetFolder = [] {
        return QDir(appResetDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    scan(capture(1));
    const ImageModelPtr rescan = capture(5);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    store->appendingXPCQueueWithModel(rescan);
    waitUntilIdle(*store);
    // What a correction or an editor that was at work when the run ended leaves behind.
    makeFile(appRandomResetPath(), numberedJpeg(7));
    makeFile(appResetDirectory() + "/editor_reset.jpg", numberedJpeg(8));
    // The plan of the re-scan reaches the journal, and then the disk takes nothing more: the re-scan is still in the
    // reset folder, and only the plan says where it goes.
    setFileFaultHook([&](FileOperation, const QString&) {
        return fileBytes(appHomeDirectory() + "/before_pro.json").contains("\"replacements\":[{") ? ENOSPC : 0;
    });
    EXPECT_FALSE(store->commitRescan(rescan));
    store.reset();

    // A start on a full disk can neither put the re-scan in place nor journal that it has not.
    setFileFaultHook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Remove ? 0 : ENOSPC; });
    restart();
    store.reset();
    setFileFaultHook({});
    EXPECT_EQ(resetFolder(), QStringList{"image00001.jpg"});

    restore();
    EXPECT_EQ(listed(), "image00001=5");
    EXPECT_EQ(onDisk(), "image00001=5");
    EXPECT_EQ(resetFolder(), QStringList());
}

// A quit that asks nothing, as for a change of language, ends the visit while a re-scan is still being made, and
// keeps it for the next start: that start puts it in the place of its page, once, a spread's pages in their two rows,
// also after a second start, or after a start at which the re-scan failed; a declined restore puts its stills where
// deleted pages go, and the old page stands.
TEST_F(Restore, ARescanStillBeingMadeAtAQuitIsPutInPlaceByTheNextStartOnceOrGivenUpWhenDeclined)
{
    struct Case {
        const char* name;
        bool isSpread;
        bool failsOnce;
        bool isRetried;
        bool isDeclined;
        const char* pages;
    };
    const char* const page = "image00001=1 image00002=2 image00003=5";
    for (const Case& test :
         {Case{"a page", false, false, false, false, page},
          Case{"a spread", true, false, false, false, "image00001=7 image00002=8 image00003=3"},
          Case{"a page that fails at the next start", false, true, false, false, page},
          Case{"a page that fails and is tried again", false, true, true, false, page},
          Case{"a declined page", false, false, false, true, "image00001=1 image00002=2 image00003=3"}}) {
        SCOPED_TRACE(test.name);
        startWithASpreadAndAPage();
        const ImageModelPtr rescan = test.isSpread ? spread(7) : capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, test.isSpread ? 0 : 2));
        EXPECT_TRUE(store->keepUnmadeRescan(rescan));
        store->waitUntilJournaled();
        restart();
        EXPECT_TRUE(store->hasPendingTasks());
        EXPECT_EQ(store->unfinishedPageCount(), test.isSpread ? 2 : 1) << "the offer names it";
        if (test.isDeclined) {
            store->declineBeforeTask();
            waitUntilIdle(*store);
            const QString trash =
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
            EXPECT_TRUE(QFileInfo::exists(trash + "/still_5_o.jpg"));
            EXPECT_FALSE(QFileInfo::exists(appHomeDirectory() + "/still_5_o.jpg"));
            restart();
            EXPECT_FALSE(store->hasPendingTasks());
            EXPECT_EQ(onDisk(), test.pages);
            continue;
        }
        if (test.failsOnce) {
            processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
            restore();
            EXPECT_EQ(store->unfinishedPageCount(), 1) << "a quit now asks, naming it";
            EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
            store->waitUntilJournaled();
            processor = copyingProcessor;
            if (test.isRetried) {
                store->retryFailedPages();
                waitUntilIdle(*store);
                EXPECT_EQ(listed(), test.pages);
            }
        }
        for (const int start : {1, 2}) {
            SCOPED_TRACE(start);
            restore();
            EXPECT_EQ(listed(), test.pages);
            EXPECT_EQ(onDisk(), test.pages);
            EXPECT_EQ(store->unfinishedPageCount(), 0);
        }
        EXPECT_TRUE(QDir(appResetDirectory()).isEmpty());
    }
}

// The next start finds the home folder full, or the book's folder, or cannot write its journals as a spread is put in
// place: the re-scan cannot be put in place, the user is told so and the old page stands, once, with the re-scan kept,
// both pages of a spread; with room again, a start or a retry puts it in place.
TEST_F(Restore, ARescanKeptByAQuitThatTheNextStartCannotPutInPlaceOnAFullDiskIsPutInPlaceOnceThereIsRoom)
{
    struct Case {
        const char* name;
        bool isSpread;
        bool isRetried;
        std::function<bool(const QString& path)> isFull;
        const char *before, *after;
    };
    const QString home = appHomeDirectory();
    const auto isJournal = [](const QString& path) { return path.contains("_pro.json"); };
    for (const Case& test :
         {Case{"the home folder", false, false, [&](const QString& path) { return path.startsWith(home); },
               "image00001=1 image00002=2", "image00001=1 image00002=5"},
          Case{"the book's folder", false, true, [&](const QString& path) { return path.startsWith(folder); },
               "image00001=1 image00002=2", "image00001=1 image00002=5"},
          Case{"the journals, for a spread", true, true, isJournal, "image00001=1 image00002=2 image00003=3",
               "image00001=1 image00002=7 image00003=8"}}) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        scan(capture(1));
        scan(test.isSpread ? spread(2) : capture(2));
        const ImageModelPtr rescan = test.isSpread ? spread(7) : capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 1));
        EXPECT_TRUE(store->keepUnmadeRescan(rescan));
        store->waitUntilJournaled();
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            return (operation == FileOperation::Write || operation == FileOperation::Create) && test.isFull(path)
                       ? ENOSPC
                       : 0;
        });
        warnings.clear();
        restore();
        setFileFaultHook({});
        EXPECT_EQ(listed(), test.before);
        EXPECT_EQ(onDisk(), test.before);
        EXPECT_FALSE(warnings.isEmpty()) << "the user is told";
        EXPECT_EQ(store->unfinishedPageCount(), test.isSpread ? 2 : 1) << "a quit asks, naming it";
        if (test.isRetried) {
            store->retryFailedPages();
            waitUntilIdle(*store);
        } else {
            restore();
        }
        EXPECT_EQ(store->unfinishedPageCount(), 0);
        EXPECT_EQ(listed(), test.after);
        EXPECT_EQ(onDisk(), test.after);
        restore();
        EXPECT_EQ(onDisk(), test.after) << "and at the start after";
    }
}

// Two re-scans of one page of a spread kept by quits, the second after the first was restored: the later takes the
// page's place, and the other page of the spread stands. A journal whose page names a file beyond its folder gives the
// re-scan its page's own name, and nothing is written outside the folders of the application and of the book; one
// that holds a re-scan twice puts it in place once.
TEST_F(Restore, AKeptRescanTakesThePlaceOfItsOwnPageAlone)
{
    const auto nameLeavingTheFolder = [](QJsonObject& journal) {
        QJsonArray files = journal["files"].toArray();
        QJsonObject page = files[0].toObject();
        page["fileName"] = "../../../../outside.jpg";
        files[0] = page;
        journal["files"] = files;
    };
    const auto rescanTwice = [](QJsonObject& journal) {
        // The older journal may be from before the re-scan was kept.
        if (QJsonArray rescans = journal["rescans"].toArray(); !rescans.isEmpty()) {
            rescans.append(rescans[0]);
            journal["rescans"] = rescans;
        }
    };
    struct Case {
        const char* name;
        bool isSecondRescan;
        std::function<void(QJsonObject& journal)> change;
        const char* pages;
    };
    for (const Case& test :
         {Case{"a second re-scan", true, {}, "image00001=6 image00002=2 image00003=3"},
          Case{"a re-scan that the journal holds twice", false, rescanTwice, "image00001=5 image00002=2 image00003=3"},
          Case{"a name that leaves the folder", false, nameLeavingTheFolder,
               "image00001=5 image00002=2 image00003=3"}}) {
        SCOPED_TRACE(test.name);
        startWithASpreadAndAPage();
        const ImageModelPtr first = capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(first, 0));
        EXPECT_TRUE(store->keepUnmadeRescan(first));
        store->waitUntilJournaled();
        if (test.isSecondRescan) {
            processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
            restore();
            processor = copyingProcessor;
            const ImageModelPtr second = capture(6);
            ASSERT_TRUE(store->replaceNewImageModel(second, 0));
            EXPECT_TRUE(store->keepUnmadeRescan(second));
            store->waitUntilJournaled();
        }
        store.reset();
        if (test.change) {
            for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
                QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
                test.change(journal);
                makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson(QJsonDocument::Compact));
            }
        }
        const QString outside = QDir::cleanPath(appResetDirectory() + "/../../../../outside.jpg");
        restore();
        EXPECT_EQ(onDisk(), test.pages);
        EXPECT_EQ(store->unfinishedPageCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(outside)) << qPrintable(outside);
        QFile::remove(outside);
        restore();
        EXPECT_EQ(onDisk(), test.pages) << "and at the start after";
    }
}

// The user deletes the page whose kept re-scan failed at the start: nothing is left for the re-scan to replace, so a
// retry gives it up without a word, a quit has nothing of it to ask about, and the page does not come back.
TEST_F(Restore, AKeptRescanOfAPageThatTheUserDeletesIsGivenUpQuietly)
{
    keepARescanOfTheLastPageThatTheNextStartCannotMake();
    ASSERT_TRUE(store->deleteImageModel(row(2), false));
    EXPECT_EQ(store->unfinishedPageCount(), 0) << "a quit asks about nothing";
    warnings.clear();
    store->retryFailedPages();
    waitUntilIdle(*store);
    EXPECT_EQ(warnings, QStringList());
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
}

// The next start has queued a kept re-scan, and the user gives it up before it is made, by scanning the page anew or
// by deleting it; then it fails. Given up, it is no page of the user's any more, and its failure is told of nobody.
TEST_F(Restore, AKeptRescanGivenUpWhileQueuedFailsWithoutAWord)
{
    struct Case {
        const char* name;
        std::function<void(SKFileManager& store)> giveUp;
        const char* pages;
    };
    for (const Case& test :
         {Case{"scanned anew",
               [](SKFileManager& store) {
                   // Still in the service as the visit ends, and put in place once it is made.
                   const ImageModelPtr again = capture(6);
                   ASSERT_TRUE(store.replaceNewImageModel(again, 2));
                   EXPECT_TRUE(store.keepUnmadeRescan(again));
                   store.appendingXPCQueueWithModel(again);
               },
               "image00001=1 image00002=2 image00003=6"},
          Case{"deleted",
               [](SKFileManager& store) { EXPECT_TRUE(store.deleteImageModel(store.imageList().at(2), false)); },
               "image00001=1 image00002=2"}}) {
        SCOPED_TRACE(test.name);
        startWithASpreadAndAPage();
        const ImageModelPtr rescan = capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 2));
        EXPECT_TRUE(store->keepUnmadeRescan(rescan));
        store->waitUntilJournaled();
        restart();
        warnings.clear();
        // The kept one fails, the new one is made.
        processor = [](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
            if (numberIn(request.originalImage) == 5)
                return std::nullopt;
            return copyingProcessor(request, size);
        };
        store->loadBeforeTask();
        test.giveUp(*store);
        waitUntilIdle(*store);
        processor = copyingProcessor;
        EXPECT_EQ(warnings, QStringList());
        EXPECT_EQ(onDisk(), test.pages);
        EXPECT_EQ(store->unfinishedPageCount(), 0);
    }
}

// The same for a kept sheet whose back was on its way: the back goes with its front. Made a page of its own, it was
// half of the sheet that the user had deleted, or a second back beside the new scan's.
TEST_F(Restore, TheBackOfAKeptSheetGivenUpWhileQueuedGoesWithItsFront)
{
    const auto scanAnew = [](SKFileManager& store) {
        const ImageModelPtr again = side(7, true), itsBack = side(8, false);
        ASSERT_TRUE(store.replaceNewImageModel(again, 0));
        store.addBackOfRescan(itsBack, again);
        store.appendingXPCQueueWithModel(again);
        store.appendingXPCQueueWithModel(itsBack);
        EXPECT_TRUE(store.keepUnmadeRescan(again, itsBack));
    };
    struct Case {
        const char* name;
        std::function<void(SKFileManager& store)> giveUp;
        const char* sheets;
        bool isBackInTheService = false;
    };
    for (const Case& test :
         {Case{"scanned anew", scanAnew, "image00001=7|8 image00002=3|4"},
          Case{"scanned anew while its back is in the service", scanAnew, "image00001=7|8 image00002=3|4", true},
          Case{"deleted",
               [](SKFileManager& store) { EXPECT_TRUE(store.deleteImageModel(store.imageList().at(0), false)); },
               "image00002=3|4"}}) {
        SCOPED_TRACE(test.name);
        startWithTwoSheets();
        const ImageModelPtr rescan = side(5, true), back = side(6, false);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
        store->addBackOfRescan(back, rescan);
        EXPECT_TRUE(store->keepUnmadeRescan(rescan, back));
        store->waitUntilJournaled();
        restart();
        warnings.clear();
        std::atomic<bool> isBackInTheService = false;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        auto releaseTheBack = qScopeGuard([&] { release.set_value(); });
        processor = [&, released](const PageParamModel& request, std::optional<QSize> size) {
            if (test.isBackInTheService && numberIn(request.originalImage) == 6) {
                isBackInTheService = true;
                released.wait();
            }
            return copyingProcessor(request, size);
        };
        store->loadBeforeTask();
        if (test.isBackInTheService) {
            ASSERT_TRUE(waitUntil([&] { return bool(isBackInTheService); }));
        }
        test.giveUp(*store);
        releaseTheBack.dismiss();
        release.set_value();
        waitUntilIdle(*store);
        processor = copyingProcessor;
        EXPECT_EQ(warnings, QStringList());
        expectSheetsAlsoAfterACrash(test.sheets);
    }
}

// A sheet is scanned again, and its back fails: the front takes the sheet's place alone, as leaving the scanning screen
// puts it there, or as the next start does with a re-scan that a quit kept. The back, tried again or made again after a
// crash, joins its front there: it was made a page of its own at the end of the book, 5|blank 3|4 6|6. A journal of the
// last version, which does not say whose back it is, is read as before.
TEST_F(Restore, TheBackOfARescannedSheetThatFailsJoinsItsFrontInItsPlaceWhenItIsMade)
{
    enum class Then { TriedAgain, MadeAfterACrash, MadeAfterACrashFromAnEarlierJournal };
    struct Case {
        bool isKeptByAQuit;
        Then then;
        const char* sheets;
    };
    const char* whole = "image00001=5|6 image00002=3|4";
    for (const Case& test :
         {Case{false, Then::TriedAgain, whole}, Case{false, Then::MadeAfterACrash, whole},
          Case{true, Then::TriedAgain, whole}, Case{true, Then::MadeAfterACrash, whole},
          Case{false, Then::MadeAfterACrashFromAnEarlierJournal, "image00001=5|32 image00002=3|4 image00003=6|6"}}) {
        SCOPED_TRACE(
            formatText("%@, then %d", test.isKeptByAQuit ? "kept by a quit" : "the screen left", int(test.then))
                .toStdString());
        startWithTwoSheets();
        EXPECT_EQ(rescanTheFirstSheetFailing(6, test.isKeptByAQuit), !test.isKeptByAQuit);
        EXPECT_EQ(sheetsIn(folder), "image00001=5|32 image00002=3|4") << "the back's half is white";
        EXPECT_EQ(warnings.size(), 1);
        if (test.then == Then::TriedAgain) {
            store->retryFailedPages();
        } else {
            store.reset();
            if (test.then == Then::MadeAfterACrashFromAnEarlierJournal) {
                ASSERT_NO_FATAL_FAILURE(asTheLastVersionWroteThem());
            }
            restart();
            store->loadBeforeTask();
        }
        waitUntilIdle(*store);
        expectSheetsAlsoAfterACrash(test.sheets);
    }
}

/// The page's picture turned by half a turn, as the editor's rotate panel makes it.
QImage turnedHalf(const ImageModelPtr& page)
{
    return loadImage(page->filePath).transformed(QTransform().rotate(180));
}

/// The ways in which a listed page is rewritten: a panel's picture, a filter or batch operation, a reset to bytes that
/// the editor kept, and a correction by hand. Each turns a sheet 5|32 into 32|5, but the correction, which makes it a
/// page of its front side alone.
using PageEdit = std::function<void(PageEditing&, const ImageModelPtr&, QObject*, PageEditing::Done)>;
const std::vector<std::pair<const char*, PageEdit>>& pageEdits()
{
    static const std::vector<std::pair<const char*, PageEdit>> edits{
        {"a panel's picture",
         [](PageEditing& editing, const ImageModelPtr& page, QObject* context, PageEditing::Done done) {
             editing.saveModel(page, PageSource{.image = turnedHalf(page)}, context, std::move(done));
         }},
        {"a filter or batch operation",
         [](PageEditing& editing, const ImageModelPtr& page, QObject* context, PageEditing::Done done) {
             const PageEditing::PageMaker make = [picture = turnedHalf(page)](SKImageModel&, PageSource& source) {
                 source.image = picture;
                 return Status();
             };
             editing.saveModel(page, make, context, std::move(done));
         }},
        {"a reset",
         [](PageEditing& editing, const ImageModelPtr& page, QObject* context, PageEditing::Done done) {
             editing.restoreFile(page, encodeJpeg(turnedHalf(page)), context, std::move(done));
         }},
        {"a correction",
         [](PageEditing& editing, const ImageModelPtr& page, QObject* context, PageEditing::Done done) {
             editing.assistWithModel(page, page->loadParamFromImageModel(), false, context, std::move(done));
         }},
    };
    return edits;
}

/// Its answer; the work that it started may go on.
Status answerOf(SKFileManager& store, const PageEdit& edit, const ImageModelPtr& page)
{
    std::optional<Status> answer;
    edit(store.editing(), page, &store, [&](const Status& status) { answer = status; });
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(Status::failure("no answer"));
}

// While the back of a sheet waits to join its front, failed or on its way, the sheet is drawn again from the front's
// work file when the back is made, so that an edit of the front's page would be lost: turned half, 32|5, it came back
// 5|6 after a retry or a crash, and the user had been told that the change was saved. Such an edit is refused, saying
// which back to retry or delete first, and the page is as it was; once the back has joined, the sheet is edited. So
// for a sheet scanned again, whose front takes its place alone, and for a new sheet whose back failed.
TEST_F(Restore, AnEditOfAFrontWhoseBackWaitsIsRefusedUntilTheBackHasJoinedIt)
{
    enum class Sheet { RescanPutInPlace, RescanKeptByAQuit, NewSheet };
    struct Case {
        Sheet sheet;
        bool isRetried;
    };
    const auto edited = [&](const PageEdit& edit, const ImageModelPtr& page) {
        const Status answer = answerOf(*store, edit, page);
        waitUntilIdle(*store);
        return answer;
    };
    for (const Case& test : {Case{Sheet::RescanPutInPlace, true}, Case{Sheet::RescanPutInPlace, false},
                             Case{Sheet::RescanKeptByAQuit, true}, Case{Sheet::RescanKeptByAQuit, false},
                             Case{Sheet::NewSheet, true}, Case{Sheet::NewSheet, false}}) {
        SCOPED_TRACE(formatText("sheet %d, %@", int(test.sheet), test.isRetried ? "a retry" : "a crash").toStdString());
        startWithTwoSheets();
        QString lone = "image00001=5|32 image00002=3|4", whole = "image00001=5|6 image00002=3|4",
                turned = "image00001=6|5 image00002=3|4";
        qsizetype frontRow = 0;
        QString back = "image00003.jpg";
        if (test.sheet == Sheet::NewSheet) {
            scan(side(5, true));
            processor = [](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
                return numberIn(request.originalImage) == 6 ? std::nullopt : copyingProcessor(request, size);
            };
            scan(side(6, false));
            processor = copyingProcessor;
            lone = "image00001=1|2 image00002=3|4 image00003=5|32",
            whole = "image00001=1|2 image00002=3|4 image00003=5|6";
            turned = "image00001=1|2 image00002=3|4 image00003=6|5";
            frontRow = 2;
            back = "image00004.jpg";
        } else {
            rescanTheFirstSheetFailing(6, test.sheet == Sheet::RescanKeptByAQuit);
        }
        ASSERT_EQ(sheetsIn(folder), lone);
        for (const auto& [name, edit] : pageEdits()) {
            SCOPED_TRACE(name);
            warnings.clear();
            const Status status = edited(edit, row(frontRow));
            EXPECT_FALSE(status);
            EXPECT_TRUE(status.reason().contains(back)) << status.reason().toStdString();
            EXPECT_EQ(sheetsIn(folder), lone);
        }
        retryOrStartAgain(test.isRetried);
        expectSheetsAlsoAfterACrash(whole);
        EXPECT_TRUE(edited(pageEdits().front().second, row(frontRow)));
        expectSheetsAlsoAfterACrash(turned);
    }
}

// After a crash, the last sheet's front without its back is offered to the next scanning for its back. Its page is
// edited first, turned half: the back scanned then drew the sheet again from the front's work file, 3|4, and the turn
// was lost. An edited front takes no back, in this run or after a crash: the back is a page of its own. An edit that
// fails where the page is replaced, in a folder that has become read-only, leaves the front awaiting its back: it had
// kept the mark, and the back was a page of its own (3|32 4|4) though the front was never changed.
TEST_F(Restore, AFrontEditedWhileNoBackWaitsTakesNone)
{
    struct Case {
        bool editFails;
        bool crashesAfterTheEdit;
        const char* sheets;
    };
    for (const Case& test :
         {Case{false, false, "image00001=32|3 image00002=4|4"}, Case{false, true, "image00001=32|3 image00002=4|4"},
          Case{true, false, "image00001=3|4"}, Case{true, true, "image00001=3|4"}}) {
        SCOPED_TRACE(formatText("%@, %@", test.editFails ? "the edit fails" : "the edit is saved",
                                test.crashesAfterTheEdit ? "a crash after it" : "in the same run")
                         .toStdString());
        startAfresh();
        scan(side(3, true));
        restore();
        const ImageModels offered{row(0)};
        ASSERT_EQ(store->uncompletedImages, offered);
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            return test.editFails && operation == FileOperation::Rename && path.startsWith(folder) ? EROFS : 0;
        });
        EXPECT_NE(bool(answerOf(*store, pageEdits().front().second, row(0))), test.editFails);
        waitUntilIdle(*store);
        setFileFaultHook({});
        const ImageModels stillOffered = test.editFails ? offered : ImageModels();
        EXPECT_EQ(store->uncompletedImages, stillOffered);
        if (test.crashesAfterTheEdit) {
            restore();
            EXPECT_EQ(store->uncompletedImages, test.editFails ? ImageModels{row(0)} : ImageModels());
        }
        scan(side(4, false));
        EXPECT_EQ(sheetsIn(folder), test.sheets);
        EXPECT_EQ(store->imageList().size(), test.editFails ? 1 : 2);
    }
}

// The back of a new sheet is on its way while its front's page is edited: the edit was saved, 32|5, and the back then
// drew the sheet over it, 5|6. It is refused, saying that the back is being joined.
TEST_F(Restore, AnEditOfAFrontWhileItsBackIsBeingMadeIsRefused)
{
    const ImageModelPtr front = scan(side(5, true));
    std::atomic<bool> isBackInTheService = false;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    auto releaseTheBack = qScopeGuard([&] { release.set_value(); });
    processor = [&, released](const PageParamModel& request, std::optional<QSize> size) {
        if (numberIn(request.originalImage) == 6) {
            isBackInTheService = true;
            released.wait();
        }
        return copyingProcessor(request, size);
    };
    queue(side(6, false));
    ASSERT_TRUE(waitUntil([&] { return bool(isBackInTheService); }));
    for (const auto& [name, edit] : pageEdits()) {
        SCOPED_TRACE(name);
        const Status status = answerOf(*store, edit, front);
        EXPECT_FALSE(status);
        // The back's name keeps its order in a right-to-left text: bare, "image00002.jpg" read "jpg.image00002".
        EXPECT_TRUE(status.reason().contains(leftToRight("image00002.jpg"))) << status.reason().toStdString();
        EXPECT_EQ(sheetsIn(folder), "image00001=5|32");
    }
    releaseTheBack.dismiss();
    release.set_value();
    waitUntilIdle(*store);
    processor = copyingProcessor;
    EXPECT_EQ(sheetsIn(folder), "image00001=5|6");
    EXPECT_EQ(store->imageList().size(), 1);
}

// A sheet is scanned again, and its front fails while its back is made: the back waits for its front and has no file.
// Leaving the scanning screen gives the front up, and the back goes with it: the old sheet stands, 1|2 3|4. A quit
// that kept the re-scan has the next start make it, and the back waits again; a retry, or a start after that, makes the
// front and then the back, and the sheet takes its place whole, 5|6 3|4. The back was made a page of its own at the end
// of the book: 1|2 3|4 6|6, or 5|blank 3|4 6|6.
TEST_F(Restore, TheBackOfARescannedSheetWaitsForItsFrontAndGoesWithItWhenItIsGivenUp)
{
    struct Case {
        bool isKeptByAQuit;
        bool isRetried;
        const char* sheets;
    };
    const char* old = "image00001=1|2 image00002=3|4";
    const char* whole = "image00001=5|6 image00002=3|4";
    for (const Case& test :
         {Case{false, true, old}, Case{false, false, old}, Case{true, true, whole}, Case{true, false, whole}}) {
        SCOPED_TRACE(formatText("%@, then %@", test.isKeptByAQuit ? "kept by a quit" : "the screen left",
                                test.isRetried ? "a retry" : "a start after a crash")
                         .toStdString());
        startWithTwoSheets();
        EXPECT_FALSE(rescanTheFirstSheetFailing(5, test.isKeptByAQuit));
        EXPECT_EQ(sheetsIn(folder), QString(old)) << "the back waits, with no file";
        EXPECT_EQ(store->imageList().size(), test.isKeptByAQuit ? 3 : 2);
        EXPECT_EQ(warnings.size(), test.isKeptByAQuit ? 1 : 2) << warnings.join('\n').toStdString();
        retryOrStartAgain(test.isRetried);
        expectSheetsAlsoAfterACrash(test.sheets);
    }
}

// A sheet is scanned again, its back fails, and the front takes the sheet's place alone. That front then leaves the
// list, deleted or replaced by a later re-scan of the sheet, and the back is tried again, or made again after a crash:
// it goes, as its front has. It was made a page of its own at the end of the book. So it goes where the user has moved
// it next to its front, also after a start that failed it again: there it stayed, a page of its own.
TEST_F(Restore, TheFailedBackOfARescannedSheetGoesWhenItsFrontHasLeftTheList)
{
    struct Case {
        const char* name;
        std::function<void()> takeAway;
        const char* sheets;
    };
    const auto moveTheBackNextToItsFrontAndDeleteIt = [&] {
        ImageModels entries = store->imageList().entries();
        ASSERT_EQ(entries.size(), 3);
        ASSERT_TRUE(entries[2]->isBackSide() && entries[2]->isUnfinished());
        entries.move(2, 1);
        store->imageList().setEntries(entries);
        EXPECT_TRUE(store->deleteImageModel(store->imageList().at(0), false));
    };
    for (const bool isRetried : {true, false}) {
        for (const Case& test :
             {Case{"deleted", [&] { EXPECT_TRUE(store->deleteImageModel(store->imageList().at(0), false)); },
                   "image00002=3|4"},
              Case{"deleted with its back moved next to it", moveTheBackNextToItsFrontAndDeleteIt, "image00002=3|4"},
              Case{"deleted with its back moved next to it after a start that failed it again",
                   [&] {
                       processor = failing({6});
                       store->waitUntilJournaled();
                       restart();
                       store->loadBeforeTask();
                       waitUntilIdle(*store);
                       processor = copyingProcessor;
                       moveTheBackNextToItsFrontAndDeleteIt();
                   },
                   "image00002=3|4"},
              Case{"scanned again", [&] { EXPECT_TRUE(scanTheSheetAgain(0, 7, 8)); },
                   "image00001=7|8 image00002=3|4"}}) {
            SCOPED_TRACE(formatText("%@, then %@", test.name, isRetried ? "a retry" : "a crash").toStdString());
            startWithTwoSheets();
            EXPECT_TRUE(rescanTheFirstSheetFailing(6, false));
            test.takeAway();
            waitUntilIdle(*store);
            // It goes at once, as its front leaves the list: it stayed listed as not saved, counted by a quit, until a
            // retry or the next start took it away.
            EXPECT_EQ(store->imageList().size(), QString(test.sheets).count(' ') + 1);
            EXPECT_EQ(store->unfinishedPageCount(), 0);
            if (isRetried) {
                store->retryFailedPages();
            } else {
                store->waitUntilJournaled();
                restart();
                store->loadBeforeTask();
            }
            waitUntilIdle(*store);
            expectSheetsAlsoAfterACrash(test.sheets);
        }
    }
}

// The failed back of a listed sheet whose front the user scans again, sheet and all: the old back goes at once, as the
// new scan takes the front's place. It stayed listed as not saved, counted by a quit, until a retry took it away.
TEST_F(Restore, TheFailedBackOfAListedSheetGoesAtOnceWhenTheSheetIsScannedAgain)
{
    startWithTwoSheets();
    processor = failing({6});
    scan(side(5, true));
    scan(side(6, false));
    processor = copyingProcessor;
    ASSERT_EQ(store->unfinishedPageCount(), 1);
    EXPECT_TRUE(scanTheSheetAgain(2, 7, 8));
    EXPECT_EQ(store->imageList().size(), 3);
    EXPECT_EQ(store->unfinishedPageCount(), 0);
    store->retryFailedPages();
    waitUntilIdle(*store);
    expectSheetsAlsoAfterACrash("image00001=1|2 image00002=3|4 image00003=7|8");
}

// The failed back of a listed sheet is tried again, and its job is on its way to the old front as the new scan of the
// sheet takes that front's place. Its page then went into the old front's file, which was the new scan's by then: the
// old sheet stood in the new scan's row, and the new scan was gone. Now the back goes with its front.
TEST_F(Restore, ABackOnItsWayToAFrontThatARescanReplacesLeavesTheRescansPageAsItIs)
{
    startWithTwoSheets();
    processor = failing({6});
    scan(side(5, true));
    scan(side(6, false));
    ASSERT_EQ(store->unfinishedPageCount(), 1);
    processor = copyingProcessor;
    const ImageModelPtr again = makeTheSheetAgain(2, 7, 8);
    ASSERT_TRUE(again);

    std::atomic<bool> isHeld = true, hasBegun = false;
    processor = [&](const PageParamModel& request, std::optional<QSize> size) {
        if (numberIn(request.originalImage) == 6) {
            hasBegun = true;
            while (isHeld)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return copyingProcessor(request, size);
    };
    store->retryFailedPages();
    ASSERT_TRUE(waitUntil([&] { return bool(hasBegun); }));
    EXPECT_TRUE(store->commitRescan(again));
    isHeld = false;
    waitUntilIdle(*store);
    expectSheetsAlsoAfterACrash("image00001=1|2 image00002=3|4 image00003=7|8");
}

// A batch deletes a re-scanned front and the failed back that goes with it, as a batch sheet does, in either order, and
// the front's file cannot be removed: the front stays, and the back, which the user deleted in its own right, goes all
// the same once it has its turn. Before that turn, the journal listed the back again as the front's, and a crash there
// brought it back, joined to the front that stayed (5|6 in place of 5|32).
TEST_F(Restore, ABackDeletedInABatchWithAFrontWhoseFileStaysIsNotJournaledAgainBeforeItsTurn)
{
    for (const bool isBackFirst : {false, true}) {
        SCOPED_TRACE(isBackFirst ? "the back first" : "the front first");
        startWithTwoSheets();
        EXPECT_TRUE(rescanTheFirstSheetFailing(6, false));
        ASSERT_EQ(store->imageList().size(), 3);
        const ImageModelPtr front = row(0), back = row(2);
        const qint64 sequence =
            store->journalAsDeleted(isBackFirst ? ImageModels{back, front} : ImageModels{front, back}, false);
        ASSERT_TRUE(store->waitUntilDeletionJournaled(sequence));
        // The front's file cannot be removed, and the crash comes before the back's turn.
        store->keepUndeletedImageModel(front);
        waitUntilIdle(*store);
        store->waitUntilJournaled();
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        EXPECT_EQ(sheetsIn(folder), "image00001=5|32 image00002=3|4");
        EXPECT_EQ(store->imageList().size(), 2);
        EXPECT_EQ(store->unfinishedPageCount(), 0);
    }
}

// The same where the batch sheet hands the store the front and the back in different turns, as it does with more than
// a turn's pages between them: between the turns, the journal listed the back again.
TEST_F(Restore, ABackDeletedInABatchWithAFrontWhoseFileStaysIsNotJournaledAgainBetweenTurns)
{
    startWithTwoSheets();
    for (int number = 10; number < 40; ++number)
        scan(capture(number));
    EXPECT_TRUE(rescanTheFirstSheetFailing(6, false));
    // So that the shared store, which asks the image service, cannot make the back either as it starts.
    makeFile(row(32)->originalImagePath, "not a picture");
    store.reset();
    SKFileManager::reloadSharedFileManager();
    SKFileManager& shared = SKFileManager::sharedFileManager();
    shared.loadBeforeTask();
    waitUntilIdle(shared);
    const ImageModels entries = shared.imageList().entries();
    ASSERT_EQ(entries.size(), 33);
    const ImageModelPtr front = entries.front(), back = entries.back();
    ASSERT_TRUE(front->isFrontSide() && back->isBackSide() && back->isUnfinished());
    // Whether the journal that a start goes by, the newer of the two, has listed the back since the front's file
    // stayed.
    std::atomic<bool> hasStayed = false, isListedAgain = false;
    setFileFaultHook([&, frontPath = front->filePath, uuid = back->UUID](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Remove && path == frontPath) {
            hasStayed = true;
            return EACCES;
        }
        if (hasStayed && operation == FileOperation::FlushFolder && path == appHomeDirectory()) {
            std::optional<SKBackupListModel> newest;
            for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
                std::optional<SKBackupListModel> journal =
                    SKBackupListModel::parse(fileBytes(appHomeDirectory() + name));
                if (journal && (!newest || journal->sequence > newest->sequence))
                    newest = std::move(journal);
            }
            if (newest && std::ranges::any_of(newest->files, [&](const auto& page) { return page.UUID == uuid; }))
                isListedAgain = true;
        }
        return 0;
    });
    bool isDone = false;
    QString warning;
    // The front in the first turn, the back in the next.
    ImageModels deleted{front};
    deleted += entries.mid(3, 24);
    deleted << back;
    deletePages(deleted, false, &shared, {}, [&](const QString& told) {
        warning = told;
        isDone = true;
    });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    waitUntilIdle(shared);
    shared.waitUntilJournaled();
    setFileFaultHook({});
    EXPECT_TRUE(hasStayed);
    EXPECT_FALSE(isListedAgain);
    EXPECT_TRUE(warning.contains(front->fileName)) << warning.toStdString();
    EXPECT_EQ(shared.imageList().size(), 8);
    EXPECT_EQ(shared.unfinishedPageCount(), 0);
    SKFileManager::reloadSharedFileManager();
}

/// Whether the newer of the two journals has a record of the page.
bool isJournaled(const ImageModelPtr& page)
{
    SKBackupListModel newest;
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        const std::optional<SKBackupListModel> journal = SKBackupListModel::parse(fileBytes(appHomeDirectory() + name));
        if (journal && journal->sequence >= newest.sequence)
            newest = *journal;
    }
    return std::ranges::count(newest.files, page->UUID, &SKImageStoreModel::UUID) > 0;
}

// The same back, failed, where the user deletes its front alone, the back at the end of the book or moved next to it,
// as a batch deletes it: it goes at once, as the front is journaled as deleted, so that the list, the count of pages
// that a quit gives up and the journal agree at every moment. It stayed listed as not saved, counted by a quit, until a
// retry or the next start took it away. A front whose file cannot be removed keeps its back, which a retry joins to it.
TEST_F(Restore, TheFailedBackOfARescannedSheetGoesAtOnceWithItsDeletedFront)
{
    for (const bool isMoved : {false, true}) {
        for (const bool staysOnTheDisk : {false, true}) {
            for (const bool isOnItsWay : {false, true}) {
                SCOPED_TRACE(formatText("%@%@%@", isMoved ? "moved next to its front" : "at the end of the book",
                                        staysOnTheDisk ? ", the front's file staying" : "",
                                        isOnItsWay ? ", the back on its way" : "")
                                 .toStdString());
                startWithTwoSheets();
                EXPECT_TRUE(rescanTheFirstSheetFailing(6, false));
                ImageModels entries = store->imageList().entries();
                ASSERT_EQ(entries.size(), 3);
                const ImageModelPtr front = entries[0], back = entries[2];
                ASSERT_TRUE(back->isBackSide() && back->state == PageState::Failed);
                if (isMoved) {
                    entries.move(2, 1);
                    store->imageList().setEntries(entries);
                }
                ASSERT_EQ(store->unfinishedPageCount(), 1);

                // A back on its way has its turn while the front is being deleted, and is passed over.
                if (isOnItsWay)
                    store->retryFailedPages();
                store->journalAsDeleted({front}, false);
                if (isOnItsWay)
                    waitUntilIdle(*store);
                store->waitUntilJournaled();
                EXPECT_EQ(store->unfinishedPageCount(), 0) << "as the front is journaled as deleted";
                EXPECT_FALSE(isJournaled(front));
                EXPECT_FALSE(isJournaled(back));
                if (staysOnTheDisk) {
                    // One that was passed over has its turn again, and joins the front.
                    store->keepUndeletedImageModel(front);
                    waitUntilIdle(*store);
                    if (!isOnItsWay) {
                        EXPECT_EQ(store->unfinishedPageCount(), 1);
                        store->waitUntilJournaled();
                        EXPECT_TRUE(isJournaled(back));
                        store->retryFailedPages();
                        waitUntilIdle(*store);
                    }
                    expectSheetsAlsoAfterACrash("image00001=5|6 image00002=3|4");
                    continue;
                }
                ASSERT_TRUE(removeFile(front->filePath));
                store->unlistDeletedImageModel(front);
                EXPECT_EQ(store->imageList().size(), 1);
                EXPECT_EQ(store->imageList().indexOf(back), -1);
                EXPECT_EQ(store->unfinishedPageCount(), 0);
                waitUntilIdle(*store);
                store->waitUntilJournaled();
                EXPECT_FALSE(isJournaled(back));
                store->retryFailedPages();
                waitUntilIdle(*store);
                expectSheetsAlsoAfterACrash("image00002=3|4");
            }
        }
    }
}

// The same front, whose file cannot be removed, is listed again with the back that had its turn in the queue while the
// front was being deleted: the back is queued again and joins it, which writes the sheet into the front's file. The
// program ends as that file is put in place, with the journal's writes held since the front stayed: the journal on
// the disk must list the two again by then, or the next start, which finishes the deletion that it names, takes the
// sheet that the user was told stays.
TEST_F(Restore, APageListedAgainAfterItsDeletionFailedIsJournaledAgainBeforeItsFileChanges)
{
    startWithTwoSheets();
    EXPECT_TRUE(rescanTheFirstSheetFailing(6, false));
    ASSERT_EQ(store->imageList().size(), 3);
    const ImageModelPtr front = row(0), back = row(2);
    store->retryFailedPages();
    store->journalAsDeleted({front}, false);
    waitUntilIdle(*store);
    store->waitUntilJournaled();
    ASSERT_EQ(store->unfinishedPageCount(), 0) << "the back was passed over";

    std::promise<void> published;
    const std::shared_future<void> isPublished = published.get_future().share();
    std::atomic<bool> hasPublished = false;
    QHash<QString, QByteArray> journalsAtTheEnd;
    setFileFaultHook(
        [&, frontPath = front->filePath](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path == frontPath && !hasPublished.exchange(true)) {
                journalsAtTheEnd = journalsNow();
                published.set_value();
            } else if (operation == FileOperation::Rename && path.endsWith("_pro.json") && !hasPublished) {
                // As a slow disk holds it; a page that waits for it is put in place once it is written.
                isPublished.wait_for(std::chrono::seconds(2));
            }
            return 0;
        },
        HookCalls::Concurrently);
    const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
    store->keepUndeletedImageModel(front);
    waitUntilIdle(*store);
    store->waitUntilJournaled();
    setFileFaultHook({});
    ASSERT_TRUE(hasPublished);
    EXPECT_EQ(sheetsIn(folder), "image00001=5|6 image00002=3|4");

    store.reset();
    putBack(journalsAtTheEnd);
    restart();
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(sheetsIn(folder), "image00001=5|6 image00002=3|4") << "after the end";
    EXPECT_EQ(store->imageList().size(), 2);
}

// Sheets scanned side by side, of which a side fails; before the retry, or the next start after a crash, the list
// changes so that another entry stands where the back's front stood. The back joins its own front, in its place, and
// goes with it once the front has been scanned again. It joined whatever stood before it: the other sheet's front
// (5|8 7|6), a front put in between (5|blank 7|6), or, with none there, it became a page of its own (6|6), a second
// back beside the new scan's. Its front deleted alone, it is a page that the user did not delete, and stays one,
// wherever the user has moved it; it went with its front where it did not stand directly behind it. A back
// whose front failed waits for it, and was a page of its own beside a front with a white half. A journal of the last
// version, whose backs name no front, joins the back to the entry before it, as it did.
TEST_F(Restore, TheFailedBackOfASheetJoinsItsOwnFrontWhateverHasComeToStandBeforeIt)
{
    struct Case {
        const char* name;
        QList<int> sides, failing;
        std::function<void()> change;
        const char* sheets;
        bool fromAnEarlierJournal = false;
    };
    const auto swapTheBacks = [&] {
        ImageModels entries = store->imageList().entries();
        ASSERT_EQ(entries.size(), 6);
        entries.swapItemsAt(3, 5);
        store->imageList().setEntries(entries);
    };
    const auto rescanTheSheet = [&] {
        const ImageModelPtr again = side(7, true), itsBack = side(8, false);
        ASSERT_TRUE(store->replaceNewImageModel(again, 2));
        store->addBackOfRescan(itsBack, again);
        store->appendingXPCQueueWithModel(again);
        store->appendingXPCQueueWithModel(itsBack);
        waitUntilIdle(*store);
        EXPECT_TRUE(store->commitRescan(again));
    };
    const char* twoMore = "image00001=1|2 image00002=3|4 image00003=5|6 image00005=7|8";
    const QList<Case> cases = {
        {"the backs of two sheets swapped", {5, 6, 7, 8}, {6, 8}, swapTheBacks, twoMore},
        {"a front inserted before the back",
         {5, 6},
         {6},
         [&] { insert(side(7, true), 3, false); },
         "image00001=1|2 image00002=3|4 image00003=5|6 image00004=7|32"},
        {"its front deleted",
         {5, 6},
         {6},
         [&] { EXPECT_TRUE(store->deleteImageModel(store->imageList().at(2), false)); },
         "image00001=1|2 image00002=3|4 image00004=6|6"},
        {"the backs swapped, and a front deleted",
         {5, 6, 7, 8},
         {6, 8},
         [&] {
             swapTheBacks();
             EXPECT_TRUE(store->deleteImageModel(store->imageList().at(2), false));
         },
         "image00001=1|2 image00002=3|4 image00004=6|6 image00005=7|8"},
        {"the back moved to the top, and its front deleted",
         {5, 6},
         {6},
         [&] {
             ImageModels entries = store->imageList().entries();
             entries.move(3, 0);
             store->imageList().setEntries(entries);
             EXPECT_TRUE(store->deleteImageModel(store->imageList().at(3), false));
         },
         "image00001=1|2 image00002=3|4 image00004=6|6"},
        {"its front scanned again", {5, 6}, {6}, rescanTheSheet, "image00001=1|2 image00002=3|4 image00003=7|8"},
        {"its front failed", {5, 6}, {5}, {}, "image00001=1|2 image00002=3|4 image00003=5|6"},
        {"an earlier journal", {5, 6}, {6}, {}, "image00001=1|2 image00002=3|4 image00003=5|6", true},
    };
    for (const bool isRetried : {true, false}) {
        for (const Case& test : cases) {
            if (isRetried && test.fromAnEarlierJournal)
                continue;
            SCOPED_TRACE(formatText("%@, then %@", test.name, isRetried ? "a retry" : "a crash").toStdString());
            startWithTwoSheets();
            processor = failing(test.failing);
            for (const int number : test.sides)
                scan(side(number, number % 2 == 1));
            processor = copyingProcessor;
            ASSERT_GT(store->unfinishedPageCount(), 0);
            if (test.change)
                test.change();
            waitUntilIdle(*store);
            if (isRetried) {
                store->retryFailedPages();
            } else {
                store->waitUntilJournaled();
                store.reset();
                if (test.fromAnEarlierJournal) {
                    ASSERT_NO_FATAL_FAILURE(asTheLastVersionWroteThem());
                }
                restart();
                store->loadBeforeTask();
            }
            waitUntilIdle(*store);
            expectSheetsAlsoAfterACrash(test.sheets);
        }
    }
}

// A failed back of a journal that names its front but says not whether that front was listed before it, as earlier
// versions wrote them: its front deleted alone, it stays a page of its own, where it is listed directly behind it, as
// it did, and also where a page has come between them, or the user has moved it elsewhere. There it went with its
// front, a scan that the user did not delete: taken for the back of a re-scan, which goes.
TEST_F(Restore, TheBackOfAnEarlierJournalStandsAloneWhereverItIsListedWhenItsFrontIsDeleted)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        qsizetype frontRow;
        const char* sheets = "image00001=1|2 image00002=3|4 image00004=6|6";
    };
    for (const Case& test : {Case{"behind its front", {}, 2},
                             Case{"a page inserted between them",
                                  [&] {
                                      const ImageModelPtr page = capture(7);
                                      store->insertNewImageModel(page, 3, false);
                                      store->appendingXPCQueueWithModel(page);
                                      waitUntilIdle(*store);
                                  },
                                  2, "image00001=1|2 image00002=3|4 image00004=7|7 image00005=6|6"},
                             Case{"moved to the top",
                                  [&] {
                                      ImageModels entries = store->imageList().entries();
                                      entries.move(3, 0);
                                      store->imageList().setEntries(entries);
                                  },
                                  3}}) {
        SCOPED_TRACE(test.name);
        startWithTwoSheets();
        processor = failing({6});
        scan(side(5, true));
        scan(side(6, false));
        store->waitUntilJournaled();
        store.reset();
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QString path = appHomeDirectory() + name;
            const QString earlier =
                QString::fromUtf8(fileBytes(path))
                    .remove(QRegularExpression(R"re(,\s*"frontWas(Listed|Rescanned)"\s*:\s*(true|false))re"));
            ASSERT_FALSE(earlier.contains("frontWas")) << name;
            makeFile(path, earlier.toUtf8());
        }
        restore();
        ASSERT_EQ(store->unfinishedPageCount(), 1);
        processor = copyingProcessor;
        if (test.change)
            test.change();
        ASSERT_TRUE(row(test.frontRow)->isFrontSide());
        EXPECT_TRUE(store->deleteImageModel(row(test.frontRow), false));
        EXPECT_EQ(store->unfinishedPageCount(), 1);
        store->retryFailedPages();
        waitUntilIdle(*store);
        expectSheetsAlsoAfterACrash(test.sheets);
    }
}

// The failed backs of a journal of the last version name no front. The next start takes each for the entry before it,
// as it did, and they fail again; the user then swaps them in the list, and a retry joins each to the front that it
// was taken for. It joined the other sheet's front: 5|8 7|6.
TEST_F(Restore, ABackOfAnEarlierJournalKeepsToTheFrontThatItWasTakenFor)
{
    startWithTwoSheets();
    processor = failing({6, 8});
    for (const int number : {5, 6, 7, 8})
        scan(side(number, number % 2 == 1));
    store->waitUntilJournaled();
    store.reset();
    ASSERT_NO_FATAL_FAILURE(asTheLastVersionWroteThem());
    restart();
    store->loadBeforeTask();
    waitUntilIdle(*store);
    processor = copyingProcessor;
    ImageModels entries = store->imageList().entries();
    ASSERT_EQ(entries.size(), 6);
    entries.swapItemsAt(3, 5);
    store->imageList().setEntries(entries);
    store->retryFailedPages();
    waitUntilIdle(*store);
    expectSheetsAlsoAfterACrash("image00001=1|2 image00002=3|4 image00003=5|6 image00005=7|8");
}

// A journal whose page to be made, listed or a kept re-scan, names scratch beyond the application's folders: the page
// is made all the same, and the file there is neither removed nor written.
TEST_F(Restore, APageToBeMadeIsMadeInTheApplicationsOwnScratchWhateverItsJournalGives)
{
    const QString outside = QDir::homePath() + "/letter.txt";
    for (const char* key : {"rescans", "files"}) {
        SCOPED_TRACE(key);
        startWithASpreadAndAPage();
        makeFile(outside, "a letter");
        const ImageModelPtr rescan = capture(5);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 2));
        EXPECT_TRUE(store->keepUnmadeRescan(rescan));
        store->waitUntilJournaled();
        processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
        queue(capture(8));
        waitUntilIdle(*store);
        processor = copyingProcessor;
        store.reset();
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
            QJsonArray files = journal[key].toArray();
            if (files.isEmpty())
                continue; // The older journal may be from before the re-scan was kept.
            QJsonObject page = files.last().toObject();
            if (QString(key) == "rescans") {
                QJsonArray pages = page["pages"].toArray();
                QJsonObject replacement = pages[0].toObject(), rescanned = replacement["page"].toObject();
                for (const char* scratch : {"workPath", "tempPath"})
                    rescanned[scratch] = outside;
                replacement["page"] = rescanned;
                pages[0] = replacement;
                page["pages"] = pages;
            } else {
                for (const char* scratch : {"workPath", "tempPath"})
                    page[scratch] = outside;
            }
            files[files.size() - 1] = page;
            journal[key] = files;
            makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson(QJsonDocument::Compact));
        }
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=5 image00004=8");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=5 image00004=8");
        EXPECT_EQ(fileBytes(outside), "a letter");
    }
}

// The user scans again a page whose kept re-scan is still to be put in place: the scan made last stands, whether the
// kept one is put in place before it or after.
TEST_F(Restore, ANewRescanOfAPageWhoseKeptRescanIsStillToBePutInPlaceStands)
{
    for (const bool keptIsRetriedFirst : {true, false}) {
        SCOPED_TRACE(keptIsRetriedFirst ? "the kept one retried first" : "the new one first");
        keepARescanOfTheLastPageThatTheNextStartCannotMake();

        const ImageModelPtr rescan = capture(6);
        ASSERT_TRUE(store->replaceNewImageModel(rescan, 2));
        if (keptIsRetriedFirst)
            store->retryFailedPages();
        store->appendingXPCQueueWithModel(rescan);
        waitUntilIdle(*store);
        warnings.clear();
        EXPECT_TRUE(store->commitRescan(rescan));
        waitUntilIdle(*store);
        store->retryFailedPages();
        waitUntilIdle(*store);
        EXPECT_EQ(warnings, QStringList());
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=6");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=6");
        EXPECT_EQ(store->unfinishedPageCount(), 0);
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=6") << "and at the next start";
        EXPECT_EQ(store->backupUnfinishedCount(), 0);
    }
}

TEST_F(Restore, NoStillThatWasUsedUpIsOfferedAgainThoughItIsAheadOfTheJournal)
{
    scan(capture(1));
    scan(capture(2));
    scan(side(3, true));
    scan(side(4, false)); // Joins its front.
    ASSERT_TRUE(store->deleteImageModel(row(1), false));
    const ImageModelPtr rescan = capture(5);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    store->appendingXPCQueueWithModel(rescan);
    waitUntilIdle(*store);
    ASSERT_TRUE(store->commitRescan(rescan));
    waitUntilIdle(*store);
    const QString pages = onDisk();
    ASSERT_EQ(store->imageList().size(), 2);

    stampStillsAhead(2);
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(store->imageList().size(), 2);
    EXPECT_EQ(onDisk(), pages);
}

TEST_F(Restore, WithBothJournalsDamagedOnlyTheStillsThatNoPageWasMadeOfAreOffered)
{
    const QString book = userDirectory() + "/book";
    store->targetFolder().setUserSelectedDirectory(book);
    processor = [](const PageParamModel& request, std::optional<QSize> size) {
        return numberIn(request.originalImage) % 6 == 0 ? std::nullopt : copyingProcessor(request, size);
    };
    for (int number = 1; number <= 30; ++number)
        queue(capture(number));
    waitUntilIdle(*store);
    ASSERT_EQ(numbersOnPagesIn(book).size(), 25);
    store.reset();
    damageJournals();
    processor = copyingProcessor;

    restart();
    EXPECT_EQ(store->unfinishedPageCount(), 5);
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(store->backupUnfinishedCount(), 5);
    QList<int> everyPage(30);
    std::iota(everyPage.begin(), everyPage.end(), 1);
    EXPECT_EQ(numbersOnPagesIn(book), everyPage);
    EXPECT_EQ(QDir(userDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"book"});
}

// Both journals are damaged, and of a spread one page alone reached the disk: its still is not passed over for that
// page, and the other page is made beside it, with its capture record or whatever the settings make now.
TEST_F(Restore, WithBothJournalsDamagedTheMissingPageOfASpreadWhoseOtherPageIsOnTheDiskIsMade)
{
    const QString book = userDirectory() + "/book";
    SKApplication& settings = SKApplication::sharedApplication();
    for (const auto& [isRecorded, now] : {std::pair(false, SKImageProcessingMethod::FlatSinglePage),
                                          std::pair(false, SKImageProcessingMethod::FacingPages),
                                          std::pair(true, SKImageProcessingMethod::FlatSinglePage)}) {
        SCOPED_TRACE(formatText("%@, the settings now %d", isRecorded ? "with its capture record" : "without", int(now))
                         .toStdString());
        store->targetFolder().setUserSelectedDirectory(book);
        scan(capture(1));
        scan(isRecorded ? recorded(spread(2)) : spread(2));
        scan(capture(4));
        store.reset();
        damageJournals();
        ASSERT_TRUE(QFile::remove(book + "/image00003.jpg"));
        settings.setImageProcessingMethod(now);

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 1);
        EXPECT_EQ(numbersOnPagesIn(book), QList<int>({1, 2, 3, 4}));
        EXPECT_EQ(QDir(userDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"book"});
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        store->deleteAllCache();
        ASSERT_TRUE(emptyFolder(userDirectory()));
        restart();
    }
}

// The newer journal is damaged and the older one was written before the last page was: its still is the page's
// already, as the page's identity record says.
TEST_F(Restore, WithTheNewerJournalDamagedTheOlderOneAndThePagesTellWhatIsMadeAlready)
{
    const QString book = userDirectory() + "/book";
    store->targetFolder().setUserSelectedDirectory(book);
    scan(capture(1));
    scan(capture(2));
    const QString after = appHomeDirectory() + "/after_pro.json";
    const QByteArray older = fileBytes(after);
    scan(capture(3));
    store.reset();
    makeFile(after, older);
    makeFile(appHomeDirectory() + "/before_pro.json", "{\"files\": [");

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(numbersOnPagesIn(book), QList<int>({1, 2, 3}));
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
}

// A disk that fills can take the journals' writes and still give room to a page, which needs fewer blocks: both
// journals are whole, and a step behind that page.
TEST_F(Restore, WithBothJournalsBehindPagesOnTheDiskTheyAreListedAndNotMadeAgain)
{
    scan(capture(1));
    QHash<QString, QByteArray> older;
    for (const char* name : {"/before_pro.json", "/after_pro.json"})
        older[name] = fileBytes(appHomeDirectory() + name);
    scan(recorded(spread(2)));
    scan(capture(4)); // Without a capture record, as when the disk had no room for it: made as the settings say now.
    scan(side(5, true));
    scan(side(6, false)); // Joins its front: the sheet names both stills.
    store.reset();
    for (const auto& [name, bytes] : older.asKeyValueRange())
        makeFile(appHomeDirectory() + name, bytes);

    const QString pages = onDisk();
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), pages);
    EXPECT_EQ(onDisk(), pages);
    scan(capture(7));
    EXPECT_EQ(listed(), pages + " image00006=7");
}

// A page deleted while the journals could not be written leaves its name to the next page. The journals still list the
// deleted page under that name, with its stills: were it taken to be that file, an edit would make the other page over
// from those stills.
TEST_F(Restore, APageWhoseNameWentToAnotherWhileTheJournalsWereBehindIsNotTakenForIt)
{
    scan(capture(1));
    scan(capture(2));
    QHash<QString, QByteArray> older;
    for (const char* name : {"/before_pro.json", "/after_pro.json"})
        older[name] = fileBytes(appHomeDirectory() + name);
    ASSERT_TRUE(store->deleteImageModel(row(1), false));
    scan(capture(3));
    ASSERT_EQ(onDisk(), "image00001=1 image00002=3");
    store.reset();
    for (const auto& [name, bytes] : older.asKeyValueRange())
        makeFile(appHomeDirectory() + name, bytes);

    restore();
    for (const ImageModelPtr& entry : store->imageList().entries())
        EXPECT_EQ(numberIn(entry->filePath), numberIn(entry->originalImagePath)) << qPrintable(listed());
    const QList<int> pages = numbersOnPagesIn(folder);
    EXPECT_EQ(pages.count(3), 1);
    EXPECT_EQ(pages.count(2), QFileInfo::exists(appHomeDirectory() + "/still_2_o.jpg") ? 1 : 0);
}

// A crash between the two pages of a spread, with the journals behind both: the page on the disk stays as it is, and
// only the other is made, with its capture record or with the settings of now where they make such a spread.
TEST_F(Restore, OfASpreadThatBothJournalsAreBehindOnlyThePageThatIsNotOnTheDiskIsMade)
{
    for (const auto& [isRecorded, missing] :
         {std::pair(true, "/image00003.jpg"), std::pair(false, "/image00003.jpg"), std::pair(true, "/image00002.jpg"),
          std::pair(false, "/image00002.jpg")}) {
        SCOPED_TRACE(std::string(isRecorded ? "with its capture record, missing " : "without, missing ") + missing);
        scan(capture(1));
        QHash<QString, QByteArray> older;
        for (const char* name : {"/before_pro.json", "/after_pro.json"})
            older[name] = fileBytes(appHomeDirectory() + name);
        scan(isRecorded ? recorded(spread(2)) : spread(2));
        store.reset();
        for (const auto& [name, bytes] : older.asKeyValueRange())
            makeFile(appHomeDirectory() + name, bytes);
        ASSERT_TRUE(QFile::remove(folder + missing));
        SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FacingPages);

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 1);
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3");
        EXPECT_EQ(row(1)->right(), row(2));
        SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        startAfresh();
    }
}

// Without its capture record, the settings of the restore may give other kinds of page than were made: a spread kept
// as two pages and then flat pages, or the other way round. The pages on the disk are listed as they are.
TEST_F(Restore, PagesThatBothJournalsAreBehindAreListedThoughTheSettingsMakeOtherKindsOfPageNow)
{
    SKApplication& settings = SKApplication::sharedApplication();
    struct Case {
        const char* name;
        SKImageProcessingMethod scanned, now;
        ImageCutType cutNow;
        const char* pages;
    };
    for (const auto& [name, scanned, now, cutNow, pages] :
         {Case{"a spread, then flat", SKImageProcessingMethod::FacingPages, SKImageProcessingMethod::FlatSinglePage,
               ImageCutType::LeftPageFirst, "image00001=1 image00002=2 image00003=3"},
          Case{"flat, then a spread", SKImageProcessingMethod::FlatSinglePage, SKImageProcessingMethod::FacingPages,
               ImageCutType::LeftPageFirst, "image00001=1 image00002=2"},
          Case{"a spread, then only its right page", SKImageProcessingMethod::FacingPages,
               SKImageProcessingMethod::FacingPages, ImageCutType::RightPageOnly,
               "image00001=1 image00002=2 image00003=3"}}) {
        SCOPED_TRACE(name);
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        scan(capture(1));
        QHash<QString, QByteArray> older;
        for (const char* journal : {"/before_pro.json", "/after_pro.json"})
            older[journal] = fileBytes(appHomeDirectory() + journal);
        scan(capture(2, scanned));
        store.reset();
        for (const auto& [journal, bytes] : older.asKeyValueRange())
            makeFile(appHomeDirectory() + journal, bytes);
        ASSERT_EQ(onDisk(), QString(pages));
        settings.setImageProcessingMethod(now);
        settings.setImageCutType(cutNow);

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 0);
        EXPECT_EQ(listed(), QString(pages));
        EXPECT_EQ(onDisk(), QString(pages));
        startAfresh();
    }
    settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
    settings.setImageCutType(ImageCutType::LeftPageFirst);
}

TEST_F(Restore, AJournalOfAnOlderVersionWithoutUsedStillsIsRestoredAndItsPagesTellWhichStillsAreUsed)
{
    scan(capture(1));
    scan(side(2, true));
    scan(side(3, false));
    store.reset();
    leaveOutOfJournals({"usedStills"}, {"backImagePath"});
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0) << "the back's still is named by the sheet's identity record";
    EXPECT_EQ(store->imageList().size(), 2);
    EXPECT_EQ(numberIn(row(0)->filePath), 1);
}

// One page of a spread reached the disk before the crash, both journals are a step behind it, there is no capture
// record, and the settings now make other pages: flat ones, the right page of a spread alone, or the spread whole. The
// page tells its kind, and the other page of its spread is made.
TEST_F(Restore, OfASpreadWhoseOnePageAloneReachedTheDiskTheOtherIsMadeThoughTheSettingsNowMakeOtherPages)
{
    SKApplication& settings = SKApplication::sharedApplication();
    struct Case {
        const char* missing;
        SKImageProcessingMethod now;
        ImageCutType cutNow;
    };
    for (const auto& [missing, now, cutNow] :
         {Case{"/image00003.jpg", SKImageProcessingMethod::FlatSinglePage, ImageCutType::LeftPageFirst},
          Case{"/image00002.jpg", SKImageProcessingMethod::FlatSinglePage, ImageCutType::LeftPageFirst},
          Case{"/image00003.jpg", SKImageProcessingMethod::FacingPages, ImageCutType::RightPageOnly},
          Case{"/image00002.jpg", SKImageProcessingMethod::FacingPages, ImageCutType::Unsplit}}) {
        SCOPED_TRACE(
            formatText("missing %@, the settings now %d and cut %d", missing, int(now), int(cutNow)).toStdString());
        crashWithJournalsBehind([&] { scan(spread(2)); });
        ASSERT_TRUE(QFile::remove(folder + missing));
        settings.setImageProcessingMethod(now);
        settings.setImageCutType(cutNow);

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 1);
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3");
        EXPECT_EQ(row(1)->right(), row(2));
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        settings.setImageCutType(ImageCutType::LeftPageFirst);
        startAfresh();
    }
}

// The same for a spread whose right page came first, while the settings no longer keep both pages, so that they do not
// tell the order: the two pages stand in the order of their names, the right page first.
TEST_F(Restore, OfARightFirstSpreadWhoseOnePageAloneReachedTheDiskTheNamesTellTheOrder)
{
    SKApplication& settings = SKApplication::sharedApplication();
    for (const char* missing : {"/image00003.jpg", "/image00002.jpg"}) {
        for (const ImageCutType cutNow :
             {ImageCutType::LeftPageOnly, ImageCutType::RightPageOnly, ImageCutType::Unsplit}) {
            SCOPED_TRACE(formatText("missing %@, the cut now %d", missing, int(cutNow)).toStdString());
            crashWithJournalsBehind([&] { scan(spread(2, ImageCutType::RightPageFirst)); });
            ASSERT_EQ(onDisk(), "image00001=1 image00002=3 image00003=2");
            ASSERT_TRUE(QFile::remove(folder + missing));
            settings.setImageCutType(cutNow);

            restore();
            EXPECT_EQ(store->backupUnfinishedCount(), 1);
            EXPECT_EQ(listed(), "image00001=1 image00002=3 image00003=2");
            EXPECT_EQ(onDisk(), "image00001=1 image00002=3 image00003=2");
            EXPECT_TRUE(row(1)->isRightHalf() && row(1)->left() == row(2));
            settings.setImageCutType(ImageCutType::LeftPageFirst);
            startAfresh();
        }
    }
}

// The DPI was changed after a spread whose one page alone reached the disk: the other page is made at the DPI of the
// spread, as its page on the disk has it, and not at one of its own.
TEST_F(Restore, TheMissingPageOfASpreadThatBothJournalsAreBehindHasTheDpiOfItsPageOnTheDisk)
{
    SKApplication& settings = SKApplication::sharedApplication();
    for (const SKImageProcessingMethod now :
         {SKImageProcessingMethod::FlatSinglePage, SKImageProcessingMethod::FacingPages}) {
        SCOPED_TRACE(int(now));
        int dpiOfSpread = 0;
        crashWithJournalsBehind([&] { dpiOfSpread = scan(spread(2))->DPIWidth; });
        ASSERT_TRUE(QFile::remove(folder + "/image00003.jpg"));
        settings.setImageProcessingMethod(now);
        const int dpiIndex = settings.selectDPIIndex();
        settings.setSelectDPIIndex(dpiIndex == 0 ? 1 : 0);
        ASSERT_NE(settings.DPI(), dpiOfSpread);

        restore();
        ASSERT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
        EXPECT_EQ(row(2)->DPIWidth, dpiOfSpread) << "as its file has it";
        EXPECT_EQ(row(2)->DPIHeight, row(1)->DPIHeight);
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        settings.setSelectDPIIndex(dpiIndex);
        startAfresh();
    }
}

// The user chose another folder after a spread of which one page alone reached the disk, and scanned on there; both
// journals are behind all of it. The other page of the spread is made beside its page, not in the other folder.
TEST_F(Restore, TheMissingPageOfASpreadIsMadeBesideItsPageThoughLaterPagesWentIntoAnotherFolder)
{
    const QString other = userDirectory() + "/other";
    crashWithJournalsBehind([&] {
        scan(spread(2));
        store->targetFolder().setUserSelectedDirectory(other);
        scan(capture(4));
    });
    ASSERT_TRUE(QFile::remove(folder + "/image00003.jpg"));

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 1);
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3");
    EXPECT_EQ(numbersOnPagesIn(other), QList<int>({4}));
    EXPECT_EQ(row(2)->filePath, folder + "/image00003.jpg");
    EXPECT_EQ(row(1)->right(), row(2));
}

// The user imported a folder outside the default ones and scanned on into it, while a full disk took the journals'
// writes: only the capture record names that folder. The page there is listed where it is, and not made a second time
// beside the pages that the journals list; the next scan goes on in that folder.
TEST_F(Restore, APageThatBothJournalsAreBehindInAFolderOutsideTheDefaultOnesIsListedAndNotMadeAgain)
{
    const QString other = QDir::homePath() + "/other";
    ASSERT_TRUE(QDir(other).removeRecursively() && QDir().mkpath(other));
    crashWithJournalsBehind([&] {
        bool imported = false;
        store->importFolder(other, store.get(), {}, [&] { imported = true; });
        ASSERT_TRUE(waitUntil([&] { return imported; }));
        scan(recorded(capture(4), store->targetFolder().current()));
    });
    ASSERT_EQ(numbersOnPagesIn(other), QList<int>({4}));

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00001=4");
    EXPECT_EQ(row(1)->filePath, other + "/image00001.jpg");
    EXPECT_EQ(onDisk(), "image00001=1");
    scan(capture(5));
    EXPECT_EQ(numbersOnPagesIn(other), QList<int>({4, 5}));
    EXPECT_EQ(onDisk(), "image00001=1");
    EXPECT_TRUE(QDir(other).removeRecursively());
}

// The user chose an empty folder of their own, and the crash came before the page of the next capture was made or
// journaled: only its capture record names that folder. The page is made there, as it would have been, and the next
// scan goes on there; where the folder is gone since, the page is made where a restore makes pages, and the next scan
// follows.
TEST_F(Restore, ACaptureThatNoJournalNamedIsMadeInTheFolderThatItsRecordNames)
{
    const QString other = QDir::homePath() + "/other";
    for (const bool isGone : {false, true}) {
        SCOPED_TRACE(isGone ? "the folder gone since" : "the folder there");
        scan(capture(1));
        importEmptyFolder(other);
        recorded(capture(4), store->targetFolder().current());
        store.reset();
        if (isGone) {
            ASSERT_TRUE(QDir(other).removeRecursively());
        }

        restore();
        ASSERT_EQ(listed(), "image00001=4");
        scan(capture(5));
        if (isGone) {
            EXPECT_FALSE(QFileInfo::exists(other));
            EXPECT_EQ(QFileInfo(row(1)->filePath).path(), QFileInfo(row(0)->filePath).path());
        } else {
            EXPECT_EQ(numbersOnPagesIn(other), QList<int>({4, 5}));
        }
        startAfresh();
    }
}

// The user chose an empty folder of their own, and the journal took it; then a full disk took the writes of the
// journals and of the next capture's record, but left a block for its page. Only the journal names that folder: the
// page there is listed, and not made a second time where a restore makes pages.
TEST_F(Restore, APageInAFolderOfTheUsersOwnThatOnlyTheJournalNamesIsListedAndNotMadeAgain)
{
    const QString other = QDir::homePath() + "/other";
    scan(capture(1));
    importEmptyFolder(other);
    const QHash<QString, QByteArray> older = journalsNow();
    scan(capture(4));
    store.reset();
    putBack(older);
    ASSERT_EQ(numbersOnPagesIn(other), QList<int>({4}));

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=4");
    EXPECT_EQ(numbersOnPagesIn(other), QList<int>({4}));
    EXPECT_EQ(QDir(userDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QDir(other).removeRecursively());
}

// Both journals are two captures behind, and of each of the two spreads since, one page did not reach the disk; or
// only the last one lacks a page. Each missing page is made, and none twice.
TEST_F(Restore, WithBothJournalsTwoCapturesBehindEachMissingPageOfTheirSpreadsIsMadeOnce)
{
    for (const QStringList& missing :
         {QStringList{"/image00005.jpg"}, QStringList{"/image00002.jpg", "/image00005.jpg"}}) {
        SCOPED_TRACE(missing.join(u' ').toStdString());
        crashWithJournalsBehind([&] {
            scan(spread(2));
            scan(spread(4));
        });
        for (const QString& page : missing)
            ASSERT_TRUE(QFile::remove(folder + page));

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), missing.size());
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5");
        startAfresh();
    }
}

// The front of a sheet whose sides are combined reached the disk before its back was scanned, both journals are behind
// it, and the settings now make flat pages: the sheet is listed once, and the back scanned next is neither lost nor
// doubled. With its capture record the sheet awaits that back and takes it; without, nothing tells that the page is a
// front, and the back becomes a page of its own.
TEST_F(Restore, ASheetsFrontThatBothJournalsAreBehindIsListedOnceThoughTheSettingsChanged)
{
    for (const bool isRecorded : {false, true}) {
        SCOPED_TRACE(isRecorded ? "with its capture record" : "without");
        crashWithJournalsBehind([&] { scan(isRecorded ? recorded(side(2, true)) : side(2, true)); });
        const QString pages = onDisk();

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 0);
        EXPECT_EQ(listed(), pages);
        EXPECT_EQ(onDisk(), pages);
        EXPECT_EQ(store->uncompletedImages.size(), isRecorded ? 1 : 0);
        scan(side(3, false));
        EXPECT_EQ(store->imageList().size(), isRecorded ? 2 : 3);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), store->imageList().size());
        startAfresh();
    }
}

// A page of a spread is gone from the disk, and so is the still it would be made from: nothing can make it again, and
// the user is told which page did not come back, before the restore and only once.
TEST_F(Restore, APageThatNeitherItsFileNorItsStillCanBringBackIsNamedToTheUser)
{
    scan(capture(1));
    scan(spread(2));
    store.reset();
    ASSERT_TRUE(QFile::remove(folder + "/image00003.jpg"));
    ASSERT_TRUE(QFile::remove(appHomeDirectory() + "/still_2_o.jpg"));

    restart();
    ASSERT_TRUE(store->hasPendingTasks());
    const QString notice = store->takeLostPagesNotice();
    EXPECT_TRUE(notice.contains("cannot be made again") && notice.contains(folder + "/image00003.jpg"))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains("image00002")) << notice.toStdString();
    EXPECT_EQ(store->takeLostPagesNotice(), QString());
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
    restart();
    EXPECT_EQ(store->takeLostPagesNotice(), QString()) << "a page is given up once";
}

// Both journals are behind a spread of which one page alone reached the disk, and the spread's still is gone as well:
// the page on the disk is listed all the same, in its place before the page scanned after it, and the user is told
// that its other page cannot be made again. A page of an earlier run beside them, whose still went with the normal end
// of that run, stays out of the list.
TEST_F(Restore, APageThatBothJournalsAreBehindIsListedThoughItsStillIsGone)
{
    const QString earlierStill = appHomeDirectory() + "/skrim_20260101100000_1_o.jpg";
    makeFile(earlierStill, numberedJpeg(8));
    const QByteArray earlierPage =
        fileBytes(scan(SKImageModel::initWithFiles(earlierStill, earlierStill, "skrim_20260101100000_1",
                                                   SKImageProcessingMethod::FlatSinglePage, SKImageColorMode::Color,
                                                   ImageCutType::LeftPageFirst))
                      ->filePath);
    startAfresh();
    struct Case {
        const char *missing, *kept, *pages;
    };
    for (const auto& [missing, kept, pages] :
         {Case{"/image00003.jpg", "/image00002.jpg", "image00001=1 image00002=2 image00004=4"},
          Case{"/image00002.jpg", "/image00003.jpg", "image00001=1 image00003=3 image00004=4"}}) {
        SCOPED_TRACE(missing);
        crashWithJournalsBehind([&] {
            scan(spread(2));
            scan(capture(4));
        });
        makeFile(folder + "/earlier.jpg", earlierPage);
        ASSERT_TRUE(QFile::remove(folder + missing));
        ASSERT_TRUE(QFile::remove(appHomeDirectory() + "/still_2_o.jpg"));

        restart();
        const QString notice = store->takeLostPagesNotice();
        EXPECT_TRUE(notice.contains("cannot be made again") &&
                    notice.contains("The other page of the spread with " + leftToRight(folder + kept)))
            << notice.toStdString();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        EXPECT_EQ(store->backupUnfinishedCount(), 0);
        EXPECT_EQ(listed(), pages);
        scan(capture(5));
        EXPECT_EQ(store->imageList().size(), 4);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5) << qPrintable(onDisk());
        startAfresh();
    }
}

// The clock is put back onto the second at which an earlier run made its dated folder, and held there, as the stills of
// both runs are named alike: the next run makes a folder of its own, and a crash before its journals have its last page
// restores its two pages alone, without the earlier run's pages, whose stills went at that run's end.
TEST_F(Restore, ARunWithItsClockPutBackOntoAnEarlierRunsSecondRestoresNoneOfThatRunsPages)
{
    const QDateTime held(QDate(2026, 3, 1), QTime(9, 30, 0));
    const QDir images(QDir::home().absoluteFilePath(userDirectory()));
    const auto dated = [&](int later) { return images.filePath(held.addSecs(later).toString("yyyy_MM_dd_HH_mm_ss")); };
    const auto files = [](const QString& path) {
        QStringList hashes;
        for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            hashes << name + u'=' +
                          QCryptographicHash::hash(fileBytes(path + u'/' + name), QCryptographicHash::Sha256).toHex();
        return hashes;
    };
    store->targetFolder() = TargetFolder([&] { return held; });
    scan(capture(1));
    scan(spread(2));
    ASSERT_EQ(QFileInfo(row(0)->filePath).path(), dated(0));
    const QStringList earlier = files(dated(0));
    ASSERT_EQ(earlier.size(), 3);
    store->deleteAllCache();

    restart();
    store->targetFolder() = TargetFolder([&] { return held; });
    scan(capture(5));
    const QHash<QString, QByteArray> older = journalsNow();
    scan(capture(6));
    store.reset();
    putBack(older);

    restore();
    EXPECT_EQ(listed(), "image00001=5 image00002=6");
    for (const ImageModelPtr& entry : store->imageList().entries())
        EXPECT_EQ(QFileInfo(entry->filePath).path(), dated(1));
    EXPECT_EQ(files(dated(0)), earlier);
    EXPECT_EQ(files(dated(1)).size(), 2);
}

// A change of language restarts the application, or it quits, while a capture is still on its way, with the book in a
// folder of the user's own: the next start puts that capture's page beside the others, and the next scans follow it.
// A crash then restores the new run's pages alone: the earlier run's others were let go with its list, and their
// stills went. So it does with the clock held, as the new run's stills take the names of the earlier run's, and with
// the journal behind the new run's pages, whose stills went too: with the clock held, the new run's counts follow the
// one that the journal names, as the scanner gives them; with the clock going on, or put back an hour, the journal
// names the new run's stills by the name that they take, though it names none of them.
TEST_F(Restore, AfterARelaunchOrQuitWithACaptureOnItsWayACrashRestoresNoneOfTheEarlierRunsOtherPages)
{
    const QDateTime earlier(QDate(2026, 3, 1), QTime(9, 30, 0));
    struct Case {
        bool isRelaunch;
        int secondsLater;
        int firstCount;           ///< Of the new run's stills.
        int journaled;            ///< Of the new run's two pages, as many as the journal has.
        bool isStillGone = false; ///< Of each page that the journal is behind.
    };
    for (const auto& [isRelaunch, secondsLater, firstCount, journaled, isStillGone] :
         {Case{true, 600, 0, 2}, Case{false, 600, 0, 2}, Case{true, 0, 0, 2}, Case{true, 0, 4, 1}, Case{false, 0, 4, 0},
          Case{true, 600, 0, 1}, Case{false, 600, 0, 0}, Case{true, 0, 4, 1, true}, Case{true, 600, 0, 1, true},
          Case{true, 600, 0, 0, true}, Case{false, 600, 0, 0, true}, Case{true, 0, 4, 0, true},
          Case{true, -3600, 0, 0, true}, Case{false, -3600, 0, 1, true}, Case{true, -3600, 0, 2}}) {
        SCOPED_TRACE(formatText("%@, the next run %d s later from the count %d, %d of its pages journaled%@",
                                isRelaunch ? "a relaunch" : "a quit", secondsLater, firstCount, journaled,
                                isStillGone ? ", the others' stills gone" : "")
                         .toStdString());
        for (const int count : {0, 1, 2})
            scan(stillOfRun(earlier, count, count + 1));
        recorded(stillOfRun(earlier, 3, 4), folder);
        isRelaunch ? store->deleteJournalsAndUsedStills() : store->deleteAllCache();
        restart();
        store->setStillRun(formatText("skrim_%@", earlier.addSecs(secondsLater).toString("yyyyMMddHHmmss")));
        store->loadBeforeTask();
        waitUntilIdle(*store);
        ASSERT_EQ(listed(), "image00004=4");
        QHash<QString, QByteArray> behind = journalsNow();
        for (const int page : {0, 1}) {
            scan(stillOfRun(earlier.addSecs(secondsLater), firstCount + page, page + 5));
            if (page < journaled)
                behind = journalsNow();
        }
        store.reset();
        putBack(behind);
        for (int page = journaled; isStillGone && page < 2; ++page) {
            ASSERT_TRUE(
                QFile::remove(formatText("%@/skrim_%@_%d_o.jpg", appHomeDirectory(),
                                         earlier.addSecs(secondsLater).toString("yyyyMMddHHmmss"), firstCount + page)));
        }

        restore();
        EXPECT_EQ(listed(), "image00004=4 image00005=5 image00006=6");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5 image00006=6");
        startAfresh();
    }
}

// A book in a folder of the user's own, a change of language that restarts the application with nothing unfinished,
// the book's folder chosen again, and the clock put back onto the second at which the earlier run began: the stills of
// the new run are named by the scanner as its own, and a crash restores its pages alone. Under the earlier run's name,
// the earlier pages, whose stills went with their list, were taken for pages of the new run's that its journal was
// behind.
TEST_F(Restore, ARunWithItsClockPutBackOntoAnEarlierRunsStartAfterARelaunchRestoresNoneOfThatRunsPages)
{
    removeObjectForBehaviorKey(keys::LatestStillRun);
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 30, 0));
    const auto scanFrom = [&](StillPairWriter& stills, int number) {
        QString original, prefix;
        QObject::connect(&stills, &StillPairWriter::written,
                         [&](const QString& path, const QString&, const QString& name) {
                             original = path;
                             prefix = name;
                         });
        stills.write(numberedJpeg(number), numberedJpeg(number), StillPairWriter::Source::Device);
        ASSERT_TRUE(waitUntil([&] { return !original.isEmpty(); }));
        scan(SKImageModel::initWithFiles(original, original, prefix, SKImageProcessingMethod::FlatSinglePage,
                                         SKImageColorMode::Color, ImageCutType::LeftPageFirst));
    };
    {
        StillPairWriter earlier([&] { return start; });
        store->setStillRun(earlier.runName());
        for (const int number : {1, 2, 3})
            scanFrom(earlier, number);
    }
    store->deleteJournalsAndUsedStills();
    restart();
    store->targetFolder().setUserSelectedDirectory(folder); // The user goes on with the book.
    StillPairWriter stills([&] { return start; });
    store->setStillRun(stills.runName());
    scanFrom(stills, 4);
    store.reset();

    restore();
    EXPECT_EQ(listed(), "image00004=4");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4");
}

// Both pages of a spread on the disk, and the journal lists only its left one and names its still as used: the right
// page was deleted, and the crash came before its file went. It does not come back, and the next scan keeps clear of
// its name.
TEST_F(Restore, APageOfASpreadThatTheJournalNoLongerListsDoesNotComeBackAndKeepsItsFile)
{
    scan(capture(1));
    scan(spread(2));
    store.reset();
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
        QJsonArray files = journal["files"].toArray();
        ASSERT_EQ(files.size(), 3);
        files.removeAt(2);
        journal["files"] = files;
        makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson());
    }

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
    scan(capture(5));
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=5");
}

// A front whose page was edited while no back waited for it, and both journals are behind it, from before the front
// or before the edit: its page on the disk says that it takes no back, so the back scanned next is a page of its own.
// It joined the front, and the sheet was drawn again from the front's work file, 2|3: the edit, a half turn, was lost.
// So it does once the editor has put the page's old bytes back, as the run before the crash took it: it joined the
// front after the crash alone, 2|3 where the run would have made 2|32 3|3.
TEST_F(Restore, AnEditedFrontThatBothJournalsAreBehindTakesNoBack)
{
    for (const bool isReset : {false, true}) {
        for (const bool isTheFrontJournaled : {false, true}) {
            SCOPED_TRACE(isTheFrontJournaled ? "journals from before the edit" : "journals from before the front");
            SCOPED_TRACE(isReset ? "the edit reset" : "the edit kept");
            startAfresh();
            scan(capture(1));
            QHash<QString, QByteArray> older = journalsNow();
            scan(recorded(side(2, true)));
            if (isTheFrontJournaled)
                older = journalsNow();
            const QByteArray backup = fileBytes(row(1)->filePath);
            ASSERT_TRUE(answerOf(*store, pageEdits().front().second, row(1)));
            if (isReset) {
                const PageEdit reset = [&](PageEditing& editing, const ImageModelPtr& page, QObject* context,
                                           PageEditing::Done done) {
                    editing.restoreFile(page, backup, context, std::move(done));
                };
                ASSERT_TRUE(answerOf(*store, reset, row(1)));
            }
            waitUntilIdle(*store);
            const QString front = isReset ? "2|32" : "32|2";
            const QString pages = sheetsIn(folder);
            ASSERT_EQ(pages, "image00001=1|1 image00002=" + front);
            store.reset();
            putBack(older);

            restore();
            EXPECT_EQ(sheetsIn(folder), pages);
            EXPECT_TRUE(store->uncompletedImages.isEmpty());
            scan(side(3, false));
            EXPECT_EQ(sheetsIn(folder), "image00001=1|1 image00002=" + front + " image00003=3|3");
            EXPECT_EQ(store->imageList().size(), 3);
        }
    }
}

// The sheet of two combined sides that both journals are behind, with the capture records of its sides: it is whole,
// and the next scan is not taken for its back.
TEST_F(Restore, ACombinedSheetThatBothJournalsAreBehindIsListedWholeAndAwaitsNoBack)
{
    scan(capture(1));
    const QHash<QString, QByteArray> older = journalsNow();
    scan(recorded(side(2, true)));
    scan(recorded(side(3, false)));
    const QString pages = onDisk();
    ASSERT_EQ(store->imageList().size(), 2);
    store.reset();
    putBack(older);

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(store->imageList().size(), 2);
    EXPECT_TRUE(store->uncompletedImages.isEmpty());
    EXPECT_EQ(onDisk(), pages);
    scan(capture(7));
    EXPECT_EQ(store->imageList().size(), 3);
    EXPECT_EQ(numbersOnPagesIn(folder).count(7), 1);
}

// The restore is declined, and the user scans on: the pages that the journals were behind keep their files, the next
// page takes a name of its own, and a later crash offers none of them again.
TEST_F(Restore, AfterADeclinedRestoreTheNextScansTakeNewNamesAndNothingIsOfferedTwice)
{
    scan(capture(1));
    const QHash<QString, QByteArray> older = journalsNow();
    scan(capture(2));
    scan(spread(3));
    capture(6); // No journal names it.
    store.reset();
    putBack(older);

    restart();
    store->targetFolder().setUserSelectedDirectory(folder);
    ASSERT_TRUE(store->hasPendingTasks());
    store->declineBeforeTask();
    scan(capture(7));
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 2, 3, 4, 7}));
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 2, 3, 4, 7}));
    EXPECT_EQ(listed().count("=7"), 1);
}

// A crash during the restore itself, before it was accepted or before the missing page it made reached the disk: the
// next restore lists each page once.
TEST_F(Restore, ARestoreCutShortByACrashIsDoneAgainWithoutDoublingAPage)
{
    // With the settings of the restore making spreads, or flat pages, of which the page on the disk tells otherwise.
    for (const auto& [isAccepted, now] :
         {std::pair(false, SKImageProcessingMethod::FacingPages), std::pair(true, SKImageProcessingMethod::FacingPages),
          std::pair(false, SKImageProcessingMethod::FlatSinglePage),
          std::pair(true, SKImageProcessingMethod::FlatSinglePage)}) {
        SCOPED_TRACE(formatText("%@, the settings now %d",
                                isAccepted ? "before the page was made" : "before it was accepted", int(now))
                         .toStdString());
        crashWithJournalsBehind([&] {
            scan(spread(2));
            scan(capture(4));
        });
        ASSERT_TRUE(QFile::remove(folder + "/image00003.jpg"));
        SKApplication::sharedApplication().setImageProcessingMethod(now);

        restart();
        if (isAccepted) {
            processor = [](const PageParamModel&, std::optional<QSize>) { return std::optional<PageParamModel>(); };
            store->loadBeforeTask();
            waitUntilIdle(*store);
            ASSERT_EQ(onDisk(), "image00001=1 image00002=2 image00004=4");
            processor = copyingProcessor;
        }
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4");
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4");
        SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        startAfresh();
    }
}

TEST_F(Restore, AJournalOfAnOlderVersionThatIsBehindAPageGetsThatPageListed)
{
    scan(capture(1));
    QHash<QString, QByteArray> older;
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
        journal.remove("usedStills");
        older[name] = QJsonDocument(journal).toJson();
    }
    scan(capture(2));
    store.reset();
    for (const auto& [name, bytes] : older.asKeyValueRange())
        makeFile(appHomeDirectory() + name, bytes);

    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00002=2");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
}

TEST_F(Restore, APageMadeOfAStillThatNoJournalNamedHasTheSizeOfOneNeverRestored)
{
    scan(capture(1));
    capture(2); // The crash comes before the journal has it.
    // The scanner is not there yet when the application starts again, and is by the time the user restores.
    SKApplication::sharedApplication().setDeviceSerialNumber({});
    restart();
    connectScanner();
    store->loadBeforeTask();
    waitUntilIdle(*store);
    ASSERT_EQ(listed(), "image00001=1 image00002=2");

    const QString pdf = QDir::homePath() + "/book.pdf";
    ASSERT_TRUE(SKPDFManager::createPDFWithImages({row(0)->filePath, row(1)->filePath}, pdf, {}).isComplete());
    const QStringList sizes = pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(row(1)->DPIWidth, row(0)->DPIWidth);
}

// Without its capture record and without the scanner to tell the DPI of its still, a capture takes the DPI of the
// run's other pages, as the journal or, when neither journal can be read, their files have it.
TEST_F(Restore, APageMadeOfAStillThatNoJournalNamedWhileTheScannerIsAwayHasTheDpiOfTheOtherPages)
{
    // In the user's folder, where a restore without a journal looks for the pages.
    const QString book = userDirectory() + "/book";
    for (const bool isJournalDamaged : {false, true}) {
        SCOPED_TRACE(isJournalDamaged ? "both journals damaged" : "a journal to read");
        store.reset();
        ASSERT_TRUE(emptyFolder(appHomeDirectory()) && emptyFolder(userDirectory()));
        connectScanner();
        restart();
        store->targetFolder().setUserSelectedDirectory(book);
        scan(capture(1));
        const int dpiOfScan = row(0)->DPIWidth;
        ASSERT_GT(dpiOfScan, 0);
        capture(2); // The crash comes before the journal has it.
        store.reset();
        if (isJournalDamaged)
            damageJournals();
        SKApplication::sharedApplication().setDeviceSerialNumber({});
        ASSERT_LE(SKApplication::sharedApplication().DPI(), 0) << "no scanner, no DPI of its own";
        restore();
        ASSERT_EQ(numbersOnPagesIn(book), QList<int>({1, 2}));

        const QString pdf = QDir::homePath() + "/book.pdf";
        ASSERT_TRUE(SKPDFManager::createPDFWithImages({book + "/image00001.jpg", book + "/image00002.jpg"}, pdf, {})
                        .isComplete());
        const QStringList sizes = pdfPageSizes(pdf);
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_EQ(sizes[1], sizes[0]);
        EXPECT_EQ(row(store->imageList().size() - 1)->DPIWidth, dpiOfScan);
    }
}

// The record as it is written now, or as an earlier version wrote it: the list of entries alone.
TEST_F(Restore, AStillThatNoJournalNamedIsMadeWithTheMethodAndTheDpiOfItsCapture)
{
    SKApplication& settings = SKApplication::sharedApplication();
    const int dpiIndex = settings.selectDPIIndex();
    for (const bool isOfAnEarlierVersion : {false, true}) {
        SCOPED_TRACE(isOfAnEarlierVersion ? "a record of an earlier version" : "a record of now");
        scan(capture(1));
        const int dpiOfCapture = row(0)->DPIWidth;
        recorded(spread(2, ImageCutType::LeftPageFirst), folder); // The crash comes before the journal has it.
        if (isOfAnEarlierVersion) {
            const QString record = appHomeDirectory() + "/still_2_c.json";
            const QJsonValue entries = QJsonDocument::fromJson(fileBytes(record)).object().value("entries");
            ASSERT_TRUE(entries.isArray());
            makeFile(record, QJsonDocument(entries.toArray()).toJson());
        }
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        settings.setSelectDPIIndex(dpiIndex == 0 ? 1 : 0);
        ASSERT_NE(settings.DPI(), dpiOfCapture);
        restore();
        ASSERT_EQ(listed(), "image00001=1 image00002=2 image00003=3") << "both pages of the spread";

        const QString pdf = QDir::homePath() + "/book.pdf";
        ASSERT_TRUE(SKPDFManager::createPDFWithImages({row(0)->filePath, row(1)->filePath, row(2)->filePath}, pdf, {})
                        .isComplete());
        const QStringList sizes = pdfPageSizes(pdf);
        EXPECT_EQ(sizes, QStringList(3, sizes.value(0)));
        EXPECT_EQ(row(2)->DPIWidth, dpiOfCapture);
        settings.setSelectDPIIndex(dpiIndex);
        startAfresh();
    }
}

TEST_F(Restore, OfASpreadWhoseOnePageIsKeptARestoreMakesThatPageAlone)
{
    SKApplication& settings = SKApplication::sharedApplication();
    settings.setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    settings.setImageCutType(ImageCutType::RightPageOnly);
    for (const bool isRecorded : {true, false}) {
        SCOPED_TRACE(isRecorded ? "with its capture record" : "without");
        scan(capture(1));
        const ImageModelPtr spread = capture(2, SKImageProcessingMethod::FacingPages, ImageCutType::RightPageOnly);
        if (isRecorded)
            recorded(spread);
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=3");
        EXPECT_EQ(onDisk(), "image00001=1 image00002=3");
        startAfresh();
    }
}

TEST_F(Restore, ACaptureRecordThatCannotBeReadGivesWayToTheSettingsOfTheRestore)
{
    const QString record = appHomeDirectory() + "/still_1_c.json";
    const std::function<void()> damages[] = {
        [&] { makeFile(record, "[{\"originalImagePath\": "); },
        [&] { makeFile(record, QByteArray((1 << 20) + 1, ' ') + "[]"); },
        [&] { ASSERT_EQ(mkfifo(QFile::encodeName(record).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link("/dev/zero", record)); },
        [&] { // Of another still pair.
            recorded(spread(9));
            ASSERT_TRUE(QFile::rename(appHomeDirectory() + "/still_9_c.json", record));
            ASSERT_TRUE(QFile::remove(appHomeDirectory() + "/still_9_o.jpg"));
        },
    };
    SKApplication& settings = SKApplication::sharedApplication();
    for (const auto& damage : damages) {
        store.reset();
        // The pages of the case before would name the still as theirs.
        ASSERT_TRUE(emptyFolder(appHomeDirectory()) && emptyFolder(userDirectory()));
        capture(1, SKImageProcessingMethod::FacingPages);
        damage();
        settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        restore();
        EXPECT_EQ(listed(), "image00001=1");
        EXPECT_EQ(row(0)->DPIWidth, settings.DPI());
    }
}

TEST_F(Restore, StillsLeftBehindWithinOneTickOfTheClockAreOfferedInTheOrderTheyWereTaken)
{
    scan(capture(1));
    // Taken one after another faster than the file system's clock ticks: all three bear one time.
    const QDateTime tick = QDateTime::currentDateTime().addSecs(-60);
    for (const int number : {2, 9, 10}) {
        capture(number);
        QFile still(formatText("%@/still_%d_o.jpg", appHomeDirectory(), number));
        ASSERT_TRUE(still.open(QIODevice::ReadWrite) && still.setFileTime(tick, QFileDevice::FileModificationTime));
    }
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=9 image00004=10");
}

// The clock was put back between two stills of one run, so the later one bears the earlier time. The count in their
// names, which only grows within a run, tells their order; the runs follow one another by the times of their stills.
TEST_F(Restore, StillsLeftBehindAcrossAStepBackOfTheClockAreOfferedInTheOrderTheyWereTaken)
{
    scan(capture(1));
    const QDateTime now = QDateTime::currentDateTime();
    const auto takeAt = [](const QString& name, const QDateTime& time) {
        const QString still = formatText("%@/%@_o.jpg", appHomeDirectory(), name);
        ASSERT_TRUE(QFile::copy(formatText("%@/still_%@_o.jpg", appHomeDirectory(), name.section(u'_', -1)), still));
        QFile file(still);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    for (const int number : {2, 3, 4, 5})
        capture(number);
    // An earlier run left still 2; this run took 3, and 4 and 5 after the clock was put back by ten minutes.
    takeAt("skrim_20261231100000_2", now.addSecs(-3600));
    takeAt("skrim_20261231110000_3", now.addSecs(-60));
    takeAt("skrim_20261231110000_4", now.addSecs(-660));
    takeAt("skrim_20261231110000_5", now.addSecs(-659));
    for (const int number : {2, 3, 4, 5})
        ASSERT_TRUE(QFile::remove(formatText("%@/still_%d_o.jpg", appHomeDirectory(), number)));
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5");
}

// Runs that each left two stills that no journal names, as when a run crashed before its captures were journaled and
// the next crashed too before its restore was answered, with the clock stepped between the runs: back, as a dead
// clock battery or a time zone puts it, and forward again. The files bear the times of the clock that wrote them, so
// the runs are told apart by what their names carry, and their stills come in the order in which the runs began. A
// run of an earlier version, whose name carries nothing of the kind, came before them. Where the settings are lost,
// the runs whose stills are there tell where a run stands. Beside them, a FIFO and a link
// to /dev/zero named as stills of the newest run hold nothing up and are not offered.
TEST_F(Restore, StillsThatSeveralRunsLeftBehindAreOfferedInTheOrderOfTheRunsWhereverTheClockStepped)
{
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 30, 0));
    struct Run {
        int offset;
        bool isOfAnEarlierVersion = false;
        bool losesTheSettings = false;
    };
    for (const QList<Run>& runs :
         {QList<Run>{{0}, {-3600}}, QList<Run>{{0}, {-3600}, {1800}}, QList<Run>{{0}, {0}, {-60}},
          QList<Run>{{0}, {3600}, {-7200}, {-7200}}, QList<Run>{{0, true}, {-3600}, {-7200}},
          QList<Run>{{0}, {3600}, {-3600, false, true}, {-7200, false, true}}}) {
        SCOPED_TRACE(runs.size());
        ASSERT_TRUE(emptyFolder(appHomeDirectory()) && QDir(folder).removeRecursively());
        removeObjectForBehaviorKey(keys::LatestStillRun);
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        scan(capture(1));
        store.reset();
        QStringList expected{"image00001=1"};
        QString newestRun;
        int number = 1;
        for (const auto& [offset, isOfAnEarlierVersion, losesTheSettings] : runs) {
            const QDateTime clock = start.addSecs(offset);
            if (losesTheSettings)
                removeObjectForBehaviorKey(keys::LatestStillRun);
            QStringList written;
            if (isOfAnEarlierVersion) {
                for (const int page : {1, 2}) {
                    const QString name =
                        formatText("%@/skrim_%@_%d", appHomeDirectory(), clock.toString("yyyyMMddHHmmss"), page - 1);
                    written << name + "_o.jpg" << name + "_l.jpg";
                    makeFile(written[written.size() - 2], numberedJpeg(number + page));
                    makeFile(written.back(), numberedJpeg(number + page));
                }
            } else {
                StillPairWriter stills([&] { return clock; });
                newestRun = stills.runName();
                QObject::connect(&stills, &StillPairWriter::written,
                                 [&](const QString& original, const QString& laser) { written << original << laser; });
                for (const int page : {1, 2})
                    stills.write(numberedJpeg(number + page), numberedJpeg(number + page),
                                 StillPairWriter::Source::Device);
                ASSERT_TRUE(waitUntil([&] { return written.size() == 4; }));
            }
            for (const QString& still : std::as_const(written)) {
                QFile file(still);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                            file.setFileTime(clock, QFileDevice::FileModificationTime));
            }
            for (const int page : {1, 2})
                expected << formatText("image%@=%d", QString::number(number + page).rightJustified(5, u'0'),
                                       number + page);
            number += 2;
        }
        const QString fifo = formatText("%@/%@_7_o.jpg", appHomeDirectory(), newestRun);
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
        ASSERT_TRUE(QFile::link("/dev/zero", formatText("%@/%@_8_o.jpg", appHomeDirectory(), newestRun)));
        restore();
        EXPECT_EQ(listed(), expected.join(u' '));
    }
}

TEST_F(Restore, StillsThatCannotBeReadAreNamedWithWhyAndNotOfferedWhileTheOthersAre)
{
    scan(capture(1));
    capture(2);
    // Neither is a picture that could be read whole: one would never end, the other is far beyond any still.
    const QString home = appHomeDirectory();
    ASSERT_TRUE(QFile::link("/dev/zero", home + "/zero_o.jpg"));
    {
        QFile huge(home + "/huge_o.jpg");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(4) << 30));
    }
    capture(3);

    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
    EXPECT_EQ(store->backupUnfinishedCount(), 2);
    EXPECT_EQ(warnings, QStringList()) << "nothing failed to be saved";
    const QString notice = store->takeUnreadableStillsNotice();
    for (const auto& [name, fault] :
         {std::pair{"huge_o.jpg", ImportFault::TooLarge}, std::pair{"zero_o.jpg", ImportFault::NotPicture}}) {
        EXPECT_TRUE(notice.contains(localized("%@：%@", leftToRight(name), describeImportFault(fault))))
            << notice.toStdString();
    }
    EXPECT_EQ(store->takeUnreadableStillsNotice(), QString());

    restart(); // As after another crash.
    EXPECT_EQ(store->takeUnreadableStillsNotice(), QString());
    EXPECT_EQ(store->unfinishedPageCount(), 0);
    store->deleteAllCache();
    for (const char* still : {"zero_o.jpg", "huge_o.jpg"})
        EXPECT_FALSE(QFileInfo(home + u'/' + still).isSymLink() || QFileInfo::exists(home + u'/' + still)) << still;
    restart();
    EXPECT_FALSE(store->hasPendingTasks());
    EXPECT_EQ(store->takeUnreadableStillsNotice(), QString());
}

// Something that cannot be read in place of both journals: a FIFO that no one writes to, an endless device, a folder
// and a file larger than any journal. The start goes on as with damaged journals, whose row comes first: the pages come
// back once from the disk, what was there is kept aside and the user told where, and the next journal takes its place.
TEST_F(Restore, WhatIsNoJournalInTheJournalsPlaceHoldsNothingUpAndTheNextJournalTakesItsPlace)
{
    const std::function<void(const QString&)> replacements[] = {
        [](const QString& path) { makeFile(path, "{\"files\": ["); },
        [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
        [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
        // The journal of another run, of another book, which the next write would not have replaced but put beside.
        [this](const QString& path) {
            const QString other = QDir::cleanPath(folder + "/../other run");
            ASSERT_TRUE(QDir().mkpath(other + "/book"));
            makeFile(other + "/book/image00001.jpg", numberedJpeg(30));
            const QJsonObject page{{"filePath", other + "/book/image00001.jpg"},
                                   {"fileName", "image00001.jpg"},
                                   {"UUID", "of the other run"}};
            makeFile(other + "/before_pro.json",
                     QJsonDocument(QJsonObject{{"sequence", 1000}, {"files", QJsonArray{page}}}).toJson());
            ASSERT_TRUE(QFile::link(other + "/before_pro.json", path));
        },
        [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path + "/inside")); },
        [](const QString& path) {
            QFile huge(path);
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxReadBytes + 1));
        },
    };
    const QDir aside(damagedJournals());
    int first = 0;
    for (const auto& replace : replacements) {
        // Stills of their own: this process has used those of the case before. Within the numbers that a page holds.
        first += 4;
        const auto pages = [&](int count) {
            QStringList pages;
            for (int page = 1; page <= count; ++page)
                pages << formatText("image%05d=%d", page, first + page);
            return pages.join(u' ');
        };
        startAfresh();
        ASSERT_TRUE(removeDamagedJournals());
        crashWithTwoPagesAndJournalsReplaced(first, replace);
        restore();
        EXPECT_EQ(listed(), pages(2));
        const QStringList kept = aside.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(kept.size(), 1);
        const QString notice = store->takeLostListNotice();
        EXPECT_TRUE(notice.contains(aside.filePath(kept[0]))) << notice.toStdString();
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QFileInfo copy(aside.filePath(kept[0]) + name);
            EXPECT_TRUE(copy.exists() || copy.isSymLink()) << copy.filePath().toStdString();
        }
        warnings.clear();
        scan(capture(first + 3));
        store.reset();
        SKBackupListModel newest;
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QString path = appHomeDirectory() + name;
            EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) << name;
            const SKBackupListModel journal = SKBackupListModel::parse(fileBytes(path)).value_or(SKBackupListModel());
            if (journal.sequence > newest.sequence)
                newest = journal;
        }
        EXPECT_EQ(newest.files.size(), 3);
        restore();
        EXPECT_EQ(listed(), pages(3));
        EXPECT_EQ(warnings, QStringList());
    }
}

// What stands in a journal's place cannot always be moved aside: no folder can be made where the damaged journals go,
// or they go to another disk, where a folder cannot be moved to. Nothing of it is lost, and the pages come back.
TEST_F(Restore, WhatIsNoJournalAndCannotBeMovedAsideIsKeptAndThePagesComeBack)
{
    const QString aside = damagedJournals();
    char elsewhereName[] = "/dev/shm/skrim-aside-XXXXXX";
    const QString elsewhere = QString::fromLocal8Bit(mkdtemp(elsewhereName));
    const auto removeElsewhere = qScopeGuard([&] { QDir(elsewhere).removeRecursively(); });
    // Before what it links to: the next test would find the link, left dangling.
    const auto removeAside = qScopeGuard([] { (void)removeDamagedJournals(); });
    struct stat here = {};
    struct stat there = {};
    const bool otherDisk = !elsewhere.isEmpty() &&
                           stat(QFile::encodeName(appStateDirectory()).constData(), &here) == 0 &&
                           stat(QFile::encodeName(elsewhere).constData(), &there) == 0 && here.st_dev != there.st_dev;
    const std::function<void()> asides[] = {
        [&] { makeFile(aside, "not a folder"); },
        [&] {
            if (otherDisk) {
                ASSERT_TRUE(QFile::link(elsewhere, aside));
            }
        },
    };
    int first = 0;
    for (const auto& makeAside : asides) {
        first += 5;
        startAfresh();
        ASSERT_TRUE(removeDamagedJournals());
        makeAside();
        crashWithTwoPagesAndJournalsReplaced(first,
                                             [](const QString& path) { makeFile(path + "/inside", "the user's"); });
        restore();
        EXPECT_EQ(listed(), formatText("image00001=%d image00002=%d", first + 1, first + 2));
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QString kept = QDir(aside).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
            EXPECT_TRUE(fileBytes(appHomeDirectory() + name + "/inside") == "the user's" ||
                        fileBytes(aside + u'/' + kept + name + "/inside") == "the user's")
                << name;
        }
        for (const char* name : {"/before_pro.json", "/after_pro.json"})
            ASSERT_TRUE(QDir(appHomeDirectory() + name).removeRecursively());
        warnings.clear();
    }
}

TEST_F(Restore, DiscardedStillsGoWhereDeletedPagesGoAndAreNotOfferedAgain)
{
    scan(capture(1));
    processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
    scan(capture(2));     // Fails, and waits to be tried again.
    recorded(capture(3)); // No journal names it yet.
    processor = copyingProcessor;
    restart();
    ASSERT_EQ(store->unfinishedPageCount(), 2);

    store->declineBeforeTask();
    waitUntilIdle(*store);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    for (const char* still : {"still_2_o.jpg", "still_3_o.jpg", "still_3_c.json"}) {
        EXPECT_TRUE(QFileInfo::exists(trash + u'/' + still)) << still;
        EXPECT_FALSE(QFileInfo::exists(appHomeDirectory() + u'/' + still)) << still;
    }
    EXPECT_EQ(onDisk(), "image00001=1");
    EXPECT_TRUE(QFileInfo::exists(appHomeDirectory() + "/still_1_o.jpg")) << "it goes with the home folder";

    restart(); // As after a crash, or a relaunch that kept the journal.
    EXPECT_FALSE(store->hasPendingTasks());
    store->deleteAllCache();
    restart();
    EXPECT_FALSE(store->hasPendingTasks());
    EXPECT_EQ(onDisk(), "image00001=1");
}

// A quit, or the relaunch that a change of language asks for, is cut short by a crash at any of its file operations:
// the next start makes no page that was made already or that the user deleted, and the capture that came meanwhile
// once.
TEST_F(Restore, AQuitOrRelaunchCutShortAtAnyFileOperationMakesNoPageAgain)
{
    for (const bool isRelaunch : {true, false}) {
        int crashAt = 0;
        for (bool metTheCrash = true; metTheCrash && !HasFailure(); ++crashAt) {
            SCOPED_TRACE(formatText("%@ cut short at its operation %d", isRelaunch ? "a relaunch" : "a quit", crashAt)
                             .toStdString());
            startAfresh();
            scan(recorded(spread(1), folder));
            scan(recorded(capture(3), folder));
            ASSERT_TRUE(store->deleteImageModel(row(0), false));
            waitUntilIdle(*store);
            recorded(capture(4), folder); // Came while the question to restart stood.

            int operations = 0;
            setFileFaultHook([&](FileOperation, const QString&) { return operations++ >= crashAt ? EIO : 0; });
            if (isRelaunch)
                store->deleteJournalsAndUsedStills();
            else
                store->deleteAllCache();
            metTheCrash = operations > crashAt;
            store.reset();
            setFileFaultHook({});

            restart();
            store->targetFolder().setUserSelectedDirectory(folder);
            store->loadBeforeTask();
            waitUntilIdle(*store);
            EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({2, 3, 4}));
            EXPECT_EQ(listed().count("=4"), 1) << listed().toStdString();
        }
        EXPECT_GT(crashAt, 4);
    }
}

// The power goes during a quit or a relaunch, at each of its file operations in turn, or soon after it, before the disk
// has all that was done: of the folders that the run changed since they were last flushed, each is as it was then. The
// image folder may be on another disk than the home folder, which then keeps what went from it.
TEST_F(Restore, APowerCutDuringOrAfterAQuitOrRelaunchLeavesEveryPageOfTheFolderThatTheRunMadeOnce)
{
    const QString shadow = QDir::homePath() + "/on-the-disk";
    int cuts = 0;
    for (const bool isRelaunch : {true, false}) {
        for (const bool homeToo : {false, true}) {
            bool metTheCut = true;
            for (int cutAt = 0; metTheCut && !HasFailure(); ++cutAt, ++cuts) {
                SCOPED_TRACE(formatText("%@, %@, the power gone at its operation %d",
                                        isRelaunch ? "a relaunch" : "a quit",
                                        homeToo ? "both disks cut" : "the image folder's disk cut", cutAt)
                                 .toStdString());
                startAfresh();
                ASSERT_TRUE(emptyFolder(userDirectory()));
                store->targetFolder().setUserSelectedDirectory({});
                const PowerCut power({userDirectory(), appStateDirectory()}, shadow);
                power.watch();
                scan(capture(1));
                scan(spread(2));
                int operations = 0;
                setFileFaultHook([&](FileOperation operation, const QString& path) {
                    if (operations++ >= cutAt)
                        return EIO; // Nothing more reaches either disk.
                    power.see(operation, path);
                    return 0;
                });
                isRelaunch ? store->deleteJournalsAndUsedStills() : store->deleteAllCache();
                metTheCut = operations > cutAt;
                store.reset();
                setFileFaultHook({});
                PowerCut::cut(shadow, homeToo ? QStringList{userDirectory(), appStateDirectory()}
                                              : QStringList{userDirectory()});

                restart();
                store->loadBeforeTask();
                waitUntilIdle(*store);
                QList<int> numbers;
                for (const QString& run : QDir(userDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                    numbers += numbersOnPagesIn(userDirectory() + u'/' + run);
                EXPECT_EQ(numbers, QList<int>({1, 2, 3}));
                for (const int number : {1, 2, 3})
                    EXPECT_LE(listed().count(formatText("=%d", number)), 1) << listed().toStdString();
            }
        }
    }
    EXPECT_GT(cuts, 8);
}

// A relaunch with pages still being made leaves them to the next start, as a crash does; that start may find the folder
// of pages read-only or full. What it cannot make then is made by the start after, once.
TEST_F(Restore, PagesThatAStartCannotWriteAreMadeOnceByTheStartAfter)
{
    for (const int error : {EROFS, ENOSPC}) {
        SCOPED_TRACE(qt_error_string(error).toStdString());
        startAfresh();
        scan(capture(1));
        queue(spread(2));
        queue(capture(4));
        store.reset();
        setFileFaultHook([&](FileOperation operation, const QString& path) {
            return path.startsWith(folder) && operation == FileOperation::Create ? error : 0;
        });
        restore();
        EXPECT_GT(store->unfinishedPageCount(), 0);
        store.reset();
        setFileFaultHook({});
        restore();
        EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 2, 3, 4})) << onDisk().toStdString();
        for (const int number : {1, 2, 3, 4})
            EXPECT_EQ(listed().count(formatText("=%d", number)), 1) << listed().toStdString();
    }
}

// A journal that the disk left torn, as a power cut does where the file's size reached the disk before its bytes, or
// its bytes in another order: cut within its first or its last page's record, with a record twice, or with a run of
// NULs in place of bytes. Whether it is the newer journal or both, the start does not fail, every page that a whole
// record names comes back, once, and none is made again beside its file.
TEST_F(Restore, ATornJournalBringsBackEveryPageOnce)
{
    scan(recorded(capture(1), folder));
    scan(recorded(spread(2), folder));
    scan(recorded(capture(4), folder));
    store.reset();
    const QHash<QString, QByteArray> home = filesIn(appHomeDirectory()), pages = filesIn(folder);
    const auto sequence = [&](const char* name) {
        return SKBackupListModel::parse(home[name]).value_or(SKBackupListModel()).sequence;
    };
    const bool afterIsNewer = sequence("after_pro.json") > sequence("before_pro.json");
    const QString newer = afterIsNewer ? "after_pro.json" : "before_pro.json";
    const QString older = afterIsNewer ? "before_pro.json" : "after_pro.json";

    // One record a line, between the line that opens the list and the one that closes it.
    const auto records = [](const QByteArray& journal) {
        const qsizetype first = journal.indexOf('\n') + 1, second = journal.indexOf('\n', first) + 1;
        const qsizetype last = journal.lastIndexOf('\n', journal.lastIndexOf('\n', journal.size() - 2) - 1) + 1;
        const qsizetype end = journal.indexOf('\n', last) + 1;
        EXPECT_TRUE(first > 0 && second > first && last >= second && end > last) << journal.toStdString();
        return std::tuple{first, second, last, end};
    };
    // At every byte near the record's ends, where its commas and brackets are, and at every 29th byte between.
    const auto cutsWithin = [&](bool isLast) {
        return [&records, isLast](const QByteArray& journal) {
            const auto [first, second, last, end] = records(journal);
            const qsizetype from = isLast ? last : first, to = isLast ? end : second;
            QList<QByteArray> torn;
            for (qsizetype at = from; at < to; ++at) {
                if (at - from < 24 || to - at <= 24 || (at - from) % 29 == 0)
                    torn << journal.first(at);
            }
            return torn;
        };
    };
    struct Case {
        QString what;
        std::function<QList<QByteArray>(const QByteArray&)> tear;
        bool keepsARecord = true;
    };
    const std::vector<Case> cases{
        {"cut within the last record", cutsWithin(true)},
        {"cut within the first record", cutsWithin(false)},
        {"the first record twice",
         [&](const QByteArray& journal) {
             const auto [first, second, last, end] = records(journal);
             return QList{journal.first(second) + journal.sliced(first)};
         }},
        {"the last record twice",
         [&](const QByteArray& journal) {
             const auto [first, second, last, end] = records(journal);
             return QList{journal.first(end) + journal.sliced(last)};
         }},
        {"NULs within the last record",
         [&](const QByteArray& journal) {
             const auto [first, second, last, end] = records(journal);
             return QList{journal.first(last + 8) + QByteArray(end - last - 16, '\0') + journal.sliced(end - 8)};
         }},
        {"NULs after its end", [](const QByteArray& journal) { return QList{journal + QByteArray(4096, '\0')}; }},
        {"NULs alone", [](const QByteArray& journal) { return QList{QByteArray(journal.size(), '\0')}; }, false},
    };
    int starts = 0;
    for (const Case& test : cases) {
        for (const bool both : {false, true}) {
            const QList<QByteArray> torn = test.tear(home[newer]), olderTorn = test.tear(home[older]);
            const auto* const result = testing::UnitTest::GetInstance()->current_test_info()->result();
            const int failedBefore = result->total_part_count();
            for (qsizetype variant = 0; variant < torn.size() && result->total_part_count() == failedBefore;
                 ++variant) {
                SCOPED_TRACE(
                    formatText("%@%@, variant %d", test.what, both ? ", in both journals" : "", variant).toStdString());
                putBackFiles(appHomeDirectory(), home);
                putBackFiles(folder, pages);
                ASSERT_TRUE(removeDamagedJournals());
                makeFile(appHomeDirectory() + u'/' + newer, torn[variant]);
                if (both)
                    makeFile(appHomeDirectory() + u'/' + older, olderTorn.value(variant, olderTorn.back()));
                restore();
                ++starts;
                QList<int> numbers;
                for (const ImageModelPtr& entry : store->imageList().entries())
                    numbers << numberIn(entry->filePath);
                std::ranges::sort(numbers);
                if (test.keepsARecord || !both)
                    EXPECT_EQ(numbers, QList<int>({1, 2, 3, 4})) << listed().toStdString();
                else
                    EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end()) << listed().toStdString();
                EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 2, 3, 4})) << onDisk().toStdString();
                store.reset();
            }
        }
    }
    EXPECT_GT(starts, 500);
}

// A re-scan whose still pair came just before a crash, before any journal named it (a window as long as a journal's
// write, which grows with the book): the old page stands, as after any re-scan that was not committed, and the pair is
// not offered, now or at a later start, since its page would come twice. It was offered as an unfinished page at the
// end of the list. A pair whose record names a page that is not listed (it was deleted meanwhile) is offered as ever.
// Without a journal that can be read, the page in the folder stands for itself: the pair was made a page beside it.
TEST_F(Restore, ARescanCutShortBeforeAnyJournalNamedItLeavesTheOldPageAndIsNotOffered)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const QString replaced = row(1)->UUID;
    for (const auto& [number, rescanOf, left] : {
             std::tuple{5, replaced, "image00001=1 image00002=2 image00003=3"},
             std::tuple{6, replaced + "-gone", "image00001=1 image00002=2 image00003=3 image00004=6"},
         }) {
        SCOPED_TRACE(number);
        store.reset();
        recorded(capture(number), folder, rescanOf);
        restore();
        EXPECT_EQ(listed(), QString(left));
        restore();
        EXPECT_EQ(listed(), QString(left));
    }
    store.reset();
    damageJournals();
    recorded(capture(7), folder, replaced);
    restore();
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=6");

    store->deleteAllCache();
    EXPECT_FALSE(QFileInfo::exists(appHomeDirectory() + "/still_5_o.jpg"));
}

// A capture inserted before or behind a page, that no journal named before a crash, as where the renumbering behind it
// could not be journaled with the home folder full, came back at the end of the list: its capture record names its
// place, and it is listed there under a free name, as the run had listed it. Two inserted behind one page, the second
// before the first was listed, follow it in the order in which they came; one whose page is gone goes at the end.
TEST_F(Restore, AnInsertThatNoJournalNamedIsListedInItsPlace)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const auto at = [this](qsizetype index, bool isBehind) {
        return InsertPlace{row(index)->UUID, row(index)->filePath, isBehind};
    };
    const InsertPlace beforeTheSecond = at(1, false), behindTheFirst = at(0, true);
    store.reset();
    recorded(capture(4), folder, {}, beforeTheSecond);
    recorded(capture(5), folder, {}, behindTheFirst);
    recorded(capture(6), folder, {}, behindTheFirst);
    recorded(capture(7), folder, {}, InsertPlace{"gone", {}, false});
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00004=5 image00005=6 image00006=4 image00002=2 image00003=3 image00007=7");
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00004=5 image00005=6 image00006=4 image00002=2 image00003=3 image00007=7");
}

// A start reads each capture record once: one that has changed since an earlier start read it, as when a later run
// wrote another pair under its name, is read again. Here the pair that was a capture of its own is a re-scan of a
// listed page by then, and is not offered beside it.
TEST_F(Restore, ACaptureRecordThatChangedSinceAnEarlierStartIsReadAgain)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const QString second = row(1)->UUID;
    store.reset();
    const ImageModelPtr pair = recorded(capture(4), folder);
    restart();
    ASSERT_TRUE(store->hasPendingTasks());
    store.reset();
    recorded(pair, folder, second);
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
}

// Captures that came behind one page while earlier ones were on their way: the run listed each behind the one before
// it, and its record names those it follows. Behind a journaled one it goes, as behind one that no journal named
// either; one that it follows but that never came to the list (refused) holds no place.
TEST_F(Restore, AnInsertThatNoJournalNamedFollowsThoseThatWereOnTheirWayBeforeIt)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const InsertPlace behindTheFirst{row(0)->UUID, row(0)->filePath, true};
    const ImageModelPtr journaled = recorded(capture(4), folder, {}, behindTheFirst);
    insert(journaled, 0, true);
    waitUntilIdle(*store);
    ASSERT_EQ(listed(), "image00001=1 image00002=4 image00003=2 image00004=3");
    store.reset();
    const ImageModelPtr unjournaled = capture(5);
    InsertPlace behindTheJournaled = behindTheFirst;
    behindTheJournaled.follows = {journaled->UUID, "refused"};
    recorded(unjournaled, folder, {}, behindTheJournaled);
    InsertPlace behindBoth = behindTheFirst;
    behindBoth.follows = {journaled->UUID, unjournaled->UUID};
    recorded(capture(6), folder, {}, behindBoth);
    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=4 image00005=5 image00006=6 image00003=2 image00004=3");
}

// What a capture record says an insert follows is only ever the captures that came before it: one that it names but
// that came after it, as no run writes, is not passed over, and values of other kinds, its own UUID and names far
// longer than any UUID hold no place either.
TEST_F(Restore, AnInsertFollowsNoCaptureThatCameAfterItWhateverItsRecordSays)
{
    const auto cases = [](const QString& own, const QString& later) {
        return QList<QJsonValue>{QJsonArray{later}, QJsonArray{own, later}, QJsonArray{1, QJsonObject(), QJsonValue()},
                                 QJsonArray{QString(64 * 1024, u'x'), later}, later};
    };
    for (qsizetype index = 0; index < 5; ++index) {
        for (const int number : {1, 2, 3})
            scan(recorded(capture(number), folder));
        const InsertPlace behindTheLast{row(2)->UUID, row(2)->filePath, true};
        store.reset();
        const ImageModelPtr inserted = capture(4), later = capture(5);
        const QJsonValue follows = cases(inserted->UUID, later->UUID)[index];
        SCOPED_TRACE(QJsonDocument(QJsonArray{follows}).toJson(QJsonDocument::Compact).left(80).toStdString());
        recorded(inserted, folder, {}, behindTheLast);
        recorded(later, folder);
        const QString path = QString(inserted->originalImagePath).replace("_o.jpg", "_c.json");
        QJsonObject record = QJsonDocument::fromJson(fileBytes(path)).object();
        QJsonObject place = record["insertAt"].toObject();
        place["follows"] = follows;
        record["insertAt"] = place;
        makeFile(path, QJsonDocument(record).toJson());
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5");
        startAfresh();
    }
}

// The page that a re-scan cut short was to replace is listed but gone, its file and its still with it: nothing makes it
// again, and the re-scan is all that is left of that page. It is offered at the end of the list, as any pair that no
// journal named; the page that it was to replace counted as standing, and both were gone.
TEST_F(Restore, ARescanCutShortOfAPageThatCannotComeBackIsOffered)
{
    crashWhileTheSecondOfThreePagesIsScannedAgain();
    ASSERT_TRUE(QFile::remove(folder + "/image00002.jpg"));
    ASSERT_TRUE(QFile::remove(appHomeDirectory() + "/still_2_o.jpg"));

    restart();
    EXPECT_TRUE(store->takeLostPagesNotice().contains(folder + "/image00002.jpg"));
    store->loadBeforeTask();
    waitUntilIdle(*store);
    EXPECT_EQ(listed(), "image00001=1 image00003=3 image00002=5");
}

// Torn journals that lost the records of the pages, as a disk that did not keep the order of its writes leaves them,
// beside a re-scan cut short: the pages come back from the disk, as their stills name them, and the page that the
// re-scan was to replace stands among them. The pair was offered beside it (1, 2, 3, 4=5).
TEST_F(Restore, ARescanCutShortBesideTornJournalsLeavesThePageThatComesBackFromTheDisk)
{
    crashWhileTheSecondOfThreePagesIsScannedAgain();
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        const QByteArray journal = fileBytes(appHomeDirectory() + name);
        ASSERT_TRUE(journal.contains(",\"files\":[\n"));
        makeFile(appHomeDirectory() + name, journal.first(journal.indexOf('\n') + 1));
    }

    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3");
}

// A re-scan was committed, and its page stands in the file of the page that it replaced, but the journals are from
// before (the newer one was damaged): the re-scan takes that page's row, now and at the next start, and a spread takes
// the rows of both pages of the spread that it replaced. The old page was made again of its still under a new name, and
// the re-scan was left out of the list when the journals named its still (1, 4=2, 3, with 2=7 on the disk), or came at
// the end of it when they did not (1, 4=2, 3, 2=7).
TEST_F(Restore, ACommittedRescanThatTheJournalsAreBehindTakesTheRowOfThePageThatItReplaced)
{
    commitARescanBehindTheJournals(false);
}

TEST_F(Restore, ACommittedRescanOfASpreadThatTheJournalsAreBehindTakesTheRowsOfThePagesThatItReplaced)
{
    commitARescanBehindTheJournals(true);
}

// A torn journal of a re-scan's commit, the other one gone too: its re-scan is not put in place, so the old page stands
// in its row, and the re-scan's still stays named as used. It counted as named by no page, and was made a page of its
// own at the end of the list, beside the page that it re-scanned (1, 2, 3, 7). With the re-scan's file already in the
// old page's place, the re-scan, which the user saw taken, is that page: the old page was made again of its still
// under a new name (image00004=2), and the re-scan's file stayed in the folder, unlisted (image00002=7).
TEST_F(Restore, ATornJournalOfARescansCommitDoesNotMakeTheRescanOrItsPageTwice)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const ImageModelPtr rescan = recorded(capture(7), folder);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 1));
    store->appendingXPCQueueWithModel(rescan);
    waitUntilIdle(*store);
    const QHash<QString, QByteArray> pagesBefore = filesIn(folder), reset = filesIn(appResetDirectory());
    QByteArray journal;
    setFileFaultHook([&](FileOperation, const QString&) {
        if (const QByteArray now = fileBytes(appHomeDirectory() + "/before_pro.json");
            journal.isEmpty() && now.contains("\"replacements\":[{"))
            journal = now;
        return 0;
    });
    ASSERT_TRUE(store->commitRescan(rescan));
    waitUntilIdle(*store);
    store.reset();
    setFileFaultHook({});
    ASSERT_FALSE(journal.isEmpty());
    const QHash<QString, QByteArray> pagesAfter = filesIn(folder);
    QHash<QString, QByteArray> home = filesIn(appHomeDirectory());
    home.remove("before_pro.json");
    home.remove("after_pro.json");

    struct Case {
        const char* what;
        qsizetype cut;
        bool isInPlace;
    };
    const qsizetype header = journal.indexOf('\n') + 1, records = journal.lastIndexOf("\n]}") + 1;
    ASSERT_GT(records, header);
    for (const Case& test : {Case{"cut after its first line, before the re-scan's file moved", header, false},
                             Case{"cut after its records, before the re-scan's file moved", records, false},
                             Case{"cut after its records, with the re-scan's file in place", records, true},
                             Case{"cut after its first line, with the re-scan's file in place", header, true}}) {
        SCOPED_TRACE(test.what);
        putBackFiles(appHomeDirectory(), home);
        ASSERT_TRUE(QDir().mkpath(appResetDirectory()));
        putBackFiles(appResetDirectory(), reset);
        putBackFiles(folder, test.isInPlace ? pagesAfter : pagesBefore);
        makeFile(appHomeDirectory() + "/before_pro.json", journal.first(test.cut));
        restore();
        // Without the old page's record, nothing tells where the re-scan was to go: the old page is made again.
        const bool isRescanShown = test.isInPlace && test.cut != header;
        QList<int> numbers;
        for (const ImageModelPtr& entry : store->imageList().entries())
            numbers << numberIn(entry->filePath);
        EXPECT_EQ(numbers, QList<int>({1, isRescanShown ? 7 : 2, 3})) << listed().toStdString();
        if (isRescanShown || !test.isInPlace) {
            const char* const pages =
                isRescanShown ? "image00001=1 image00002=7 image00003=3" : "image00001=1 image00002=2 image00003=3";
            EXPECT_EQ(listed(), pages);
            EXPECT_EQ(onDisk(), pages);
        }
        for (const QString& made : QDir(userDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(numbersOnPagesIn(userDirectory() + u'/' + made).isEmpty()) << "a page was made elsewhere";
        store.reset();
    }
}

// A disk that wrote a block twice repeats a page's record, but the plan's rows are those of the list as the program
// wrote it: listing the page once gives each row back its page, and the renumbering that the crash cut off is finished.
TEST_F(Restore, AJournalWithARecordTwiceFinishesItsPlanAsTheWholeOneDoes)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    const QHash<QString, QByteArray> pagesBefore = filesIn(folder);
    const QByteArray journal = journalOfAnInsertAsItsFilesMove(0);
    ASSERT_TRUE(journal.contains("hasFile")) << journal.toStdString();
    const QHash<QString, QByteArray> home = filesIn(appHomeDirectory());

    // The crash came before the first move: the pages are where they were.
    const auto restoredFrom = [&](const QByteArray& json) {
        putBackFiles(appHomeDirectory(), home);
        putBackFiles(folder, pagesBefore);
        makeFile(appHomeDirectory() + "/before_pro.json", json);
        restore();
        const QString result = listed() + " | " + onDisk();
        store.reset();
        return result;
    };
    const qsizetype first = journal.indexOf('\n') + 1, second = journal.indexOf('\n', first) + 1;
    ASSERT_GT(second, first);
    const QString whole = restoredFrom(journal);
    EXPECT_EQ(whole, "image00001=7 image00002=1 image00003=2 image00004=3 | "
                     "image00001=7 image00002=1 image00003=2 image00004=3");
    EXPECT_EQ(restoredFrom(journal.first(second) + journal.sliced(first)), whole);
}

// A torn journal's rows may no longer be those of its plan, which then names no page that it moves: with the record of
// a page before an insert lost, the capture and the page that a move was to take from its name were listed as one
// page, and the capture was not made again, its still being named.
TEST_F(Restore, ATornJournalOfAnInsertListsTheCaptureBesideThePageThatStillHasItsName)
{
    for (const int number : {1, 2, 3})
        scan(capture(number));
    const QHash<QString, QByteArray> pagesBefore = filesIn(folder);
    QByteArray journal = journalOfAnInsertAsItsFilesMove(1);
    ASSERT_TRUE(journal.contains("hasFile")) << journal.toStdString();

    // NULs in place of the first page's record.
    const qsizetype first = journal.indexOf('\n') + 1, second = journal.indexOf('\n', first) + 1;
    ASSERT_GT(second, first + 1);
    journal.replace(first, second - 1 - first, QByteArray(second - 1 - first, '\0'));
    putBackFiles(folder, pagesBefore);
    makeFile(appHomeDirectory() + "/before_pro.json", journal);
    ASSERT_TRUE(removeFile(appHomeDirectory() + "/after_pro.json"));
    restore();
    QList<int> numbers;
    for (const ImageModelPtr& entry : store->imageList().entries())
        numbers << numberIn(entry->filePath);
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, QList<int>({1, 2, 3, 7})) << listed().toStdString();
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 2, 3, 7})) << onDisk().toStdString();
}

// The journal writes a number that is none, as a corner of a page may be, as null. The page whose record holds one is
// restored in its row, from a whole journal and from what a torn one still holds: the record was dropped, the whole
// journal taken as damaged, and the page's stills offered at the end of the list as made after it.
TEST_F(Restore, APageWhoseCornerIsNoNumberIsRestoredInItsRow)
{
    scan(capture(1));
    const ImageModelPtr second = capture(2);
    second->pageRectPoints = {{std::numeric_limits<double>::quiet_NaN(), 5}, {30, 0}, {30, 20}, {0, 20}};
    processor = failing({2});
    scan(second);
    processor = copyingProcessor;
    scan(capture(3));
    store.reset();
    const QHash<QString, QByteArray> home = filesIn(appHomeDirectory()), pages = filesIn(folder);
    const QString newer =
        SKBackupListModel::parse(home["after_pro.json"]).value_or(SKBackupListModel()).sequence >
                SKBackupListModel::parse(home["before_pro.json"]).value_or(SKBackupListModel()).sequence
            ? "after_pro.json"
            : "before_pro.json";
    const QByteArray journal = home[newer];
    ASSERT_TRUE(journal.contains("[null,5]")) << journal.toStdString();
    // Cut within the record of the last page, whose file is on the disk.
    const QByteArray torn = journal.first(journal.lastIndexOf("\n{") + 20);
    for (const QByteArray& text : {journal, torn}) {
        SCOPED_TRACE(text == journal ? "whole" : "torn");
        putBackFiles(appHomeDirectory(), home);
        putBackFiles(folder, pages);
        makeFile(appHomeDirectory() + "/before_pro.json", text);
        ASSERT_TRUE(removeFile(appHomeDirectory() + "/after_pro.json"));
        restore();
        EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
        EXPECT_TRUE(std::isnan(row(1)->pageRectPoints.value(0).x()));
        EXPECT_EQ(store->takeLostListNotice().isEmpty(), text == journal);
    }
}

// The crash comes in the same turn of the event loop as the deletion, before anything else is journaled: the deleted
// pages do not come back from their stills, whether they went to the Trash or for good.
TEST_F(Restore, APageDeletedJustBeforeTheCrashDoesNotComeBackFromItsStill)
{
    for (const bool isMoveTrash : {false, true}) {
        SCOPED_TRACE(isMoveTrash ? "to the Trash" : "for good");
        scan(capture(1));
        scan(spread(2));
        scan(capture(4));
        ASSERT_TRUE(store->deleteImageModel(row(0), isMoveTrash));
        ASSERT_TRUE(store->deleteImageModel(row(0), isMoveTrash)); // The left page of the spread.
        restore();
        EXPECT_EQ(listed(), "image00003=3 image00004=4");
        EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({3, 4}));
        startAfresh();
    }
}

// A page deleted to the Trash, which the user puts back from there after a crash, or after the relaunch that a change
// of language asks for: it is not listed again, and stays once on the disk; the next scans take other names.
TEST_F(Restore, APageDeletedToTheTrashAndPutBackFromThereIsNotListedAgain)
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    for (const bool isRelaunch : {false, true}) {
        SCOPED_TRACE(isRelaunch ? "after a relaunch" : "after a crash");
        scan(capture(1));
        scan(capture(2));
        scan(capture(3));
        const QString deleted = row(1)->filePath;
        ASSERT_TRUE(store->deleteImageModel(row(1), true));
        // Until the journal names the deletion no longer: the user who puts the file back before then has it listed
        // again after a crash.
        ASSERT_TRUE(waitUntil([] { return newestJournal().deletions.isEmpty(); }));
        waitUntilIdle(*store);
        if (isRelaunch) {
            store->deleteJournalsAndUsedStills();
            restart();
            store->targetFolder().setUserSelectedDirectory(folder);
        }
        ASSERT_TRUE(QFile::rename(trash + u'/' + QFileInfo(deleted).fileName(), deleted));
        if (isRelaunch) {
            scan(capture(4));
            store.reset();
        }
        restore();
        EXPECT_EQ(listed(), isRelaunch ? "image00004=4" : "image00001=1 image00003=3");
        scan(capture(5));
        EXPECT_EQ(listed(), isRelaunch ? "image00004=4 image00005=5" : "image00001=1 image00003=3 image00004=5");
        EXPECT_EQ(onDisk(), isRelaunch ? "image00001=1 image00002=2 image00003=3 image00004=4 image00005=5"
                                       : "image00001=1 image00002=2 image00003=3 image00004=5");
        ASSERT_TRUE(QDir(QFileInfo(trash).path()).removeRecursively());
        startAfresh();
    }
}

// A page is deleted to the Trash, and the program ends at a step of its deletion: before its file goes, once it has
// gone but before a journal names where the Trash keeps it, or once one does, before the journal that no longer names
// the deletion. Before the next start, another program changes the file's mode where it still is, or the user puts it
// back from the Trash, as a file manager does or by moving it out of the Trash's files folder by hand, which leaves
// the Trash's record of it behind. Only a move that a journal names, whose file the Trash no longer has and is at its
// place again, is put back: the page is listed again in its row, also where the Trash held a file of its name already
// and gave it another. Any other deletion is finished, as the user asked: the file's mode changed in place brought the
// page back, and so did a put-back that no journal could tell from a file that never went; one put back by hand stayed
// unlisted in the folder.
TEST_F(Restore, APageDeletedToTheTrashComesBackAfterACrashOnlyWhereTheUserPutsItBack)
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    enum class Crash { BeforeTheMove, BeforeItsRecord, AfterItsRecord };
    enum class PutBack { No, AsAFileManagerDoes, ByHand };
    struct Case {
        const char* name;
        Crash crash;
        PutBack putBack;
        bool isNameTaken;
        const char* left;
    };
    for (const Case& each : {Case{"before the move, its mode changed since", Crash::BeforeTheMove, PutBack::No, false,
                                  "image00001=1 image00003=3"},
                             Case{"before its record, left in the Trash", Crash::BeforeItsRecord, PutBack::No, false,
                                  "image00001=1 image00003=3"},
                             Case{"before its record, put back", Crash::BeforeItsRecord, PutBack::AsAFileManagerDoes,
                                  false, "image00001=1 image00003=3"},
                             Case{"after its record, left in the Trash", Crash::AfterItsRecord, PutBack::No, false,
                                  "image00001=1 image00003=3"},
                             Case{"after its record, put back", Crash::AfterItsRecord, PutBack::AsAFileManagerDoes,
                                  false, "image00001=1 image00002=2 image00003=3"},
                             Case{"after its record, put back by hand", Crash::AfterItsRecord, PutBack::ByHand, false,
                                  "image00001=1 image00002=2 image00003=3"},
                             Case{"after its record, left in the Trash beside another of its name",
                                  Crash::AfterItsRecord, PutBack::No, true, "image00001=1 image00003=3"},
                             Case{"after its record, put back from beside another of its name", Crash::AfterItsRecord,
                                  PutBack::AsAFileManagerDoes, true, "image00001=1 image00002=2 image00003=3"}}) {
        SCOPED_TRACE(each.name);
        for (int number = 1; number <= 3; ++number)
            scan(capture(number));
        const QString path = row(1)->filePath;
        // A page of that name that the user deleted from another book.
        const QString trashedName = each.isNameTaken ? "image00002.jpg-0001" : "image00002.jpg";
        if (each.isNameTaken) {
            makeFile(trash + "/files/image00002.jpg", numberedJpeg(7));
            makeFile(trash + "/info/image00002.jpg.trashinfo", "[Trash Info]\n");
        }
        // From the step on, the disk takes nothing more, as with the program gone. The journal's thread asks too.
        enum Step { Deleting, Moved, Ended };
        std::atomic<Step> step = Deleting;
        setFileFaultHook([&](FileOperation operation, const QString& at) {
            if (step == Ended)
                return EIO;
            if (operation == FileOperation::Remove && at == path) {
                step = each.crash == Crash::AfterItsRecord ? Moved : Ended;
                return each.crash == Crash::BeforeTheMove ? EIO : 0;
            }
            if (step == Moved && operation == FileOperation::Rename && QFileInfo(at).suffix() == "json")
                step = Ended;
            return 0;
        });
        std::ignore = store->deleteImageModel(row(1), true);
        ASSERT_TRUE(waitUntil([&] { return step == Ended; }));
        waitUntilIdle(*store);
        store.reset();
        setFileFaultHook({});
        if (each.crash == Crash::BeforeTheMove) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        }
        if (each.putBack != PutBack::No) {
            ASSERT_TRUE(QFile::rename(trash + "/files/" + trashedName, path));
        }
        if (each.putBack == PutBack::AsAFileManagerDoes) {
            ASSERT_TRUE(QFile::remove(trash + "/info/" + trashedName + ".trashinfo"));
        }

        restore();
        EXPECT_EQ(listed(), QString(each.left));
        EXPECT_EQ(onDisk(), listed());
        EXPECT_EQ(QFileInfo::exists(trash + "/files/" + trashedName), !listed().contains("=2"));
        if (each.isNameTaken) {
            EXPECT_EQ(numberIn(trash + "/files/image00002.jpg"), 7);
        }
        ASSERT_TRUE(QDir(trash).removeRecursively());
        startAfresh();
    }
}

// The third page goes to the Trash, then the second, and the program ends as the second's file goes: the journal on
// the disk names the third in the Trash and the second as being deleted. The user puts the third back: it is listed
// again where it stood, behind the first, and the second's deletion is finished. It was listed behind the fourth, its
// row counted with the second before it.
TEST_F(Restore, APagePutBackFromTheTrashIsListedWhereItStoodThoughAPageBeforeItWentSince)
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    for (int number = 1; number <= 5; ++number)
        scan(capture(number));
    const QString third = row(2)->filePath, second = row(1)->filePath;
    std::atomic<bool> hasEnded = false;
    setFileFaultHook([&](FileOperation operation, const QString& at) {
        if (operation == FileOperation::Remove && at == second)
            hasEnded = true;
        return hasEnded ? EIO : 0;
    });
    ASSERT_TRUE(store->deleteImageModel(row(2), true));
    std::ignore = store->deleteImageModel(row(1), true);
    waitUntilIdle(*store);
    store.reset();
    setFileFaultHook({});
    ASSERT_TRUE(QFile::rename(trash + "/files/image00003.jpg", third));
    ASSERT_TRUE(QFile::remove(trash + "/info/image00003.jpg.trashinfo"));

    restore();
    EXPECT_EQ(listed(), "image00001=1 image00003=3 image00004=4 image00005=5");
    EXPECT_EQ(onDisk(), listed());
    EXPECT_EQ(numberIn(trash + "/files/image00002.jpg"), 2);
    ASSERT_TRUE(QDir(trash).removeRecursively());
}

// The deletion of ticked pages removes their files once a journal off the main thread has them as deleted, and unlists
// them: a crash before the journal that leaves them out does not bring them back from their stills.
TEST_F(Restore, PagesDeletedInABatchDoNotComeBackAfterACrashBeforeTheyLeaveTheList)
{
    scan(capture(1));
    scan(spread(2));
    scan(capture(4));
    store.reset();
    SKFileManager::reloadSharedFileManager();
    SKFileManager& shared = SKFileManager::sharedFileManager();
    shared.loadBeforeTask();
    waitUntilIdle(shared);
    ASSERT_EQ(shared.imageList().size(), 4);
    const ImageModels deleted{shared.imageList().at(0), shared.imageList().at(1)};

    const QStringList paths{deleted[0]->filePath, deleted[1]->filePath};
    deletePages(deleted, false, &shared, {}, [](const QString&) {});
    // And no later: the journal that follows their unlisting has not been waited for.
    ASSERT_TRUE(waitUntil(
        [&] { return std::ranges::none_of(paths, [](const QString& path) { return QFileInfo::exists(path); }); }));
    SKFileManager::reloadSharedFileManager();

    restore();
    EXPECT_EQ(listed(), "image00003=3 image00004=4");
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({3, 4}));
}

// With the home folder full, no journal can say that a page is deleted: the page stays listed with its file, and the
// user is told which. Its file went all the same, and after a crash the sheet came back, made again of its stills,
// though the user had seen it deleted.
TEST_F(Restore, APageWhoseDeletionCannotBeJournaledStaysListedWithItsFile)
{
    const auto sheets = [](SKFileManager& from) {
        QStringList pages;
        for (const ImageModelPtr& entry : from.imageList().entries())
            pages << sidesIn(entry->filePath);
        return pages.join(u' ');
    };
    for (const bool inABatch : {false, true}) {
        SCOPED_TRACE(inABatch ? "deleted in a batch" : "deleted alone");
        startAfresh();
        scan(capture(1));
        scan(side(2, true));
        scan(side(3, false));
        store.reset();
        SKFileManager::reloadSharedFileManager();
        SKFileManager& shared = SKFileManager::sharedFileManager();
        shared.loadBeforeTask();
        waitUntilIdle(shared);
        const QString before = sheets(shared);
        ASSERT_EQ(before, sheetsIn(folder));

        setFileFaultHook([](FileOperation operation, const QString& path) {
            return path.startsWith(appHomeDirectory()) && operation != FileOperation::Remove ? ENOSPC : 0;
        });
        QString warning;
        if (inABatch) {
            // Told on the notice of the journal's failure, and not a second time by the sheet that asked.
            const QMetaObject::Connection told =
                QObject::connect(&Notifications::shared(), &Notifications::failureConsequence,
                                 [&](const QString& consequence) { warning = consequence; });
            bool isDone = false;
            deletePages({shared.imageList().at(1)}, false, &shared, {}, [&](const QString& toldBySheet) {
                EXPECT_EQ(toldBySheet, QString());
                isDone = true;
            });
            ASSERT_TRUE(waitUntil([&] { return isDone; }));
            QObject::disconnect(told);
        } else {
            const Status deleted = shared.deleteImageModel(shared.imageList().at(1), false);
            EXPECT_FALSE(deleted);
            warning = deleted.reason();
        }
        waitUntilIdle(shared);
        EXPECT_TRUE(warning.contains("image00002.jpg")) << warning.toStdString();
        EXPECT_EQ(sheets(shared), before);
        EXPECT_EQ(sheetsIn(folder), before);
        setFileFaultHook({});
        SKFileManager::reloadSharedFileManager();

        restore();
        EXPECT_EQ(sheets(*store), before);
        EXPECT_EQ(sheetsIn(folder), before);
        // With room again, the deletion holds through a crash.
        ASSERT_TRUE(store->deleteImageModel(row(1), false));
        waitUntilIdle(*store);
        restore();
        EXPECT_EQ(sheets(*store), before.section(u' ', 0, 0));
        EXPECT_EQ(sheetsIn(folder), before.section(u' ', 0, 0));
    }

    // A recording of the booth is in no journal, and goes all the same.
    SKFileManager& shared = SKFileManager::sharedFileManager();
    const QString recording = QDir::homePath() + "/recording.mp4";
    makeFile(recording, "recording");
    shared.videoAndImageList().insert(0, {SKImageModel::initWithPath(recording)});
    setFileFaultHook([](FileOperation operation, const QString& path) {
        return path.startsWith(appHomeDirectory()) && operation != FileOperation::Remove ? ENOSPC : 0;
    });
    bool isDone = false;
    deletePages(shared.videoAndImageList().entries(), false, &shared, {}, [&](const QString& told) {
        EXPECT_EQ(told, QString());
        isDone = true;
    });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    setFileFaultHook({});
    EXPECT_FALSE(QFileInfo::exists(recording));
    EXPECT_TRUE(shared.videoAndImageList().isEmpty());
    SKFileManager::reloadSharedFileManager();
}

// A page's file cannot be deleted for want of permission, and the home folder fills as the deletion fails: the journal
// on the disk, which has the page as deleted, cannot list it again. After a crash the page was gone from the list, its
// file left in the folder. The start finishes the deletion, and where the file cannot be removed then either, lists
// the page again in its row; with the permission back, it goes, as the user asked.
TEST_F(Restore, APageWhoseFileCannotBeDeletedIsListedAgainAfterACrashThoughTheHomeFolderFills)
{
    for (const bool isPermitted : {false, true}) {
        for (const bool inABatch : {false, true}) {
            SCOPED_TRACE(formatText("%@, the permission %@ at the start", inABatch ? "in a batch" : "alone",
                                    isPermitted ? "back" : "still missing")
                             .toStdString());
            startAfresh();
            for (int number = 1; number <= 3; ++number)
                scan(capture(number));
            const QString before = listed(), refused = row(1)->filePath;
            store.reset();
            SKFileManager::reloadSharedFileManager();
            SKFileManager& shared = SKFileManager::sharedFileManager();
            shared.loadBeforeTask();
            waitUntilIdle(shared);

            std::atomic<bool> wasRefused = false;
            setFileFaultHook([&](FileOperation operation, const QString& path) {
                if (operation == FileOperation::Remove && path == refused) {
                    wasRefused = true;
                    return EACCES;
                }
                return wasRefused && path.startsWith(appHomeDirectory()) && operation != FileOperation::Remove ? ENOSPC
                                                                                                               : 0;
            });
            if (inABatch) {
                bool isDone = false;
                deletePages({shared.imageList().at(1)}, false, &shared, {}, [&](const QString&) { isDone = true; });
                ASSERT_TRUE(waitUntil([&] { return isDone; }));
            } else {
                EXPECT_FALSE(shared.deleteImageModel(shared.imageList().at(1), false));
            }
            waitUntilIdle(shared);
            ASSERT_TRUE(wasRefused);
            EXPECT_EQ(shared.imageList().size(), 3);
            SKFileManager::reloadSharedFileManager();
            if (isPermitted)
                setFileFaultHook({});

            restore();
            setFileFaultHook({});
            const QString left = isPermitted ? "image00001=1 image00003=3" : before;
            EXPECT_EQ(listed(), left);
            EXPECT_EQ(onDisk(), left);
        }
    }
}

// An imported picture has no record of its page: its deletion is finished where the file at its path is as large as
// it was when it was deleted. It stayed in the folder, unlisted.
TEST_F(Restore, AnImportedPictureWhoseDeletionACrashCutShortGoes)
{
    for (const int number : {1, 2, 3})
        makeFile(formatText("%@/picture%d.jpg", folder, number), numberedJpeg(number));
    bool imported = false;
    store->importFolder(folder, store.get(), {}, [&] { imported = true; });
    ASSERT_TRUE(waitUntil([&] { return imported; }));
    waitUntilIdle(*store);
    ASSERT_EQ(listed(), "picture1=1 picture2=2 picture3=3");
    const auto nothing = [](const ImageModelPtr&) {};
    crashOnceTheDeletionIsJournaled(1, nothing, "picture1=1 picture3=3");
    // Into the Trash, where the user asked for that.
    crashOnceTheDeletionIsJournaled(1, nothing, "picture1=1", true);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    EXPECT_EQ(numberIn(trash + "/picture3.jpg"), 3);
}

// The same, with another picture of the same size put in its place before the start, as a user does in a folder of
// their own: it is not the deleted one, as it came since, and stays. It was removed.
TEST_F(Restore, APictureOfTheSameSizePutAtTheNameOfADeletedImportedOneStays)
{
    for (const int number : {1, 2})
        makeFile(formatText("%@/picture%d.jpg", folder, number), numberedJpeg(number));
    bool imported = false;
    store->importFolder(folder, store.get(), {}, [&] { imported = true; });
    ASSERT_TRUE(waitUntil([&] { return imported; }));
    waitUntilIdle(*store);
    const QString path = row(1)->filePath;
    ASSERT_TRUE(store->waitUntilDeletionJournaled(store->journalAsDeleted({row(1)}, false)));
    store.reset();
    QByteArray other = numberedJpeg(7);
    ASSERT_LE(other.size(), QFileInfo(path).size());
    other.resize(QFileInfo(path).size(), '\0');
    ASSERT_TRUE(QFile::remove(path));
    makeFile(path, other);

    restore();
    EXPECT_EQ(listed(), "picture1=1");
    EXPECT_EQ(numberIn(path), 7);
}

// A page is journaled as deleted, and a capture is inserted before it while its file goes: the journal of the
// renumbering plan names pages by their rows, and so lists the deleted one too. A crash once its file was gone, before
// the plan's end was journaled, brought the deleted page back, made again of its still.
TEST_F(Restore, APageDeletedWhileAnInsertRenumbersItStaysDeletedAfterACrash)
{
    for (int number = 1; number <= 3; ++number)
        scan(capture(number));
    crashOnceTheDeletionIsJournaled(
        1,
        [&](const ImageModelPtr& deleted) {
            // No turn of the event loop follows, which would journal the plan's end.
            store->insertNewImageModel(capture(9), 0, false);
            store->waitUntilJournaled();
            ASSERT_EQ(QFileInfo(deleted->filePath).fileName(), "image00003.jpg");
            ASSERT_TRUE(SKFileManager::deleteFileWithPath(deleted->filePath, false));
        },
        "image00001=9 image00002=1 image00004=3");
}

// A batch took the paths of its pages as it began, and an insert renumbered the files before the deletion's turn came:
// the page behind the one inserted moved to the deleted page's name, and its file went in that page's place. The page
// that the user deleted stayed on the disk, unlisted.
TEST_F(Restore, APageThatABatchDeletesWhileAnInsertRenumbersTakesNoOtherPageAlong)
{
    SKFileManager& shared = sharedStoreWithCaptures(3);

    std::promise<void> release;
    deletionQueue().post([held = release.get_future().share()] { held.wait(); });
    bool isDone = false;
    QString warning;
    deletePages({shared.imageList().at(1)}, false, &shared, {}, [&](const QString& told) {
        warning = told;
        isDone = true;
    });
    shared.insertNewImageModel(capture(9), 0, false);
    release.set_value();
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    waitUntilIdle(shared);
    EXPECT_EQ(warning, QString());
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({1, 3}));
    SKFileManager::reloadSharedFileManager();

    restore();
    EXPECT_EQ(listed(), "image00001=9 image00002=1 image00004=3");
    EXPECT_EQ(onDisk(), listed());
}

// A batch deletes more pages than one turn takes, and the home folder fills once the first turn's files are gone: the
// journal on the disk, written as the batch began, has all of them as deleted. Those of the later turn stayed listed
// with their files, the user told so, and a crash then left them out, their files unlisted in the folder (2 pages).
TEST_F(Restore, PagesOfALaterTurnOfABatchThatTheJournalHasAsDeletedGoThoughTheHomeFolderFills)
{
    SKFileManager& shared = sharedStoreWithCaptures(30);
    shared.waitUntilJournaled();
    ASSERT_EQ(shared.imageList().size(), 30);

    std::atomic<int> removed = 0;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Remove && path.startsWith(folder))
            ++removed;
        return removed >= 25 && operation == FileOperation::Write && path.startsWith(appHomeDirectory()) ? ENOSPC : 0;
    });
    QString warning;
    const QMetaObject::Connection told = QObject::connect(&Notifications::shared(), &Notifications::failureConsequence,
                                                          [&](const QString& text) { warning = text; });
    bool isDone = false;
    deletePages(shared.imageList().entries().mid(0, 27), false, &shared, {}, [&](const QString&) { isDone = true; });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    waitUntilIdle(shared);
    QObject::disconnect(told);
    setFileFaultHook({});
    EXPECT_EQ(warning, QString());
    EXPECT_EQ(shared.imageList().size(), 3);
    EXPECT_EQ(numbersOnPagesIn(folder), QList<int>({28, 29, 30}));
    SKFileManager::reloadSharedFileManager();

    restore();
    EXPECT_EQ(listed(), "image00028=28 image00029=29 image00030=30");
    EXPECT_EQ(onDisk(), listed());
}

// A batch deletion journals its pages as deleted, deletes the files of those that have one, and unlists them a turn
// later. A page that is made meanwhile leaves no file behind, and takes no page along that the user did not delete;
// nor does it after a crash before it leaves the list.
TEST_F(Restore, APageThatIsMadeWhileABatchDeletesItStaysDeletedAndTakesNoOtherPageAlong)
{
    struct Case {
        const char* what;
        std::function<ImageModelPtr()> scanFirst;
        std::function<ImageModelPtr()> queueNext;
        /// Of the list once the next is queued.
        qsizetype deletedRow;
        bool deletedBeforeItsTurn;
        QString left;
    };
    // A front that awaits its back is white in the middle, where the two sides meet.
    const QString frontAlone = "image00001=32";
    const QList<Case> cases{
        {"a page deleted before its turn", [] { return capture(1); }, [] { return capture(2); }, 1, true,
         "image00001=1"},
        {"a page deleted while it is made", [] { return capture(1); }, [] { return capture(2); }, 1, false,
         "image00001=1"},
        {"a page of a spread deleted while the spread is made", [] { return capture(1); }, [] { return spread(2); }, 1,
         false, "image00001=1 image00003=3"},
        {"a back deleted while it is joined to its front", [] { return side(1, true); }, [] { return side(2, false); },
         1, false, frontAlone},
        {"a front deleted while its back is joined to it", [] { return side(1, true); }, [] { return side(2, false); },
         0, false, "image00002=2"},
    };
    QList<std::pair<Case, bool>> casesWithAndWithoutTheCrash;
    for (const Case& tried : cases) {
        for (const bool crashesBeforeTheUnlisting : {false, true})
            casesWithAndWithoutTheCrash.append({tried, crashesBeforeTheUnlisting});
    }
    for (const auto& [tried, crashesBeforeTheUnlisting] : casesWithAndWithoutTheCrash) {
        SCOPED_TRACE(formatText("%@, %@", tried.what,
                                crashesBeforeTheUnlisting ? "and a crash before it is unlisted" : "and unlisted")
                         .toStdString());
        startAfresh();
        processor = copyingProcessor;
        scan(tried.scanFirst());
        const QString firstPath = row(0)->filePath;
        const QByteArray firstPage = fileBytes(firstPath);

        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> isMade = false;
        processor = [&](const PageParamModel& request, std::optional<QSize> size) {
            isMade = true;
            released.wait();
            return copyingProcessor(request, size);
        };
        queue(tried.queueNext());
        if (!tried.deletedBeforeItsTurn) {
            ASSERT_TRUE(waitUntil([&] { return isMade.load(); }));
        }
        const ImageModelPtr deleted = row(tried.deletedRow);
        // As the batch does: journaled first, then its file deleted if it has one, and unlisted once that is done.
        store->journalAsDeleted({deleted}, false);
        if (!deleted->isUnfinished()) {
            ASSERT_TRUE(SKFileManager::deleteFileWithPath(deleted->filePath, false));
        }
        release.set_value();
        waitUntilIdle(*store);
        EXPECT_NE(deleted->state, PageState::Failed) << "nothing to try again";
        if (!crashesBeforeTheUnlisting) {
            store->unlistDeletedImageModel(deleted);
            waitUntilIdle(*store);
            EXPECT_EQ(listed(), tried.left);
        }
        EXPECT_EQ(onDisk(), tried.left);
        if (tried.deletedRow == 1) {
            EXPECT_EQ(fileBytes(firstPath), firstPage) << "the first page took nothing of the deleted one";
        }
        processor = copyingProcessor;
        restore();
        EXPECT_EQ(listed(), tried.left) << "after a crash";
        EXPECT_EQ(onDisk(), tried.left) << "after a crash";
    }
}

// The service fails on a capture while the batch deletes one of its pages: the failure is told of the pages that stay
// and are marked failed, and of none when none stays, since the user cannot try a deleted page again.
TEST_F(Restore, AFailureOfAPageThatIsBeingDeletedIsNotTold)
{
    for (const bool isSpread : {false, true}) {
        SCOPED_TRACE(isSpread ? "a page of a spread" : "a page alone");
        startAfresh();
        processor = copyingProcessor;
        scan(capture(1));
        warnings.clear();

        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> isMade = false;
        processor = [&](const PageParamModel&, std::optional<QSize>) -> std::optional<PageParamModel> {
            isMade = true;
            released.wait();
            return std::nullopt;
        };
        queue(isSpread ? spread(2) : capture(2));
        ASSERT_TRUE(waitUntil([&] { return isMade.load(); }));
        const ImageModelPtr deleted = row(1);
        store->journalAsDeleted({deleted}, false);
        release.set_value();
        waitUntilIdle(*store);
        store->unlistDeletedImageModel(deleted);
        waitUntilIdle(*store);

        if (isSpread) {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_TRUE(warnings.front().contains("image00003.jpg")) << warnings.front().toStdString();
            EXPECT_FALSE(warnings.front().contains("image00002.jpg")) << warnings.front().toStdString();
            EXPECT_EQ(row(1)->state, PageState::Failed);
        } else {
            EXPECT_EQ(warnings, QStringList());
        }
    }
}

// From its second page on, no journal can be written for good: a folder stands in the journal's place and cannot be
// moved aside, the home folder's disk is full, or it turns read-only. Whatever ends the run then (a crash, one while
// the last page is being made, a quit, a relaunch, a power cut after a crash or a quit), each page that the user was
// told was taken is, once the next start has made what it offers, on the disk once, and listed at most once.
TEST_F(Restore, PagesToldAsTakenWhileNoJournalCanBeWrittenAreKeptOnce)
{
    const QString shadow = QDir::homePath() + "/on-the-disk";
    const QString aside = damagedJournals();
    const auto inHome = [](const QString& path) {
        return path.startsWith(appStateDirectory()) && !path.contains("settings");
    };
    struct Case {
        const char* name;
        std::function<int(FileOperation, const QString&)> fault; // From the second page on.
    };
    const Case cases[] = {
        {"a folder in the journal's place", {}},
        {"a full home folder",
         [&](FileOperation operation, const QString& path) {
             return inHome(path) && operation != FileOperation::Remove && operation != FileOperation::Flush &&
                            operation != FileOperation::FlushFolder
                        ? ENOSPC
                        : 0;
         }},
        {"a read-only home folder", [&](FileOperation, const QString& path) { return inHome(path) ? EROFS : 0; }},
    };
    enum End { CrashWhileMaking, Crash, Quit, Relaunch, PowerCutAfterCrash, PowerCutAfterQuit };
    const char* const endNames[] = {"a crash while the last page is made",
                                    "a crash",
                                    "a quit",
                                    "a relaunch",
                                    "a power cut after a crash",
                                    "a power cut after a quit"};
    for (const Case& kind : cases) {
        for (const End end : {CrashWhileMaking, Crash, Quit, Relaunch, PowerCutAfterCrash, PowerCutAfterQuit}) {
            SCOPED_TRACE(formatText("%@, ended by %@", QString::fromUtf8(kind.name), QString::fromUtf8(endNames[end]))
                             .toStdString());
            startAfresh();
            ASSERT_TRUE(emptyFolder(userDirectory()));
            for (const char* name : {"/before_pro.json", "/after_pro.json"})
                QDir(appHomeDirectory() + name).removeRecursively();
            ASSERT_TRUE(removeDamagedJournals());
            const bool cut = end == PowerCutAfterCrash || end == PowerCutAfterQuit;
            const PowerCut power({userDirectory(), appStateDirectory()}, shadow);
            const auto watch = [&](FileOperation operation, const QString& path) {
                if (cut)
                    power.see(operation, path);
            };
            setFileFaultHook([&](FileOperation operation, const QString& path) {
                watch(operation, path);
                return 0;
            });
            int told = 0;
            QObject context;
            const auto take = [&](const ImageModelPtr& capture, bool untilMade = true) {
                queue(capture);
                const int before = told;
                store->whenJournaled(&context, [&] { ++told; });
                if (untilMade)
                    waitUntilIdle(*store);
                else
                    ASSERT_TRUE(waitUntil([&] { return told > before; }));
            };
            // Their stills and capture records are written before the journal's writes fail.
            const auto captured = [&](int number) {
                return recorded(capture(number), store->targetFolder().userSelectedDirectory());
            };
            take(captured(1));
            const ImageModelPtr second = captured(2);
            const ImageModelPtr third = captured(3);
            if (!kind.fault) {
                makeFile(aside, "not a folder");
                for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
                    const QString path = appHomeDirectory() + name;
                    ASSERT_TRUE(QFile::remove(path));
                    makeFile(path + "/inside", "the user's");
                }
            }
            setFileFaultHook([&](FileOperation operation, const QString& path) {
                const int error = kind.fault ? kind.fault(operation, path) : 0;
                if (error == 0)
                    watch(operation, path);
                return error;
            });
            take(second);
            take(third, end != CrashWhileMaking);
            if (end == Quit || end == PowerCutAfterQuit)
                store->deleteAllCache();
            else if (end == Relaunch)
                store->deleteJournalsAndUsedStills();
            store.reset();
            setFileFaultHook({});
            if (cut)
                PowerCut::cut(shadow, {userDirectory(), appStateDirectory()});

            restore();
            // A page made again would go into a new folder of the image folder.
            QList<int> kept = numbersOnPagesIn(folder);
            for (const QString& run : QDir(userDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                kept += numbersOnPagesIn(userDirectory() + u'/' + run);
            const QStringList list = listed().split(u' ', Qt::SkipEmptyParts);
            EXPECT_EQ(told, 3);
            for (int number = 1; number <= told; ++number) {
                const QString suffix = formatText("=%d", number);
                EXPECT_EQ(std::ranges::count(kept, number), 1)
                    << number << " on the disk: " << onDisk().toStdString() << " listed: " << listed().toStdString();
                EXPECT_LE(std::ranges::count_if(list, [&](const QString& entry) { return entry.endsWith(suffix); }), 1)
                    << listed().toStdString();
            }
            for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
                if (QFileInfo(appHomeDirectory() + name).isDir()) {
                    ASSERT_TRUE(QDir(appHomeDirectory() + name).removeRecursively());
                }
            }
            QFile::remove(aside);
            warnings.clear();
        }
    }
}

// A journal that a faulty disk or a foreign writer filled with many different records of one page, and with each of
// them twice: the page is listed once, as the last of its records has it. What reading such a journal costs as the
// records grow is measured in the store's bench.
TEST_F(Restore, AJournalOfManyDifferentRecordsOfOnePageListsItOnce)
{
    scan(capture(1));
    store.reset();
    constexpr int kRecords = 1'000;
    const std::optional<SKBackupListModel> read = SKBackupListModel::parse(
        journalOfManyRecordsOfOnePage(fileBytes(appHomeDirectory() + "/before_pro.json"), kRecords));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->files.size(), 1) << "one file is one page";
    EXPECT_EQ(read->files[0].colorProfileName, QString::number(kRecords - 1));
}

// A journal that holds other records of a file that it lists, as no version writes one: the file is one page, listed
// once in the place of its first record, as its last record has it. A record that is there twice counts once, and
// captures that have no file yet are each listed.
TEST_F(Restore, AFileThatAJournalHasSeveralRecordsOfIsListedOnce)
{
    crashWithOtherRecordsOfTheSecondPage();
    restore();
    EXPECT_EQ(store->backupUnfinishedCount(), 0);
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
    EXPECT_EQ(row(1)->barName, "last");
    scan(capture(4));
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3 image00004=4");
}

// The same with a plan of moves, which no version writes beside such records: a file that a move leaves holds the page
// that it moves, and no other record of that page or of its still, and every other file one page. The plan's rows
// follow their pages.
TEST_F(Restore, AFileThatAJournalWithAPlanHasSeveralRecordsOfIsListedOnce)
{
    const auto move = [](int row, const QString& from, const QString& to) {
        return QJsonObject{{"row", row}, {"from", from}, {"to", to}, {"hasFile", true}};
    };
    struct Case {
        const char* plan;
        bool otherCaptures; ///< The other records are of other captures, made of the same still.
        QString listed, onDisk;
        const char* barName; ///< Of the listed page 2: the last of its records, or its own as the program wrote it.
    };
    for (const Case& test : {
             Case{"a move of another page", false, "image00001=1 image00002=2 image00004=3",
                  "image00001=1 image00002=2 image00004=3", "last"},
             Case{"a move of that page", false, "image00001=1 image00005=2 image00003=3",
                  "image00001=1 image00003=3 image00005=2", "last"},
             Case{"a move of that page, by captures of its still", true, "image00001=1 image00005=2 image00003=3",
                  "image00001=1 image00003=3 image00005=2", ""},
             Case{"a page to put back", false, "image00001=1 image00002=2 image00003=3",
                  "image00001=1 image00002=2 image00003=3", "last"},
         }) {
        SCOPED_TRACE(test.plan);
        store.reset();
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        crashWithOtherRecordsOfTheSecondPage(
            [&](QJsonObject& record) {
                if (test.otherCaptures)
                    record["UUID"] = record["barName"];
            },
            [&](QJsonObject& journal, const QJsonArray& files) {
                const QString second = files[1].toObject()["filePath"].toString();
                const QString third = files[2].toObject()["filePath"].toString();
                const QString plan = test.plan;
                if (plan == "a move of another page")
                    journal["plan"] =
                        QJsonObject{{"passes", QJsonArray{QJsonArray{move(2, third, folder + "/image00004.jpg")}}}};
                else if (plan.startsWith("a move of that page"))
                    journal["plan"] =
                        QJsonObject{{"passes", QJsonArray{QJsonArray{move(1, second, folder + "/image00005.jpg")}}}};
                else
                    journal["plan"] = QJsonObject{{"putBacks", QJsonArray{move(1, folder + "/aside.jpg", second)}}};
            });

        restore();
        EXPECT_EQ(store->backupUnfinishedCount(), 0);
        EXPECT_EQ(listed(), test.listed);
        EXPECT_EQ(onDisk(), test.onDisk);
        ASSERT_EQ(store->imageList().size(), 3);
        EXPECT_EQ(row(1)->barName, test.barName);
    }
}

// Pages are one by their files, not by the names of their files: a page of another folder under the name of a listed
// one is a page of its own, and stays listed beside it.
TEST_F(Restore, PagesOfOneNameInTwoFoldersAreEachListed)
{
    scan(capture(1));
    scan(capture(2));
    scan(capture(3));
    store.reset();
    const QString other = QDir::cleanPath(folder + "/../other book");
    ASSERT_TRUE(QDir().mkpath(other));
    makeFile(other + "/image00002.jpg", numberedJpeg(9));
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
        QJsonArray files = journal["files"].toArray();
        ASSERT_EQ(files.size(), 3);
        QJsonObject elsewhere = files[1].toObject();
        elsewhere["filePath"] = other + "/image00002.jpg";
        elsewhere["UUID"] = "another page";
        files.insert(2, elsewhere);
        journal["files"] = files;
        makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson());
    }

    restore();
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00002=9 image00003=3");
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2 image00003=3");
}

// Capture records that name one another, as no run writes them, each inserted behind the other, and a third behind one
// of them: the start went from one to the other for ever, and the program never came up while the home folder held
// them. A capture goes beside a page of the book or one that came before it; the first of them stays at the end.
TEST_F(Restore, InsertsWhoseRecordsNameOneAnotherDoNotHoldTheStartBack)
{
    for (const int number : {1, 2, 3})
        scan(recorded(capture(number), folder));
    const InsertPlace behindTheFirst{row(0)->UUID, row(0)->filePath, true};
    store.reset();
    const ImageModelPtr first = capture(4), second = capture(5);
    recorded(first, folder, {}, InsertPlace{second->UUID, {}, true});
    recorded(second, folder, {}, InsertPlace{first->UUID, {}, true});
    recorded(capture(6), folder, {}, InsertPlace{first->UUID, {}, true});
    recorded(capture(7), folder, {}, behindTheFirst);
    for (const int start : {1, 2}) {
        restore();
        EXPECT_EQ(listed(),
                  "image00001=1 image00004=7 image00002=2 image00003=3 image00005=4 image00006=5 image00007=6")
            << start;
    }
}

} // namespace
} // namespace skrim::test
