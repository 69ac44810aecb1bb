#include "app/Scanner/Scan/Capture/ScanVisit.h"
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

} // namespace
} // namespace skrim::test
