#include "app/Scanner/Scan/Capture/ScanVisit.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "tests/app/Managers/FileManager/Captures.h"

namespace skrim::test {
namespace {

class Visit : public StoreFixture {};

/// In the service's place, failing the pages of `stills`.
PageProcessor failing(const QList<int>& stills)
{
    return [stills](const PageParamModel& request, std::optional<QSize> size) -> std::optional<PageParamModel> {
        return stills.contains(numberIn(request.originalImage)) ? std::nullopt : copyingProcessor(request, size);
    };
}

// The first of two sheets is scanned again, front 5 and back 6, and the front fails. The quit that the user agreed to,
// which names the re-scan and its back, ends the visit while the back is still on its way to the front: both are given
// up, the old sheet stands, and nothing is left to keep for the next start. The back is among the pages on their way,
// so that the quit keeps both where the question did not name it, as when it was taken after the answer. The re-scan
// was kept for the next start as one still being made, with its back, two unfinished pages whose journal the quit then
// removed with the home folder.
TEST_F(Visit, AQuitThatGivesUpAFailedRescanTakesTheBackOnItsWayToItWithIt)
{
    for (const int number : {1, 2, 3, 4})
        scan(side(number, number % 2 == 1));
    ASSERT_EQ(sheetsIn(folder), "image00001=1|2 image00002=3|4");
    ScanVisit visit(*store);
    visit.begin();
    SKApplication::sharedApplication().scanMode = ScanMode::Rescan;
    store->imageList().previewRow = 0;
    processor = failing({5});
    const ImageModelPtr front = side(5, true), back = side(6, false);
    ImageModels onTheirWay;
    QObject::connect(store.get(), &SKFileManager::processingCompleted, &visit,
                     [&](const ImageModelPtr& capture, const Status& status) {
                         if (capture != front || status)
                             return;
                         ASSERT_TRUE(back->isProcessing) << "the back is still on its way";
                         onTheirWay = visit.unplacedRescanPages();
                         visit.giveUpFailedRescan();
                         visit.end();
                     });
    visit.take(front);
    visit.take(back);
    waitUntilIdle(*store);

    EXPECT_TRUE(onTheirWay == (ImageModels{front, back})) << "the back is among the pages that the quit gives up";
    EXPECT_FALSE(store->isUnmadeRescan(front)) << "kept for the next start";
    EXPECT_EQ(store->imageList().indexOf(back), -1);
    EXPECT_EQ(store->unfinishedPageCount(), 0);
    // The front's failure alone, told as it failed.
    EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_EQ(sheetsIn(folder), "image00001=1|2 image00002=3|4");
    EXPECT_EQ(store->imageList().size(), 2);
}

// After a crash, the last sheet's front is offered for its back as the scanning screen opens on combine-sides. A front
// whose page has been edited since takes no back, in the run of the edit or after a crash: the screen asks for a front
// again, and the user, who scanned only the front of that sheet, is told why its back will not be joined to it. A front
// that still takes its back, or a visit on another method, is told nothing; on combine-sides later, it is told then. A
// front that a page has followed since is told nothing either: the next front goes after that page in any case.
TEST_F(Visit, AVisitOnCombineSidesTellsThatTheLastFrontTakesNoBackOnceEdited)
{
    SKApplication& settings = SKApplication::sharedApplication();
    const struct {
        const char* name;
        bool isEdited;
        bool crashesAfterTheEdit;
        bool firstVisitIsFlat;
        bool isFollowed = false;
    } cases[] = {
        {"not edited", false, false, false},
        {"edited", true, false, false},
        {"edited, then a crash", true, true, false},
        {"edited, told on the first visit on combine-sides", true, false, true},
        {"edited, then followed by a page", true, false, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        store->deleteAllCache();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        restart();
        store->targetFolder().setUserSelectedDirectory(folder);
        settings.setImageProcessingMethod(SKImageProcessingMethod::CombineSides);
        scan(side(3, true));
        restart();
        store->loadBeforeTask();
        waitUntilIdle(*store);
        if (test.isEdited) {
            std::optional<Status> saved;
            const ImageModelPtr front = row(0);
            store->editing().saveModel(front, PageSource{.image = loadImage(front->filePath).mirrored()}, store.get(),
                                       [&](const Status& status) { saved = status; });
            ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
            ASSERT_TRUE(*saved) << saved->reason().toStdString();
            waitUntilIdle(*store);
        }
        if (test.crashesAfterTheEdit) {
            restart();
            store->loadBeforeTask();
            waitUntilIdle(*store);
        }
        if (test.isFollowed) {
            settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
            scan(capture(4));
            ASSERT_EQ(store->imageList().size(), 2);
            settings.setImageProcessingMethod(SKImageProcessingMethod::CombineSides);
        }
        const bool isTold = test.isEdited && !test.isFollowed;
        ScanVisit visit(*store);
        ImageModels told;
        QObject::connect(&visit, &ScanVisit::frontTakesNoBack, [&](const ImageModelPtr& front) { told << front; });
        if (test.firstVisitIsFlat) {
            settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
            visit.begin();
            visit.resumeUncompletedSheet();
            EXPECT_EQ(told.count(), 0) << "not on combine-sides";
            visit.end();
            settings.setImageProcessingMethod(SKImageProcessingMethod::CombineSides);
        }
        visit.begin();
        visit.resumeUncompletedSheet();

        EXPECT_EQ(settings.isFrontBack, !test.isEdited) << "the back is asked for";
        EXPECT_EQ(told, isTold ? ImageModels{row(0)} : ImageModels());
        visit.end();
        visit.begin();
        visit.resumeUncompletedSheet();
        EXPECT_EQ(told.count(), isTold ? 1 : 0) << "told once";
        visit.end();
    }
}

// A sheet whose back joined it in an earlier version, whose journals named no back's still, is the last page after a
// crash: it is told nothing, as its back has joined it. Its page's file, written as the back joined, does not say that
// it takes no back, which an edit's does.
TEST_F(Visit, ASheetJoinedInAnEarlierVersionIsNotToldToTakeNoBack)
{
    SKApplication& settings = SKApplication::sharedApplication();
    settings.setImageProcessingMethod(SKImageProcessingMethod::CombineSides);
    scan(side(2, true));
    scan(side(3, false));
    ASSERT_EQ(store->imageList().size(), 1);
    store.reset();
    leaveOutOfJournals({}, {"backImagePath"});
    restart();
    store->loadBeforeTask();
    waitUntilIdle(*store);
    ASSERT_TRUE(row(0)->hasBack && row(0)->backImagePath.isEmpty()) << "as an earlier version left it";

    ScanVisit visit(*store);
    ImageModels told;
    QObject::connect(&visit, &ScanVisit::frontTakesNoBack, [&](const ImageModelPtr& front) { told << front; });
    visit.begin();
    visit.resumeUncompletedSheet();
    EXPECT_EQ(told, ImageModels());
    EXPECT_FALSE(settings.isFrontBack);
    visit.end();
    settings.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
}

} // namespace
} // namespace skrim::test
