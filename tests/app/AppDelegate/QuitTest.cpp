#include "tests/app/AppDelegate/BareScreens.h"
#include "tests/app/AppDelegate/SessionBus.h"

#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/Features.h"
#include "app/AppDelegate/Termination.h"
#include "app/BaseClass/SKLoadingProgressController.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SecretStore.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "app/Scanner/FileList/Preview/PreviewLoader.h"
#include "platform/InstanceCall.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <future>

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

/// A desktop secret store of the kind that answers over D-Bus: after a delay, or never.
class SecretStoreOnItsBus : public ServiceOnItsBus {
public:
    SecretStoreOnItsBus() : ServiceOnItsBus("org.kde.kwalletd5", "/modules/kwalletd5")
    {
        // The keychain library picks its store by the desktop, and reaches this kind by its bus name.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        message.setDelayedReply(true);
        if (!answerDelay)
            return true;
        QTimer::singleShot(*answerDelay, this, [this, message, connection] {
            const QString member = message.member();
            if (member == "writePassword")
                written << message.arguments().value(2).toString() + '=' + message.arguments().value(3).toString();
            if (member == "networkWallet" || member == "localWallet")
                connection.send(message.createReply(QString("kdewallet")));
            else if (member == "open")
                connection.send(message.createReply(1));
            else
                connection.send(message.createReply(0));
        });
        return true;
    }

    /// Nothing for a store that never answers.
    std::optional<std::chrono::milliseconds> answerDelay = std::chrono::milliseconds(0);
    /// "key=value", as each write is answered.
    QStringList written;
};

TEST(Quit, AsksAndThenEmptiesTheHomeFolderButNotThePages)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    const ImageModelPtr page = addFile("image00001.jpg");
    addUnfinishedPage("first");
    addUnfinishedPage("second");

    app.window().close();
    app.window().close();
    EXPECT_TRUE(question().contains("2 pages have not been processed yet")) << question().toStdString();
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

TEST(Quit, KeepsAPageThatArrivedAfterTheAnswerWhileRecognitionStopped)
{
    std::function<void()> stopped;
    Features features = bareScreens();
    features.recognition.unfinishedCount = [] { return 1; };
    features.recognition.cancelAll = [&stopped](auto callback) { stopped = callback; };
    features.recognition.stopLimit = std::chrono::hours(1);
    RunningApplication app(features);
    app.enter(Screen::FileList);
    const ImageModelPtr announced = addUnfinishedPage("announced");
    app.window().close();
    EXPECT_TRUE(question().contains("1 page has not been processed yet")) << question().toStdString();
    click("confirm");
    ASSERT_TRUE(stopped);
    // The scanner goes on until the service has stopped: one page for another, and the count stays what was given up.
    SKFileManager::sharedFileManager().appendingXPCQueueWithModel(announced);
    ASSERT_TRUE(waitUntil([&announced] { return !announced->isUnfinished(); }));
    addUnfinishedPage("late");
    stopped();
    ASSERT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
    EXPECT_TRUE(homeEntries().contains("late_o.jpg") && homeEntries().contains("before_pro.json"));
}

TEST(Quit, TheQuestionCountsOnlyWhatIsStillUnfinished)
{
    int tasks = 1;
    std::function<void()> tasksChanged;
    Features features = bareScreens();
    features.recognition.unfinishedCount = [&tasks] { return tasks; };
    features.recognition.cancelAll = [](auto stopped) { stopped(); };
    features.recognition.followChanges = [&tasksChanged](QObject*, auto changed) { tasksChanged = changed; };
    RunningApplication app(features);
    app.enter(Screen::FileList);
    const ImageModelPtr page = addUnfinishedPage("waiting");
    app.window().close();
    EXPECT_TRUE(question().contains("Text recognition: 1 task unfinished")) << question().toStdString();
    EXPECT_TRUE(question().contains("1 page has not been processed yet")) << question().toStdString();

    // The task ends, and its notice lies over the question.
    tasks = 0;
    ASSERT_TRUE(tasksChanged);
    tasksChanged();
    EXPECT_FALSE(question().contains("Text recognition")) << question().toStdString();
    SKFileManager::sharedFileManager().appendingXPCQueueWithModel(page);
    EXPECT_TRUE(waitUntil([] { return !question().contains("not been processed"); })) << question().toStdString();
    EXPECT_EQ(question(), "Quit now? The page list and its working copies will be cleared. Saved pages stay in their "
                          "folder.");
    click("confirm");
    EXPECT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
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

TEST(Quit, UnfinishedPagesOutliveTwoRelaunchesAndAQuitFromTheWelcomePage)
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
    {
        // A second change of language soon after the first.
        RunningApplication again(bareScreens(), {.continuesLastRun = true});
        SKApplication::sharedApplication().tagAppRelaunch = true;
        again.quit();
        EXPECT_EQ(again.ending(), Ending::Relaunch);
    }

    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_TRUE(question().contains("2 pages have not been processed yet"));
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

// Its button said only "Discard the rest", yet it empties the whole list, the pages already restored with it, and
// nothing said where they had gone.
TEST(Quit, StoppingARestoreSaysThatItClearsTheListAndWhereThePagesStay)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    const QStringList pages{addFile("image00001.jpg")->filePath, addFile("image00002.jpg")->filePath};
    (new SKLoadingProgressController(app.page()))->open();
    const auto* stop = waitForShown<QAbstractButton>("cancel");
    EXPECT_EQ(stop->text(), "Stop and clear the list");
    const auto* explanationLabel = findShown<QLabel>("stopExplanation");
    ASSERT_TRUE(explanationLabel);
    const QString explanation = explanationLabel->text();
    EXPECT_TRUE(explanation.contains("clears the page list") && explanation.contains(leftToRight(userDirectory())))
        << explanation.toStdString();
    app.screenshot("restore-progress");

    click("cancel");
    EXPECT_TRUE(waitUntil([] { return !findShown<SKLoadingProgressController>(); }));
    EXPECT_EQ(SKFileManager::sharedFileManager().imageList().size(), 0);
    for (const QString& page : pages)
        EXPECT_EQ(fileBytes(page), "page");
}

/// A disk that takes up to `holdMs` over each removal of a file whose name ends so, to the Trash or for good, until it
/// is released.
class HeldFile {
public:
    explicit HeldFile(const QString& nameEnd, std::chrono::milliseconds holdMs = std::chrono::seconds(3))
    {
        setFileFaultHook([this, nameEnd, holdMs, letGo = release_.get_future().share()](FileOperation operation,
                                                                                        const QString& path) {
            if (operation == FileOperation::Remove && path.endsWith(nameEnd)) {
                if (!isHeld_)
                    heldPath_ = path;
                isHeld_ = true;
                letGo.wait_for(holdMs);
            }
            return 0;
        });
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { setFileFaultHook({}); }

    bool isHeld() const { return isHeld_; }
    /// The first file held.
    QString heldPath() const { return isHeld_ ? heldPath_ : QString(); }
    void release()
    {
        if (!std::exchange(isReleased_, true))
            release_.set_value();
    }

private:
    std::promise<void> release_;
    QString heldPath_;
    std::atomic<bool> isHeld_ = false;
    bool isReleased_ = false;
};

/// Whether the wait of the end says that a second quit leaves it.
bool saysHowToLeaveTheWait(RunningApplication& app)
{
    const auto notices = app.window().findChildren<SkrimScannerHUD*>();
    return std::ranges::any_of(notices, [](const SkrimScannerHUD* notice) {
        return notice->isVisible() && notice->accessibleName().contains(localized(
                                          "磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。"));
    });
}

/// The pages of the list that the restore offers, once it is accepted and has settled; none where it is not offered.
QStringList restoredList()
{
    if (question().isEmpty())
        return {};
    click("confirm");
    if (!waitUntil([] { return !SKApplication::sharedApplication().isBackup; }))
        return {"unsettled"};
    QStringList listed;
    for (const ImageModelPtr& entry : SKFileManager::sharedFileManager().imageList().entries())
        listed << entry->filePath;
    return listed;
}

// The home folder was emptied on the main thread: a file that its disk took 3 s to let go held the window still for as
// long. It goes on a worker now, under the wait of a deletion, and the journals go only once the rest has gone.
TEST(Quit, EmptiesTheHomeFolderWhileTheWindowGoesOn)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    addFile("image00001.jpg");
    makeFile(appHomeDirectory() + "/preview.jpg", "work file");
    HeldFile held("/preview.jpg");
    const MainThreadTicks ticks;
    app.window().close();
    if (findShown<SKWarningViewController>())
        click("confirm");
    ASSERT_TRUE(waitUntil([&] { return held.isHeld(); }));
    EXPECT_EQ(app.ending(), Ending::None);
    EXPECT_FALSE(homeEntries().filter(".json").isEmpty());
    held.release();
    ASSERT_TRUE(waitUntil([&] { return app.ending() == Ending::Quit; }));
    EXPECT_LT(ticks.longest(), std::chrono::seconds(1));
    EXPECT_EQ(homeEntries(), QStringList());
}

// A disk that never let go of a file of the home folder held the quit for good: a second quit and the end of the
// session came back at once while the folder emptied, and only a kill ended the application. Either ends it now, what
// is left of the folder kept with its journals, and the next start offers the list again, each page once.
// The journals went on the main thread once the rest had gone: a disk that held one held the window, and the second
// quit with it, as long.
TEST(Quit, ASecondQuitOrTheSessionsEndLeavesAHeldEmptyingToTheNextStart)
{
    for (const auto& [sessionEnds, heldName] :
         {std::pair{false, "/preview.jpg"}, {true, "/preview.jpg"}, {false, "_pro.json"}, {true, "_pro.json"}}) {
        SCOPED_TRACE(heldName);
        QStringList pages;
        {
            RunningApplication app(bareScreens());
            app.enter(Screen::FileList);
            pages = {addFile("image00001.jpg")->filePath, addFile("image00002.jpg")->filePath};
            makeFile(appHomeDirectory() + "/preview.jpg", "work file");
            HeldFile held(heldName, std::chrono::seconds(40));
            const auto releaseOnTheWayOut = qScopeGuard([&held] { held.release(); });
            app.window().close();
            if (findShown<SKWarningViewController>())
                click("confirm");
            ASSERT_TRUE(waitUntil([&] { return held.isHeld(); }));
            // The wait says, after a while, what ends it. A close before that is refused, as under any busy overlay:
            // a double click on the window's cross left a quick emptying, and the next start offered again the list
            // that the quit had been agreed to clear.
            const auto saysHow = [&app] { return saysHowToLeaveTheWait(app); };
            if (!sessionEnds) {
                app.window().close();
                ASSERT_TRUE(waitUntil([&] { return saysHow() || app.ending() != Ending::None; }));
                ASSERT_EQ(app.ending(), Ending::None) << "the close before the word quit";
                app.screenshot("slow-emptying");
            }
            const auto asked = std::chrono::steady_clock::now();
            if (sessionEnds)
                raise(SIGTERM);
            else
                app.window().close();
            ASSERT_TRUE(waitUntil([&] { return app.ending() == Ending::Quit; }, std::chrono::seconds(5)));
            EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << sessionEnds;
            held.release();
            ASSERT_TRUE(waitUntil([&] { return !QFile::exists(held.heldPath()); }));
            EXPECT_FALSE(homeEntries().filter(".json").isEmpty()) << sessionEnds;
        }
        RunningApplication app(bareScreens(), {.continuesLastRun = true});
        app.enter(Screen::FileList);
        EXPECT_EQ(restoredList(), pages) << sessionEnds;
        for (const QString& page : pages)
            EXPECT_EQ(fileBytes(page), "page");
    }
}

// A logout sends SIGHUP after SIGTERM: the second signal of the session's end that had begun the quit left its
// emptying, and the next start offered again a list that the quit would have let go.
TEST(Quit, TheSessionsSecondSignalDoesNotLeaveTheEmptyingThatItsFirstBegan)
{
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        addFile("image00001.jpg");
        makeFile(appHomeDirectory() + "/preview.jpg", "work file");
        HeldFile held("/preview.jpg", std::chrono::seconds(20));
        const auto releaseOnTheWayOut = qScopeGuard([&held] { held.release(); });
        raise(SIGTERM);
        ASSERT_TRUE(waitUntil([&] { return held.isHeld(); }));
        raise(SIGHUP);
        EXPECT_FALSE(waitUntil([&] { return app.ending() != Ending::None; }, std::chrono::milliseconds(500)));
        held.release();
        ASSERT_TRUE(waitUntil([&] { return app.ending() == Ending::Quit; }));
        EXPECT_EQ(homeEntries(), QStringList());
    }
    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

// The end waited for the journal's last write without a word and without a limit: a disk that held it left a blank
// window, which neither a second quit nor the end of the session ended, as the emptying had not begun.
TEST(Quit, ASecondQuitLeavesAnEmptyingWhoseJournalIsStillBeingWritten)
{
    QStringList pages;
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        std::promise<void> release;
        std::atomic<bool> isHeld = false;
        setFileFaultHook([&isHeld, letGo = release.get_future().share()](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Rename && path.endsWith("_pro.json") && !isHeld.exchange(true))
                letGo.wait_for(std::chrono::seconds(40));
            return 0;
        });
        const auto unhook = qScopeGuard([&release] {
            release.set_value();
            setFileFaultHook({});
        });
        pages = {addFile("image00001.jpg")->filePath};
        ASSERT_TRUE(waitUntil([&] { return bool(isHeld); }));
        app.window().close();
        if (findShown<SKWarningViewController>())
            click("confirm");
        ASSERT_TRUE(waitUntil([&app] { return saysHowToLeaveTheWait(app); }));
        app.window().close();
        ASSERT_TRUE(waitUntil([&] { return app.ending() == Ending::Quit; }, std::chrono::seconds(2)));
    }
    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_EQ(restoredList(), pages);
}

// The stills of a declined restore were moved to the Trash on the main thread, which a disk that took 3 s over one held
// still for as long. They go on a worker now, under the wait of a deletion, and the journal has them as used only then.
TEST(Quit, ADeclinedRestoreMovesItsStillsWhileTheWindowGoesOn)
{
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        addUnfinishedPage("declined");
        SKApplication::sharedApplication().tagAppRelaunch = true;
        app.quit();
    }
    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    ASSERT_TRUE(question().contains("1 page has not been processed yet")) << question().toStdString();
    HeldFile held("declined_o.jpg");
    const MainThreadTicks ticks;
    click("cancel");
    ASSERT_TRUE(waitUntil([&] { return held.isHeld(); }));
    EXPECT_TRUE(SKApplication::sharedApplication().isBackup);
    held.release();
    ASSERT_TRUE(waitUntil([] { return !SKApplication::sharedApplication().isBackup; }));
    EXPECT_LT(ticks.longest(), std::chrono::seconds(1));
    EXPECT_FALSE(homeEntries().contains("declined_o.jpg"));
    EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
}

TEST(Quit, ARelaunchWithNothingUnfinishedDropsTheJournalsAndTheStillsOfItsPagesSoThatTheNextStartOffersNothing)
{
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        addFile("image00001.jpg");
        const ImageModelPtr processed = addUnfinishedPage("processed");
        SKFileManager::sharedFileManager().appendingXPCQueueWithModel(processed);
        ASSERT_TRUE(waitUntil([&processed] { return !processed->isUnfinished(); }));
        makeFile(laserDataPath(), "calibration");
        SKApplication::sharedApplication().tagAppRelaunch = true;
        app.quit();
        EXPECT_EQ(homeEntries().filter(".json"), QStringList());
        EXPECT_EQ(homeEntries().filter("_o.jpg"), QStringList());
        EXPECT_TRUE(homeEntries().contains("laser.data"));
    }
    RunningApplication app(bareScreens(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_FALSE(findShown<SKSheet>());
    EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
}

// The program that a change of language runs again is gone, as when its package was removed meanwhile: the window had
// gone, and nothing was said.
TEST(Quit, ARelaunchThatCannotRunTheProgramSaysSoInTheLanguageChosen)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    const NotificationsOnItsBus notifications;
    storeObject(QStringList("de"), kAppleLanguagesKey); // As the language page leaves it for the relaunch.
    ASSERT_TRUE(AppDelegate::isOnlyInstance());
    char program[] = "/no/such/program";
    char* arguments[] = {program, nullptr};
    AppDelegate::startAgainInPlace(program, arguments);
    // Nothing that the process starts from now on, to say so or otherwise, is handed the lock.
    EXPECT_FALSE(qEnvironmentVariableIsSet("SKRIM_INSTANCE_LOCK_FD"));
    // Served on this thread, once the call has stopped waiting for its answer.
    EXPECT_TRUE(waitUntil([&] { return !notifications.shown.isEmpty(); }));
    EXPECT_EQ(notifications.shown,
              QStringList("Skrim Scanner: Skrim Scanner konnte nicht neu gestartet werden. Starten Sie die Anwendung "
                          "erneut über den Desktop."));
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

    // A run that cannot be stopped holds the window: the close is refused in words, once however often it is tried.
    SkrimScannerHUD* busy = SkrimScannerHUD::showOnView(app.page());
    app.window().close();
    app.window().close();
    EXPECT_EQ(question(), localized("图片处理未完成，请稍候"));
    EXPECT_EQ(app.window().findChildren<SKWarningViewController*>().size(), 1);
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    EXPECT_FALSE(shownScreen(app).calls.contains("willDisappear"));
    EXPECT_EQ(app.ending(), Ending::None);
    busy->dismiss();

    app.quit();
    EXPECT_EQ(app.ending(), Ending::Quit);
}

// The desktop ends its session, or the computer shuts down, with SIGTERM and SIGHUP after it: the application quits as
// on the user's quit, without a question that nobody could answer, and keeps the unfinished pages for the next start,
// where the restore offers them. With nothing unfinished, the next start has nothing to offer.
TEST(Quit, TheEndOfTheSessionQuitsWithoutAQuestionAndKeepsUnfinishedPages)
{
    for (const bool withUnfinishedPage : {true, false}) {
        SCOPED_TRACE(withUnfinishedPage ? "an unfinished page" : "nothing unfinished");
        {
            RunningApplication app(bareScreens());
            app.enter(Screen::FileList);
            addFile("image00001.jpg");
            if (withUnfinishedPage)
                addUnfinishedPage("waiting");
            raise(SIGTERM);
            raise(SIGHUP);
            ASSERT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
            EXPECT_FALSE(findShown<SKWarningViewController>());
            EXPECT_EQ(shownScreen(app).calls.count("willDisappear"), 1);
            EXPECT_EQ(homeEntries().contains("waiting_o.jpg"), withUnfinishedPage);
        }
        RunningApplication app(bareScreens(), {.continuesLastRun = true});
        app.enter(Screen::FileList);
        if (withUnfinishedPage)
            EXPECT_TRUE(question().contains("1 page has not been processed yet")) << question().toStdString();
        else
            EXPECT_FALSE(findShown<SKSheet>());
    }
}

TEST(Quit, TheEndOfTheSessionStopsRecognitionAndIsRefusedDuringAFirmwareWrite)
{
    std::function<void()> stopped;
    Features features = bareScreens();
    features.recognition = {[] { return 2; }, [&stopped](auto callback) { stopped = callback; }, std::chrono::hours(1)};
    RunningApplication app(features);
    app.enter(Screen::FileList);
    SKApplication::sharedApplication().setIsFirmwareUpgrading(true);
    raise(SIGTERM);
    // Nothing is to happen, so there is no event to wait for: a time must do.
    EXPECT_FALSE(waitUntil([&] { return stopped || app.ending() != Ending::None; }, std::chrono::milliseconds(500)));
    SKApplication::sharedApplication().setIsFirmwareUpgrading(false);

    raise(SIGTERM);
    ASSERT_TRUE(waitUntil([&stopped] { return bool(stopped); }));
    EXPECT_FALSE(findShown<SKWarningViewController>());
    EXPECT_EQ(app.ending(), Ending::None);
    stopped();
    EXPECT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
}

// All that an earlier run left is a page whose file has gone since: the notice names it at the next start, and not
// again at the start after, though that run ends without a quit too.
TEST(Quit, APageThatIsGoneIsToldOfOnceThoughNoRunEndsWithAQuit)
{
    {
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        const ImageModelPtr page = addFile("image00001.jpg");
        bool journaled = false;
        SKFileManager::sharedFileManager().whenJournaled(qApp, [&journaled] { journaled = true; });
        ASSERT_TRUE(waitUntil([&journaled] { return journaled; }));
        ASSERT_TRUE(QFile::remove(page->filePath));
    }
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "the first start after" : "the second");
        RunningApplication app(bareScreens(), {.continuesLastRun = true});
        app.enter(Screen::FileList);
        if (!isFirst) {
            EXPECT_FALSE(findShown<SKSheet>());
            break;
        }
        EXPECT_TRUE(question().contains("image00001.jpg")) << question().toStdString();
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
        bool journaled = false;
        SKFileManager::sharedFileManager().whenJournaled(qApp, [&journaled] { journaled = true; });
        ASSERT_TRUE(waitUntil([&journaled] { return journaled; }));
    }
}

// The session ends while a busy overlay stands, as over a batch: nothing is cut short, and the quit follows once the
// overlay is gone, instead of the end of the session killing the application later as if it had crashed.
TEST(Quit, TheEndOfTheSessionUnderABusyOverlayQuitsOnceTheOverlayIsGone)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    addUnfinishedPage("waiting");
    SkrimScannerHUD* busy = SkrimScannerHUD::showOnView(app.page());
    raise(SIGTERM);
    raise(SIGHUP);
    // Nothing is to happen, so there is no event to wait for: a time must do.
    EXPECT_FALSE(waitUntil([&app] { return app.ending() != Ending::None; }, std::chrono::milliseconds(500)));
    EXPECT_FALSE(shownScreen(app).calls.contains("willDisappear"));
    busy->dismiss();
    ASSERT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
    EXPECT_FALSE(findShown<SKWarningViewController>());
    EXPECT_TRUE(homeEntries().contains("waiting_o.jpg"));
}

// A password that was saved just before quitting reaches the desktop's store, unless the store never answers: then
// quitting still ends.
TEST(Quit, WaitsForTheSecretStoreToTakeASavedPasswordButNotForEver)
{
    if (ranAloneInAProcessOfItsOwn())
        return;
    SecretStoreOnItsBus store;
    for (const bool storeAnswers : {true, false}) {
        SCOPED_TRACE(storeAnswers ? "a slow store" : "a silent store");
        store.answerDelay = storeAnswers ? std::optional(std::chrono::milliseconds(500)) : std::nullopt;
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        SecretStore::write(SecretStore::Secret::Passwd, storeAnswers ? "s3cret" : "other");
        const auto started = std::chrono::steady_clock::now();
        app.quit();
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(app.ending(), Ending::Quit);
        EXPECT_EQ(store.written, QStringList{"Passwd=s3cret"});
        // Qt may fire a long timer a twentieth early.
        if (storeAnswers)
            EXPECT_LT(waited, Termination::kSecretWriteLimitMs * 19 / 20);
        else
            EXPECT_GE(waited, Termination::kSecretWriteLimitMs * 19 / 20);
    }
}

// The sheets' previews go on after their sheet has closed, and the image service writes them into the home folder:
// the quit empties it only once they have ended, unless one does not end. Then the quit goes on without it, and its
// late end does not end the application a second time.
TEST(Quit, EmptiesTheHomeFolderOnceThePreviewsHaveEndedButDoesNotWaitForEver)
{
    for (const bool previewsEnd : {true, false}) {
        SCOPED_TRACE(previewsEnd ? "previews that end" : "a preview that does not end");
        std::function<void()> ended;
        bool wasEmptiedBefore = false;
        Features features = bareScreens();
        features.previewsEnd = [&](QObject*, std::function<void()> done) {
            wasEmptiedBefore = !homeEntries().contains("preview.jpg");
            ended = std::move(done);
            if (previewsEnd)
                QTimer::singleShot(200, ended);
        };
        RunningApplication app(std::move(features));
        app.enter(Screen::FileList);
        makeFile(appHomeDirectory() + "/preview.jpg", "");
        const auto started = std::chrono::steady_clock::now();
        app.quit();
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(app.ending(), Ending::Quit);
        EXPECT_FALSE(wasEmptiedBefore);
        EXPECT_EQ(homeEntries(), QStringList());
        // Qt may fire a long timer a twentieth early.
        if (previewsEnd) {
            EXPECT_LT(waited, Termination::kPreviewEndLimitMs * 19 / 20);
        } else {
            EXPECT_GE(waited, Termination::kPreviewEndLimitMs * 19 / 20);
            ended();
            QCoreApplication::processEvents();
        }
    }
}

/// The captions of the busy overlays on show, as the user reads them.
QStringList busyCaptions(QWidget& window)
{
    QStringList captions;
    for (const SkrimScannerHUD* hud : window.findChildren<SkrimScannerHUD*>()) {
        if (hud->isVisible() && !hud->accessibleName().isEmpty())
            captions << hud->accessibleName();
    }
    return captions;
}

/// A deletion of the entries whose first turn waits behind the queue until it is let go, at the latest at its end.
class HeldDeletion {
public:
    HeldDeletion(const ImageModels& entries, QObject* context)
    {
        deletionQueue().post([held = held_.get_future().share()] { held.wait(); });
        deletePages(entries, false, context, {}, [warning = warning_](const QString& told) { *warning = told; });
    }
    HeldDeletion(const HeldDeletion&) = delete;
    HeldDeletion& operator=(const HeldDeletion&) = delete;
    ~HeldDeletion() { letGo(); }

    void letGo()
    {
        if (!std::exchange(isLetGo_, true))
            held_.set_value();
    }
    /// What it told at its end, if it has ended.
    const std::optional<QString>& warning() const { return *warning_; }

private:
    std::promise<void> held_;
    bool isLetGo_ = false;
    std::shared_ptr<std::optional<QString>> warning_ = std::make_shared<std::optional<QString>>();
};

// A deletion goes on in turns after the question that asked for it, each waiting for its journal: a quit meanwhile
// emptied the home folder, journals and all, and the files still to go stayed in the book's folder, 35 of the 60 here,
// which the user had deleted, with no journal to have the next start finish it. The quit waits for it, and says so:
// the window stood blank under its overlay, as if hung, for as long as thousands of files or a slow disk took. The
// recognition that stopped first leaves no notice of its own beneath, whose caption would show through; its notice
// comes back once the deletion has ended, and stands until the end, as where nothing was being deleted: the window
// stood blank for as long as the rest of the quit took.
TEST(Quit, WaitsForADeletionOfPagesToEndAndSaysSo)
{
    std::function<void()> stopped;
    std::function<void()> previewsEnded;
    Features features = bareScreens();
    features.recognition = {[] { return 1; }, [&stopped](auto callback) { stopped = callback; }, std::chrono::hours(1)};
    features.previewsEnd = [&previewsEnded](QObject*, std::function<void()> ended) {
        previewsEnded = std::move(ended);
    };
    RunningApplication app(features);
    app.enter(Screen::FileList);
    ImageModels deleted;
    for (int i = 1; i <= 60; ++i)
        deleted << addFile(formatText("image%05d.jpg", i));
    addFile("image00061.jpg");
    // The deletion waits for its first journal until the quit has begun.
    HeldDeletion deletion(deleted, &app.window());

    app.window().close();
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return busyCaptions(app.window()) == QStringList{localized("正在卸载引擎...")}; }));
    stopped();
    ASSERT_TRUE(waitUntil([&] { return busyCaptions(app.window()) == QStringList{localized("正在删除文件…")}; }))
        << busyCaptions(app.window()).join(" | ").toStdString();
    app.screenshot("quit-waits-for-deletion");
    EXPECT_EQ(app.ending(), Ending::None);
    deletion.letGo();
    ASSERT_TRUE(waitUntil([&] { return previewsEnded != nullptr; }));
    EXPECT_EQ(busyCaptions(app.window()), QStringList{localized("正在卸载引擎...")});
    EXPECT_EQ(app.ending(), Ending::None);
    previewsEnded();
    ASSERT_TRUE(waitUntil([&app] { return app.ending() != Ending::None; }));
    EXPECT_EQ(deletion.warning(), QString());
    EXPECT_EQ(QDir(userDirectory()).entryList(QDir::Files), QStringList{"image00061.jpg"});
    EXPECT_EQ(homeEntries(), QStringList());
}

// The recordings and screenshots of the booth are deleted in turns too, but no journal names them: the quit did not
// wait for them, and ended with all 60 that the user had deleted still in their folder, nothing said. It waits for them

// The session that ends while a restart waits for a deletion is no time to start again, as at any other moment: the
// application started again once the files had gone, as the session was ending.
TEST(Quit, TheEndOfTheSessionWhileARestartWaitsForADeletionEndsIt)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    HeldDeletion deletion({addFile("image00001.jpg")}, &app.window());
    SKApplication::sharedApplication().tagAppRelaunch = true;
    app.window().close();
    ASSERT_TRUE(waitUntil([&] { return busyCaptions(app.window()) == QStringList{localized("正在删除文件…")}; }));
    raise(SIGTERM);
    deletion.letGo();
    ASSERT_TRUE(waitUntil([&app] { return app.ending() != Ending::None; }));
    EXPECT_EQ(app.ending(), Ending::Quit);
}
// as for pages, and says so.
TEST(Quit, WaitsForADeletionOfRecordingsToEndAndSaysSo)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    DocumentList& recordings = SKFileManager::sharedFileManager().videoAndImageList();
    ImageModels deleted;
    for (int i = 1; i <= 60; ++i) {
        const QString path = userDirectory() + formatText("/screenshot%05d.jpg", i);
        makeFile(path, "shot");
        deleted << SKImageModel::initWithPath(path);
    }
    recordings.insert(0, deleted);
    HeldDeletion deletion(deleted, &app.window());

    app.window().close();
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return busyCaptions(app.window()) == QStringList{localized("正在删除文件…")}; }))
        << busyCaptions(app.window()).join(" | ").toStdString();
    EXPECT_EQ(app.ending(), Ending::None);
    deletion.letGo();
    ASSERT_TRUE(waitUntil([&app] { return app.ending() != Ending::None; }));
    EXPECT_EQ(busyCaptions(app.window()), QStringList());
    EXPECT_EQ(deletion.warning(), QString());
    EXPECT_EQ(QDir(userDirectory()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(recordings.isEmpty());
}

// A file that could not be deleted while the quit waited was told by the sheet that asked for the deletion, which the
// end took away at once, and the file stayed in its folder once the list had gone. The quit asks first, naming it:
// cancelled, the application stays, the page listed, where the user can see to it; confirmed, the quit goes on and the
// file stays where it is. The sheet tells nothing of its own on top. The restart that a change of language asks for
// asks too, but its button said "Quit" and its text spoke of quitting, while the application was to start again.
TEST(Quit, AFileThatCannotBeDeletedIsAskedAboutBeforeTheQuitGoesOn)
{
    struct Case {
        const char* what;
        bool restarts;
        bool goesOn;
        std::optional<Qt::Key> key;
    };
    for (const auto& [what, restarts, goesOn, key] :
         {Case{"quit cancelled", false, false, {}}, Case{"quit confirmed", false, true, {}},
          Case{"restart cancelled by Escape", true, false, Qt::Key_Escape},
          Case{"restart confirmed by Return", true, true, Qt::Key_Return}}) {
        SCOPED_TRACE(what);
        RunningApplication app(bareScreens());
        app.enter(Screen::FileList);
        const ImageModels pages{addFile("image00001.jpg"), addFile("image00002.jpg")};
        setFileFaultHook([](FileOperation operation, const QString& path) {
            return operation == FileOperation::Remove && path.endsWith("image00002.jpg") ? EACCES : 0;
        });
        const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
        HeldDeletion deletion(pages, &app.window());

        SKApplication::sharedApplication().tagAppRelaunch = restarts;
        app.window().close();
        if (!restarts)
            click("confirm");
        ASSERT_TRUE(waitUntil([&] { return busyCaptions(app.window()) == QStringList{localized("正在删除文件…")}; }));
        deletion.letGo();
        const QString asked = question();
        app.screenshot(restarts ? "restart-with-a-file-kept" : "quit-with-a-file-kept");
        EXPECT_TRUE(asked.contains("image00002.jpg") && !asked.contains("image00001.jpg")) << asked.toStdString();
        EXPECT_TRUE(asked.startsWith(localized("以下文件无法删除：")));
        const QString after =
            restarts
                ? localized("重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。")
                : localized("退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。");
        EXPECT_TRUE(asked.endsWith(after)) << asked.toStdString();
        EXPECT_EQ(waitForShown<QAbstractButton>("confirm")->text(),
                  restarts ? localized("立即重启") : localized("退出"));
        EXPECT_EQ(deletion.warning(), QString());
        EXPECT_EQ(busyCaptions(app.window()), QStringList());
        EXPECT_EQ(app.ending(), Ending::None);
        EXPECT_EQ(SKFileManager::sharedFileManager().imageList().entries(), ImageModels{pages[1]});
        if (key)
            pressKey(findShown<SKSheet>(), *key);
        else
            click(goesOn ? "confirm" : "cancel");
        if (goesOn) {
            ASSERT_TRUE(waitUntil([&] { return app.ending() == (restarts ? Ending::Relaunch : Ending::Quit); }));
        } else {
            EXPECT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
            EXPECT_FALSE(SKApplication::sharedApplication().tagAppRelaunch);
            EXPECT_EQ(app.ending(), Ending::None);
            EXPECT_TRUE(app.window().isVisible());
            EXPECT_EQ(SKFileManager::sharedFileManager().imageList().entries(), ImageModels{pages[1]});
            app.quit();
            EXPECT_EQ(app.ending(), Ending::Quit);
        }
        EXPECT_EQ(QDir(userDirectory()).entryList(QDir::Files), QStringList{"image00002.jpg"});
        if (!restarts) {
            EXPECT_EQ(homeEntries(), QStringList());
        }
    }
}

// A start made while the application ended, after the question, brought forward the window that was going, and ended
// as its call was answered: no window came. It is told that the application is ending, and waits for it. At the
// question it still comes forward, as the quit may be cancelled, and during a relaunch too, whose window comes again.
/// Whether a second start's call, made now, is answered that the window came forward, rather than that the
/// application is ending.
bool isAnswered()
{
    std::future<bool> answered = std::async(std::launch::async, [] {
        const std::optional<instance_call::Answer> answer =
            instance_call::callForward(appStateDirectory() + "/instance.socket", {}, std::chrono::seconds(2));
        EXPECT_TRUE(answer);
        return answer == instance_call::Answer::CameForward;
    });
    EXPECT_TRUE(waitUntil([&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return answered.get();
}

TEST(Quit, AStartWhileTheQuitEndsIsToldSoButOneAtTheQuestionOrARelaunchIsAnswered)
{
    struct Case {
        const char* what;
        bool relaunch;
        bool stopsRecognition;
    };
    for (const auto& [what, relaunch, stopsRecognition] :
         {Case{"quit", false, false}, Case{"quit that stops the recognition", false, true},
          Case{"relaunch", true, false}}) {
        SCOPED_TRACE(what);
        std::function<void()> previewsEnded;
        std::function<void()> recognitionStopped;
        Features features = bareScreens();
        features.previewsEnd = [&](QObject*, std::function<void()> ended) { previewsEnded = std::move(ended); };
        if (stopsRecognition) {
            features.recognition.unfinishedCount = [&] { return recognitionStopped ? 0 : 1; };
            features.recognition.cancelAll = [&](auto stopped) { recognitionStopped = stopped; };
            features.recognition.stopLimit = std::chrono::hours(1);
        }
        RunningApplication app(std::move(features));
        app.enter(Screen::FileList);
        SKApplication::sharedApplication().tagAppRelaunch = relaunch;
        app.window().close();
        if (!relaunch) {
            ASSERT_FALSE(question().isEmpty());
            EXPECT_TRUE(isAnswered());
            click("confirm");
        }
        if (stopsRecognition) {
            ASSERT_TRUE(waitUntil([&] { return bool(recognitionStopped); }));
            EXPECT_EQ(isAnswered(), relaunch);
            recognitionStopped();
        }
        ASSERT_TRUE(waitUntil([&] { return bool(previewsEnded); }));
        EXPECT_EQ(app.ending(), Ending::None);
        EXPECT_EQ(isAnswered(), relaunch);
        previewsEnded();
        ASSERT_TRUE(waitUntil([&] { return app.ending() == (relaunch ? Ending::Relaunch : Ending::Quit); }));
    }
}

// A quit that asks nothing, as one that an update requires, saves an unsaved edit first, which may take a while: a
// start meanwhile brought forward the window that then went, and ended, so that no window came. It is told that the
// application is ending, and is answered again once the save has failed and the application stays.
TEST(Quit, AStartWhileAQuitSavesAnEditIsToldThatTheApplicationIsEnding)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    std::function<void(bool)> pending;
    shownScreen(app).settle = [&pending](bool, std::function<void(bool)> done) { pending = std::move(done); };
    SKApplication::sharedApplication().isForce = true;
    const auto notForced = qScopeGuard([] { SKApplication::sharedApplication().isForce = false; });
    app.window().close();
    ASSERT_TRUE(pending);
    EXPECT_FALSE(isAnswered());
    std::exchange(pending, {})(false);
    EXPECT_TRUE(isAnswered());
    EXPECT_EQ(app.ending(), Ending::None);
}

// Work that writes into the home folder outlives the screen that asked for it: the editor's previews, which the service
// writes as it does the sheets', from a queue that outlives its tools, and the file list's backup of the page that it
// shows. The product's end waits for each, and not a moment longer.
TEST(Quit, TheProductsEndWaitsForTheEditorsWorkAndTheListsBackup)
{
    for (const bool isBackup : {false, true}) {
        SCOPED_TRACE(isBackup ? "the list's backup" : "the editor's work");
        std::promise<void> release;
        const std::shared_future<void> finish = release.get_future().share();
        bool isReleased = false;
        const auto releaseOnce = [&] {
            if (!std::exchange(isReleased, true))
                release.set_value();
        };
        PreviewLoader loader; // Waits for its backup as it goes, so it goes after the release.
        const auto released = qScopeGuard(releaseOnce);
        bool isHeld = false;
        if (isBackup) {
            const QString page = appHomeDirectory() + "/page.jpg";
            makeFile(page, encodeJpeg(QImage(40, 30, QImage::Format_RGB32)));
            const QString reset = appResetDirectory();
            setFileFaultHook([&, finish](FileOperation, const QString& path) {
                if (path.startsWith(reset)) {
                    isHeld = true;
                    finish.wait();
                }
                return 0;
            });
            loader.load(page, {100, 100}, true, [](PreviewLoader::Picture) {});
            ASSERT_TRUE(waitUntil([&] { return isHeld; }));
        } else {
            editorQueue().post([finish] { finish.wait(); });
        }
        const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
        QObject context;
        bool hasEnded = false;
        productFeatures().previewsEnd(&context, [&] { hasEnded = true; });
        EXPECT_FALSE(waitUntil([&] { return hasEnded; }, std::chrono::milliseconds(500)));
        releaseOnce();
        EXPECT_TRUE(waitUntil([&] { return hasEnded; }, std::chrono::seconds(5)));
    }
}

// A save of an unsaved edit that does not end holds the end of the session back for a while only, and an answer that
// comes late does not end the application a second time. A save that failed at an earlier quit, which then stayed,
// does not cut that while short.
TEST(Quit, WaitsForAnUnsavedEditToBeSavedButNotForEver)
{
    RunningApplication app(bareScreens());
    app.enter(Screen::FileList);
    std::function<void(bool)> pending;
    shownScreen(app).settle = [&pending](bool mayAsk, std::function<void(bool)> done) {
        EXPECT_FALSE(mayAsk);
        pending = std::move(done);
    };
    // Starting again after a change of language asks nothing.
    SKApplication::sharedApplication().tagAppRelaunch = true;
    app.window().close();
    ASSERT_TRUE(pending);
    std::exchange(pending, {})(false);
    EXPECT_FALSE(SKApplication::sharedApplication().tagAppRelaunch);
    EXPECT_FALSE(waitUntil([&app] { return app.ending() != Ending::None; }, std::chrono::seconds(2)));

    const auto started = std::chrono::steady_clock::now();
    raise(SIGTERM);
    ASSERT_TRUE(waitUntil([&pending] { return bool(pending); }));
    ASSERT_TRUE(waitUntil([&app] { return app.ending() == Ending::Quit; }));
    // Qt may fire a long timer a twentieth early.
    EXPECT_GE(std::chrono::steady_clock::now() - started, Termination::kEditSaveLimitMs * 19 / 20);
    pending(true);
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
        EXPECT_TRUE(question().endsWith("Text recognition: 3 tasks unfinished"));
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
