#include "app/Common/CustomizeView/SKSheet.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

namespace skrim::test {
namespace {

/// From the file list, by a button of a row.
void scanFromRow(ScanningApp& app, int row, const char* button)
{
    FileListApp::clickRow(row);
    click(button);
    if (findShown<SKSheet>())
        click("confirm");
    app.waitUntilReady();
}

void scanNextSheets(ScanningApp& app, int count)
{
    for (int sheet = 0; sheet < count; ++sheet) {
        app.turn();
        app.scan();
    }
}

TEST(ScanningPlacement, RescanInsertAndAppendPutPagesInTheirPlaces)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 1);
    app.back();

    scanFromRow(app, 1, "insertButton");
    scanNextSheets(app, 2);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 4, 5, 3}));

    scanFromRow(app, 0, "addButton");
    scanNextSheets(app, 2);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 6, 7, 4, 5, 3}));

    scanFromRow(app, 2, "rescanButton");
    scanNextSheets(app, 2);
    EXPECT_EQ(app.pageNumbers().at(2), 7) << "until the screen is left";
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 6, 9, 4, 5, 3}));
    EXPECT_EQ(app.fileNames().count(".jpg"), 6);
    EXPECT_EQ(app.entries().back()->fileName, "image00006.jpg");
}

TEST(ScanningPlacement, ASpreadReplacesAPairOrGivesOnePageForOne)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = SKImageProcessingMethod::FacingPages});
    app.scan();
    app.choose(SKImageProcessingMethod::NoProcessing);
    app.scan();
    app.choose(SKImageProcessingMethod::FacingPages);
    app.back();

    scanFromRow(app, 1, "rescanButton");
    scanNextSheets(app, 1);
    app.back();

    scanFromRow(app, 2, "rescanButton");
    app.turn();
    click("scanButton");
    click("keptPage1");
    app.running.screenshot("scanning-kept-page");
    click("confirm");
    app.waitForCaptures(1);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 7}));
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg image00003.jpg");
    EXPECT_EQ(app.entries()[2]->scannerImageType, SKScannerImageType::LoneRightPage) << "the entry is the new one";
}

TEST(ScanningPlacement, NewPagesFollowThoseOfAnImportedFolder)
{
    ScanningApp app;
    app.scan();
    const QString folder = QDir::home().filePath("SkrimImages/earlier");
    makeFile(folder + "/image00001.jpg", fileBytes(app.entries().front()->filePath));
    click("inputFileButton");
    click("confirm");
    chooseInOpenPanel({folder});
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() == 1 && app.entries()[0]->isImported; }));
    scanNextSheets(app, 1);
    EXPECT_EQ(app.counters(), "Scanned 1 · Processed 1");
    EXPECT_EQ(app.pageNumbers(), QList({2, 3}));
    EXPECT_EQ(app.entries()[1]->filePath, folder + "/image00002.jpg");
}

} // namespace
} // namespace skrim::test
