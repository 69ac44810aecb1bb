#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/Scan/Barcode/SKBarView.h"
#include "tests/support/GuiSupport.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QGraphicsEffect>

namespace skrim::test {
namespace {

constexpr int kTypeWithoutBooth = 166;

const DocumentList& pages()
{
    return SKFileManager::sharedFileManager().imageList();
}

void decodeBar(const QStringList& texts)
{
    emit Notifications::shared().decodeBar(texts);
}

/// Recording and barcodes on the scanning screen, which other members of the application family switch on.
class ScanningScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        SKAppTypeFeatures::forceOn(
            {AppFeature::BarButton, AppFeature::LiveRecording, AppFeature::TimeStampedPageNames});
        app.waitForScanner();
        SKApplication::sharedApplication().setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
        app.enter(Screen::FileList);
        click("scanButton");
        app.waitForScreen(Screen::Scanner);
        waitForEnabled("scanButton");
    }

    void TearDown() override { SKAppTypeFeatures::forceOn({}); }

    static void waitForEnabled(const QString& objectName)
    {
        ASSERT_TRUE(waitUntil([&] { return findShown(objectName)->isEnabled(); })) << objectName.toStdString();
    }

    static void startRecording()
    {
        waitForEnabled("startButton");
        click("startButton");
        EXPECT_FALSE(findShown("startButton")->isEnabled());
        waitForEnabled("startButton");
        // A recording can be stopped once its clock, rounded, shows a second.
        EXPECT_FALSE(findShown<QLabel>("timeAndSize")->text().startsWith("( 00:00:00")) << "stoppable before a second";
    }

    static ImageModelPtr waitForEntry(qsizetype count)
    {
        if (!waitUntil([&] { return pages().size() == count && SKFileManager::sharedFileManager().isIdle(); }))
            throw std::runtime_error("the entry did not come");
        return pages().entries().last();
    }

    Simulator scanner{{.type = kTypeWithoutBooth, .scene = "sheet", .stillSize = {640, 480}}};
    RunningApplication app{productFeatures()};
};

TEST_F(ScanningScreenTest, ARecordingSuspendsScanningAndEndsByStopUnpluggingOrLeaving)
{
    SKUVCManager& session = SKUVCManager::sharedUVCManager();
    click("autoScanButton");
    findShown("videoRatioPopButton")->setFocus();
    pressKey(&app.window(), Qt::Key_Down);
    startRecording();
    EXPECT_FALSE(session.autoScan() || findShown("scanButton")->isEnabled());
    click("startButton");
    const ImageModelPtr movie = waitForEntry(1);
    EXPECT_TRUE(movie->fileName.startsWith("VIDEO_"));
    EXPECT_EQ(probeMovie(movie->filePath).size(), QSize(1600, 1200));
    EXPECT_EQ(findShown<QLabel>("timeAndSize")->text(), "( 00:00:00 / 0.00 MB )");
    waitForEnabled("scanButton");
    EXPECT_TRUE(session.autoScan());
    EXPECT_EQ(session.streamSize(), session.device().defaultVideoSize());
    click("autoScanButton");

    startRecording();
    app.screenshot("scanning-recording");
    scanner.run("unplug");
    EXPECT_GT(probeMovie(waitForEntry(2)->filePath).videoSeconds, 0.5);
    EXPECT_FALSE(findShown("startButton")->isEnabled());
    scanner.run("plug");

    startRecording();
    click("backButton");
    waitForShown<SKWarningViewController>();
    click("confirm");
    app.waitForScreen(Screen::FileList);
    EXPECT_EQ(pages().size(), 3);
}

TEST_F(ScanningScreenTest, ThePanelKeepsTheLastFourCodes)
{
    click("barButton");
    click("identificationButton");
    decodeBar({"a", "b", "c"});
    decodeBar({"d", "c", "e", "f"});
    const SKBarView* panel = waitForShown<SKBarView>();
    QString codes;
    for (const SKBarModel& bar : panel->results())
        codes += bar.result;
    EXPECT_EQ(codes, "cdef");
    ASSERT_TRUE(waitUntil([&] { return panel->graphicsEffect()->property("opacity").toDouble() > 0.89; }));
    app.screenshot("scanning-barcodes");
    click("barButton");
    EXPECT_TRUE(waitUntil([&] { return !panel->isVisible(); }));
}

TEST_F(ScanningScreenTest, ACodeNamesTheNextPageOnly)
{
    const auto scan = [](qsizetype count) {
        waitForEnabled("scanButton");
        click("scanButton");
        return waitForEntry(count)->fileName;
    };
    click("barButton");
    app.screenshot("scanning-barcode-menu");
    click("barNamedButton");
    decodeBar({"some text", "9787111111115"});
    decodeBar({"9790000000001"});
    EXPECT_EQ(scan(1), "9787111111115.jpg");
    EXPECT_TRUE(scan(2).startsWith("IMG_"));

    for (const char* button : {"barButton", "barButton", "barNamedButton"})
        click(button);
    decodeBar({"../a b"});
    EXPECT_EQ(scan(3), "..%2Fa%20b.jpg");

    for (const char* button : {"barButton", "barButton", "barNamedButton"})
        click(button);
    decodeBar({"https://example.org", "9791234567896"});
    EXPECT_EQ(scan(4), "9791234567896.jpg") << "979 starts a book number too";
}

} // namespace
} // namespace skrim::test
