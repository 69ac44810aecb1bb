#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/app/Scanner/BatchProcess/BatchFixture.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"

#include <QProcess>
#include <QTest>
#include <gmock/gmock.h>

namespace skrim::test {
namespace {

/// What decides how large the page is on paper, as its file has it.
auto measureOf(const ImageModelPtr& entry)
{
    const ImageModelPtr file = SKImageModel::initWithPath(entry->filePath);
    return std::tuple(file->pixelWidth, file->pixelHeight, file->DPIWidth, file->DPIHeight, file->experienceDPI);
}

void standardizeToA4At100Dpi()
{
    BatchApp::openSheet("standardizeButton");
    QTest::keyClicks(findShown<SKPopUpButton>("dpi"), "1");
    BatchApp::apply();
}

void changeColorMode(const QString& button)
{
    BatchApp::openSheet("batchColorButton");
    click(button);
    BatchApp::apply();
}

/// Exports the ticked pages on no particular paper, and answers what another program says of the document.
std::string exportedPdfInfo()
{
    const QString pdf = userDirectory() + "/book.pdf";
    BatchApp::openSheet("PDFButton");
    click("confirm");
    chooseInOpenPanel({pdf});
    BatchApp::finish();
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {"-l", "2", pdf});
    pdfinfo.waitForFinished(-1);
    return pdfinfo.readAll().simplified().toStdString();
}

TEST(ScannedPages, HalvesAreCutStandardisedAndExportedAndAColourChangeBringsBackPixelsAndDpi)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const ImageModelPtr right = left->right();
    ASSERT_TRUE(right);
    const auto scanned = std::pair(measureOf(left), measureOf(right));
    const int rightWidth = right->pixelWidth;
    click("allSelectButton");

    BatchApp::openSheet("edgeCuttingButton");
    enterValue("W_L_TextField", "1000");
    EXPECT_EQ(BatchApp::apply(), "1/1");
    EXPECT_EQ(left->pixelWidth, 1000);
    EXPECT_EQ(right->pixelWidth, rightWidth);
    for (const char* button : {"batchRotateButton", "watermarkButton", "holeFillingButton", "renameButton"}) {
        BatchApp::openSheet(button);
        EXPECT_EQ(BatchApp::apply(), "2/2") << button;
    }
    EXPECT_EQ(left->pixelHeight, 1000);

    standardizeToA4At100Dpi();
    EXPECT_THAT(exportedPdfInfo(), testing::ContainsRegex("Page 1 size: 595 x 842 pts.*Page 2 size: 595 x 842 pts"));

    changeColorMode("panelColorMode103");
    EXPECT_EQ(std::pair(measureOf(left), measureOf(right)), scanned);
    EXPECT_NE(loadImage(left->filePath), loadImage(right->filePath));
    EXPECT_EQ(PageIdentity::ofFile(right->filePath)->type, SKScannerImageType::RightPage);
    EXPECT_EQ(left->right(), right);

    standardizeToA4At100Dpi();
    app.clickRow(0);
    app.waitUntilAtRest();
    app.press("colorBtn");
    app.press("panelColorMode102");
    app.press("editorConfirm");
    EXPECT_EQ(measureOf(left), scanned.first) << "in the editor too";
}

TEST(ImportedPages, AColourChangeBringsBackTheDpiOfThePixelsThatItStartsFrom)
{
    BatchApp app({drawMap({600, 800})});
    const ImageModelPtr entry = app.list().at(0);
    standardizeToA4At100Dpi();
    const auto standardised = measureOf(entry);
    changeColorMode("panelColorMode103");
    EXPECT_EQ(measureOf(entry), standardised);

    app.openSheet("sizeOutputButton");
    QTest::keyClick(findShown("scale"), Qt::Key_Home);
    app.apply();
    changeColorMode("panelColorMode101");
    app.openSheet("watermarkButton");
    app.apply();
    EXPECT_EQ(measureOf(entry), standardised) << "also through a later edit";
}

} // namespace
} // namespace skrim::test
