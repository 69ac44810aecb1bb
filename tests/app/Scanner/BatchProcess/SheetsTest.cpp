#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/BatchProcess/BatchSheet.h"
#include "app/Scanner/BatchProcess/BatchSheets.h"
#include "app/Scanner/BatchProcess/BlankPageGrid.h"
#include "app/Scanner/BatchProcess/Cutting/CutPanel.h"
#include "app/Scanner/BatchProcess/Operations/Watermark.h"
#include "app/Scanner/BatchProcess/PictureChoice.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "platform/Channel.h"
#include "platform/SafeFile.h"
#include "tests/app/Scanner/BatchProcess/BatchFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <iostream>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace skrim::test {
namespace {

constexpr QSize kSize(600, 800);

QList<QImage> textPages(int count, QSize size = kSize)
{
    QList<QImage> pages;
    for (int number = 1; number <= count; ++number)
        pages << drawPage(number, size);
    return pages;
}

QImage blankPaper()
{
    QImage paper(kSize, QImage::Format_Grayscale8);
    QRandomGenerator noise(1);
    std::generate_n(paper.bits(), paper.sizeInBytes(), [&] { return uchar(noise.bounded(240, 246)); });
    return paper;
}

int darkPixels(const QImage& image, QRect area)
{
    const QImage grey = image.copy(area).convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < grey.height(); ++y)
        count += int(std::count_if(grey.scanLine(y), grey.scanLine(y) + grey.width(), [](uchar v) { return v < 150; }));
    return count;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

TEST(Rotate, TurnsAndMirrorsTheTickedPages)
{
    const struct {
        const char* button;
        QSize size;
        QPoint topLeftFrom;
    } cases[] = {
        {"turnLeft", {800, 600}, {599, 0}},   {"turnRight", {800, 600}, {0, 799}}, {"mirrorTopBottom", kSize, {0, 799}},
        {"mirrorLeftRight", kSize, {599, 0}}, {"turnHalf", kSize, {599, 799}},
    };
    BatchApp app(QList<QImage>(6, drawMap(kSize)));
    click("allSelectButton");
    for (int row = 0; const auto& [button, size, topLeftFrom] : cases) {
        app.clickCheckBox(row);
        app.openSheet("batchRotateButton");
        click(button);
        app.apply();
        EXPECT_EQ(app.page(row).size(), size) << button;
        EXPECT_TRUE(comesFrom(app.page(row), {0, 0}, kSize, topLeftFrom)) << button;
        app.clickCheckBox(row++);
    }
    EXPECT_EQ(app.changedRows(), (QList{0, 1, 2, 3, 4}));
}

/// Gives the keys to a widget of a sheet. They go to the focus widget only once the sheet's window is active, which a
/// busy machine can delay.
bool giveKeysTo(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    widget->window()->activateWindow();
    return waitUntil([&] { return QApplication::focusWidget() == widget; });
}

// The arrow keys move the choice along the row, from the last back to the first, and Return applies the choice that
// they reached: they did nothing, so that a user who moved to the right and pressed Return turned the pages left.
TEST(Rotate, TheArrowKeysMoveTheChoiceThatReturnApplies)
{
    BatchApp app(QList<QImage>(1, drawMap(kSize)));
    app.openSheet("batchRotateButton");
    ASSERT_TRUE(giveKeysTo(waitForShown<PictureChoice>("turnLeft")));
    const auto chosen = [] {
        QStringList names;
        for (const auto* choice : findShown<SKSheet>()->findChildren<PictureChoice*>())
            if (choice->isChecked())
                names << choice->objectName();
        return names;
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(chosen(), QStringList{"turnHalf"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(chosen(), QStringList{"turnRight"});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "turnRight");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    BatchApp::finish();
    EXPECT_EQ(app.page(0).size(), QSize(800, 600));
    EXPECT_TRUE(comesFrom(app.page(0), {0, 0}, kSize, {0, 799}));
}

TEST(BlankPages, ExactlyTheBlankOnesAreOfferedAndTheTickedGoToTheTrash)
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    QList<QImage> pages = textPages(10);
    pages[1] = pages[4] = pages[8] = blankPaper();
    BatchApp app(pages);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    app.makePair(0);
    app.openSheet("detectBlankPagesButton");
    auto* grid = waitForShown<BlankPageGrid>();
    EXPECT_FALSE(findShown("confirm")->isEnabled());
    click("allSelectBlankPages");
    EXPECT_EQ(grid->tickedPages(), (ImageModels{app.list().at(1), app.list().at(4), app.list().at(8)}));

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1)).center());
    EXPECT_EQ(findShown<QCheckBox>("allSelectBlankPages")->checkState(), Qt::PartiallyChecked);
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    EXPECT_EQ(filesIn(trash), (QStringList{"image2.jpg", "image9.jpg"}));
    EXPECT_EQ(app.list().size(), 8);
    EXPECT_EQ(app.list().at(0)->scannerImageType, SKScannerImageType::LoneLeftPage);
}

TEST(BlankPages, WithNoneFoundReturnClosesTheSheetAsItsOneButtonDoes)
{
    BatchApp app(textPages(3));
    SKSheet* sheet = app.openSheet("detectBlankPagesButton");
    auto* close = waitForShown<SKButton>("cancel");
    ASSERT_TRUE(waitUntil([&] { return close->text() == "Close"; }));
    EXPECT_FALSE(findShown("confirm"));
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }, std::chrono::seconds(5)));
    EXPECT_EQ(app.list().size(), 3);
}

/// Each page that could not be tested is named with its own cause; the service is started again for the pages after
/// the one that it died on.
TEST(BlankPages, APageThatTheImageServiceDiedOnIsToldApartFromAnUnreadableOne)
{
    QList<QImage> pages = textPages(4);
    pages[3] = blankPaper();
    BatchApp app(pages);
    makeFile(app.list().at(1)->filePath, "no picture");
    RastraClient& client = RastraClient::serviceClient();
    const std::shared_ptr<Channel> channel = client.manager().service();
    const pid_t service = client.manager().pid();
    // Held: the client ends a service that stands stopped too long and reaps it, and its id is soon another's.
    const HeldProcess held(service);
    ASSERT_TRUE(stopChild(service));
    app.openSheet("detectBlankPagesButton");
    ASSERT_TRUE(waitUntil([&] { return channel.use_count() > 2; }));
    ASSERT_TRUE(held.signal(SIGKILL));
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(),
              "The image service stopped unexpectedly. 1 page could not be tested. The service starts again by itself: "
              "test this page again:\nimage1.jpg\n\n1 page could not be tested. Check that its file can be read:\n"
              "image2.jpg");
    click("confirm");
    auto* grid = waitForShown<BlankPageGrid>();
    click("allSelectBlankPages");
    EXPECT_EQ(grid->tickedPages(), ImageModels{app.list().at(3)});
    EXPECT_NE(client.manager().pid(), service);
}

/// The bytes that a process has read so far, from files and sockets alike.
qint64 bytesReadBy(pid_t process)
{
    for (const QByteArray& line : fileBytes(QString("/proc/%1/io").arg(process)).split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

TEST(BlankPages, ClosingTheSheetLeavesTheDetectionToFinishUnseen)
{
    QList<QImage> pages = textPages(6);
    pages[1] = pages[4] = blankPaper();
    BatchApp app(pages);
    qint64 pageBytes = 0;
    for (int row = 0; row < app.list().size(); ++row)
        pageBytes += QFileInfo(app.list().at(row)->filePath).size();
    RastraClient& service = RastraClient::serviceClient();
    EXPECT_EQ(service.dectBlankPage(app.list().at(1)->filePath), rastra::kBlankPage);
    const pid_t pageService = service.manager().pid();
    const qint64 readBefore = bytesReadBy(pageService);
    ASSERT_GT(readBefore, 0);
    const HeldProcess held(pageService);
    ASSERT_TRUE(stopChild(pageService));

    app.openSheet("detectBlankPagesButton");
    click("cancel");
    EXPECT_FALSE(findShown<SKSheet>());
    held.signal(SIGCONT);
    std::atomic_bool isThrough = false;
    SKFileManager::sharedFileManager().appendToRastraQueue([&isThrough] { isThrough = true; });
    ASSERT_TRUE(waitUntil([&isThrough] { return bool(isThrough); }));
    EXPECT_GE(bytesReadBy(pageService) - readBefore, pageBytes) << "every page was tested";
    QTest::qWait(100);
    EXPECT_FALSE(findShown<SKSheet>());
    EXPECT_EQ(app.list().size(), 6);
    EXPECT_TRUE(app.changedRows().isEmpty());
}

/// The names of the files that came into a folder by a rename, as each writer here makes its files, since `watch`.
QStringList filesRenamedInto(int watch)
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0)
                names << QString::fromUtf8(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names;
}

/// The page service, stopped until `resume` or the end of the test, and the previews that it writes meanwhile.
class StoppedService {
public:
    StoppedService()
    {
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        isStopped_ = watch_ >= 0 &&
                     inotify_add_watch(watch_, QFile::encodeName(appResetDirectory()).constData(), IN_MOVED_TO) >= 0 &&
                     stopChild(pid_);
    }
    ~StoppedService()
    {
        resume();
        if (watch_ >= 0)
            close(watch_);
    }
    StoppedService(const StoppedService&) = delete;
    StoppedService& operator=(const StoppedService&) = delete;

    bool isStopped() const { return isStopped_; }
    void resume() const { held_.signal(SIGCONT); }
    /// Whether a request is on its way to the service or in it.
    bool isAtWork() const { return channel_.use_count() > idle_; }
    /// The previews that came into the reset folder since the start, leaving out the list's own copy of its page.
    QStringList previewsWritten() const
    {
        QStringList previews = filesRenamedInto(watch_);
        previews.removeAll("editor_reset.jpg");
        return previews;
    }

private:
    const std::shared_ptr<Channel> channel_ = RastraClient::serviceClient().manager().service();
    const long idle_ = channel_.use_count();
    const pid_t pid_ = RastraClient::serviceClient().manager().pid();
    /// Let go by this hold, not its id, which another program's process may have taken once the client ended it.
    const HeldProcess held_{pid_};
    int watch_ = -1;
    bool isStopped_ = false;
};

/// A preview goes on in the image service after its sheet has closed, and the service writes it into the home folder,
/// which the quit empties: a file that came in the middle of that kept the folder, and the journals with it, as after
/// a crash. The quit now waits for that preview, and a preview that only waited when its sheet closed is not made.
TEST(Previews, TheQuitEmptiesTheHomeFolderOnlyOnceAClosedSheetsPreviewHasEnded)
{
    BatchApp app(textPages(1));
    StoppedService service;
    ASSERT_TRUE(service.isStopped());

    app.openSheet("handwritingButton");
    ASSERT_TRUE(waitUntil([&] { return service.isAtWork(); }));
    click("bgcOptimizationBtn"); // Its preview waits for the one in the service.
    click("cancel");
    bool isEmptiedDuringAPreview = false;
    const QString home = appHomeDirectory();
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Remove && path.startsWith(home) && service.isAtWork())
            isEmptiedDuringAPreview = true;
        return 0;
    });
    const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
    QTimer::singleShot(300, [&service] { service.resume(); });
    app.quit();

    EXPECT_FALSE(isEmptiedDuringAPreview);
    EXPECT_EQ(app.ending(), RunningApplication::Ending::Quit);
    const QStringList previews = service.previewsWritten();
    EXPECT_EQ(previews.size(), 1) << previews.join(", ").toStdString();
}

// The wait of the end for the previews comes through whatever the sheet does while it lasts: a sheet stays open over
// the shield of a quit, so that it can be closed, and its preview changed, meanwhile. A closed sheet's waiting preview
// is dropped and the wait ends after the one that runs; a preview asked for during the wait is waited for too.
TEST(Previews, TheirEndComesThroughASheetClosedOrChangedDuringTheWait)
{
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "the sheet closes" : "the preview changes");
        BatchApp app(textPages(1));
        StoppedService service;
        ASSERT_TRUE(service.isStopped());

        app.openSheet("handwritingButton");
        ASSERT_TRUE(waitUntil([&] { return service.isAtWork(); }));
        bool hasEnded = false;
        bool endedDuringAPreview = false;
        whenBatchPreviewsEnd(&app.window(), [&] {
            hasEnded = true;
            endedDuringAPreview = service.isAtWork();
        });
        click("bgcOptimizationBtn");
        if (closes)
            click("cancel");
        service.resume();

        EXPECT_TRUE(waitUntil([&] { return hasEnded; }, std::chrono::seconds(20)))
            << "the end of the previews never came";
        EXPECT_FALSE(endedDuringAPreview);
        const QStringList previews = service.previewsWritten();
        EXPECT_EQ(previews.size(), closes ? 1 : 2) << previews.join(", ").toStdString();
        if (!closes)
            click("cancel");
    }
}

TEST(Filters, ColourAndQualityArePreviewedThenApplied)
{
    BatchApp app(textPages(6));
    app.clickCheckBox(5);
    SKSheet* sheet = app.openSheet("batchQualityButton");
    for (int step = 0; step < 4; ++step)
        pressKey(sheet, Qt::Key_Right);
    pressKey(sheet, Qt::Key_Left);
    EXPECT_EQ(numberOfPage(shownPreview()), 4) << "the newest request is shown";
    const int inkBefore = darkPixels(app.page(0), {{}, kSize});
    for (int step = 0; step < 4; ++step)
        click("thicknessFieldPlus");
    shownPreview();
    EXPECT_TRUE(app.changedRows().isEmpty());
    EXPECT_EQ(app.apply(), "5/5");
    EXPECT_GT(darkPixels(app.page(0), {{}, kSize}), inkBefore * 1.2);

    app.openSheet("batchColorButton");
    click("panelColorMode103");
    EXPECT_TRUE(shownPreview().isGrayscale());
    app.apply();
    EXPECT_EQ(app.page(4).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(app.list().at(4)->imageColorMode, SKImageColorMode::Gray);

    app.openSheet("batchColorButton");
    click("panelColorMode101");
    app.apply();
    EXPECT_EQ(numberOfPage(app.page(4)), 5) << "the colours are back";
    EXPECT_EQ(app.changedRows(), (QList{0, 1, 2, 3, 4}));
}

// A restart asked while a colour mode runs over the ticked pages is refused, as a quit is, rather than cut the run
// short: every page is still turned, under its own name, and the application stays.
TEST(Filters, ARestartAskedDuringAColourModeIsRefusedAndCutsNothing)
{
    BatchApp app(textPages(24));
    const QStringList before = QDir(app.folder).entryList(QDir::Files | QDir::Hidden);
    app.openSheet("batchColorButton");
    click("panelColorMode103");
    shownPreview();
    click("confirm");
    SKApplication::sharedApplication().tagAppRelaunch = true;
    emit Notifications::shared().terminateRequested();
    EXPECT_FALSE(SKApplication::sharedApplication().tagAppRelaunch);
    // It says why, and the run goes on.
    auto* refusal = waitForShown<SKWarningViewController>();
    EXPECT_EQ(refusal->message(), localized("图片处理未完成，请稍候"));
    click(refusal->confirmButton());
    EXPECT_EQ(app.finish(), "24/24");
    EXPECT_EQ(app.ending(), RunningApplication::Ending::None);
    EXPECT_EQ(app.changedRows().size(), 24);
    EXPECT_EQ(QDir(app.folder).entryList(QDir::Files | QDir::Hidden), before);
    for (int row = 0; row < app.list().size(); ++row)
        EXPECT_EQ(app.page(row).format(), QImage::Format_Grayscale8) << row;
}

// A mode that the image service filters wrote the page back without the profile of the file it came from, so that its
// colours shifted in every reader that honours profiles. The rest of what that file held beside its pixels stays
// behind, as with any page made from a file of the service, unless the mode leaves the pixels as they were.
TEST(Filters, AColourPageKeepsItsProfileThroughEveryMode)
{
    QImage wide(8, 8, QImage::Format_RGB32);
    wide.setColorSpace(QColorSpace::ProPhotoRgb);
    const QString camera = QDir::tempPath() + "/camera-" + QString::number(QCoreApplication::applicationPid()) + ".jpg";
    ASSERT_TRUE(wide.save(camera, "JPEG"));
    ASSERT_EQ(QProcess::execute("exiftool", {"-q", "-overwrite_original", "-Make=Acme", camera}), 0);
    JpegMetadata metadata = readJpegHeader(camera)->metadata;
    QFile::remove(camera);
    metadata.dpi = {300, 300};
    ASSERT_FALSE(metadata.profileSegments.isEmpty());
    ASSERT_TRUE(metadata.exif.contains("Acme"));
    BatchApp app(textPages(1), {}, metadata);
    const auto pageMetadata = [&] { return readJpegHeader(app.list().at(0)->filePath)->metadata; };
    ASSERT_EQ(pageMetadata().profileSegments, metadata.profileSegments);

    // Colour leaves an imported page's pixels as they were.
    for (const auto& [mode, keepsExif] :
         {std::pair{"104", false}, {"105", false}, {"106", false}, {"107", false}, {"101", true}}) {
        app.openSheet("batchColorButton");
        click(QString("panelColorMode") + mode);
        app.apply();
        EXPECT_EQ(pageMetadata().profileSegments, metadata.profileSegments) << mode;
        EXPECT_EQ(pageMetadata().exif.contains("Acme"), keepsExif) << mode;
    }
    app.openSheet("batchColorButton");
    click("panelColorMode103");
    app.apply();
    EXPECT_TRUE(pageMetadata().profileSegments.isEmpty()) << "a profile of colours does not describe a grey page";
}

constexpr QRect kScribble(250, 1380, 700, 160);

/// A printed page with a line of blue handwriting in `kScribble`.
QImage scribbledPage()
{
    QImage page = drawPage(1);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(kScribble + (QMargins() + 60), Qt::white);
    QPainterPath loops(QPointF(280, 1460));
    for (double t = 0; t < 90; t += 0.1)
        loops.lineTo(280 + 7 * t + 12 * std::sin(t), 1460 + (18 + 14 * std::sin(t * 0.37)) * std::cos(t));
    painter.strokePath(loops, QPen(QColor(30, 50, 160), 3));
    return page;
}

TEST(Repairs, HolesAndHandwritingGoAndThePrintStays)
{
    const QRect hole(30, 700, 50, 50), scribble = kScribble, print(120, 160, 960, 500);
    QImage page = scribbledPage();
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawEllipse(hole);
    painter.end();
    BatchApp app({page, page});
    app.clickCheckBox(1);

    app.openSheet("holeFillingButton");
    EXPECT_EQ(textOfField("minRadius") + " " + textOfField("maxRadius"), "20 120");
    enterValue("maxRadius", "30");
    app.apply();
    EXPECT_GT(darkPixels(app.page(0), hole), 1500) << "it is larger than the largest";
    app.openSheet("holeFillingButton");
    app.apply();
    EXPECT_EQ(darkPixels(app.page(0), hole), 0);

    app.openSheet("handwritingButton");
    app.apply();
    EXPECT_LT(darkPixels(app.page(0), scribble), darkPixels(page, scribble) / 4);
    EXPECT_GT(darkPixels(app.page(0), print), darkPixels(page, print) * 0.85);
    EXPECT_EQ(app.changedRows(), QList{0});
}

/// Each page is previewed as the option stands, and a page whose file goes while the sheet is open is shown as
/// unreadable without holding up the others. Only the work itself writes.
TEST(Repairs, TheErasureIsPreviewedPageByPageAndWritesNoFile)
{
    QImage page = scribbledPage();
    QPainter(&page).fillRect(page.rect(), QColor(0, 0, 0, 40)); // Grey paper, for the option to whiten.
    BatchApp app({page, page, page});
    SKSheet* sheet = app.openSheet("handwritingButton");
    const QImage erased = shownPreview();
    const QImage before = page.scaled(erased.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QTransform toPreview =
        QTransform::fromScale(double(erased.width()) / page.width(), double(erased.height()) / page.height());
    const QRect scribble = toPreview.mapRect(kScribble);
    EXPECT_LT(darkPixels(erased, scribble), darkPixels(before, scribble) / 4);
    const auto paperLightness = [&](const QImage& image) {
        return image.pixelColor(toPreview.map(QPoint(20, 20))).lightness();
    };
    EXPECT_LT(paperLightness(erased), 235);

    click("bgcOptimizationBtn");
    EXPECT_GT(paperLightness(shownPreview()), paperLightness(erased) + 10) << "the paper is whitened too";

    ASSERT_TRUE(QFile::remove(app.list().at(1)->filePath));
    pressKey(sheet, Qt::Key_Right);
    EXPECT_TRUE(shownPreview().isNull());
    pressKey(sheet, Qt::Key_Right);
    EXPECT_LT(darkPixels(shownPreview(), scribble), darkPixels(before, scribble) / 4);
    click("cancel");
    EXPECT_EQ(app.list().size(), 2) << "the page whose file went is no longer listed";
    EXPECT_TRUE(app.changedRows().isEmpty());
}

/// On tinted, grainy paper a punched hole leaves neither a lighter disc nor a smooth spot where it was.
TEST(Repairs, AHoleIsFilledInThePapersOwnTone)
{
    QImage page = drawPage(1).convertToFormat(QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < page.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x, ++pixel) {
            const int grain = noise.bounded(-4, 5);
            const auto tinted = [&](int value, int paper) { return std::clamp(value * paper / 255 + grain, 0, 255); };
            *pixel = qRgb(tinted(qRed(*pixel), 246), tinted(qGreen(*pixel), 242), tinted(qBlue(*pixel), 232));
        }
    }
    const QRect hole(30, 700, 60, 60);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(hole);
    painter.end();
    BatchApp app({page});

    app.openSheet("holeFillingButton");
    app.apply();
    const QImage filled = app.page(0);
    // The paper beside the hole, and the hole's middle, channel by channel.
    const auto statsOf = [&](QRect area) {
        std::array<double, 3> sum{}, squares{};
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = filled.pixel(x, y);
                int c = 0;
                for (const int value : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                    sum[c] += value;
                    squares[c++] += value * value;
                }
            }
        }
        const double count = area.width() * area.height();
        std::array<std::pair<double, double>, 3> meanAndGrain;
        for (int c = 0; c < 3; ++c)
            meanAndGrain[c] = {sum[c] / count, std::sqrt(squares[c] / count - sum[c] * sum[c] / count / count)};
        return meanAndGrain;
    };
    const auto paper = statsOf(hole.translated(0, 100));
    const auto middle = statsOf(QRect(0, 0, 30, 30).translated(hole.center() - QPoint(15, 15)));
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(middle[c].first, paper[c].first, 1) << "channel " << c;
        EXPECT_GT(middle[c].second, paper[c].second / 2) << "channel " << c;
    }
}

TEST(Repairs, APageThatIsLeftAsItWasIsNotWrittenAgain)
{
    QImage holed = drawPage(1);
    QPainter painter(&holed);
    painter.setBrush(Qt::black);
    painter.drawEllipse(30, 700, 50, 50);
    painter.end();
    BatchApp app({holed, drawPage(2)});

    app.openSheet("holeFillingButton");
    EXPECT_EQ(app.apply(), "2/2");
    EXPECT_EQ(app.changedRows(), QList{0});
    const QByteArray filled = fileBytes(app.list().at(0)->filePath);
    app.openSheet("batchQualityButton"); // With every setting at 0.
    EXPECT_EQ(app.apply(), "2/2");
    EXPECT_EQ(app.changedRows(), QList{0});
    EXPECT_EQ(fileBytes(app.list().at(0)->filePath), filled);
}

TEST(Standardize, ThePageIsCentredOnItsPaperAndKeepsThatSize)
{
    BatchApp app({drawMap({600, 600}), drawMap(kSize)});
    app.clickCheckBox(1);
    app.openSheet("standardizeButton");
    click("orientation1");
    auto* dpi = findShown<SKPopUpButton>("dpi");
    QTest::keyClicks(dpi, "1");
    ASSERT_EQ(dpi->currentText(), "100");
    app.apply();
    EXPECT_EQ(app.page(0).size(), QSize(1169, 826));
    const QRect inked = inkedRect(app.page(0));
    EXPECT_EQ(inked.height(), 826);
    EXPECT_NEAR(inked.width(), 826, 2);
    EXPECT_NEAR(inked.center().x(), 584, 1);

    app.openSheet("batchRotateButton");
    app.apply();
    EXPECT_EQ(PageIdentity::ofFile(app.list().at(0)->filePath)->experienceDPI, 100) << "also through a later edit";
    EXPECT_EQ(readJpegHeader(app.list().at(0)->filePath)->metadata.dpi, QSize(100, 100));
    EXPECT_EQ(app.changedRows(), QList{0});
}

TEST(Size, QualityAndScaleMakeTheFileSmaller)
{
    BatchApp app(textPages(2));
    app.clickCheckBox(1);
    const ImageModelPtr entry = app.list().at(0);
    const qint64 bytesBefore = entry->fileSize;
    app.openSheet("sizeOutputButton");
    QTest::keyClick(findShown("level"), Qt::Key_Home);
    app.apply();
    EXPECT_LT(entry->fileSize, bytesBefore / 2);
    EXPECT_EQ(app.page(0).size(), kSize);
    EXPECT_EQ(entry->level, 0);

    app.openSheet("sizeOutputButton");
    QTest::keyClick(findShown("scale"), Qt::Key_Home);
    app.apply();
    EXPECT_EQ(app.page(0).size(), kSize / 10);
    EXPECT_EQ(entry->DPIWidth, 30);
    EXPECT_EQ(app.changedRows(), QList{0});
}

TEST(Watermark, EveryPresetTitleShowsWholeInEveryLanguage)
{
    // A single long word, as Russian has for "confidential", widens its tile, and its column the others.
    for (const Language& language : offeredLanguages()) {
        BatchApp app(textPages(1), {.language = language.code});
        const QList<PictureChoice*> tiles = app.openSheet("watermarkButton")->findChildren<PictureChoice*>();
        ASSERT_EQ(tiles.size(), 6);
        const QFontMetrics metrics(theme::font(theme::TextStyle::Caption));
        for (const PictureChoice* tile : tiles) {
            EXPECT_NEAR(tile->width(), tiles.first()->width(), 1) << language.code.toStdString();
            for (const QString& word : tile->text().split(u' ', Qt::SkipEmptyParts))
                EXPECT_LT(metrics.horizontalAdvance(word), tile->width()) << word.toStdString();
            // The turned text of the preview stays inside its picture, so no letter is cut at a corner.
            const QImage& picture = tile->picture();
            bool edgeInked = false;
            for (int x = 0; x < picture.width(); ++x)
                edgeInked |= qAlpha(picture.pixel(x, 0)) || qAlpha(picture.pixel(x, picture.height() - 1));
            for (int y = 0; y < picture.height(); ++y)
                edgeInked |= qAlpha(picture.pixel(0, y)) || qAlpha(picture.pixel(picture.width() - 1, y));
            EXPECT_FALSE(edgeInked) << language.code.toStdString() << ": " << tile->text().toStdString();
        }
        click("cancel");
    }
}

TEST(Watermark, APresetOrACustomTextLandsWhereItWasPut)
{
    EXPECT_EQ(watermarkCentre({1000, 800}, {200, 40}, 20, WatermarkEdition::Level, Qt::AlignLeft | Qt::AlignTop),
              QPointF(110, 30));
    QImage white(kSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    BatchApp app({white, white, white});
    app.clickCheckBox(1);
    app.clickCheckBox(2);
    app.openSheet("watermarkButton");
    app.apply();
    const QRect diagonal = inkedRect(app.page(0));
    EXPECT_LT((diagonal.center() - white.rect().center()).manhattanLength(), 30);
    EXPECT_NEAR(diagonal.width(), diagonal.height(), 30);
    EXPECT_TRUE(inkedRect(app.page(0).copy({diagonal.topLeft(), diagonal.size() / 3})).isEmpty()) << "it rises";

    app.clickCheckBox(0);
    app.clickCheckBox(1);
    app.openSheet("watermarkButton");
    click("edition0");
    click("bottomRight");
    click("customMark");
    typeInto(waitForShown("markText"), "MMMM");
    click("markColord92d20");
    QTest::keyClick(findShown("markOpacity"), Qt::Key_End);
    click("confirm");
    app.apply();
    const QImage page = app.page(1);
    const QRect level = inkedRect(page);
    EXPECT_TRUE(QRect(300, 680, 290, 110).contains(level));
    EXPECT_GT(level.width(), 3 * level.height());
    const QColor stem = page.pixelColor(level.left() + 2, level.center().y());
    EXPECT_GT(stem.red(), stem.green() + 80);
    EXPECT_EQ(app.changedRows(), (QList{0, 1}));
}

// A click gives the size slider of a custom mark the keys, and the text just typed stays as it was: Right left the size
// where the click had put it. In Arabic the slider is mirrored, its smallest size at the right, where Right goes.
TEST(Watermark, TheSizeSliderTakesTheKeysWhereItIsClickedAndTheTypedTextStays)
{
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BatchApp app(textPages(1), {.language = language});
        app.openSheet("watermarkButton");
        click("customMark");
        auto* text = waitForShown<QLineEdit>("markText");
        typeInto(text, "City Library");
        auto* size = findShown<QSlider>("markSize");
        click(size);
        ASSERT_TRUE(size->hasFocus());
        EXPECT_EQ(text->text(), "City Library");
        saveScreenshot(size, "watermark-size-clicked", language);
        const int clicked = size->value();
        const int expected = clicked + (QString(language) == "ar" ? -1 : 1);
        pressKey(size, Qt::Key_Right);
        EXPECT_EQ(size->value(), expected);
        EXPECT_TRUE(shownTexts(size->window()).contains(QString("%1%").arg(expected)));
        pressKey(size, Qt::Key_End);
        EXPECT_EQ(size->value(), size->maximum());
        EXPECT_EQ(text->text(), "City Library");
        EXPECT_TRUE(findShown("confirm")->isEnabled()) << "the typed text is the mark's";
        click("cancel");
        click("cancel");
    }
}

// The positions are a map of the page: the arrow keys move the choice over it, a row up or down and a cell to either
// side, in a right-to-left language too, where the map is not mirrored. They moved the focus alone, and Up and Down
// to the cell before or after in reading order, in the texts' grid too.
TEST(Watermark, TheArrowKeysMoveOverTheGridsARowUpOrDownAndACellAside)
{
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BatchApp app(textPages(1), {.language = language});
        app.openSheet("watermarkButton");
        ASSERT_TRUE(giveKeysTo(waitForShown<SKButton>("top")));
        const auto chosen = [] {
            QStringList names;
            for (const char* name :
                 {"topLeft", "top", "topRight", "left", "centre", "right", "bottomLeft", "bottom", "bottomRight"})
                if (findShown<SKButton>(name)->isChecked())
                    names << name;
            return names;
        };
        for (const auto& [key, expected] : {std::pair{Qt::Key_Right, "topRight"},
                                            {Qt::Key_Down, "right"},
                                            {Qt::Key_Left, "centre"},
                                            {Qt::Key_Down, "bottom"},
                                            {Qt::Key_Down, "top"},
                                            {Qt::Key_Up, "bottom"},
                                            {Qt::Key_Left, "bottomLeft"}}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(chosen(), QStringList{expected}) << key;
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(expected));
        }

        // The texts move the focus alone, as the last of them asks for a text at once, and Return chooses.
        auto* sample = waitForShown<PictureChoice>("preset3");
        sample->setFocus(Qt::TabFocusReason);
        const Qt::Key onward = QString(language) == "ar" ? Qt::Key_Left : Qt::Key_Right;
        for (const auto& [key, expected] : {std::pair{onward, "preset4"}, {Qt::Key_Up, "preset1"}}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(expected)) << key;
        }
        EXPECT_TRUE(findShown<PictureChoice>("preset0")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(findShown<PictureChoice>("preset1")->isChecked());
        EXPECT_FALSE(findShown<PictureChoice>("preset0")->isChecked());
        click("cancel");
    }
}

TEST(Rename, NumbersTheTickedPagesAndPassesOverANameThatIsTaken)
{
    BatchApp app(textPages(4));
    app.clickCheckBox(2);
    app.openSheet("renameButton");
    typeInto(findShown("prefix"), "../image");
    EXPECT_FALSE(findShown("confirm")->isEnabled());
    // A 0 may be typed over a number, and the sheet says why that cannot be taken either.
    QWidget* step = waitForShown("increment");
    click(step);
    pressKey(step, Qt::Key_A, Qt::ControlModifier);
    pressKey(step, Qt::Key_0);
    ASSERT_EQ(textOfField("increment"), "0");
    EXPECT_TRUE(findShown<QLabel>("examples")->text().startsWith("Fill in all three numbers, each 1 or more."));
    for (const auto& [field, text] :
         {std::pair{"prefix", "image"}, {"increment", "1"}, {"startIndex", "2"}, {"digit", "1"}})
        enterValue(field, text);
    app.apply();
    EXPECT_EQ(filesIn(app.folder), (QStringList{"image2.jpg", "image3.jpg", "image4.jpg", "image5.jpg"}));
    for (const auto& [name, number] : {std::pair{2, 1}, {3, 3}, {4, 2}, {5, 4}})
        EXPECT_EQ(numberOfPage(loadImage(app.folder + QString("/image%1.jpg").arg(name))), number);
    EXPECT_TRUE(app.changedRows().isEmpty());
}

// A batch's word that it is done closes the sheet that it stands on with it: no window of the application was left
// active, and the keys went nowhere until the user clicked the window. They go back to the list that had them, as
// after a sheet that is cancelled.
TEST(Rename, TheListTakesTheKeysBackOnceTheBatchIsDone)
{
    const WindowManager manager;
    BatchApp app(textPages(2));
    app.window().activateWindow();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &app.window(); }));
    QWidget* list = QApplication::focusWidget();
    ASSERT_TRUE(list);
    for (const char* button : {"renameButton", "batchRotateButton"}) {
        app.clickCheckBox(0);
        app.openSheet(button);
        app.apply();
        EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &app.window(); })) << button;
        EXPECT_EQ(QApplication::focusWidget(), list) << button;
    }
}

/// The sheet opens with no field being edited, so that a Return at once confirms the rule shown, on either screen.
TEST(Rename, AReturnAsTheSheetOpensConfirmsTheRuleShown)
{
    {
        BatchApp app(textPages(2));
        const QStringList before = filesIn(app.folder);
        pressKey(app.openSheet("renameButton"), Qt::Key_Return);
        EXPECT_FALSE(app.finish().isEmpty());
        EXPECT_NE(filesIn(app.folder), before);
        EXPECT_EQ(app.list().size(), 2);
    }
    FileListApp app({}, productFeatures());
    SKApplication::sharedApplication().nameRule.reset();
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    click("renameButton");
    pressKey(waitForShown("prefix")->window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([] { return !findShown("prefix"); }));
    ASSERT_TRUE(SKApplication::sharedApplication().nameRule);
    EXPECT_EQ(SKApplication::sharedApplication().nameRule->prefix, "image");
}

/// The names, which read left to right, stand at the start of their box in Arabic as well: at its right.
TEST(Rename, TheNewNamesStartAtTheRightOfTheirBoxInArabic)
{
    BatchApp app(textPages(2), {.language = "ar"});
    app.openSheet("renameButton");
    auto* examples = waitForShown<QLabel>("examples");
    ASSERT_TRUE(examples->text().contains(".jpg"));
    const QImage shown = examples->grab().toImage();
    const QColor ground = shown.pixelColor(0, 0);
    int leftmostInkPx = shown.width();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < leftmostInkPx; ++x)
            leftmostInkPx = shown.pixelColor(x, y) != ground ? x : leftmostInkPx;
    }
    EXPECT_GT(leftmostInkPx, shown.width() / 4);
    click("cancel");
}

TEST(Rename, TheScanningScreenEditsTheRuleOfNewScans)
{
    for (const char* language : {"en", "zh-Hans"}) {
        FileListApp app({.language = language}, productFeatures());
        click("scanButton");
        app.waitForScreen(Screen::Scanner);
        click("renameButton");
        enterValue("prefix", language);
        enterValue("increment", "2");
        app.screenshot("batch-naming-rule");
        click("confirm");
        SKNameRule rule = *SKApplication::sharedApplication().nameRule;
        EXPECT_EQ(rule.nextFileName(), language + QString("00003.jpg"));
    }
}

// The examples are the names that the next scans would really take: behind pages of the same rule they go on from the
// last of them, and a rule of its own starts at its start index.
TEST(Rename, TheExamplesOfTheScanningScreenAreTheNamesOfTheNextScans)
{
    FileListApp app({}, productFeatures());
    const QString folder = userDirectory() + "/book";
    for (int number = 1; number <= 3; ++number)
        makeFile(folder + QString("/image%1.jpg").arg(number, 5, 10, QChar('0')), encodeJpeg(drawPage(number, kSize)));
    app.importFolder(folder);
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    click("renameButton");
    const auto examples = [] { return waitForShown<QLabel>("examples")->text().split(u'\n'); };
    EXPECT_EQ(examples(), (QStringList{"image00004.jpg", "image00005.jpg", "image00006.jpg", "…"}));
    // A page that is scanned meanwhile, behind the sheet, takes the first of them.
    makeFile(folder + "/image00004.jpg", encodeJpeg(drawPage(4, kSize)));
    DocumentList& list = SKFileManager::sharedFileManager().imageList();
    list.insert(list.size(), {SKImageModel::initWithPath(folder + "/image00004.jpg")});
    EXPECT_EQ(examples(), (QStringList{"image00005.jpg", "image00006.jpg", "image00007.jpg", "…"}));
    enterValue("prefix", "scan");
    EXPECT_EQ(examples(), (QStringList{"scan00001.jpg", "scan00002.jpg", "scan00003.jpg", "…"}));
    enterValue("prefix", "image");
    enterValue("increment", "2");
    EXPECT_EQ(examples(), (QStringList{"image00006.jpg", "image00008.jpg", "image00010.jpg", "…"}));
}

TEST(Failures, AnUnreadablePageOrAFullDiskIsReportedAndDamagesNothing)
{
    BatchApp app(textPages(6));
    const QString broken = app.list().at(2)->filePath;
    makeFile(broken, "no picture");
    for (const char* button : {"batchRotateButton", "watermarkButton", "batchColorButton", "holeFillingButton"}) {
        app.openSheet(button);
        click("confirm");
        const QString warning = waitForShown<SKWarningViewController>()->message();
        EXPECT_TRUE(warning.startsWith("1 page could not") && warning.endsWith("image3.jpg")) << warning.toStdString();
        click("confirm");
        EXPECT_EQ(fileBytes(broken), "no picture");
    }
    // Put in the page's place after its import: the service must not wait for a writer or read for good, and the
    // batch's result must not take its place.
    for (const QString what : {"FIFO", "link to /dev/zero"}) {
        ASSERT_TRUE(QFile::remove(broken));
        ASSERT_TRUE(what == "FIFO" ? mkfifo(QFile::encodeName(broken).constData(), 0600) == 0
                                   : QFile::link("/dev/zero", broken));
        app.openSheet("batchColorButton");
        click("confirm");
        const QString warning = waitForShown<SKWarningViewController>()->message();
        EXPECT_TRUE(warning.startsWith("1 page could not") && warning.endsWith("image3.jpg")) << warning.toStdString();
        click("confirm");
        EXPECT_FALSE(QFileInfo(broken).isFile() && !QFileInfo(broken).isSymLink()) << what.toStdString();
    }
    ASSERT_TRUE(QFile::remove(broken));
    makeFile(broken, "no picture");
    EXPECT_EQ(app.page(5).size(), kSize.transposed());

    app.clickCheckBox(2);
    QHash<QString, QByteArray> before;
    for (const ImageModelPtr& entry : app.list().entries())
        before[entry->fileName] = fileBytes(entry->filePath);
    setFileFaultHook([&app, writes = 0](FileOperation operation, const QString& path) mutable {
        return operation == FileOperation::Write && path.startsWith(app.folder) && ++writes > 2 ? ENOSPC : 0;
    });
    app.openSheet("batchRotateButton");
    click("confirm");
    const QString warning = waitForShown<SKWarningViewController>()->message();
    setFileFaultHook({});
    app.screenshot("batch-failures");
    EXPECT_TRUE(warning.startsWith("3 of")) << warning.toStdString();
    for (const int row : {0, 1, 3, 4, 5}) {
        const SKImageModel& entry = *app.list().at(row);
        EXPECT_EQ(fileBytes(entry.filePath) == before[entry.fileName], warning.contains(entry.fileName));
    }
    EXPECT_EQ(filesIn(app.folder), app.names());
    EXPECT_TRUE(waitUntil([] { return filesIn(appResetDirectory()).size() <= 1; })) << "scratch files are removed";
}

// The first page is the front of a sheet whose back, the second, failed and waits to be tried again: its turn would
// be drawn over when the back joins it. A sheet that would rewrite it says so as it opens, naming the back to retry or
// delete first, and stays closed; one that only renames opens. A back that comes to wait while the sheet is open still
// has the front left as it was, named with what to do first, apart from the back, which has no picture to turn. The
// third page is turned.
TEST(Failures, ASheetsFrontWhoseBackWaitsIsRefusedAsTheSheetOpensAndLeftByARun)
{
    BatchApp app(textPages(3));
    const ImageModelPtr front = app.list().at(0), back = app.list().at(1);
    for (const ImageModelPtr& side : {front, back})
        side->imageProcessingMethod = SKImageProcessingMethod::CombineSides;
    front->isFrontBack = true;
    back->state = PageState::Failed;
    const QByteArray sheet = fileBytes(front->filePath);
    for (const char* button : {"batchRotateButton", "batchColorButton", "batchCropButton"}) {
        click(button);
        const QString refusal = waitForShown<SKWarningViewController>()->message();
        EXPECT_EQ(refusal, "The back of this sheet, " + leftToRight("image2.jpg") +
                               ", has not been joined to it yet. Retry the back or delete it, then edit the sheet.")
            << button;
        if (std::string_view(button) == "batchRotateButton")
            app.screenshot("batch-refused-as-it-opens");
        click("confirm");
        EXPECT_FALSE(findShown<SKModalViewController>()) << button;
    }
    app.openSheet("renameButton")->reject();
    ASSERT_TRUE(waitUntil([] { return !findShown<SKModalViewController>(); }));

    back->state = PageState::Written;
    app.openSheet("batchRotateButton");
    back->state = PageState::Failed;
    click("confirm");
    EXPECT_EQ(
        waitForShown<SKWarningViewController>()->message(),
        "1 sheet stayed as before, as its back has not been joined to it yet. Retry or delete the back first, then "
        "run the batch again on this sheet:\nimage1.jpg\n\n1 page could not be changed and stayed as before. "
        "Check that its file can be read and that the disk is not full:\nimage2.jpg");
    click("confirm");
    EXPECT_EQ(fileBytes(front->filePath), sheet);
    EXPECT_EQ(app.changedRows(), QList{2});
}

// Many sheets ticked, each waiting for its back: the refusal names a few of the backs to see to and counts the others,
// and stays on the screen with its button, as the run's own account of them does.
TEST(Failures, ARefusalForManySheetsNamesAFewAndFitsTheScreen)
{
    constexpr int kSheets = 20;
    BatchApp app(textPages(2 * kSheets));
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        const ImageModelPtr front = app.list().at(2 * sheet), back = app.list().at(2 * sheet + 1);
        for (const ImageModelPtr& side : {front, back})
            side->imageProcessingMethod = SKImageProcessingMethod::CombineSides;
        front->isFrontBack = true;
        back->state = PageState::Failed;
    }
    click("batchColorButton");
    SKWarningViewController* refusal = waitForShown<SKWarningViewController>();
    const QString message = refusal->message();
    EXPECT_TRUE(
        message.startsWith("The back of this sheet, " + leftToRight("image2.jpg") + ", has not been joined to it yet."))
        << message.toStdString();
    EXPECT_TRUE(message.contains("image6.jpg") && !message.contains("image8.jpg")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("and 17 more")) << message.toStdString();
    EXPECT_LE(refusal->window()->frameGeometry().height(), refusal->screen()->availableGeometry().height());
    app.screenshot("batch-refused-for-many-sheets");
    click("confirm");
    EXPECT_FALSE(findShown<SKModalViewController>());
}

/// The pages in hand when the image service dies are named for that, not for their files or the disk; the service is
/// started again for the pages after them, and a second run changes those that were left.
TEST(Failures, PagesThatTheImageServiceDiedOnAreToldSoAndTheNextRunChangesThem)
{
    constexpr int kPages = 12;
    BatchApp app(textPages(kPages));
    app.openSheet("batchColorButton");
    click("panelColorMode103");
    shownPreview();
    RastraClient& client = RastraClient::serviceClient();
    const pid_t service = client.manager().pid();
    const HeldProcess held(service);
    const std::shared_ptr<Channel> channel = client.manager().service();
    // Stopped first, so that it holds the pages in hand when it dies.
    ASSERT_TRUE(stopChild(service));
    click("confirm");
    // Each caller holds the channel for as long as it waits.
    ASSERT_TRUE(waitUntil([&] { return channel.use_count() > 2; }));
    ASSERT_TRUE(held.signal(SIGKILL));
    const QString warning = waitForShown<SKWarningViewController>()->message();
    app.screenshot("batch-service-died");
    EXPECT_TRUE(warning.startsWith("The image service stopped unexpectedly")) << warning.toStdString();
    EXPECT_FALSE(warning.contains("disk")) << warning.toStdString();
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));

    const QList<int> changed = app.changedRows();
    EXPECT_GE(changed.size(), kPages - 3) << "only the pages in hand fail";
    EXPECT_LT(changed.size(), kPages);
    for (int row = 0; row < kPages; ++row) {
        const SKImageModel& entry = *app.list().at(row);
        const bool isChanged = changed.contains(row);
        EXPECT_NE(warning.contains(entry.fileName), isChanged) << row;
        EXPECT_EQ(app.page(row).format() == QImage::Format_Grayscale8, isChanged) << row;
    }
    EXPECT_NE(client.manager().pid(), service);
    QStringList names = app.names();
    names.sort();
    EXPECT_EQ(filesIn(app.folder), names) << "nothing lost, doubled or half-written";

    app.openSheet("batchColorButton");
    click("panelColorMode103");
    EXPECT_EQ(app.apply(), formatText("%@/%@", kPages, kPages));
    for (int row = 0; row < kPages; ++row)
        EXPECT_EQ(app.page(row).format(), QImage::Format_Grayscale8) << row;
    EXPECT_EQ(app.list().size(), kPages);
    EXPECT_EQ(filesIn(app.folder), names);
}

/// Rotation, holes, handwriting and quality reach the service by other roads than the colour; each tells the pages
/// that it died on as such.
TEST(Failures, EverySheetThroughTheImageServiceTellsThePagesThatItDiedOn)
{
    constexpr int kPages = 6;
    BatchApp app(textPages(kPages));
    // Each waits for its preview, if it has one, so that the service dies on the run's pages.
    const std::pair<const char*, std::function<void(SKSheet*)>> sheets[] = {
        {"batchRotateButton", [](SKSheet*) {}},
        {"holeFillingButton", [](SKSheet*) { shownPreview(); }},
        {"handwritingButton", [](SKSheet*) { shownPreview(); }},
        {"batchQualityButton",
         [](SKSheet*) {
             click("thicknessFieldPlus");
             shownPreview();
         }},
    };
    RastraClient& client = RastraClient::serviceClient();
    for (const auto& [button, choose] : sheets) {
        choose(app.openSheet(button));
        const std::shared_ptr<Channel> channel = client.manager().service();
        const pid_t service = client.manager().pid();
        const HeldProcess held(service);
        ASSERT_TRUE(stopChild(service)) << button;
        click("confirm");
        ASSERT_TRUE(waitUntil([&] { return channel.use_count() > 2; })) << button;
        ASSERT_TRUE(held.signal(SIGKILL)) << button;
        const QString warning = waitForShown<SKWarningViewController>()->message();
        EXPECT_TRUE(warning.startsWith("The image service stopped unexpectedly")) << button << warning.toStdString();
        EXPECT_FALSE(warning.contains("disk")) << button << warning.toStdString();
        EXPECT_FALSE(warning.contains("memory")) << button << warning.toStdString();
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); })) << button;
    }
}

/// A run tells the user to free some memory only where every page failed for want of it, or for the service that
/// stopped: a page that failed for a cause not known may have failed for the disk, and the advice for the files and
/// the disk then stands for all. A full disk or an unreadable file is never told as memory.
TEST(Failures, MemoryIsNamedOnlyWhereItIsTheCauseOfEveryFailure)
{
    BatchApp app(textPages(2));
    const Status memory = Status::failure("", ENOMEM);
    const Status fullDisk = Status::failure("", ENOSPC);
    const QString freeMemory = "Close other programs to free some memory";
    const QString checkDisk = "Check that the files can be read and that the disk is not full";
    const QString stopped = "The image service stopped unexpectedly";
    const struct {
        const char* causes;
        Status first, second;
        QStringList told, notTold;
    } cases[] = {
        {"memory", memory, memory, {freeMemory}, {"disk", stopped}},
        {"memory and a stopped service", memory, serviceStopped(), {freeMemory, stopped}, {"disk"}},
        {"memory and a full disk", memory, fullDisk, {checkDisk}, {"memory", stopped}},
        {"memory and an unreadable file", memory, unreadablePage(), {checkDisk}, {"memory", stopped}},
        {"a full disk", fullDisk, fullDisk, {checkDisk}, {"memory", stopped}},
        {"a stopped service", serviceStopped(), serviceStopped(), {stopped}, {"memory", "disk"}},
    };
    for (const auto& [causes, first, second, told, notTold] : cases) {
        SCOPED_TRACE(causes);
        const QString warning = warningAbout({{app.list().at(0), first}, {app.list().at(1), second}}, RunKind::Changes);
        for (const QString& text : told)
            EXPECT_TRUE(warning.contains(text)) << warning.toStdString();
        for (const QString& text : notTold)
            EXPECT_FALSE(warning.contains(text)) << warning.toStdString();
        EXPECT_TRUE(warning.contains("image1.jpg") && warning.contains("image2.jpg")) << warning.toStdString();
    }
    EXPECT_FALSE(warningAbout({{app.list().at(0), memory}}, RunKind::Tests).contains("memory"));
}

TEST(Failures, APageThatCannotBePreviewedSaysSoInFullBesideThePager)
{
    // The caption shortens a file name in the middle; a sentence so shortened is lost on the reader.
    for (const QString language : {"en", "de", "ru", "ar"}) {
        BatchApp app(textPages(1), {.language = language});
        makeFile(app.list().at(0)->filePath, "no picture");
        app.openSheet("batchQualityButton");
        const QString notice = localized("无法预览此页");
        auto* caption = findShown<QLabel>("imageSizeText");
        ASSERT_TRUE(waitUntil([&] { return caption->text() == notice || caption->toolTip().contains(notice); }));
        caption->window()->layout()->activate();
        EXPECT_EQ(caption->text(), notice) << language.toStdString();
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << language.toStdString();
        for (const QString& word : notice.split(u' '))
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(word), caption->contentsRect().width());
        app.screenshot("batch-no-preview-" + language);
        click("cancel");
    }
}

TEST(Stopping, AStoppedRunFinishesThePagesInHandAndLeavesTheOthersAsTheyWere)
{
    constexpr int kPages = 60;
    for (const bool byEscape : {false, true}) {
        BatchApp app(textPages(kPages));
        SKSheet* sheet = app.openSheet("batchColorButton");
        click("panelColorMode103");
        click("confirm");
        EXPECT_EQ(findShown<QAbstractButton>("cancel")->text(), "Stop");
        byEscape ? pressKey(sheet, Qt::Key_Escape) : click("cancel");
        const QString message = waitForShown<SKHandleCompleteViewController>()->msg();
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));

        const QList<int> changed = app.changedRows();
        EXPECT_LT(changed.size(), kPages);
        EXPECT_EQ(message,
                  formatText("Stopped after %@ of %@ pages. The others are as they were.", changed.size(), kPages));
        for (int row = 0; row < kPages; ++row) {
            const bool isChanged = changed.contains(row);
            EXPECT_EQ(app.page(row).format() == QImage::Format_Grayscale8, isChanged) << row;
            EXPECT_EQ(app.list().at(row)->imageColorMode == SKImageColorMode::Gray, isChanged) << row;
        }
        QStringList names = app.names();
        names.sort();
        EXPECT_EQ(filesIn(app.folder), names) << "nothing half-written is left";
    }
}

TEST(Stopping, TheCrossOfARunIsInReachOnlyWhereItsStopIs)
{
    for (const auto& [button, canStop] : {std::pair("handwritingButton", false), {"batchColorButton", true}}) {
        BatchApp app(textPages(30));
        SKSheet* sheet = app.openSheet(button);
        click("confirm");
        EXPECT_EQ(sheet->cancelButton()->isEnabled(), canStop) << button;
        EXPECT_EQ(sheet->closeButton()->isEnabled(), canStop) << button;
        if (canStop)
            click(sheet->closeButton());
        waitForShown<SKHandleCompleteViewController>();
        EXPECT_TRUE(sheet->closeButton()->isEnabled()) << button;
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    }
}

/// No record says how far a batch had come, so a crash part of the way leaves it to the user to run it again on the
/// pages that it had not reached: the start after the crash names and ticks them.
TEST(Stopping, ACrashPartOfTheWayNamesAndTicksThePagesThatTheBatchLeftAsTheyWere)
{
    constexpr int kPages = 40;
    QHash<QString, QByteArray> before;
    {
        BatchApp app(textPages(kPages));
        for (const ImageModelPtr& entry : app.list().entries())
            before[entry->filePath] = fileBytes(entry->filePath);
        app.openSheet("batchRotateButton");
        click("confirm");
        ASSERT_TRUE(waitUntil([&app] { return app.changedRows().size() >= 3; }));
    }
    QString firstQuestion;
    {
        // Another crash before the question is answered: it is asked again.
        FileListApp app({.continuesLastRun = true});
        firstQuestion = waitForShown<SKWarningViewController>()->message();
    }
    FileListApp app({.continuesLastRun = true});
    const QString question = waitForShown<SKWarningViewController>()->message();
    EXPECT_EQ(question, firstQuestion);
    app.screenshot("batch-cut-short");
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    ASSERT_EQ(app.list().size(), kPages);

    QList<int> leftRows;
    QStringList leftNames;
    for (int row = 0; row < kPages; ++row) {
        const SKImageModel& entry = *app.list().at(row);
        if (fileBytes(entry.filePath) == before[entry.filePath])
            leftRows << row, leftNames << entry.fileName;
        else
            EXPECT_EQ(loadImage(entry.filePath).size(), kSize.transposed()) << "turned whole: " << row;
    }
    ASSERT_FALSE(leftRows.isEmpty());
    EXPECT_TRUE(question.contains(formatText("“Rotate” had not finished when the application ended: %@ of its %@ pages "
                                             "are as they were:\n%@",
                                             leftRows.size(), kPages, leftToRight(leftNames.first()))))
        << question.toStdString();
    EXPECT_EQ(app.tickedRows(), leftRows);

    BatchApp::openSheet("batchRotateButton");
    BatchApp::apply();
    for (const ImageModelPtr& entry : app.list().entries())
        EXPECT_EQ(loadImage(entry->filePath).size(), kSize.transposed())
            << "turned once: " << entry->fileName.toStdString();
}

QString beforeFolder()
{
    return QDir::home().filePath("before-the-kill");
}

QString startedMarker()
{
    return QDir::home().filePath("batch-started");
}

/// The child of the test below: a rotate batch of fifty pages, with the pages as they were kept aside.
void runARotateBatchUntilItIsKilled()
{
    BatchApp app(textPages(50));
    ASSERT_TRUE(QDir().mkpath(beforeFolder()));
    for (const ImageModelPtr& entry : app.list().entries())
        ASSERT_TRUE(QFile::copy(entry->filePath, beforeFolder() + "/" + entry->fileName));
    app.openSheet("batchRotateButton");
    click("confirm");
    QFile(startedMarker()).open(QIODevice::WriteOnly);
    BatchApp::finish();
}

/// The application killed at any moment of a batch: every page is afterwards as it was or turned, whole, and listed
/// once, and the next start ticks exactly those that are as they were.
TEST(Stopping, AKillAtAnyMomentLeavesEachPageAsItWasOrTurnedWhole)
{
    constexpr int kPages = 50;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    if (isChildRun())
        return runARotateBatchUntilItIsKilled();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
        QDir(beforeFolder()).removeRecursively();
        QFile::remove(startedMarker());
        const bool isKilled =
            killChildRun([] { return QFile::exists(startedMarker()); }, std::chrono::milliseconds(random.bounded(400)));
        ASSERT_FALSE(HasFailure());

        FileListApp app({.continuesLastRun = true});
        const bool isAsked =
            waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }, std::chrono::seconds(5));
        if (isAsked)
            click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
        ASSERT_EQ(app.list().size(), kPages);
        QStringList names = app.names();
        EXPECT_EQ(QSet(names.begin(), names.end()).size(), kPages) << names.join(", ").toStdString();
        names.sort();
        EXPECT_EQ(filesIn(userDirectory() + "/book"), names) << "nothing half-written is left";

        QList<int> leftRows;
        for (int row = 0; row < kPages; ++row) {
            const SKImageModel& entry = *app.list().at(row);
            const QByteArray bytes = fileBytes(entry.filePath);
            if (bytes == fileBytes(beforeFolder() + "/" + entry.fileName)) {
                leftRows << row;
                continue;
            }
            EXPECT_TRUE(bytes.endsWith("\xFF\xD9")) << "whole: " << entry.fileName.toStdString();
            EXPECT_EQ(loadImage(entry.filePath).size(), kSize.transposed())
                << "turned: " << entry.fileName.toStdString();
        }
        std::cerr << (isKilled ? "killed" : "ended") << " with " << kPages - leftRows.size() << " of " << kPages
                  << " pages turned\n";
        if (!leftRows.isEmpty() && leftRows.size() < kPages) {
            EXPECT_EQ(app.tickedRows(), leftRows);
        }
    }
    QDir(beforeFolder()).removeRecursively();
    QFile::remove(startedMarker());
}

/// After a crash anything may stand in the place of the batch's record: none of it holds the start up or names a page.
TEST(Stopping, ARecordThatIsDamagedOrNoFileAtAllNamesNoPage)
{
    const auto writeRecord = [](const QByteArray& bytes) {
        QFile file(appHomeDirectory() + "/batch.json");
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> records{
        {"cut short", [&] { return writeRecord(R"({"title": "Rotate", "pages": [{"path": ")"); }},
        {"empty", [&] { return writeRecord({}); }},
        {"without pages", [&] { return writeRecord(R"({"title": "Rotate", "pages": [1, "x", {}]})"); }},
        {"a FIFO", [] { return mkfifo(QFile::encodeName(appHomeDirectory() + "/batch.json").constData(), 0600) == 0; }},
        {"a link to /dev/zero", [] { return QFile::link("/dev/zero", appHomeDirectory() + "/batch.json"); }},
    };
    for (const auto& [what, make] : records) {
        {
            BatchApp app(textPages(3));
        }
        ASSERT_TRUE(make()) << what;
        FileListApp app({.continuesLastRun = true});
        const QString question = waitForShown<SKWarningViewController>()->message();
        EXPECT_FALSE(question.contains("had not finished")) << what << ": " << question.toStdString();
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); })) << what;
        EXPECT_EQ(app.list().size(), 3) << what;
    }
}

TEST(Failures, ARunWithNoPagesEndsAtOnce)
{
    FileListApp app;
    for (const char* name : {"SKCropViewController", "SKRotateViewController", "SKRenameViewController"}) {
        sheetTable()[name].make({&app.screen(), {}})->open();
        if (findShown("knowButton"))
            click("knowButton");
        click("confirm");
        click(waitForShown<SKHandleCompleteViewController>()->findChild<QWidget*>("confirm"));
    }
    sheetTable()["SKBlankPageDetectionViewController"].make({&app.screen(), {}})->open();
    EXPECT_TRUE(waitUntil([] { return !findShown("progressPage"); }));
}

/// In Arabic the lines of a note end at its left edge, where the bowl of a final ن reaches past its letter's advance:
/// the note leaves it room, so that no letter there is cut off.
TEST(Sheets, ANoteInArabicKeepsTheLastLetterOfEachLineWhole)
{
    BatchApp app(textPages(1), {.language = "ar"});
    SKSheet* sheet = app.openSheet("holeFillingButton");
    const QString text = localized("页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。");
    QLabel* note = nullptr;
    for (QLabel* label : sheet->findChildren<QLabel*>())
        note = label->text() == text ? label : note;
    ASSERT_TRUE(note);
    const QImage shown = note->grab().toImage();
    const QColor background = note->palette().color(note->backgroundRole());
    for (int y = 0; y < shown.height(); ++y)
        EXPECT_LT(std::abs(shown.pixelColor(0, y).lightness() - background.lightness()), 24) << "row " << y;
    click("cancel");
}

/// The buttons that open the batch sheets, one for each.
constexpr const char* kSheetButtons[] = {"batchColorButton",   "batchRotateButton", "batchCropButton",
                                         "edgeCuttingButton",  "standardizeButton", "detectBlankPagesButton",
                                         "batchQualityButton", "watermarkButton",   "renameButton",
                                         "holeFillingButton",  "sizeOutputButton",  "handwritingButton"};

TEST(Sheets, EachFitsTheSmallestWindowInEnglishAndChinese)
{
    QList<QImage> pages = textPages(4, {1200, 1600});
    pages << blankPaper() << blankPaper();
    for (const char* language : {"en", "zh-Hans"}) {
        BatchApp app(pages, {.language = language});
        app.makePair(0);
        click("batchCropButton");
        app.screenshot("batch-tutorial");
        // The first puts away the tutorial, the second closes the sheet.
        pressKey(findShown<SKSheet>(), Qt::Key_Escape);
        pressKey(findShown<SKSheet>(), Qt::Key_Escape);
        for (const QString button : kSheetButtons) {
            SKSheet* sheet = app.openSheet(button);
            if (button == "detectBlankPagesButton") {
                click("allSelectBlankPages");
                // The thumbnails come later; until then a cell is only its tinted box.
                auto* grid = waitForShown<BlankPageGrid>();
                EXPECT_TRUE(waitUntil([grid] {
                    const QColor centre =
                        grid->viewport()->grab().toImage().pixelColor(grid->visualItemRect(grid->item(0)).center());
                    return std::abs(centre.red() - centre.blue()) < 16;
                }));
            }
            if (findShown("upDownCrop"))
                click("upDownCrop");
            if (findShown("markingView"))
                enterValue(findShown("upDownCrop") ? "W_L_TextField" : "leftTextField", "1000");
            if (findShown("imageView"))
                shownPreview();
            app.screenshot("batch-" + button);
            EXPECT_TRUE(app.window().geometry().contains(sheet->geometry())) << button.toStdString();
            if (findShown("customMark")) {
                click("customMark");
                typeInto(waitForShown("markText"), "City Library");
                const auto* sample = findShown("markText")->window()->findChild<PagePicture*>();
                EXPECT_TRUE(waitUntil([&] { return inkedRect(sample->image()).width() > 60; }));
                app.screenshot("batch-custom-mark");
                click("cancel");
            }
            click("cancel");
        }
    }
}

// A laptop of 1920 × 1200 at 200 % leaves a sheet 600 points of height: the sheets that show whole pages to cut lie
// whole on such a screen, their Apply buttons within reach, in a short and a long language.
TEST(Sheets, TheCuttingSheetsLieWholeOnAShortScreen)
{
    const WindowManager manager(QMargins(0, 0, 1920 - 960, 1200 - 600));
    for (const char* language : {"en", "de"}) {
        BatchApp app(textPages(2, {600, 800}), {.language = language, .windowSize = {960, 580}});
        app.makePair(0);
        for (const QString button : {"batchCropButton", "edgeCuttingButton"}) {
            const SKSheet* sheet = app.openSheet(button);
            const QRect room = sheet->screen()->availableGeometry();
            ASSERT_EQ(room, QRect(0, 0, 960, 600));
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << language << ' ' << button.toStdString() << ": " << frame.y() << ' '
                                              << frame.width() << 'x' << frame.height();
            click("cancel");
        }
    }
}

// On a laptop of 1366 × 768 at 125 % with a panel, every batch sheet lies whole in every language, its buttons in
// reach. Where the options are too high for it, they scroll; the blank pages' grid is lower instead.
TEST(Sheets, EachLiesWholeOnAShortLaptopScreenInEveryLanguage)
{
    const WindowManager manager(reservedAround(kShortLaptopRoom));
    QStringList scrolled;
    for (const Language& language : offeredLanguages()) {
        BatchApp app(textPages(2, {600, 800}), {.language = language.code, .windowSize = {1093, 560}});
        app.makePair(0);
        for (const QString button : kSheetButtons) {
            const SKSheet* sheet = app.openSheet(button);
            ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle()->isExposed(); }));
            ASSERT_TRUE(WindowManager::catchUp());
            const std::string what = language.code.toStdString() + " " + button.toStdString();
            const QRect room = sheet->screen()->availableGeometry();
            ASSERT_EQ(room, kShortLaptopRoom);
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame))
                << what << ": " << frame.y() << ' ' << frame.width() << 'x' << frame.height();
            if (const auto* options = sheet->findChild<QScrollArea*>("optionsScroll")) {
                scrolled << button;
                // Scrolled, the options keep their own least size: nothing in them is squeezed over the next.
                EXPECT_GE(options->widget()->height(), options->widget()->minimumSizeHint().height()) << what;
                EXPECT_GT(options->verticalScrollBar()->maximum(), 0) << what;
                // And Tab still goes round all of them and on to the buttons, and Shift+Tab from Cancel comes back to
                // the last of them in sight.
                EXPECT_EQ(buttonsThatTabMisses(*sheet), QSet<QString>{}) << what;
                options->verticalScrollBar()->setValue(0);
                sheet->findChild<QWidget*>("cancel")->setFocus();
                pressKey(QApplication::focusWidget(), Qt::Key_Backtab);
                const QWidget* last = QApplication::focusWidget();
                ASSERT_TRUE(last && options->widget()->isAncestorOf(last)) << what;
                EXPECT_TRUE(options->viewport()->rect().contains(
                    QRect(last->mapTo(options->viewport(), QPoint()), last->size())))
                    << what << ": " << last->objectName().toStdString();
            }
            click("cancel");
        }
    }
    scrolled.removeDuplicates();
    EXPECT_TRUE(scrolled.contains("watermarkButton") && scrolled.contains("batchColorButton"))
        << scrolled.join(' ').toStdString();
    EXPECT_FALSE(scrolled.contains("detectBlankPagesButton"));
}

/// Opens each batch sheet in each of these languages over a window of `windowSize` on a screen that leaves `room`, and
/// expects it to lie whole there, its buttons in reach.
void expectEachSheetLiesWholeIn(QRect room, QSize windowSize)
{
    for (const QString language : {"en", "de", "ar"}) {
        BatchApp app(textPages(2, {600, 800}), {.language = language, .windowSize = windowSize});
        app.makePair(0);
        for (const QString button : kSheetButtons) {
            const SKSheet* sheet = app.openSheet(button);
            ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle()->isExposed(); }));
            ASSERT_TRUE(WindowManager::catchUp());
            ASSERT_EQ(sheet->screen()->availableGeometry(), room);
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame))
                << language.toStdString() << " " << button.toStdString() << ": " << frame.x() << ',' << frame.y() << ' '
                << frame.width() << 'x' << frame.height();
            click("cancel");
        }
    }
}

// A screen that leaves 1024 × 442 points, shorter than a netbook of 1024 × 600 under its panels: each batch sheet lies
// whole there, its buttons in reach. The cutting sheets' panels kept their own least height, 109 points too many.
TEST(Sheets, EachLiesWholeOnAVeryShortScreen)
{
    const QRect room(448, 400, 1024, 442);
    const WindowManager manager(reservedAround(room));
    expectEachSheetLiesWholeIn(room, {1024, 426});
}

// A screen of 1024 × 768 at 125 % under a panel leaves 819 × 576 points: each batch sheet lies whole there, its
// buttons in reach. The cutting sheets were 926 and 854 points wide with their options scrolled, their Apply buttons
// off the screen; their pages now give way, and take their width again where the room comes back.
TEST(Sheets, EachLiesWholeOnANarrowScreen)
{
    const QRect room(550, 300, 819, 576), roomy(0, 0, 1920, 1150);
    WindowManager manager(reservedAround(room));
    expectEachSheetLiesWholeIn(room, {817, 560});
    BatchApp app(textPages(2, {600, 800}), {.windowSize = {817, 560}});
    app.makePair(0);
    const SKSheet* sheet = app.openSheet("edgeCuttingButton");
    const auto* page = sheet->findChild<QWidget*>("leftView");
    EXPECT_LT(page->minimumWidth(), 240);
    manager.reserve(reservedAround(roomy));
    EXPECT_TRUE(waitUntil([page] { return page->minimumWidth() == 240; }));
    EXPECT_GE(sheet->width(), 842);
    click("cancel");
}

// Pages of a pair narrowed to about 200 points keep their captions whole: two sizes of four digits, as a page of A4
// at 300 dpi has, had left the page's name no room at all and ran on beyond the page, cut to "2480 × 3508 → 2480 ×
// 350". There the page's own size gives way to the tool tip.
TEST(Sheets, NarrowPagesKeepTheirNamesAndSizes)
{
    const QRect room(560, 300, 800, 576);
    const WindowManager manager(reservedAround(room));
    for (const QString language : {"en", "ar"}) {
        BatchApp app(textPages(2, {2480, 3508}), {.language = language, .windowSize = {798, 560}});
        app.makePair(0);
        SKSheet* sheet = app.openSheet("edgeCuttingButton");
        enterValue("W_L_TextField", "2400");
        for (const char* side : {"leftView", "rightView"}) {
            auto* page = waitForShown<CutPanel>(side);
            ASSERT_LE(page->width(), 230) << "the pages are narrowed";
            const QRect captions(12, 0, page->width() - 24, 32);
            for (const QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(captions.contains(label->geometry()) && label->width() >= label->sizeHint().width())
                    << language.toStdString() << ' ' << side << ": \"" << label->text().toStdString() << "\" in "
                    << label->width() << " of " << label->sizeHint().width();
            }
        }
        auto* sizes = waitForShown<CutPanel>("leftView")->findChild<QLabel*>("sizes");
        EXPECT_EQ(paintedLeftToRight(sizes), "→ 2400 × 3508");
        EXPECT_EQ(sizes->toolTip(), "2480 × 3508 → 2400 × 3508");
        saveScreenshot(sheet, "batch-edge-cutting-narrow-pages-" + language, language);
        click("cancel");
    }
}

// On a screen shorter still, the blank pages' grid is lowered no further than a row and a half of pages, and the rest
// scrolls: lowered by all that the screen lacked, the grid had shown a strip of less than one row.
TEST(Sheets, TheBlankPagesGridKeepsARowAndAHalfOnAVeryShortScreen)
{
    const QRect room(0, 300, 1093, 440);
    const WindowManager manager(reservedAround(room));
    BatchApp app(textPages(2, {600, 800}), {.windowSize = {1093, 420}});
    const SKSheet* sheet = app.openSheet("detectBlankPagesButton");
    ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle()->isExposed(); }));
    ASSERT_TRUE(WindowManager::catchUp());
    EXPECT_TRUE(room.contains(sheet->frameGeometry())) << sheet->frameGeometry().height();
    EXPECT_GE(sheet->findChild<QStackedWidget*>()->height(), BlankPageGrid::kCellHeightPx * 3 / 2);
    EXPECT_TRUE(sheet->findChild<QScrollArea*>("optionsScroll"));
    click("cancel");
}

// Below the sizes that the screens are laid out for, the window under each sheet keeps its minimum within a screen of
// 1024 pixels in every language, each sheet can shrink to lie whole on a screen of 1024 × 768, and each text cut for
// want of room is whole in its tip.
TEST(Sheets, EveryTextCutOnTheSmallestScreenIsWholeInItsTip)
{
    const QList<QImage> pages = textPages(2, {600, 800});
    for (const Language& language : offeredLanguages()) {
        BatchApp app(pages, {.language = language.code, .windowSize = {1024, 640}});
        const std::string code = language.code.toStdString();
        app.makePair(0);
        QStringList cut;
        for (const QString button : kSheetButtons) {
            const SKSheet* sheet = app.openSheet(button);
            EXPECT_LE(app.window().minimumWidth(), 1024) << code << " " << button.toStdString();
            EXPECT_LE(sheet->minimumSizeHint().width(), 1024) << code << " " << button.toStdString();
            EXPECT_LE(sheet->minimumSizeHint().height(), 768) << code << " " << button.toStdString();
            EXPECT_LE(app.window().minimumHeight(), 640) << code << " " << button.toStdString();
            app.screenshot("batch-small-" + button);
            cut << expectCutTextsWholeInTips(&app.window());
            click("cancel");
        }
        cut.removeDuplicates();
        if (!cut.isEmpty())
            std::cout << code << " cut: " << cut.join(" | ").toStdString() << '\n';
    }
}

// A panel that comes while the focus is in the options, and goes again: the options that go into the scroll keep it,
// in sight, and keep it as they leave the scroll. It had gone to Cancel, where the next Space closed the sheet.
TEST(Sheets, TheOptionsKeepTheFocusAsTheyGoIntoTheScrollAndOut)
{
    const QRect roomy(0, 0, 1920, 1150), shortRoom(0, 300, 1093, 520);
    WindowManager manager(reservedAround(roomy));
    BatchApp app(textPages(2, {600, 800}), {.windowSize = {1093, 420}});
    const SKSheet* sheet = app.openSheet("watermarkButton");
    ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle()->isExposed(); }));
    auto* corner = sheet->findChild<QWidget*>("bottomRight");
    corner->setFocus();
    ASSERT_TRUE(waitUntil([corner] { return QApplication::focusWidget() == corner; }));

    manager.reserve(reservedAround(shortRoom));
    // Found anew each time: a later answer of the window manager may fit the sheet again, in a scroll of its own.
    const auto options = [sheet] { return sheet->findChild<QScrollArea*>("optionsScroll"); };
    ASSERT_TRUE(waitUntil([&] { return options() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), corner);
    EXPECT_TRUE(waitUntil([&] {
        const QScrollArea* scroll = options();
        return scroll &&
               scroll->viewport()->rect().contains(QRect(corner->mapTo(scroll->viewport(), QPoint()), corner->size()));
    }));
    manager.reserve(reservedAround(roomy));
    ASSERT_TRUE(waitUntil([&] { return options() == nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), corner);
    click("cancel");
}

} // namespace
} // namespace skrim::test
