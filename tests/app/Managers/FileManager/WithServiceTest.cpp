#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/app/Managers/FileManager/Captures.h"

#include <QFile>
#include <opencv2/imgcodecs.hpp>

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

} // namespace
} // namespace skrim::test
