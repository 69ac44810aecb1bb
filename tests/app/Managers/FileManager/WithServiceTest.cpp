#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/support/AddressChecks.h"

#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/FileManager/PageRequest.h"

#include <QDir>
#include <QFile>
#include <opencv2/imgcodecs.hpp>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;
using Type = SKScannerImageType;

class StoreWithService : public StoreFixture {
protected:
    StoreWithService() { processor = processInImageService; }

    ImageModelPtr shoot(sim::SceneKind kind, int page, Method method, ImageCutType cutType = ImageCutType::Unsplit)
    {
        const QString stills = formatText("%@/shot%d", appHomeDirectory(), page);
        if (!QFile::exists(stills))
            sim::writeSceneFiles({.kind = kind, .page = page}, stills.toStdString());
        makeFile(laserDataPath(), fileBytes(stills + "/laser.data"));
        return SKImageModel::initWithFiles(stills + "/still.jpg", stills + "/laser.jpg", "shot", method,
                                           SKImageColorMode::Color, cutType);
    }

    /// A sheet made with memory enough, which leaves the service holding less than a spread needs; then the service
    /// and its limit of data, for a test to hold it to less.
    void makeASheet()
    {
        ASSERT_NO_FATAL_FAILURE(startSmall());
        queue(shoot(sim::SceneKind::Sheet, 1, Method::FlatSinglePage));
        waitUntilIdle(*store);
        ASSERT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    }

    /// A service of the test's own that has made no page, started by a turn of a small picture; then its limit of
    /// data. The service keeps the heap that its pages took, for the next ones, and what a test holds it to takes
    /// nothing of that away: a search that was to run short of memory fitted in what the pages of an earlier test had
    /// left, 3 times in 3, and after a sheet of its own the next sheet did, 2 times in 50 on a loaded machine.
    void startSmall()
    {
        ClientManager& manager = RastraClient::serviceClient().manager();
        const pid_t earlier = manager.pid();
        if (earlier != 0 && !hasEnded(earlier))
            manager.end(*manager.service());
        const QString small = appHomeDirectory() + "/small.jpg";
        ASSERT_TRUE(cv::imwrite(small.toStdString(), cv::Mat(16, 16, CV_8UC3, cv::Scalar::all(128))));
        // The calls fail at once until the earlier service is seen to have ended and another has started.
        ASSERT_TRUE(waitUntil([&] {
            return RastraClient::serviceClient().imageRotate(small, 90, rastra::Flip::None, small) == rastra::kDone &&
                   manager.pid() != earlier;
        }));
        service = manager.pid();
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, nullptr, &unlimited), 0);
    }

    pid_t service = 0;
    rlimit unlimited{};
    /// Held to this much beside its data, no still of the scene fits in what the service has left, not even once the
    /// threads of the last page have given back their stacks, which are counted as data: eight megabytes beyond it,
    /// the next sheet was sometimes made whole.
    static constexpr long long kShortBytes = -(32 << 20);

    static int printedNumber(const ImageModelPtr& entry)
    {
        return sim::readPageNumber(cv::imread(entry->filePath.toStdString())).value_or(-1);
    }
};

TEST_F(StoreWithService, SheetsAndSpreadsBecomeTheRightFilesAndPairsAreLinkedAgainOnImport)
{
    queue(shoot(sim::SceneKind::Sheet, 1, Method::FlatSinglePage));
    for (const int cutType : {0, 1, 2, 3, -1})
        queue(shoot(sim::SceneKind::Book, 2, Method::FacingPages, ImageCutType(cutType)));
    waitUntilIdle(*store);

    bool imported = false;
    store->importFolder(folder, store.get(), {}, [&] { imported = true; });
    ASSERT_TRUE(waitUntil([&] { return imported; }));
    const std::pair<int, Type> expected[] = {{1, Type::Single},       {2, Type::LeftPage}, {3, Type::RightPage},
                                             {3, Type::RightPage},    {2, Type::LeftPage}, {2, Type::LoneLeftPage},
                                             {3, Type::LoneRightPage}};
    ASSERT_EQ(store->imageList().size(), std::ssize(expected) + 1) << warnings.join("; ").toStdString();
    for (qsizetype i = 0; i < std::ssize(expected); ++i) {
        EXPECT_EQ(std::pair(printedNumber(row(i)), row(i)->scannerImageType), expected[i]) << i;
        EXPECT_EQ(row(i)->DPIWidth, SKApplication::sharedApplication().DPI());
        EXPECT_EQ(row(i)->experienceDPI, SKApplication::sharedApplication().experienceDPI());
    }
    EXPECT_EQ(row(7)->scannerImageType, Type::WholeSpread);
    EXPECT_GT(row(7)->pixelWidth, row(7)->pixelHeight);
    EXPECT_TRUE(row(1)->right() == row(2) && row(3)->left() == row(4) && !row(5)->partner());
}

TEST_F(StoreWithService, FrontAndBackShareOneA4Page)
{
    for (const int page : {1, 2}) {
        const ImageModelPtr side = shoot(sim::SceneKind::Sheet, page, Method::CombineSides);
        side->isFrontBack = page == 1;
        side->compositeFormat = CompositeFormat::A4;
        side->compositeOrientation = CompositeOrientation::SideBySide;
        side->DPIWidth = side->DPIHeight = 300;
        queue(side);
    }
    waitUntilIdle(*store);

    ASSERT_EQ(store->imageList().size(), 1);
    EXPECT_EQ(row(0)->experienceDPI, 300);
    const cv::Mat sheet = cv::imread(row(0)->filePath.toStdString());
    ASSERT_EQ(sheet.size(), cv::Size(3507, 2480));
    EXPECT_EQ(sim::readPageNumber(sheet.colRange(0, 1753)), 1);
    EXPECT_EQ(sim::readPageNumber(sheet.colRange(1753, 3506)), 2);
}

// A page that the image service leaves unmade tells what to check by why it was: where the service ran short of
// memory, as one held to a limit is, the notice says to free some and not to look at the disk, which is fine; where
// the service could not write it, it speaks of the disk and the folder, not of memory.
TEST_F(StoreWithService, APageLeftUnmadeTellsMemoryOrDiskByItsCause)
{
    ASSERT_NO_FATAL_FAILURE(startSmall());

    // The want of memory only where a limit can hold the service; that of the disk wherever it runs.
    if (!kUnderAddressChecks) {
        const rlimit held{rlim_t(dataBytesOf(service) + kShortBytes), unlimited.rlim_max};
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &held, nullptr), 0);
        const ImageModelPtr sheet = shoot(sim::SceneKind::Sheet, 2, Method::FlatSinglePage);
        const ImageModelPtr spread = shoot(sim::SceneKind::Book, 3, Method::FacingPages);
        queue(sheet);
        queue(spread);
        waitUntilIdle(*store);
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &unlimited, nullptr), 0);
        ASSERT_EQ(warnings.size(), 2) << warnings.join("; ").toStdString();
        for (const QString& warning : std::as_const(warnings)) {
            EXPECT_TRUE(warning.contains("close other programs to free some memory")) << warning.toStdString();
            EXPECT_FALSE(warning.contains("disk")) << warning.toStdString();
        }
        // The word names every file that the request would have written, the unfiltered page among them, which the
        // colour and quality changes read later: none is left over to pass a later failure on that file off as one of
        // memory.
        for (const QString& file : {sheet->tempPath, spread->tempPath}) {
            EXPECT_FALSE(file.isEmpty());
            EXPECT_FALSE(RastraClient::serviceClient().tookWantOfMemory(file)) << file.toStdString();
        }
    }

    // Its work file in a folder that cannot be made: the service has memory enough, but nowhere to write.
    warnings.clear();
    makeFile(appHomeDirectory() + "/not-a-folder", "a file");
    const ImageModelPtr unwritten = shoot(sim::SceneKind::Sheet, 5, Method::FlatSinglePage);
    unwritten->workPath = appHomeDirectory() + "/not-a-folder/work.jpg";
    queue(unwritten);
    waitUntilIdle(*store);
    ASSERT_EQ(warnings.size(), 1) << warnings.join("; ").toStdString();
    EXPECT_TRUE(warnings[0].contains("check that the disk has free space")) << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains("memory")) << warnings[0].toStdString();
    EXPECT_EQ(RastraClient::serviceClient().manager().pid(), service) << "the service lived on";
}

// The service's work files on a disk that is full, as a small tmpfs is: the page is told as not saved for want of room
// on the disk, with the system's reason for the file that the service could not write, not as a picture that could not
// be read.
TEST_F(StoreWithService, APageWhoseWorkFilesFindTheDiskFullSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(startSmall());
    const QString temp = appTempDirectory();
    if (::mount("tmpfs", qPrintable(temp), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting is not allowed here";
    const auto unmount = qScopeGuard([&] { ::umount2(qPrintable(temp), MNT_DETACH); });
    const ImageModelPtr sheet = shoot(sim::SceneKind::Sheet, 2, Method::FlatSinglePage);
    QFile filler(temp + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
    }
    filler.close();

    queue(sheet);
    waitUntilIdle(*store);
    ASSERT_EQ(warnings.size(), 1) << warnings.join("; ").toStdString();
    EXPECT_TRUE(warnings[0].startsWith(leftToRight(sheet->fileName) + " could not be saved: the disk is full."))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(isolatedReason(sheet->workPath + ": " + qt_error_string(ENOSPC))))
        << warnings[0].toStdString();
    EXPECT_EQ(sheet->state, PageState::Failed);
    EXPECT_FALSE(RastraClient::serviceClient().tookWriteFailure(sheet->tempPath)) << "the words were all taken";
}

// A page service that stands stopped, as by SIGSTOP, while it has a page is ended once it has stood so for a while, and
// the page goes to a new one: it is made once, and the pages queued behind it follow in order.
TEST_F(StoreWithService, APageWhoseServiceStandsStoppedIsMadeOnceByAnother)
{
    ASSERT_NO_FATAL_FAILURE(makeASheet());
    RastraClient::serviceClient().stoppedLimit = std::chrono::milliseconds(1000);
    // Held: the client ends the service that stands stopped and reaps it, and its id is soon another program's.
    const HeldProcess held(service);
    ASSERT_TRUE(held.signal(SIGSTOP));
    queue(shoot(sim::SceneKind::Sheet, 2, Method::FlatSinglePage));
    queue(shoot(sim::SceneKind::Sheet, 3, Method::FlatSinglePage));
    waitUntilIdle(*store);
    RastraClient::serviceClient().stoppedLimit = std::chrono::seconds(10);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    ASSERT_EQ(store->imageList().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(row(i)->state, PageState::Written) << i;
        EXPECT_EQ(printedNumber(row(i)), i + 1) << i;
    }
    EXPECT_TRUE(waitUntil([&held] { return held.hasEnded(); }));
    EXPECT_NE(RastraClient::serviceClient().manager().pid(), service);
}

// With a little more memory the service makes a spread without the flattening and the colour filter that it could not
// afford, handing on the still as it was. That is not the page that was asked for, and a try with more memory makes
// it: the page is left to be tried again, its capture kept, and the user is told to free some memory. Where the
// margin lets the service do all of its work, the page is made whole. Retried with memory enough, every page is.
TEST_F(StoreWithService, ASpreadMadeShortOfMemoryIsLeftToBeTriedAgain)
{
    const auto isFlattened = [](const ImageModelPtr& entry) {
        const cv::Mat page = cv::imread(entry->filePath.toStdString());
        return !page.empty() && page.size() != cv::Size(4608, 3456);
    };
    if (kUnderAddressChecks)
        GTEST_SKIP() << kNoLimitUnderAddressChecks;
    ASSERT_NO_FATAL_FAILURE(makeASheet());

    int leftToRetry = 0;
    int page = 2;
    for (const long long leftMegabytes : {0, 8, 16, 24, 32, 40, 48, 64}) {
        warnings.clear();
        const rlimit held{rlim_t(dataBytesOf(service) + (leftMegabytes << 20)), unlimited.rlim_max};
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &held, nullptr), 0);
        const ImageModelPtr spread = shoot(sim::SceneKind::Book, page++, Method::FacingPages);
        queue(spread);
        waitUntilIdle(*store);
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &unlimited, nullptr), 0);
        if (spread->state == PageState::Failed) {
            ++leftToRetry;
            ASSERT_EQ(warnings.size(), 1) << leftMegabytes;
            EXPECT_TRUE(warnings[0].contains("close other programs to free some memory")) << warnings[0].toStdString();
            EXPECT_FALSE(QFile::exists(spread->filePath)) << leftMegabytes;
        } else {
            EXPECT_EQ(spread->state, PageState::Written) << leftMegabytes;
            EXPECT_TRUE(warnings.isEmpty()) << leftMegabytes << ": " << warnings.join("; ").toStdString();
            EXPECT_TRUE(isFlattened(spread)) << leftMegabytes << " MB left: the still was saved as the page";
        }
    }
    EXPECT_GT(leftToRetry, 0) << "no margin was short enough";

    warnings.clear();
    store->retryFailedPages();
    waitUntilIdle(*store);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    for (qsizetype i = 1; i < store->imageList().size(); ++i) {
        EXPECT_EQ(row(i)->state, PageState::Written) << i;
        EXPECT_TRUE(isFlattened(row(i))) << i;
    }
}

// A search for a spread's guide lines that ran short of memory found none, and the editor told the user that the page
// had no control points, which no try with more memory would mend: it is want of memory, and the next search finds
// them.
TEST_F(StoreWithService, AGuideLineSearchShortOfMemoryIsToldSo)
{
    if (kUnderAddressChecks)
        GTEST_SKIP() << kNoLimitUnderAddressChecks;
    ASSERT_NO_FATAL_FAILURE(startSmall());
    const ImageModelPtr spread = shoot(sim::SceneKind::Book, 2, Method::FacingPages);
    RastraClient::serviceClient().loadLaserConfig(laserDataPath(), 4608, 3456);
    const std::pair<const char*, Status (*)(SKImageModel&)> searches[]{{"laser", loadLaserConfigInfo},
                                                                       {"edge", loadEdgeConfigInfo}};
    for (const auto& [name, search] : searches) {
        SKImageModel copy = *spread;
        const rlimit held{rlim_t(dataBytesOf(service) + kShortBytes), unlimited.rlim_max};
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &held, nullptr), 0);
        const Status refused = search(copy);
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &unlimited, nullptr), 0);
        EXPECT_EQ(refused.errorNumber(), ENOMEM) << name << ": " << refused.reason().toStdString();
        EXPECT_TRUE(search(copy)) << name;
        EXPECT_FALSE(RastraClient::serviceClient().tookWantOfMemory(spread->originalImagePath)) << name;
    }
    SKImageModel copy = *spread;
    ASSERT_TRUE(loadLaserConfigInfo(copy));
    EXPECT_EQ(copy.paramModel.checkLaserLine(), LaserLineCheck::Usable);
    EXPECT_EQ(RastraClient::serviceClient().manager().pid(), service) << "the service lived on";
}

// The service has made the page, and its file is staged, when the user deletes it with the ticked pages: the page is
// published first, and unlisted by the deletion after. No file of it stays behind, neither now nor after a restart.
TEST_F(StoreWithService, APageThatIsMadeWhileABatchDeletesItLeavesNoFileBehind)
{
    store.reset();
    SKFileManager::reloadSharedFileManager();
    SKFileManager& shared = SKFileManager::sharedFileManager();
    shared.targetFolder().setUserSelectedDirectory(folder);
    const auto shootInto = [&](int page) {
        const ImageModelPtr entry = shoot(sim::SceneKind::Sheet, page, Method::FlatSinglePage);
        shared.addNewImageModel(entry);
        shared.appendingXPCQueueWithModel(entry);
        return entry;
    };
    shootInto(1);
    waitUntilIdle(shared);

    const ImageModelPtr made = shootInto(2);
    std::atomic<bool> isStaged = false;
    setFileFaultHook([&isStaged, path = made->filePath](FileOperation operation, const QString& on) {
        isStaged = isStaged || (operation == FileOperation::Flush && on == path);
        return 0;
    });
    bool isStarted = false;
    QObject::connect(&shared, &SKFileManager::processing, &shared, [&] { isStarted = true; });
    ASSERT_TRUE(waitUntil([&] { return isStarted; }));
    // Without a turn of the event loop from here on, so that the page is published only once the deletion has begun.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!isStaged && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(isStaged);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // For the staged page to be handed to this thread.
    ASSERT_TRUE(made->isUnfinished());
    bool isDone = false;
    deletePages({made}, false, &shared, {}, [&](const QString&) { isDone = true; });
    ASSERT_TRUE(waitUntil([&] { return isDone; }));
    waitUntilIdle(shared);
    setFileFaultHook({});

    EXPECT_EQ(shared.imageList().size(), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"image00001.jpg"});
    SKFileManager::reloadSharedFileManager();
    SKFileManager::sharedFileManager().loadBeforeTask();
    waitUntilIdle(SKFileManager::sharedFileManager());
    EXPECT_EQ(SKFileManager::sharedFileManager().imageList().size(), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"image00001.jpg"});
    SKFileManager::reloadSharedFileManager();
}

} // namespace
} // namespace skrim::test
