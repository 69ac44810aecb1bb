#include "tests/app/AppDelegate/BareScreens.h"

#include "app/BaseClass/Window/TopBar.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/DeviceHelperDriver/SKDeviceHelperDriver.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/Recognition/TaskList.h"
#include "app/Scanner/Scan/PageStrip.h"
#include "app/Welcome/SKLauncherViewController.h"
#include "tests/support/Simulator.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QVariantAnimation>

namespace skrim::test {
namespace {

QString deviceStatus()
{
    return waitForShown<QLabel>("deviceStatus")->text();
}

QString warningText()
{
    return waitForShown<SKWarningViewController>()->message();
}

void connectSurveyedModel()
{
    int type = 104;
    while (!SKDeviceFeatures(type).getFeature(DeviceFeature::Overseas))
        ++type;
    SKApplication::sharedApplication().setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
}

TEST(Window, AFirstStartWithoutAScannerReachesTheScanningScreenAndSaysSo)
{
    RunningApplication app(productFeatures());
    EXPECT_EQ(deviceStatus(), localized("未连接扫描仪"));
    app.screenshot("welcome");
    EXPECT_TRUE(QFontDatabase::hasFamily(objectForBehaviorKey(keys::CommonFont).toString()));

    app.enter(Screen::FileList);
    EXPECT_EQ(deviceStatus(), localized("未连接扫描仪"));
    app.screenshot("first-file-list");
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    EXPECT_TRUE(waitForShown<QLabel>("loadingTip")->text().startsWith(localized("未连接扫描仪")));
    app.screenshot("first-scanning");
    click("backButton");
    app.waitForScreen(Screen::FileList);
    app.quit();
}

// The command that sets the device helper going is selected off its line as it is to run in a terminal, in a
// right-to-left language too, where it still reads left to right: isolated by invisible marks, it reached the shell as
// "\u2066sudo", which is no command. The advice comes back once the helper that was found has gone, as a test before
// this in the same process leaves it: the session knew a helper for good once it had found one.
TEST(Window, TheHelpersCommandIsCopiedAsItRuns)
{
    {
        Simulator scanner;
        RunningApplication app(productFeatures());
        app.waitForScanner();
    }
    ASSERT_FALSE(SKDeviceHelperDriver::isServiceInstalled());
    for (const QString language : {"en", "ar"}) {
        RunningApplication app(productFeatures(), {.language = language});
        QLabel* advice = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QLabel* label : app.window().findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().contains("systemctl"))
                    advice = label;
            }
            return advice != nullptr;
        }));
        const QString command = advice->text().section('\n', -1);
        EXPECT_TRUE(command.startsWith("sudo systemctl enable --now ")) << command.toStdString();
        EXPECT_EQ(paintedLines(advice).last(), command);
        const int lastLineY = advice->height() - advice->fontMetrics().height() / 2 - 2;
        drag(advice, {1, lastLineY}, {advice->width() - 1, lastLineY});
        EXPECT_EQ(advice->selectedText(), command);
    }
}

// The application's name, Latin in every language, stood at the left of its box in a right-to-left window as its own
// text's direction has it: 112 points from the bar's right edge, where the interface's lines start, with nothing there.
TEST(Window, TheApplicationsNameStandsWhereTheBarStartsInEitherDirection)
{
    for (const QString language : {"en", "ar"}) {
        RunningApplication app(productFeatures(), {.language = language});
        app.enter(Screen::FileList);
        auto* name = app.window().findChild<QLabel*>("applicationName");
        ASSERT_TRUE(name);
        const QImage shown = name->grab().toImage();
        int firstInk = shown.width();
        int lastInk = -1;
        for (int x = 0; x < shown.width(); ++x) {
            for (int y = 0; y < shown.height(); ++y) {
                if (qGray(shown.pixel(x, y)) < 128) {
                    firstInk = std::min(firstInk, x);
                    lastInk = x;
                }
            }
        }
        ASSERT_GE(lastInk, 0) << language.toStdString();
        const int fromStart = language == "ar" ? shown.width() / shown.devicePixelRatio() - 1 - lastInk : firstInk;
        EXPECT_LE(fromStart, 4) << language.toStdString();
    }
}

TEST(Window, TheKeyboardStaysWithTheWindowFromTheLauncherToTheFileList)
{
    RunningApplication app(productFeatures());
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    app.enter(Screen::FileList);
    // Only an active window draws where Tab has put the focus.
    EXPECT_TRUE(waitUntil([&] { return app.window().isActiveWindow(); }));
    QTest::keyClick(app.window().windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(QApplication::focusWidget() && app.window().testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST(Window, ReturnOpensTheEntryOfTheWelcomePageThatHasTheKeyboard)
{
    RunningApplication app(productFeatures());
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* booth = waitForShown<SKButton>("goToVideoBooth");
    booth->setFocus(Qt::TabFocusReason);
    pressKey(booth, Qt::Key_Return);
    app.waitForScreen(Screen::VideoList);
}

// Nothing on the welcome page shows a ring before the first Tab, so nothing there has the keys: that Tab gives them to
// the first entry, and a Return before it opens nothing unseen.
TEST(Window, TheFirstTabOnTheWelcomePageReachesItsFirstEntry)
{
    RunningApplication app(productFeatures());
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* scanner = waitForShown<SKButton>("goToScanner");
    EXPECT_FALSE(qobject_cast<SKButton*>(QApplication::focusWidget()));
    QTest::keyClick(app.window().windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(scanner->hasFocus() && app.window().testAttribute(Qt::WA_KeyboardFocusChange));
    pressKey(scanner, Qt::Key_Return);
    app.waitForScreen(Screen::FileList);
}

// The entry that Tab gave the keys to keeps them as the window is hidden and shown again, as it is minimised and
// brought back: the page took them back as it showed, and the next Tab went to the first entry again.
TEST(Window, TheWelcomePageEntryWithTheKeysKeepsThemAsTheWindowComesBack)
{
    RunningApplication app(productFeatures());
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* booth = waitForShown<SKButton>("goToVideoBooth");
    QTest::keyClick(app.window().windowHandle(), Qt::Key_Tab);
    QTest::keyClick(app.window().windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(booth->hasFocus());
    app.window().hide();
    app.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.window()));
    // The window gives the keys to that child of its own as it is activated.
    EXPECT_EQ(app.window().focusWidget(), booth);
}

/// Japanese wraps between its phrases, as Japanese readers expect: the last kana of a word never stand alone on a line.
TEST(Window, JapaneseTextBreaksBetweenPhrases)
{
    const Simulator scanner;
    RunningApplication app(productFeatures(), {.language = "ja"});
    const auto expectWhole = [](const QStringList& lines, const QString& phrase) {
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(phrase); }))
            << phrase.toStdString() << " in " << lines.join(" / ").toStdString();
        for (const QString& line : lines)
            EXPECT_GE(line.size(), 3) << lines.join(" / ").toStdString();
    };
    expectWhole(paintedLines(waitForShown<SKButton>("goToScanner")), "エクスポートします。");

    app.waitForScanner();
    app.enter(Screen::FileList);
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    expectWhole(paintedLines(waitForShown<PageStrip>()->viewport()), "表示されます");
}

TEST(Window, ScreensAreToldOfEachSwitchInOrder)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    BareScreen& list = shownScreen(app);
    EXPECT_EQ(list.calls.join(' '), "willAppear didAppear update");

    list.calls.clear();
    list.switchShowDelegate().sk_transitionFromViewController(Screen::FileList, Screen::Scanner, Transition::SlideLeft);
    EXPECT_FALSE(findShown("topBar"));
    // Back at once, while the first animation is still running.
    BareScreen& scanner = shownScreen(app);
    list.switchShowDelegate().sk_transitionFromViewController(Screen::Scanner, Screen::FileList, Transition::SlideRight,
                                                              [&list] { list.calls << "completed"; });
    app.waitForScreen(Screen::FileList);
    EXPECT_TRUE(findShown("topBar"));
    EXPECT_EQ(scanner.calls.join(' '), "willAppear didAppear willDisappear");
    EXPECT_EQ(list.calls.join(' '), "willDisappear willAppear didAppear update completed");
}

TEST(Window, TheTopBarFollowsTheScanner)
{
    Simulator scanner({.pluggedIn = false});
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    EXPECT_FALSE(findShown("showVideoView"));

    scanner.run("plug");
    click("showVideoView");
    app.waitForScreen(Screen::VideoList);
    EXPECT_NE(deviceStatus(), localized("未连接扫描仪"));
    app.screenshot("top-bar");

    scanner.run("unplug");
    EXPECT_TRUE(waitUntil([] { return deviceStatus() == localized("未连接扫描仪"); }));
    click("showScanView");
    app.waitForScreen(Screen::FileList);
}

// The window is no wider than 800 points, its least, in every language: of a screen of 1024 × 768 at 125 %, 819 are
// left. The tasks button was as wide as its longest title and held the file list's window at 827 to 833 points in
// French, Italian, Vietnamese and Polish, 806 in German; the video list's bar held it at up to 897 in Spanish. Where
// room is short, the tabs stay whole, and each other text is whole or its button shows its icon alone, with the text
// in its tip.
TEST(Window, TheListsFitEightHundredPointsInEveryLanguage)
{
    const auto noWordIsCut = [](const std::string& where) {
        std::string faults;
        for (const char* tab : {"showScanView", "showVideoView"}) {
            if (const auto* button = findShown<SKButton>(tab); !button || !button->showsWholeText())
                faults += std::string(" ") + tab + (button ? " is cut;" : " is hidden;");
        }
        for (const char* name : {"ocrTaskButton", "videoPdfButton", "videoDeleteButton"}) {
            const auto* button = findShown<SKButton>(name);
            if (button && !button->showsWholeText() && button->width() > button->minimumSizeHint().width())
                faults += std::string(" ") + name + " shows a cut word;";
        }
        return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << where << ":" << faults;
    };
    for (const Language& language : offeredLanguages()) {
        const std::string code = language.code.toStdString();
        Simulator scanner;
        RunningApplication app(productFeatures(), {.language = language.code});
        app.waitForScanner();
        app.enter(Screen::FileList);
        for (const TaskSummary summary : {TaskSummary::None, TaskSummary::Running, TaskSummary::Completed}) {
            emit TaskList::shared().OCRProcessingAllCompleted(summary);
            for (const int width : {819, 800}) {
                app.resize({width, 600});
                const std::string where =
                    code + " at " + std::to_string(width) + ", tasks " + std::to_string(int(summary));
                EXPECT_TRUE(waitUntil([&] { return bool(noWordIsCut({})); })) << noWordIsCut(where).message();
                std::ignore = expectCutTextsWholeInTips(&app.window());
            }
            EXPECT_LE(app.window().minimumWidth(), 800) << code;
        }
        if (language.code == "fr" || language.code == "ar")
            app.screenshot("file-list-narrowest");
        emit TaskList::shared().OCRProcessingAllCompleted(TaskSummary::None);

        click("showVideoView");
        app.waitForScreen(Screen::VideoList);
        for (const int width : {819, 800}) {
            app.resize({width, 600});
            EXPECT_TRUE(waitUntil([&] { return bool(noWordIsCut({})); }))
                << noWordIsCut(code + " among the videos at " + std::to_string(width)).message();
            std::ignore = expectCutTextsWholeInTips(&app.window());
        }
        EXPECT_LE(app.window().minimumWidth(), 800) << code;
        if (language.code == "es")
            app.screenshot("video-list-narrowest");
    }
}

TEST(Window, LeavingTheWholeScreenReturnsToTheFrameBefore)
{
    const QRect visible(0, 30, 1920, 1050);
    const QSize zoomed = visible.size();
    const struct {
        QRect saved;
        QRect back;
    } cases[] = {
        {{100, 200, 1280, 720}, {100, 200, 1280, 720}},
        {{}, {288, 188, 1344, 735}},                 // 70 % of the screen's room, centred
        {{0, 30, 1915, 1045}, {10, 40, 1900, 1030}}, // all but the whole room, which would look like no change
        {{-5, 30, 1920, 1050}, {10, 40, 1900, 1030}},
        {{0, 30, 1900, 1050}, {0, 30, 1900, 1050}}, // short of it by a margin's width on one side
    };
    for (const auto& [saved, back] : cases)
        EXPECT_EQ(unzoomedFrame(saved, visible, zoomed), back) << saved.x() << ',' << saved.width();
}

TEST(Window, TheWorkingScreensAskForAFrameWhoseTitleBarStaysOnTheScreen)
{
    const QMargins titleBar(1, 21, 1, 4);
    const struct {
        QRect visible;
        QMargins frame;
        QRect working;
    } cases[] = {
        {{0, 0, 1280, 720}, titleBar, {1, 21, 1278, 695}}, // the free area, less the desktop's frame
        {{0, 30, 1920, 1050}, titleBar, {240, 134, 1440, 860}},
        {{0, 0, 1024, 600}, {}, {0, 0, 1024, 600}},
    };
    for (const auto& [visible, frame, working] : cases)
        EXPECT_EQ(workingFrame(visible, frame), working) << visible.width();
}

// On a small screen the launcher opens whole within the room that the desktop leaves free, its title bar too.
TEST(Window, TheLauncherOpensWithinTheFreeAreaOfASmallScreen)
{
    // The display less what a desktop's panels would take, as a screen of 1024 × 640.
    const WindowManager manager(QMargins(0, 0, 1920 - 1024, 1200 - 640));
    RunningApplication app(productFeatures());
    ASSERT_TRUE(waitUntil([&] { return app.window().isVisible(); }));
    // The first lets the desktop frame the window, the second answer the frame that the window asks then.
    ASSERT_TRUE(WindowManager::catchUp() && WindowManager::catchUp());
    const QRect room = app.window().screen()->availableGeometry();
    ASSERT_EQ(room, QRect(0, 0, 1024, 640));
    const QRect frame = app.window().frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    EXPECT_LT(std::abs(frame.center().y() - room.center().y()), 2) << "centred";
}

TEST(Window, AWindowMaximisedOnTheLauncherKeepsTheFrameThatTheDesktopGaveIt)
{
    RunningApplication app(productFeatures());
    app.window().setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(waitUntil([&] { return app.window().isMaximized(); }));
    const QPoint corner = app.window().geometry().topLeft();
    click("goToScanner");
    app.waitForScreen(Screen::FileList);
    EXPECT_TRUE(app.window().isMaximized());
    EXPECT_EQ(app.window().geometry().topLeft(), corner);
}

TEST(Window, SpeaksTheSystemsLanguageAtFirst)
{
    qputenv("LANGUAGE", "zh_CN");
    RunningApplication app(bareScreens(), {.language = {}});
    qunsetenv("LANGUAGE");
    EXPECT_EQ(deviceStatus(), "未连接扫描仪");
    app.screenshot("welcome");
}

TEST(Window, TheWelcomePageChoosesTheFontOfMarksByTheSystemsLanguageOnce)
{
    for (const auto& [locale, family] : {std::pair{"ko_KR", "Noto Serif CJK KR"},
                                         {"ja_JP", "Noto Serif CJK JP"},
                                         {"zh_TW", "Noto Sans CJK TC"},
                                         {"de_DE", "Liberation Sans"}}) {
        qputenv("LANGUAGE", locale);
        const RunningApplication app(bareScreens(), {.language = {}});
        EXPECT_TRUE(waitUntil([] { return objectForBehaviorKey(keys::CommonFont).isValid(); })) << locale;
        EXPECT_EQ(objectForBehaviorKey(keys::CommonFont).toString(), family) << locale;
    }
    // A family once stored stays, whatever the language.
    qputenv("LANGUAGE", "ko_KR");
    const RunningApplication app(bareScreens(), {.language = {}, .continuesLastRun = true});
    EXPECT_TRUE(waitUntil([] { return !SKApplication::sharedApplication().systemFont.isEmpty(); }));
    EXPECT_EQ(objectForBehaviorKey(keys::CommonFont).toString(), "Liberation Sans");
    qunsetenv("LANGUAGE");
}

TEST(Window, AnOverseasOwnerIsSurveyedOnce)
{
    QStringList sent;
    Features features = bareScreens();
    features.sendEmail = [&sent](const QString& address, const auto& complete) {
        sent << address;
        setObject(int(SurveyState::EmailHandedOver), keys::SendMail);
        complete(QString());
    };
    {
        RunningApplication app(features);
        connectSurveyedModel();
        waitForShown("channel3");
        EXPECT_FALSE(app.window().windowFlags() & Qt::WindowCloseButtonHint) << "the survey is answered or skipped";
        click("channel3");
        app.screenshot("survey");
        click("nextButton");
        // Without an address the button is dimmed and does nothing, also once the last character is deleted.
        QWidget* field = waitForShown("emailTextField");
        click("confirmButton");
        typeInto(field, "a");
        pressKey(field, Qt::Key_Backspace);
        click("confirmButton");
        EXPECT_FALSE(findShown<SKSheet>());
        typeInto(field, "ann@example.abcde");
        app.screenshot("email");
        click("confirmButton");
        EXPECT_TRUE(warningText().contains("e-mail address"));
        click("confirm");
        typeInto(waitForShown("emailTextField"), "Ann@example.org");
        click("confirmButton");
        waitForShown("goToScanner");
        EXPECT_TRUE(app.window().windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(app.window().windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(sent, QStringList{"Ann@example.org"});
        EXPECT_EQ(SKApplication::sharedApplication().channel(), "Others");
        EXPECT_EQ(SKApplication::sharedApplication().online(), 0);
    }
    RunningApplication app(features, {.continuesLastRun = true});
    connectSurveyedModel();
    EXPECT_FALSE(findShown("skip"));
    SKApplication::sharedApplication().setDeviceSerialNumber("SK00652401000001");
    app.enter(Screen::FileList);
    EXPECT_EQ(objectForBehaviorKey(keys::SendMail), int(SurveyState::EmailHandedOver));
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(app.window().windowFlags() & button) << "the working screens have all three";
}

TEST(Window, TheLauncherMovesOnlyFromThePageOnShowAndTellsTheWindow)
{
    RunningApplication app(bareScreens());
    struct Recorder : SKSwitchViewControllerProtocol {
        bool hasScreen(Screen) const override { return true; }
        void showWelcomeViewController() override { calls << "welcome"; }
        void showPurchaseChannelsViewController() override { calls << "survey"; }
        void showFileListViewController() override { calls << "files"; }
        void showVideoListViewController() override { calls << "videos"; }
        QStringList calls;
    } window;
    SKLauncherViewController launcher(window, {});
    using enum LauncherPage;
    int completions = 0;
    const auto completed = [&] { ++completions; };
    const struct {
        LauncherPage from, to;
        LauncherPage shown;
        QStringList calls;
        int completions;
    } steps[] = {
        {PurchaseChannels, Welcome, Welcome, {}, 0}, // not the page on show
        {Welcome, PurchaseChannels, PurchaseChannels, {"survey"}, 1},
        {PurchaseChannels, SendEmail, PurchaseChannels, {"survey"}, 1}, // this build has no e-mail page
        {PurchaseChannels, Welcome, Welcome, {"survey", "welcome"}, 2},
    };
    for (const auto& step : steps) {
        launcher.sk_launcherTransitionFromViewController(step.from, step.to, Transition::SlideUp, completed);
        EXPECT_EQ(launcher.currentPage(), step.shown) << &step - steps;
        EXPECT_EQ(window.calls, step.calls) << &step - steps;
        EXPECT_EQ(completions, step.completions) << &step - steps;
    }
    launcher.showVideoListViewController();
    EXPECT_EQ(window.calls.last(), "videos");
}

TEST(Window, FailuresGatherInsteadOfPilingUp)
{
    RunningApplication app(bareScreens());
    for (int page = 1; page <= 9; ++page)
        emit SKFileManager::sharedFileManager().failed(formatText("page %d", page));
    EXPECT_EQ(app.window().findChildren<SKWarningViewController*>().size(), 1);
    EXPECT_EQ(warningText(), "page 1");
    click("confirm");
    EXPECT_TRUE(warningText().startsWith("page 2") && warningText().contains("5 further failures"));
    click("confirm");
    EXPECT_FALSE(findShown<SKSheet>());
}

/// The defaults take the place of a settings file that cannot be read, and of the image folder and language in it: the
/// user is told so once, and where the old file was kept.
TEST(Window, ASettingsFileThatCouldNotBeReadIsToldOnceWithWhereItWasKept)
{
    const QString path = appConfigDirectory() + "/settings.json";
    makeFile(path, "{\"UserDirectory\": \"/media/");
    {
        RunningApplication app(bareScreens(), {.continuesLastRun = true});
        const QString text = warningText();
        EXPECT_TRUE(text.contains("could not be read") && text.contains(path + ".damaged")) << text.toStdString();
        click("confirm");
        EXPECT_FALSE(findShown<SKSheet>());
        app.quit();
    }
    RunningApplication again(bareScreens(), {.continuesLastRun = true});
    EXPECT_FALSE(findShown<SKSheet>()) << "the file of the defaults reads";
    QFile::remove(path + ".damaged");
}

class PagingSheet : public SKModalViewController {
public:
    explicit PagingSheet(SheetContext context) : SKModalViewController("Paging", std::move(context)) {}

    static inline int page = 0;

protected:
    void previouwPageAction() override { --page; }
    void nextPageAction() override { ++page; }
    void confirmAction() override { handleComplete("All done"); }
};

class SheetsTest : public testing::Test {
protected:
    static Features withSheets()
    {
        Features features = bareScreens();
        features.sheets["pages"] = sheetKind<PagingSheet>();
        features.sheets["files"] = sheetKind<PagingSheet>(SheetKind::Takes::EveryFile);
        return features;
    }

    void SetUp() override { app.enter(Screen::FileList); }

    RunningApplication app{withSheets()};
};

TEST_F(SheetsTest, ABatchSheetNeverOpensWithNothingToWorkOn)
{
    const ImageModelPtr video = addFile("talk.mp4");
    const ImageModelPtr gone = addFile("image00001.jpg");
    EXPECT_FALSE(app.page()->modalShowClassName("pages", true));
    EXPECT_TRUE(warningText().contains("tick the files"));
    click("confirm");

    video->isSelect = gone->isSelect = true;
    QFile::remove(gone->filePath);
    EXPECT_FALSE(app.page()->modalShowClassName("pages", true));
    EXPECT_TRUE(warningText().contains("JPG"));
    click("confirm");
    EXPECT_FALSE(app.page()->hasModelView());

    EXPECT_EQ(app.page()->modalShowClassName("files", true)->selectArray, ImageModels{video});
}

TEST(Sheets, APageCounterIsSizedByTheDigitsOfItsTotal)
{
    for (const auto& [number, digits] : {std::pair(0, 0), std::pair(-5, 0), std::pair(1, 1), std::pair(9, 1),
                                         std::pair(10, 2), std::pair(99, 2), std::pair(1000, 4)})
        EXPECT_EQ(SKModalViewController::interLength(number), digits) << number;
}

/// The share of the way that a timing curve of control points (x1, y1) and (x2, y2) has come when `elapsed` of its time
/// has: y at the parameter where x is `elapsed`, found by bisection since x rises with it.
double timingCurve(double elapsed, QPointF first, QPointF second)
{
    const auto along = [](double t, double one, double two) {
        return 3 * (1 - t) * (1 - t) * t * one + 3 * (1 - t) * t * t * two + t * t * t;
    };
    double low = 0;
    double high = 1;
    for (int step = 0; step < 60; ++step)
        (along((low + high) / 2, first.x(), second.x()) < elapsed ? low : high) = (low + high) / 2;
    return along(low, first.y(), second.y());
}

TEST_F(SheetsTest, ASheetLeftToWorkInTheBackgroundFadesAlongItsTimingCurve)
{
    addFile("image00001.jpg")->isSelect = true;
    SKModalViewController* sheet = app.page()->modalShowClassName("pages", true);
    ASSERT_TRUE(sheet);
    sheet->addBackgroundAnimation();
    auto* fading = sheet->findChild<QVariantAnimation*>();
    ASSERT_TRUE(fading);
    EXPECT_EQ(fading->duration(), 400);
    for (const double elapsed : {0.25, 0.5, 0.75}) {
        fading->setCurrentTime(int(elapsed * fading->duration()));
        EXPECT_NEAR(sheet->windowOpacity(), 1 - timingCurve(elapsed, {0.56, -0.06}, {0.78, 0.67}), 0.01) << elapsed;
    }
    fading->setCurrentTime(fading->duration());
    EXPECT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
}

TEST(Window, OverseasModelsThatNeedNoSurveySkipIt)
{
    for (const int type : {60, 65, 84, 101, 102, 103}) {
        const RunningApplication app(bareScreens());
        ASSERT_TRUE(SKDeviceFeatures(type).getFeature(DeviceFeature::Overseas)) << type;
        SKApplication::sharedApplication().setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
        EXPECT_EQ(objectForBehaviorKey(keys::SendMail), int(SurveyState::NotNeeded)) << type;
        EXPECT_FALSE(findShown("channel3")) << type;
    }
}

TEST_F(SheetsTest, ArrowKeysPageOnlyWhileTheSheetIsOpenAndIdle)
{
    addFile("image00001.jpg")->isSelect = true;
    SKButton tool(SKButton::Style::Tool, "tool", "Tool");
    SKModalViewController* sheet = app.page()->modalShowClassName("pages", true, &tool);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(tool.isChecked() && app.page()->hasModelView());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
        pressKey(sheet, key);
    EXPECT_EQ(PagingSheet::page, 2);

    SkrimScannerHUD* shield = SkrimScannerHUD::showOnView(sheet, SkrimScannerHUD::Style::Shield);
    pressKey(sheet, Qt::Key_Right);
    shield->dismiss();

    pressKey(sheet, Qt::Key_Return);
    EXPECT_EQ(waitForShown<SKHandleCompleteViewController>()->msg(), "All done");
    app.screenshot("completion");
    click("confirm");
    EXPECT_FALSE(findShown<SKSheet>() || tool.isChecked() || app.page()->hasModelView());
    EXPECT_EQ(shownScreen(app).calls.count("sheetClosed"), 1);

    pressKey(app.page(), Qt::Key_Right);
    EXPECT_EQ(PagingSheet::page, 2);
}

} // namespace
} // namespace skrim::test
