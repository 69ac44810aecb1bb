#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/VideoBooth/PenBar.h"
#include "platform/SafeFile.h"
#include "tests/support/GuiSupport.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include <iostream>

namespace skrim::test {
namespace {

constexpr int kTypeWithTwoSizesAndFocus = 154;
constexpr QColor kBlue(0x0D, 0xBE, 0xFF);
constexpr auto kLampOn = "7A 40 BD B2 A7", kLampOff = "7A 50 BD B2 A7";

const DocumentList& videoList()
{
    return SKFileManager::sharedFileManager().videoAndImageList();
}

bool isNear(QColor color, QColor wanted)
{
    return std::max({std::abs(color.red() - wanted.red()), std::abs(color.green() - wanted.green()),
                     std::abs(color.blue() - wanted.blue())}) < 25;
}

/// The open book, with the stroke of `drawStroke` across its middle.
void expectBookAndStroke(const QImage& picture)
{
    ASSERT_FALSE(picture.isNull());
    const QPoint middle = picture.rect().center();
    EXPECT_TRUE(isNear(picture.pixelColor(middle), kBlue));
    EXPECT_TRUE(isNear(picture.pixelColor(middle + QPoint(picture.width() / 5, 0)), kBlue));
    EXPECT_FALSE(isNear(picture.pixelColor(middle + QPoint(0, picture.height() / 20)), kBlue));
    const QImage coarse = picture.scaled(10, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(coarse.pixelColor(4, 3).lightness(), coarse.pixelColor(0, 0).lightness() + 80);
}

class BoothTest : public testing::Test {
protected:
    void enterBooth(const ApplicationOptions& options = {})
    {
        app.emplace(productFeatures(), options);
        app->waitForScanner();
        app->enter(Screen::VideoList);
        app->screenshot("video-list-empty");
        click("boothButton");
        app->waitForScreen(Screen::VideoBooth);
        waitForPicture();
    }

    static void waitForPicture()
    {
        ASSERT_TRUE(waitUntil([] { return !findShown("loadingView"); }));
    }

    static void drawStroke()
    {
        click("penColor5");
        const QRect picture = findShown<SKOpenGLView>()->getVideoShowPosition().toRect();
        const QPoint reach(picture.width() / 4, 0);
        drag(findShown("penView"), picture.center() - reach, picture.center() + reach);
    }

    /// Leaves it running.
    static void record(int seconds)
    {
        click("recordButton");
        const QString wanted = QString("( 00:00:%1").arg(seconds, 2, 10, QChar('0'));
        ASSERT_TRUE(waitUntil([&] { return findShown<QLabel>("timeAndSize")->text() >= wanted; }));
    }

    static QString waitForEntry(qsizetype count)
    {
        EXPECT_TRUE(waitUntil([&] { return videoList().size() == count; }));
        return videoList().isEmpty() ? QString() : videoList().entries().last()->filePath;
    }

    bool deviceGets(const QString& packet)
    {
        return waitUntil([&] { return !scanner.log().filter(packet).isEmpty(); });
    }

    static QStringList savedFiles()
    {
        return QDir(SKApplication::sharedApplication().videoSavePath()).entryList(QDir::Files | QDir::Hidden);
    }

    Simulator scanner{{.type = kTypeWithTwoSizesAndFocus, .stillSize = {320, 240}}};
    std::optional<RunningApplication> app;
};

TEST_F(BoothTest, RecordsPictureStrokesAndSoundAtTheChosenSize)
{
    enterBooth();
    click("fourByThreeButton");
    waitForPicture();
    drawStroke();
    QElapsedTimer clock;
    clock.start();
    record(5);
    ASSERT_TRUE(waitUntil([&] { return clock.hasExpired(5000); }));
    click("recordButton");
    const double seconds = double(clock.elapsed()) / 1000;
    const QString path = waitForEntry(1);
    EXPECT_TRUE(QFileInfo(path).fileName().contains(QRegularExpression(R"(^Recording_\d{4}(_\d\d){5}\.mp4$)")));
    EXPECT_TRUE(deviceGets(kLampOn) && deviceGets(kLampOff));

    const ProbedMovie movie = probeMovie(path);
    RecordProperty("lengths", QString("%1 s between the clicks, %2 s of video in %3 frames, %4 s of sound")
                                  .arg(seconds)
                                  .arg(movie.videoSeconds)
                                  .arg(movie.frameCount)
                                  .arg(movie.soundSeconds)
                                  .toStdString());
    EXPECT_EQ(movie.brand, "qt");
    EXPECT_EQ(movie.video["codec_name"], "h264");
    EXPECT_EQ(movie.video["profile"], "Main");
    EXPECT_EQ(movie.size(), QSize(1600, 1200));
    EXPECT_LE(movie.keyFrameInterval, 16);
    EXPECT_EQ(movie.sound["codec_name"], "pcm_s16le");
    EXPECT_EQ(movie.sound["sample_rate"], "48000");
    EXPECT_EQ(movie.sound["channels"], 2);
    EXPECT_GE(movie.videoSeconds, 4.5);
    EXPECT_LE(movie.videoSeconds, seconds + 0.2);
    EXPECT_NEAR(toneHertz(path), 440, 5);
    expectBookAndStroke(movieFrameAt(path, 2));
}

TEST_F(BoothTest, WithoutSoundThereIsStillAMovieAndLeavingSavesIt)
{
    scanner.run("fault no-audio");
    enterBooth();
    record(2);
    click("backButton");
    app->waitForScreen(Screen::VideoList);
    const ProbedMovie movie = probeMovie(waitForEntry(1));
    EXPECT_EQ(movie.size(), QSize(1920, 1080));
    EXPECT_TRUE(movie.sound.isEmpty());
    EXPECT_GE(movie.videoSeconds, 1.5);
}

TEST_F(BoothTest, UnpluggingAndQuittingKeepWhatWasRecorded)
{
    enterBooth();
    record(1);
    scanner.run("unplug");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("disconnected"));
    EXPECT_GE(probeMovie(waitForEntry(1)).videoSeconds, 0.5);
    pressKey(findShown<SKWarningViewController>(), Qt::Key_Return);
    EXPECT_FALSE(findShown("recordButton")->isEnabled());
    app->screenshot("booth-unplugged");

    scanner.run("plug");
    waitForPicture();
    record(1);
    app->quit();
    ASSERT_EQ(savedFiles().size(), 2);
    EXPECT_FALSE(probeMovie(QDir::home().filePath("SkrimImages/" + savedFiles().last())).sound.isEmpty());
}

// The restart that a change of language asks for ends a recording under way as a quit does: the movie is whole, under
// its name, and no hidden part of it is left behind.
TEST_F(BoothTest, ARestartDuringARecordingKeepsTheMovieWhole)
{
    enterBooth();
    record(2);
    SKApplication::sharedApplication().tagAppRelaunch = true;
    emit Notifications::shared().terminateRequested();
    ASSERT_TRUE(waitUntil([this] { return app->ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(app->ending(), RunningApplication::Ending::Relaunch);
    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
    EXPECT_FALSE(files[0].startsWith('.'));
    EXPECT_GE(probeMovie(QDir(SKApplication::sharedApplication().videoSavePath()).filePath(files[0])).videoSeconds,
              1.5);
}

TEST_F(BoothTest, FailuresAreToldAndListNothing)
{
    enterBooth();
    const auto expectWarning = [](const QString& text) {
        auto* warning = waitForShown<SKWarningViewController>();
        EXPECT_TRUE(warning->message().contains(text));
        pressKey(warning, Qt::Key_Return);
        EXPECT_TRUE(videoList().isEmpty());
    };
    {
        const FileSizeLimit limit(20'000);
        click("recordButton");
        expectWarning("recording could not be saved");
        EXPECT_FALSE(findShown("recordingLamp"));
        click("screenshotButton");
        expectWarning("screenshot could not be saved");
    }
    EXPECT_TRUE(deviceGets(kLampOff));
    EXPECT_TRUE(savedFiles().isEmpty());

    // A disk that is read-only says so, not that the user may not write there.
    const QString folder = SKApplication::sharedApplication().videoSavePath();
    setFileFaultHook([folder](FileOperation operation, const QString& path) {
        return operation == FileOperation::Create && path == folder ? EROFS : 0;
    });
    click("recordButton");
    expectWarning(qt_error_string(EROFS));
    setFileFaultHook({});

    setObject("/proc/nowhere", keys::VideoSavePath);
    click("recordButton");
    expectWarning("/proc/nowhere");
}

TEST_F(BoothTest, ARecordingWhoseFolderIsMovedMeanwhileIsSavedWhereTheFolderWent)
{
    enterBooth();
    record(1);
    const QString folder = SKApplication::sharedApplication().videoSavePath();
    const QString moved = folder + " (moved)";
    ASSERT_TRUE(QDir().rename(folder, moved));
    click("recordButton");
    const QString path = waitForEntry(1);
    EXPECT_EQ(QFileInfo(path).absolutePath(), moved);
    EXPECT_GE(probeMovie(path).videoSeconds, 0.5);
    EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

TEST_F(BoothTest, TheDevicesButtonTakesNoPageAndItsControlsReachIt)
{
    enterBooth();
    findShown("expsurePopupButton")->setFocus();
    pressKey(&app->window(), Qt::Key_Down);
    for (const char* control : {"exposureSlider", "AutoFocusButton"}) {
        SKCommand::sharedSKCommand().waitUntilIdle();
        scanner.run("clear-log");
        click(control);
        EXPECT_TRUE(deviceGets("SET")) << control;
    }
    scanner.run("press");
    record(1);
    EXPECT_TRUE(scanner.shots().isEmpty());
    EXPECT_TRUE(SKFileManager::sharedFileManager().imageList().isEmpty());
}

class BoothStreamStart : public BoothTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, BoothStreamStart, testing::Values("en", "zh-Hans"));

TEST_P(BoothStreamStart, ThatFailsTwiceSaysWhatToDo)
{
    enterBooth({.language = GetParam()});
    scanner.run("unplug");
    scanner.run("fault stall selector=1 count=always"); // No stream can be negotiated.
    scanner.run("plug");
    const QString advice = localized(
        "扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。");
    const auto waitingTexts = [] {
        const QWidget* waiting = findShown("loadingView");
        return waiting ? shownTexts(waiting) : QStringList();
    };
    EXPECT_TRUE(waitUntil([&] { return waitingTexts().contains(advice); })) << waitingTexts().join(' ').toStdString();
    app->screenshot("booth-stream-start-failed");

    scanner.run("fault none");
    scanner.run("unplug");
    scanner.run("plug");
    waitForPicture();
}

TEST_F(BoothTest, WithoutAPictureScreenshotIsRefusedAndTheFirstClickOnceItIsBackIsSaved)
{
    enterBooth();
    const QString folder = QDir::home().filePath("Screenshots");
    setObject(folder, keys::ScreenshotsSavePath);
    QWidget* screenshot = findShown("screenshotButton");
    scanner.run("unplug");
    ASSERT_TRUE(waitUntil([] { return findShown("loadingView"); }));
    EXPECT_FALSE(screenshot->isEnabled());
    click(screenshot);

    scanner.run("plug");
    waitForPicture();
    EXPECT_TRUE(videoList().isEmpty());
    ASSERT_TRUE(screenshot->isEnabled());
    click(screenshot);
    const QString path = waitForEntry(1);
    EXPECT_FALSE(QImage(path).isNull());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));
    EXPECT_TRUE(savedFiles().isEmpty());
}

TEST_F(BoothTest, TickedScreenshotsAreExportedAsPdfWithoutTheMovies)
{
    enterBooth();
    record(1);
    click("screenshotButton");
    waitForEntry(1);
    click("backButton");
    app->waitForScreen(Screen::VideoList);
    waitForEntry(2);
    click("allSelectButton");
    click("videoPdfButton");
    click("confirm");
    const QString pdf = scanner.folder() + "/screenshots.pdf";
    auto* name = waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
    name->setText(pdf);
    pressKey(name, Qt::Key_Return);
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(waitForShown<QLabel>("progressPage")->text(), "1/1");
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

// With nothing recorded the list has nothing to delete or export, and its buttons asked the user to tick files that
// were not there. They are off until there is a recording or a screenshot; with one there and none ticked, they say so.
TEST_F(BoothTest, DeleteAndExportAreOffUntilThereIsSomethingToWorkOn)
{
    enterBooth();
    click("backButton");
    app->waitForScreen(Screen::VideoList);
    for (const char* name : {"videoDeleteButton", "videoPdfButton"}) {
        auto* button = findShown<SKButton>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
        click(button);
        EXPECT_FALSE(findShown<SKWarningViewController>()) << name;
    }

    click("boothButton");
    app->waitForScreen(Screen::VideoBooth);
    waitForPicture();
    click("screenshotButton");
    waitForEntry(1);
    click("backButton");
    app->waitForScreen(Screen::VideoList);
    ASSERT_TRUE(waitUntil([] { return findShown<SKButton>("videoDeleteButton")->isEnabled(); }));
    EXPECT_TRUE(findShown<SKButton>("videoPdfButton")->isEnabled());
    click("videoDeleteButton");
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), localized("请先在右侧列表中选取目标文件，再重试！"));
    click("confirm");
}

// As on the page list, Tab reaches every button of the list of recordings, those laid out before the list among them.
TEST_F(BoothTest, TabReachesEveryButtonOfTheListOfRecordings)
{
    app.emplace(productFeatures());
    app->waitForScanner();
    app->enter(Screen::VideoList);
    app->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
    ASSERT_EQ(QApplication::focusWidget(), findShown<FileListView>()) << "the screen gives the keyboard to its list";
    EXPECT_TRUE(findShown("videoPdfButton") && findShown("videoDeleteButton"));
    EXPECT_EQ(buttonsThatTabMisses(app->window()), QSet<QString>{});
}

// On a screen of 1024 pixels the booth fits in every language, its minimum within the screen so that a maximised
// window stays so, and each text cut for want of room is whole in its tip. So it does at the window's least width of
// 800 points, as on a screen of 1024 × 768 at 125 %: it held the window at 852 in German, 839 in Russian, 836 in
// Czech and 816 in Polish, the exposure cut to "…" while the other buttons kept their captions. Now the buttons give
// way in turn, each whole or down to its icon: the clearing of the drawing, the screenshot, the focus, and the
// exposure last. Where the bar has room, the pen stands in its middle, under the middle of the picture, whatever the
// widths of the two sides: midway between them, it stood up to 45 points off in Japanese at 1400.
TEST_F(BoothTest, FitsTheSmallestScreenInEveryLanguage)
{
    const QStringList inTurn = {"clearButton", "screenshotButton", "AutoFocusButton"};
    const auto givenWayInTurn = [&](const std::string& where) {
        std::string faults;
        bool before = true; // Every button ahead of this one shows its icon alone.
        for (const QString& name : inTurn) {
            const auto* button = findShown<SKButton>(name);
            if (!button)
                continue;
            const bool least = button->width() <= button->minimumSizeHint().width();
            if (!button->showsWholeText() && !least)
                faults += " " + name.toStdString() + " shows a cut word;";
            if (!button->showsWholeText() && !before)
                faults += " " + name.toStdString() + " gives way before those ahead of it;";
            before = before && least;
        }
        const auto* exposure = findShown<SKPopUpButton>("expsurePopupButton");
        if (exposure && !exposure->showsWholeText() && !before)
            faults += " the exposure is cut before the buttons have given way;";
        return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << where << ":" << faults;
    };
    for (const Language& language : offeredLanguages()) {
        enterBooth({.language = language.code, .windowSize = {1024, 640}});
        const std::string code = language.code.toStdString();
        EXPECT_LE(app->window().minimumWidth(), 800) << code;
        EXPECT_LE(app->window().minimumHeight(), 640) << code;
        for (const int width : {1400, 1024, 819, 800}) {
            app->resize({width, 640});
            EXPECT_TRUE(waitUntil([&] { return bool(givenWayInTurn({})); }))
                << givenWayInTurn(code + " at " + std::to_string(width)).message();
            if (width == 1400) {
                const auto* pen = findShown<PenBar>();
                ASSERT_TRUE(pen);
                const QWidget* bar = pen->parentWidget();
                EXPECT_NEAR(pen->mapTo(bar, QPointF(pen->rect().center())).x(), bar->width() / 2.0, 1) << code;
                continue;
            }
            if (width != 819)
                app->screenshot("booth-small");
            const QStringList cut = expectCutTextsWholeInTips(&app->window());
            if (!cut.isEmpty())
                std::cout << code << " cut at " << width << ": " << cut.join(" | ").toStdString() << '\n';
        }
        app.reset();
    }
}

TEST_F(BoothTest, ScreenshotsAndMoviesAreListed)
{
    for (const ApplicationOptions& options :
         {ApplicationOptions{}, {.language = "zh-Hans", .windowSize = {1920, 1080}}}) {
        enterBooth(options);
        drawStroke();
        click("screenshotButton");
        expectBookAndStroke(QImage(waitForEntry(1)));
        click("clearButton");
        ASSERT_TRUE(waitUntil([] { return !findShown<SkrimScannerHUD>(); }));
        click("screenshotButton");
        const QImage cleared(waitForEntry(2));
        EXPECT_FALSE(isNear(cleared.pixelColor(cleared.rect().center()), kBlue));

        ASSERT_TRUE(waitUntil([] { return !findShown<SkrimScannerHUD>(); }));
        drawStroke();
        record(2);
        app->screenshot("booth");
        click("backButton");
        app->waitForScreen(Screen::VideoList);
        click("previewTypeButton");
        EXPECT_EQ(findShown<QLabel>("filesText")->text(), "0/3");
        ASSERT_TRUE(waitUntil([] { return findShown("playButton") && findShown("playButton")->isEnabled(); }));
        click("playButton");
        ASSERT_TRUE(waitUntil([] { return findShown<QSlider>("videoSlider")->value() > 500; }));
        const QImage playing = findShown("videoSurface")->grab().toImage();
        EXPECT_TRUE(isNear(playing.pixelColor(playing.rect().center()), kBlue));
        app->screenshot("video-list");

        click("allSelectButton");
        if (options.language.isEmpty())
            click("videoDeleteButton");
        else // The key asks as the button does.
            pressKey(waitForShown<FileListView>(), Qt::Key_Delete);
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return videoList().isEmpty() && !findShown("videoPlayer"); }));
        EXPECT_TRUE(savedFiles().isEmpty());
        app.reset();
    }
}

} // namespace
} // namespace skrim::test
