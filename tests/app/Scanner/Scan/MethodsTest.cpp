#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Scanner/Scan/Capture/StillPreparation.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

TEST(ScanningMethods, SeveralCardsGiveAPageEach)
{
    ScanningApp app({.scanner = {.scene = "cards"}});
    click("methodSettings");
    click("multipleGoalsButton");
    app.running.screenshot("scanning-flat-settings");
    click("confirm");
    app.waitForOutlines(4);
    app.scan();
    QList<int> numbers = app.pageNumbers();
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, QList({2, 3, 4, 5}));
    app.running.screenshot("scanning-cards");
}

TEST(ScanningMethods, ManualBoxesGiveWhatLiesInThem)
{
    ScanningApp app({.scanner = {.scene = "cards"}});
    app.choose(Method::ManualSelection);
    auto* overlay = waitForShown<SKMarkingView>();
    const QRectF picture = overlay->availableRect();
    const auto cards = sim::sceneTruth(*sim::sceneNamed("cards")).corners;
    for (const int card : {3, 0}) {
        QPolygonF corners;
        for (const cv::Point2d& corner : cards[card])
            corners << picture.topLeft() + QPointF(corner.x, corner.y) * picture.width() / sim::kStillSize.width;
        const QRect box = corners.boundingRect().toRect();
        drag(overlay, box.topLeft(), box.bottomRight());
    }
    app.scan();
    app.running.screenshot("scanning-boxes");

    ASSERT_EQ(app.entries().size(), 2);
    const cv::Mat desk = sim::renderFrame(*sim::sceneNamed("cards"));
    for (const auto& [row, card] : {std::pair(0, 3), {1, 0}}) {
        const std::vector<cv::Point2f> corners(cards[card].begin(), cards[card].end());
        cv::Mat expected, scanned, likeness;
        cv::resize(desk(cv::boundingRect(corners)), expected, {48, 32}, 0, 0, cv::INTER_AREA);
        cv::resize(app.page(row), scanned, {48, 32}, 0, 0, cv::INTER_AREA);
        cv::matchTemplate(scanned, expected, likeness, cv::TM_CCOEFF_NORMED);
        EXPECT_GT(likeness.at<float>(0), 0.9) << "card " << card;
    }
}

TEST(ScanningMethods, FrontAndBackShareAPageAsTheSheetSays)
{
    ScanningApp app;
    app.choose(Method::CombineSides);
    click("methodSettings");
    click("orientation1");
    app.running.screenshot("scanning-combine-settings");
    click("confirm");
    app.scan();
    app.choose(Method::CombineSides); // Choosing it again must not give up the front.
    EXPECT_TRUE(findShown<QLabel>("tipTextField")->text().contains("scan its back"));
    EXPECT_FALSE(findShown("colorMode")->isEnabled());
    app.turn();
    app.scan();
    EXPECT_TRUE(findShown("colorMode")->isEnabled());

    ASSERT_EQ(app.fileNames(), "image00001.jpg");
    const cv::Mat page = app.page(0);
    EXPECT_EQ(numberOfSheetIn(page.colRange(0, page.cols / 2)), 2);
    EXPECT_EQ(numberOfSheetIn(page.colRange(page.cols / 2, page.cols)), 3);
    app.back();
}

TEST(ScanningMethods, AFrontSideGetsItsBackAfterACrash)
{
    {
        ScanningApp crashing({.method = Method::CombineSides});
        crashing.scan();
    }
    ScanningApp app({.method = Method::CombineSides, .application = {.continuesLastRun = true}});
    EXPECT_TRUE(findShown<QLabel>("tipTextField")->text().contains("scan its back"));
    app.turn();
    app.scan();

    ASSERT_EQ(app.fileNames(), "image00001.jpg");
    const cv::Mat page = app.page(0);
    EXPECT_EQ(numberOfSheetIn(page.rowRange(0, page.rows / 2)), 2);
    EXPECT_EQ(numberOfSheetIn(page.rowRange(page.rows / 2, page.rows)), 3);
    app.back();
}

// The front's page is turned before the crash, so it takes no back: the screen asks for a front, and says why, naming
// the sheet, rather than leave the user to scan the back as a sheet of its own unawares. The name keeps its order in a
// right-to-left language, where "0001.jpg", as a naming rule without a prefix makes it, read "jpg.0001".
TEST(ScanningMethods, AFrontEditedBeforeACrashIsToldToTakeNoBack)
{
    {
        ScanningApp crashing({.method = Method::CombineSides});
        crashing.scan();
        crashing.back();
        SKFileManager& store = SKFileManager::sharedFileManager();
        const ImageModelPtr front = store.imageList().at(0);
        std::optional<Status> saved;
        store.editing().saveModel(front, PageSource{.image = loadImage(front->filePath).mirrored(true, true)}, &store,
                                  [&](const Status& status) { saved = status; });
        ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
        ASSERT_TRUE(*saved) << saved->reason().toStdString();
    }
    ScanningApp app({.method = Method::CombineSides, .application = {.continuesLastRun = true}});
    auto* notice = waitForShown<SKWarningViewController>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->message().contains(leftToRight("image00001.jpg")) &&
                notice->message().contains("no longer be joined"))
        << notice->message().toStdString();
    app.running.screenshot("scanning-front-takes-no-back");
    pressKey(notice, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !findShown<SKWarningViewController>(); }));
    EXPECT_TRUE(findShown<QLabel>("tipTextField")->text().contains("scan its front"));
    app.turn();
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg") << "the next capture is a sheet of its own";
    app.back();
}

TEST(ScanningMethods, ColourAndCropMarginsChangeTheNextCapture)
{
    ScanningApp app;
    app.waitForOutlines(1);
    app.scan();
    click("colorMode103");
    click("methodSettings");
    click("cropConfigButton");
    typeInto(findShown("widthInputField"), "5.05");
    click("widthInputFieldPlus");
    click("confirm");
    EXPECT_EQ(app.settings.flatCropParamValue(), QSizeF(-51, 0));
    app.scan();

    EXPECT_EQ(app.entries()[0]->colorSpace, "RGB");
    EXPECT_EQ(app.entries()[1]->colorSpace, "Gray");
    EXPECT_LT(app.page(1).cols, app.page(0).cols - 40);
    EXPECT_NEAR(app.page(1).rows, app.page(0).rows, 10);
}

TEST(ScanningMethods, TheFacingSheetChoosesPagesAndOrder)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    const auto scanAfter = [&](const std::function<void()>& change) {
        click("methodSettings");
        change();
        click("confirm");
        app.scan();
    };
    scanAfter([] {
        findShown("orderPopUp")->setFocus();
        pressKey(findShown("orderPopUp"), Qt::Key_Down);
    });
    scanAfter([] { click("saveLeftRadio"); });
    // The keep choices stand in a grid with the order, and the arrow keys move them as those of any list.
    scanAfter([] {
        findShown("saveLeftRadio")->setFocus();
        pressKey(findShown("saveLeftRadio"), Qt::Key_Down);
    });
    EXPECT_EQ(app.pageNumbers(), QList({3, 2, 2, 3}));
    app.running.screenshot("scanning-right-page");

    click("methodSettings");
    click("fingerKind2");
    click("cancel");
    click("smartPagingCheck");
    click("confirm");
    app.scan();
    EXPECT_GT(app.page(4).cols, app.page(4).rows);
    EXPECT_EQ(app.settings.fingerRemovalType(), FingerRemovalType::FingerCots) << "the warning was not confirmed";
}

TEST(StillPreparation, RedrawsOnlyAStillThatNeedsIt)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(0, 0, 40, 30, Qt::black);
    const QByteArray jpeg = encodeJpeg(picture, 1);
    const TempDir folder;
    const QString path = QString::fromStdString(folder.path()) + "/still.jpg";
    const auto prepared = [&](StillPreparation still) {
        makeFile(still.originalPath = path, jpeg);
        EXPECT_TRUE(prepareStill(still));
        return loadImage(path);
    };

    prepared({.stillSize = {400, 300}});
    EXPECT_TRUE(fileBytes(path) == jpeg);
    EXPECT_EQ(prepared({.stillSize = {800, 600}}).size(), QSize(800, 600));
    EXPECT_LT(prepared({.stillSize = {300, 400}, .turnDegrees = 90}).pixelColor(10, 390).lightness(), 50);
    EXPECT_GT(prepared({.stillSize = {400, 300}, .frameCropRatio = 0.25}).pixelColor(5, 5).lightness(), 200);

    // A ratio of 0.04 takes 16 columns and 12 rows, half on each side: the part (8, 6, 384, 288) is stretched back.
    // Two lines lie just within that part, at its top and its left.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(100, 6, 200, 2, Qt::black);
    painter.fillRect(8, 100, 2, 100, Qt::black);
    painter.end();
    const QByteArray lined = encodeJpeg(picture, 1);
    makeFile(path, lined);
    StillPreparation cropped{.originalPath = path, .stillSize = {400, 300}, .frameCropRatio = 0.04};
    ASSERT_TRUE(prepareStill(cropped));
    const QImage result = loadImage(path);
    EXPECT_EQ(result.size(), QSize(400, 300));
    EXPECT_LT(result.pixelColor(200, 0).lightness(), 128) << "the top line is the first row";
    EXPECT_LT(result.pixelColor(0, 150).lightness(), 128) << "the left line is the first column";
    EXPECT_GT(result.pixelColor(200, 3).lightness(), 200);
    EXPECT_GT(result.pixelColor(3, 150).lightness(), 200);
}

// A screen that leaves 1024 × 442 points, shorter than a netbook of 1024 × 600 under its panels: the settings sheet of
// each way of scanning lies whole there, its buttons in reach, its content scrolling where it must.
TEST(ScanningMethods, EachSettingsSheetLiesWholeOnAVeryShortScreen)
{
    const QRect room(448, 400, 1024, 442);
    const WindowManager manager(reservedAround(room));
    for (const char* language : {"en", "de", "ar"}) {
        for (const Method method : {Method::FlatSinglePage, Method::FacingPages, Method::CombineSides}) {
            ScanningApp app({.method = method, .application = {.language = language, .windowSize = {1024, 426}}});
            click("methodSettings");
            const QWidget* sheet = waitForShown<SKSheet>();
            ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
            ASSERT_TRUE(WindowManager::catchUp());
            ASSERT_EQ(sheet->screen()->availableGeometry(), room);
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame))
                << language << ' ' << int(method) << ": " << frame.y() << ' ' << frame.width() << 'x' << frame.height();
            // Scrolled or not, Tab goes round every option and on to the buttons.
            EXPECT_EQ(buttonsThatTabMisses(*sheet), QSet<QString>{}) << language << ' ' << int(method);
            click("cancel");
        }
    }
}

// The room shrinks while a settings sheet is open, as when a panel comes, and comes back: the sheet scrolls its content
// while the room is short and gives the room back as it was. It had stayed 12 points wider, a blank strip beside its
// content where the hidden scroll bar had been.
TEST(ScanningMethods, ASettingsSheetGivesBackTheRoomThatComesBack)
{
    const QRect roomy(0, 0, 1920, 1150), shortRoom(448, 400, 1024, 442);
    WindowManager manager(reservedAround(roomy));
    for (const char* language : {"en", "ar"}) {
        manager.reserve(reservedAround(roomy));
        ScanningApp app(
            {.method = Method::FacingPages, .application = {.language = language, .windowSize = {1024, 426}}});
        click("methodSettings");
        const QWidget* sheet = waitForShown<SKSheet>();
        ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
        const auto frame = [sheet] {
            std::ignore = WindowManager::catchUp();
            return sheet->frameGeometry();
        };
        const QSize roomySize = frame().size();
        manager.reserve(reservedAround(shortRoom));
        EXPECT_TRUE(waitUntil([&] { return shortRoom.contains(frame()); })) << frame().y() << ' ' << frame().height();
        const auto* scroll = sheet->findChild<QScrollArea*>("contentScroll");
        ASSERT_TRUE(scroll);
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible()) << language;
        manager.reserve(reservedAround(roomy));
        EXPECT_TRUE(waitUntil([&] { return frame().size() == roomySize; }))
            << language << ' ' << frame().width() << 'x' << frame().height() << " for " << roomySize.width() << 'x'
            << roomySize.height();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << language;
        click("cancel");
    }
}

} // namespace
} // namespace skrim::test
