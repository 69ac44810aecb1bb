#include "tests/app/AppDelegate/BareScreens.h"

#include "app/BaseClass/SKLoadingProgressController.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Managers/Application/SKApplication.h"

#include <QDir>

namespace skrim::test {
namespace {

using Ending = RunningApplication::Ending;

QStringList homeEntries()
{
    return QDir(appHomeDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString question()
{
    return waitForShown<SKWarningViewController>()->message();
}

TEST(Quit, AsksAndThenEmptiesTheHomeFolderButNotThePages)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    const ImageModelPtr page = addFile("image00001.jpg");
    addUnfinishedPage("first");
    addUnfinishedPage("second");

    app.window().close();
    app.window().close();
    EXPECT_TRUE(question().contains("not yet processed: 2")) << question().toStdString();
    app.screenshot("quit");
    click("cancel");
    EXPECT_FALSE(findShown<SKSheet>());
    EXPECT_TRUE(app.window().isVisible() && homeEntries().contains("first_o.jpg"));

    app.quit();
    EXPECT_EQ(app.ending(), Ending::Quit);
    EXPECT_EQ(shownScreen(app).calls.last(), "willDisappear");
    EXPECT_EQ(homeEntries(), QStringList());
    EXPECT_EQ(fileBytes(page->filePath), "page");
}

TEST(Quit, KeepsAPageThatArrivedWhileTheQuestionStood)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    const ImageModelPtr announced = addUnfinishedPage("announced");
    app.window().close();
    // One page for another, so that the count stays what the question said.
    SKFileManager::sharedFileManager().appendingXPCQueueWithModel(announced);
    ASSERT_TRUE(waitUntil([&announced] { return !announced->isUnfinished(); }));
    addUnfinishedPage("late");
    app.quit();
    EXPECT_TRUE(homeEntries().contains("late_o.jpg") && homeEntries().contains("before_pro.json"));
}

TEST(Quit, FromTheSettingsAsksNothingAndKeepsUnfinishedPages)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    addUnfinishedPage("waiting");
    click("settingButton");
    pressKey(waitForShown("privacyPage"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
    EXPECT_TRUE(homeEntries().contains("waiting_o.jpg"));
}

TEST(Quit, UnfinishedPagesOutliveARelaunchAndAQuitFromTheWelcomePage)
{
    QStringList pages;
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        pages = {addUnfinishedPage("first")->filePath, addUnfinishedPage("second")->filePath};
        SKApplication::sharedApplication().tagAppRelaunch = true;
        app.quit();
        EXPECT_EQ(app.ending(), Ending::Relaunch);
    }
    RunningApplication(bareScreens(), {.continuesLastRun = true}).quit();

    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_TRUE(question().contains("not yet processed: 2"));
    app.screenshot("restore");
    pressKey(findShown<SKSheet>(), Qt::Key_Escape);
    ASSERT_EQ(SKFileManager::sharedFileManager().unfinishedPageCount(), 2);
    shownScreen(app).calls.clear();
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKLoadingProgressController>(); }));
    EXPECT_FALSE(SKApplication::sharedApplication().isBackup);
    EXPECT_EQ(shownScreen(app).calls, QStringList{"update"});
    for (const QString& page : pages)
        EXPECT_FALSE(QImage(page).isNull()) << page.toStdString();
}

TEST(Quit, ARelaunchWithNothingUnfinishedDropsOnlyTheJournals)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    addFile("image00001.jpg");
    makeFile(laserDataPath(), "calibration");
    ASSERT_TRUE(waitUntil([] { return homeEntries().contains("before_pro.json"); }));
    SKApplication::sharedApplication().tagAppRelaunch = true;
    app.quit();
    EXPECT_EQ(homeEntries().filter(".json"), QStringList());
    EXPECT_TRUE(homeEntries().contains("laser.data"));
}

TEST(Quit, IsRefusedDuringAFirmwareWriteAndUnderABusyOverlay)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    SKApplication& state = SKApplication::sharedApplication();
    state.setIsFirmwareUpgrading(true);
    state.tagAppRelaunch = true;
    app.window().close();
    EXPECT_TRUE(question().contains("firmware"));
    click("confirm");
    state.setIsFirmwareUpgrading(false);

    SkrimScannerHUD* busy = SkrimScannerHUD::showOnView(app.page());
    app.window().close();
    EXPECT_FALSE(findShown<SKSheet>());
    EXPECT_FALSE(shownScreen(app).calls.contains("willDisappear"));
    busy->dismiss();

    app.quit();
    EXPECT_EQ(app.ending(), Ending::Quit);
}

TEST(Quit, WaitsForRecognitionToStopButNotForEver)
{
    for (const bool serviceAnswers : {true, false}) {
        std::function<void()> stopped;
        Features features = bareScreens();
        features.recognition = {[] { return 3; }, [&stopped](auto callback) { stopped = callback; },
                                serviceAnswers ? std::chrono::hours(1) : std::chrono::milliseconds(1)};
        RunningApplication app(features);
        app.enter(Screen::FileList);
        app.window().close();
        EXPECT_TRUE(question().endsWith("Text recognition: 3 unfinished"));
        click("confirm");
        ASSERT_TRUE(stopped);
        if (serviceAnswers) {
            app.screenshot("stopping-recognition");
            EXPECT_EQ(app.ending(), Ending::None);
            stopped();
        }
        EXPECT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
        // A late answer must not end the application a second time.
        stopped();
        EXPECT_EQ(shownScreen(app).calls.count("willDisappear"), 1);
    }
}

} // namespace
} // namespace skrim::test
