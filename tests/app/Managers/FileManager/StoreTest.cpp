#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "tests/app/Managers/FileManager/Captures.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <sys/stat.h>

#include <future>
#include <semaphore>

namespace skrim::test {
namespace {

using Type = SKScannerImageType;

/// The numbers in the two halves of a combined sheet.
QList<int> sidesOf(const ImageModelPtr& entry)
{
    const QImage sheet = loadImage(entry->filePath);
    return {numberAt(sheet, {sheet.width() / 4, sheet.height() / 2}),
            numberAt(sheet, {sheet.width() * 3 / 4, sheet.height() / 2})};
}

class Store : public StoreFixture {
protected:
    void finishRescan(const ImageModelPtr& rescan)
    {
        const QString before = onDisk();
        store->appendingXPCQueueWithModel(rescan);
        waitUntilIdle(*store);
        EXPECT_EQ(onDisk(), before);
        EXPECT_TRUE(store->commitRescan(rescan));
    }
};

TEST_F(Store, ADeadServiceGetsOneMoreTryAndLaterPagesGoOn)
{
    QList<int> tries;
    processor = [&](const PageParamModel& request, std::optional<QSize> size) {
        tries << numberIn(request.originalImage);
        const bool dies = tries.back() == 2 || tries.size() == 1;
        return dies ? std::nullopt : copyingProcessor(request, size);
    };
    QList<bool> results;
    QObject::connect(store.get(), &SKFileManager::processingCompleted,
                     [&](const ImageModelPtr&, const Status& status) { results << bool(status); });
    for (const int number : {1, 2, 3})
        queue(capture(number));
    waitUntilIdle(*store);

    EXPECT_EQ(tries, (QList{1, 1, 2, 2, 3}));
    EXPECT_EQ(results, (QList{true, false, true}));
    EXPECT_EQ(warnings.filter("image00002.jpg").size(), 1);
    store->imageList().keepAvailableFiles();
    EXPECT_EQ(store->unfinishedPageCount(), 1);

    processor = copyingProcessor;
    store->retryFailedPages();
    waitUntilIdle(*store);
    EXPECT_EQ(listed(), "image00001=1 image00002=2 image00003=3");
}

// The notice of a page left unmade sends the user to the disk only where the disk may be the cause: a service that
// stopped is started again by the next page, and the disk, which is fine, is not to be checked for it. A page that the
// service gives back unmade from a still it cannot read keeps the disk's advice, as its cause is not known.
TEST_F(Store, APageLeftUnmadeAdvisesTheDiskOnlyWhereItMayBeTheCause)
{
    const PageProcessor writesNothing = [](const PageParamModel& request, std::optional<QSize>) {
        return std::optional(request);
    };
    const struct {
        const char* cause;
        PageProcessor processor;
        FileFaultHook fault;
        QString advice;
    } cases[] = {
        {"the service stopped",
         [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; },
         {},
         "The capture has been kept: try again.\n" + isolatedReason("The image service stopped unexpectedly.")},
        {"a full disk", copyingProcessor,
         [this](FileOperation operation, const QString& path) {
             return operation == FileOperation::Write && path.startsWith(folder) ? ENOSPC : 0;
         },
         "could not be saved: the disk is full. The capture has been kept: make room on the disk"},
        {"an unreadable still", writesNothing, {}, "check that the disk has free space"},
    };
    for (const auto& [cause, failing, fault, advice] : cases) {
        SCOPED_TRACE(cause);
        warnings.clear();
        processor = failing;
        setFileFaultHook(fault);
        const ImageModelPtr page = scan(capture(int(store->imageList().size()) + 1));
        setFileFaultHook({});
        EXPECT_EQ(page->state, PageState::Failed);
        ASSERT_EQ(warnings.size(), 1) << warnings.join("; ").toStdString();
        EXPECT_TRUE(warnings[0].contains(advice)) << warnings[0].toStdString();
        EXPECT_FALSE(warnings[0].contains("memory")) << warnings[0].toStdString();
    }
}

TEST_F(Store, AFolderThatCannotBeMadeFailsThePageUntilAnotherIsChosen)
{
    makeFile(folder + "/file", "in the way");
    setObject(folder + "/file/images", kUserDirectoryKey);
    store->targetFolder().setUserSelectedDirectory({});
    EXPECT_EQ(scan(capture(1))->state, PageState::Failed);
    EXPECT_EQ(warnings.size(), 1);

    store->targetFolder().setUserSelectedDirectory(folder + "/new/deep");
    store->retryFailedPages();
    waitUntilIdle(*store);
    EXPECT_EQ(numberIn(folder + "/new/deep/image00001.jpg"), 1);
}

// What stands in the place of the home folder's scratch folders, where the pages are made, and is no folder: every
// page failed, with a warning of a full disk, in that run and the next, until the user found it.
TEST_F(Store, PagesAreMadeThoughSomethingThatIsNoFolderStandsInThePlaceOfTheScratchFolders)
{
    struct Case {
        const char* what;
        QString place;
        std::function<void(const QString&)> make;
    };
    const QString temp = appHomeDirectory() + "/temp";
    const auto fifo = [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
    int number = 0;
    for (const Case& test :
         {Case{"a FIFO", temp, fifo}, Case{"a file", temp, [](const QString& path) { makeFile(path, "x"); }},
          Case{"a link to a device", temp, [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
          Case{"a FIFO in the work folder's place", temp + "/work", fifo}}) {
        SCOPED_TRACE(test.what);
        store.reset();
        ASSERT_TRUE(QDir(test.place).removeRecursively());
        test.make(test.place);
        restart();
        warnings.clear();
        const ImageModelPtr page = scan(capture(++number));
        EXPECT_EQ(page->state, PageState::Written);
        EXPECT_EQ(numberIn(page->filePath), number);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(test.place).isDir());
    }
    EXPECT_TRUE(QFileInfo::exists("/dev/zero"));
}

// The scratch folder may be a folder of the user's own, by a link in its place: what is no folder in it is theirs,
// though it bears the name of a scratch folder in it, and stays. A link to a folder is a folder.
TEST_F(Store, WhatStandsInAFolderOfTheUsersLinkedInThePlaceOfTheScratchFolderStays)
{
    store.reset();
    const QString temp = appHomeDirectory() + "/temp", own = folder + "/own";
    ASSERT_TRUE(QDir(temp).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(own));
    makeFile(own + "/work", "the user's notes");
    makeFile(own + "/reset", "the user's list");
    ASSERT_TRUE(QFile::link(own, temp));
    restart();
    EXPECT_EQ(appWorkDirectory(), temp + "/work");
    EXPECT_EQ(appResetDirectory(), temp + "/reset");
    EXPECT_EQ(fileBytes(own + "/work"), "the user's notes");
    EXPECT_EQ(fileBytes(own + "/reset"), "the user's list");
    EXPECT_TRUE(QFileInfo(temp).isSymLink());
}

TEST_F(Store, ARescanReplacesFileAndEntryOnlyWhenCommitted)
{
    scan(spread(1));
    row(1)->isPreview = true;
    const ImageModelPtr pair = spread(5, ImageCutType::RightPageFirst);
    ASSERT_TRUE(store->replaceNewImageModel(pair, 1));
    finishRescan(pair);
    EXPECT_EQ(listed(), "image00001=6 image00002=5");
    EXPECT_TRUE(row(0) == pair && pair->isPreview && row(0)->left() == row(1));

    const ImageModelPtr single = capture(9);
    ASSERT_TRUE(store->replaceNewImageModel(single, 0));
    finishRescan(single);
    EXPECT_EQ(row(1)->scannerImageType, Type::LoneLeftPage);
    EXPECT_FALSE(row(1)->partner());

    const ImageModelPtr half = spread(11);
    EXPECT_FALSE(store->replaceNewImageModel(half, 1));
    ASSERT_TRUE(store->replaceNewImageModel(half, 1, KeptPage::Right));
    finishRescan(half);
    EXPECT_EQ(onDisk(), "image00001=9 image00002=12");
    EXPECT_EQ(row(1)->originalImagePath, half->originalImagePath);
    EXPECT_EQ(row(1)->scannerImageType, Type::LoneRightPage);
}

TEST_F(Store, AFailedRescanLeavesTheOldPage)
{
    const ImageModelPtr old = scan(capture(1));
    const ImageModelPtr rescan = capture(2);
    makeFile(rescan->originalImagePath, "not a picture");
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    store->appendingXPCQueueWithModel(rescan);
    waitUntilIdle(*store);
    EXPECT_FALSE(store->commitRescan(rescan));
    EXPECT_EQ(row(0), old);
    EXPECT_EQ(onDisk(), "image00001=1");
}

TEST_F(Store, DeletingAHalfLoosensThePairEvenWhileItIsQueued)
{
    queue(spread(1));
    ASSERT_TRUE(store->deleteImageModel(row(0), false));
    waitUntilIdle(*store);
    EXPECT_EQ(onDisk(), "image00002=2");
    EXPECT_EQ(row(0)->scannerImageType, Type::LoneRightPage);

    setFileFaultHook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Remove ? EACCES : 0; });
    EXPECT_FALSE(store->deleteImageModel(row(0), true));
    EXPECT_EQ(listed(), "image00002=2");
}

TEST_F(Store, ABackJoinsOnlyAFrontThatHasNone)
{
    scan(capture(1));
    scan(side(2, false));
    EXPECT_EQ(listed(), "image00001=1 image00002=2");

    scan(side(3, true));
    restart();
    store->loadBeforeTask();
    EXPECT_EQ(store->uncompletedImages, ImageModels{row(2)});
    scan(side(4, false));
    ASSERT_EQ(store->imageList().size(), 3);
    const QByteArray combined = fileBytes(row(2)->filePath);

    restart();
    store->loadBeforeTask();
    EXPECT_TRUE(store->uncompletedImages.isEmpty());
    scan(side(5, false));
    EXPECT_EQ(numberIn(row(3)->filePath), 5);
    EXPECT_EQ(fileBytes(row(2)->filePath), combined);
}

TEST_F(Store, ABackThatIsTriedAgainJoinsItsOwnFront)
{
    scan(side(1, true));
    processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
    scan(side(2, false));
    processor = copyingProcessor;
    scan(side(3, true));
    store->retryFailedPages();
    scan(side(4, false));

    ASSERT_EQ(store->imageList().size(), 2);
    EXPECT_EQ(sidesOf(row(0)), (QList{1, 2}));
    EXPECT_EQ(sidesOf(row(1)), (QList{3, 4}));
}

// The user deleted the front alone: the back, listed as an entry of its own, is a page the user did not delete, also
// where the user has first moved it above another page. Moved, it went with its front.
TEST_F(Store, ABackWhoseFrontIsDeletedWhileTheyAreJoinedStaysAPage)
{
    for (const bool isMoved : {false, true}) {
        SCOPED_TRACE(isMoved ? "moved" : "behind its front");
        ASSERT_TRUE(QDir(folder).removeRecursively() && emptyFolder(appHomeDirectory()));
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        scan(capture(1));
        const ImageModelPtr front = scan(side(2, true));
        bool isDeleted = false;
        const auto connection = QObject::connect(store.get(), &SKFileManager::processing, [&] {
            if (std::exchange(isDeleted, true))
                return;
            postToMainThread(store.get(), [&] {
                if (isMoved) {
                    ImageModels entries = store->imageList().entries();
                    entries.move(2, 0);
                    store->imageList().setEntries(entries);
                }
                EXPECT_TRUE(store->deleteImageModel(front, false));
            });
        });
        scan(side(3, false));
        QObject::disconnect(connection);
        const char* pages = isMoved ? "image00003=3 image00001=1" : "image00001=1 image00003=3";
        EXPECT_EQ(listed(), pages);
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        EXPECT_EQ(listed(), pages) << "after a crash";
    }
}

// A front whose file could not be removed stays listed, and so does its sheet: the failed back joins it when tried
// again, rather than being a page of its own beside a front with a white half.
TEST_F(Store, AFailedBackJoinsAFrontThatCouldNotBeDeleted)
{
    const ImageModelPtr front = scan(side(1, true));
    processor = [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; };
    scan(side(2, false));
    processor = copyingProcessor;
    setFileFaultHook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Remove ? EACCES : 0; });
    EXPECT_FALSE(store->deleteImageModel(front, false));
    setFileFaultHook({});
    store->retryFailedPages();
    waitUntilIdle(*store);
    ASSERT_EQ(store->imageList().size(), 1);
    EXPECT_EQ(sidesOf(row(0)), (QList{1, 2}));
}

TEST_F(Store, ARescannedSheetLeavesThePreviewedRowOnItsPage)
{
    for (const auto& [prefix, number] : {std::pair{"a", 1}, {"b", 2}}) {
        chooseRule({.prefix = prefix});
        scan(capture(number));
    }
    chooseRule({.prefix = "a"}); // So that the back is listed above the previewed page.
    store->imageList().previewRow = 1;
    const ImageModelPtr front = side(3, true);
    ASSERT_TRUE(store->replaceNewImageModel(front, 1));
    store->appendingXPCQueueWithModel(front);
    scan(side(4, false));
    EXPECT_EQ(store->imageList().previewRow, 1);
    ASSERT_TRUE(store->commitRescan(front));
    EXPECT_EQ(sidesOf(row(1)), (QList{3, 4}));
}

TEST_F(Store, AFullDiskReplacesNeitherPageOfARescannedPair)
{
    scan(spread(1));
    const ImageModelPtr rescan = spread(5);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    store->appendingXPCQueueWithModel(rescan);
    waitUntilIdle(*store);
    setFileFaultHook([second = row(1)->filePath](FileOperation operation, const QString& path) {
        return operation == FileOperation::Write && path == second ? ENOSPC : 0;
    });
    EXPECT_FALSE(store->commitRescan(rescan));
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
}

TEST_F(Store, AnEntryThatLeftTheListNeverTouchesThePageThatHasItsName)
{
    const ImageModelPtr old = scan(capture(1));
    const ImageModelPtr rescan = capture(2);
    ASSERT_TRUE(store->replaceNewImageModel(rescan, 0));
    finishRescan(rescan);

    store->editing().saveModel(old, PageSource(), store.get(), {});
    waitUntilIdle(*store);
    EXPECT_TRUE(store->deleteImageModel(old, false));
    EXPECT_EQ(onDisk(), "image00001=2");
}

class Correction : public StoreFixture {
protected:
    void SetUp() override { makeFile(left->originalImagePath, numberedJpeg(5)); }

    /// `middleLine` 0 is a failed correction: the stand-in replies it as the split column.
    Status correct(int middleLine)
    {
        PageParamModel request = left->loadParamFromImageModel();
        request.isAssist = true;
        request.middleLine = middleLine;
        std::optional<Status> answer;
        store->editing().assistWithModel(left, request, false, store.get(),
                                         [&](const Status& status) { answer = status; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(Status::failure("no answer"));
    }

    const ImageModelPtr left = scan(spread(1));
};

TEST_F(Correction, ReplacesBothPagesTheirWorkFilesAndRecords)
{
    EXPECT_FALSE(correct(0));
    EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
    EXPECT_EQ(numberIn(left->workPath), 1);
    EXPECT_FALSE(left->paramModel.isAssist);

    EXPECT_TRUE(correct(16));
    EXPECT_EQ(onDisk(), "image00001=5 image00002=6"); // Nothing is left aside.
    EXPECT_EQ(numberIn(left->right()->workPath), 6);
    EXPECT_EQ(left->paramModel.colorModeOut1, left->workPath);
    EXPECT_TRUE(left->right()->paramModel.isAssist);
}

TEST_F(Correction, WhenOneHalfCannotBeReplacedBothFilesStayAsTheyWereAndTheFailedPageIsNamed)
{
    const QString first = left->filePath;
    const QString second = left->right()->filePath;
    const auto onMainThread = [] { return QThread::currentThread() == QCoreApplication::instance()->thread(); };
    const struct {
        const char* fault;
        FileFaultHook hook;
        QString named;
    } cases[] = {
        {"the second rename",
         [&](FileOperation operation, const QString& path) {
             return operation == FileOperation::Rename && path == second ? ENOSPC : 0;
         },
         second},
        {"keeping the first aside",
         [&](FileOperation operation, const QString& path) {
             return operation == FileOperation::Create && path == first && onMainThread() ? EIO : 0;
         },
         first},
    };
    for (const auto& [fault, hook, named] : cases) {
        SCOPED_TRACE(fault);
        const std::optional<QByteArray> before[] = {readFile(first), readFile(second)};
        setFileFaultHook(hook);
        const Status status = correct(16);
        setFileFaultHook({});
        EXPECT_FALSE(status);
        EXPECT_TRUE(status.reason().contains(named)) << status.reason().toStdString();
        EXPECT_EQ(readFile(first), before[0]);
        EXPECT_EQ(readFile(second), before[1]);
        EXPECT_EQ(onDisk(), "image00001=1 image00002=2");
        EXPECT_EQ(numberIn(left->workPath), 1);
        EXPECT_FALSE(left->paramModel.isAssist);
        EXPECT_FALSE(left->right()->paramModel.isAssist);
    }
}

TEST_F(Correction, AHalfThatCannotBePutBackIsNamedAsChanged)
{
    const QString first = left->filePath;
    int renamesOfFirst = 0;
    setFileFaultHook([&, second = left->right()->filePath](FileOperation operation, const QString& path) {
        if (operation != FileOperation::Rename)
            return 0;
        return path == second || (path == first && ++renamesOfFirst == 2) ? ENOSPC : 0;
    });
    const Status status = correct(16);
    setFileFaultHook({});
    EXPECT_FALSE(status);
    EXPECT_TRUE(status.reason().startsWith(first)) << status.reason().toStdString();
    EXPECT_EQ(onDisk(), "image00001=5 image00002=2");
    EXPECT_EQ(left->pixelWidth, loadImage(first).width());
    EXPECT_FALSE(left->paramModel.isAssist);
}

TEST_F(Correction, ARunThatEndsWhileThePairIsReplacedHasItsOldPagesPutBack)
{
    const QString first = left->filePath;
    const QString second = left->right()->filePath;
    const QByteArray old[] = {fileBytes(first), fileBytes(second)};
    const auto journals = [] {
        QHash<QString, QByteArray> files;
        for (const QString name : {"/before_pro.json", "/after_pro.json"})
            files.insert(appHomeDirectory() + name, fileBytes(appHomeDirectory() + name));
        return files;
    };
    // What the disk holds when the second half is about to be replaced.
    QHash<QString, QByteArray> journalsAtCrash, asides;
    QByteArray firstAtCrash;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation != FileOperation::Rename || path != second || !journalsAtCrash.isEmpty())
            return 0;
        firstAtCrash = fileBytes(first);
        journalsAtCrash = journals();
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (const QByteArray bytes = fileBytes(file.filePath()); file.isHidden() && std::ranges::count(old, bytes))
                asides.insert(file.filePath(), bytes);
        }
        return 0;
    });
    ASSERT_TRUE(correct(16));
    setFileFaultHook({});
    const QByteArray corrected[] = {fileBytes(first), fileBytes(second)};
    const QHash<QString, QByteArray> journalsAfter = journals();
    ASSERT_EQ(asides.size(), 2);
    ASSERT_EQ(numberIn(first), 5);
    store.reset();

    const struct {
        const char* moment;
        QByteArray pages[2];
        bool withFirstAside;
        QHash<QString, QByteArray> journals;
        const char* restored;
    } cases[] = {
        {"between the two replacements", {firstAtCrash, old[1]}, true, journalsAtCrash, "image00001=1 image00002=2"},
        {"at the next start, between two put-backs",
         {old[0], corrected[1]},
         false,
         journalsAtCrash,
         "image00001=1 image00002=2"},
        {"after both, before the old pages are let go",
         {corrected[0], corrected[1]},
         true,
         journalsAfter,
         "image00001=5 image00002=6"},
    };
    for (const auto& [moment, pages, withFirstAside, journalFiles, restored] : cases) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(emptyFolder(folder));
        makeFile(first, pages[0]);
        makeFile(second, pages[1]);
        for (const auto& [path, bytes] : asides.asKeyValueRange()) {
            if (withFirstAside || bytes != old[0])
                makeFile(path, bytes);
        }
        for (const auto& [path, bytes] : journalFiles.asKeyValueRange())
            makeFile(path, bytes);
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        EXPECT_EQ(listed(), restored);
        EXPECT_EQ(formatText("image00001=%d image00002=%d", numberIn(first), numberIn(second)), restored);
        store.reset();
    }
}

// Both journals name each still that the run has used up once, in order, whichever order they came in, also those that
// a start read from the journal before.
TEST_F(Store, TheJournalsNameEachUsedStillOnceInOrder)
{
    const auto journaledStills = [] {
        QList<QStringList> journals;
        for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
            const QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
            journals << journal["usedStills"].toVariant().toStringList();
        }
        return journals;
    };
    QStringList expected;
    const auto giveUp = [&](int number, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::ignore = store->giveUpStillPair(appHomeDirectory() + u'/' + QLatin1String(name));
            expected << appHomeDirectory() + u'/' + QLatin1String(name);
        }
        expected << scan(capture(number))->originalImagePath;
        store->waitUntilJournaled();
        expected.removeDuplicates();
        expected.sort();
    };
    giveUp(1, {"s3.jpg", "s1.jpg", "s3.jpg", "s2.jpg"});
    EXPECT_EQ(journaledStills(), QList<QStringList>(2, expected));
    restart();
    giveUp(2, {"s0.jpg", "s4.jpg", "s1.jpg"});
    EXPECT_EQ(journaledStills(), QList<QStringList>(2, expected));
    EXPECT_EQ(expected.size(), 7);
}

// A page is staged once the journal on the disk names it, no longer behind the journal of the page before it: in a
// burst each page waited for a whole journal's write. Those made while a journal is written go into the next one, one
// write for them all, and none is told as journaled before that one is on the disk.
TEST_F(Store, PagesMadeWhileAJournalIsWrittenGoTogetherIntoTheNext)
{
    std::counting_semaphore<8> turns(0);
    processor = [&](const PageParamModel& request, std::optional<QSize> size) {
        turns.acquire();
        return copyingProcessor(request, size);
    };
    ImageModels pages;
    for (int number = 1; number <= 4; ++number)
        pages << queue(capture(number));
    store->waitUntilJournaled();

    // The journal that the first page hands in is held at its rename, as by a slow disk.
    std::promise<void> release;
    std::atomic<int> journalRenames = 0;
    setFileFaultHook(
        [&, letGo = release.get_future().share()](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path.startsWith(appHomeDirectory()) &&
                path.endsWith("_pro.json") && journalRenames++ == 0)
                letGo.wait();
            return 0;
        },
        HookCalls::Concurrently);
    turns.release();
    ASSERT_TRUE(waitUntil([&] { return journalRenames == 1; }));
    turns.release(3);
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::none_of(pages, &SKImageModel::isUnfinished) &&
               std::ranges::all_of(pages, [](const ImageModelPtr& page) { return QFileInfo::exists(page->filePath); });
    }));
    bool journaled = false;
    store->whenJournaled(store.get(), [&] { journaled = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(journaled);
    EXPECT_EQ(journalRenames, 1);

    release.set_value();
    EXPECT_TRUE(waitUntil([&] { return journaled; }));
    EXPECT_EQ(journalRenames, 2);
    const QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + "/after_pro.json")).object();
    ASSERT_EQ(journal["files"].toArray().size(), 4);
    for (const QJsonValue& page : journal["files"].toArray())
        EXPECT_GT(page["fileSize"].toInteger(), 0);
    setFileFaultHook({});
}

} // namespace
} // namespace skrim::test
