#include "tests/app/AppDelegate/BareScreens.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Setting/SKSettingViewController.h"
#include "platform/SafeFile.h"
#include "tests/support/Simulator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTextLayout>

#include <iostream>

namespace skrim::test {
namespace {

SKApplication& settings()
{
    return SKApplication::sharedApplication();
}

QStringList listedPages()
{
    QStringList names;
    for (const SKButton* row : waitForShown<SKSettingViewController>()->findChildren<SKButton*>()) {
        if (row->isVisible() && row->objectName().endsWith("Page"))
            names << row->objectName();
    }
    return names;
}

void openSettings(RunningApplication& app)
{
    app.enter(Screen::FileList);
    click("settingButton");
}

void chooseResolution(Qt::Key key)
{
    click("resolutionPage");
    auto* list = waitForShown<SKPopUpButton>("resolution");
    list->setFocus();
    pressKey(list, key);
}

/// Presses the scanning screen's button, and answers the page's file.
QByteArray scanPage()
{
    const ImageModels& pages = SKFileManager::sharedFileManager().imageList().entries();
    const qsizetype before = pages.size();
    EXPECT_TRUE(waitUntil([] { return findShown("scanButton")->isEnabled(); }));
    click("scanButton");
    if (!waitUntil([&] { return pages.size() > before && !pages.last()->isUnfinished(); }))
        throw std::runtime_error("no page came");
    return fileBytes(pages.last()->filePath);
}

/// The coarser a JPEG, the larger this is.
int firstQuantiserStep(const QByteArray& jpeg)
{
    return quint8(jpeg.at(jpeg.indexOf("\xFF\xDB") + 5));
}

TEST(SettingsWindow, ListsThePagesOfTheModelAndTheForm)
{
    RunningApplication app(bareScreens());
    openSettings(app);
    EXPECT_EQ(listedPages().join(' '), "languagePage privacyPage");
    app.screenshot("settings-no-scanner");

    settings().setDeviceSerialNumber("SK00652401000001");
    EXPECT_TRUE(waitUntil([] { return listedPages().contains("dpiPage") && listedPages().contains("languagePage"); }));
    click("close");

    (new SKSettingViewController(app.page(), SKSettingViewController::Form::Scanner))->open();
    EXPECT_EQ(listedPages().join(' '), "frequencyPage resolutionPage dpiPage qualityPage paginationPage messagesPage");
    EXPECT_TRUE(waitForShown<SKButton>("frequencyPage")->isChecked());
    click("close");

    // A connected model that has none of the scanning screen's pages is still connected.
    settings().setDeviceSerialNumber("SK00052401000001");
    (new SKSettingViewController(app.page(), SKSettingViewController::Form::Scanner))->open();
    EXPECT_EQ(listedPages().join(' '), "");
    QStringList texts;
    for (const QLabel* label : waitForShown<SKSettingViewController>()->findChildren<QLabel*>()) {
        if (label->isVisible())
            texts << label->text();
    }
    EXPECT_FALSE(texts.contains(localized("未连接扫描仪"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(localized("此扫描仪没有可在这里更改的设置。"))) << texts.join('|').toStdString();
    click("close");
}

// The notice sent the user to Settings › Privacy, a page that the settings of the scanning screen and of the video
// booth do not list.
TEST(SettingsWindow, TheMessagesPageSaysWhereThePrivacyPageIsListed)
{
    RunningApplication app(bareScreens());
    openSettings(app);
    ASSERT_TRUE(listedPages().contains("privacyPage"));
    click("close");
    settings().setDeviceSerialNumber("SK00652401000001");
    const QString notice = SKNetwork::noConnectivityText(WebService::Maker);
    EXPECT_TRUE(notice.contains(localized("扫描文件"))) << notice.toStdString();
    for (const auto form : {SKSettingViewController::Form::Scanner, SKSettingViewController::Form::VideoBooth}) {
        (new SKSettingViewController(app.page(), form))->open();
        EXPECT_FALSE(listedPages().contains("privacyPage"));
        click("messagesPage");
        const QList<QLabel*> labels = waitForShown<SKSettingViewController>()->findChildren<QLabel*>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const QLabel* label) { return label->text() == notice; }));
        app.screenshot("settings-messages-without-privacy");
        click("close");
    }
}

TEST(SettingsWindow, ChoicesReachTheNextCaptureAndSurviveARunWithoutTheScanner)
{
    {
        const Simulator scanner;
        RunningApplication app(bareScreens());
        app.waitForScanner();
        openSettings(app);
        chooseResolution(Qt::Key_Home);
        click("dpiPage");
        click(formatText("dpi%d", settings().DPIItems().size()));
        typeInto(waitForShown("customDpi"), "333");
        click("qualityPage");
        click("quality");
        click("frequencyPage");
        click("frequency50");
        click("paginationPage");
        click("pagination1");
        click("privacyPage");
        click("network");
    }
    {
        RunningApplication app(bareScreens(), {.continuesLastRun = true});
        openSettings(app);
        click("close");
        addUnfinishedPage("without");
        app.quit();
    }
    const Simulator scanner;
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.waitForScanner();
    settings().setImageProcessingMethod(SKImageProcessingMethod::NoProcessing);
    app.enter(Screen::FileList);
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    const QByteArray page = scanPage();
    const QImage picture = QImage::fromData(page);
    EXPECT_EQ(picture.size(), QSize(1160, 870));
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 333);
    EXPECT_EQ(settings().compressionQuality(), 55);
    EXPECT_EQ(settings().frequency(), 50);
    EXPECT_EQ(settings().imageCutType(), ImageCutType::RightPageFirst);
    EXPECT_FALSE(settings().isSendNetwork());

    settings().setCompressionQuality(100);
    EXPECT_LT(firstQuantiserStep(scanPage()), firstQuantiserStep(page));
}

TEST(SettingsWindow, ATypedResolutionKeepsTheSensorsShape)
{
    RunningApplication app(bareScreens());
    settings().setDeviceSerialNumber("SK00652401000001");
    openSettings(app);
    chooseResolution(Qt::Key_End);
    typeInto(waitForShown("customWidth"), "3000");
    app.screenshot("settings-typed-resolution");
    typeInto(waitForShown("customWidth"), "12");
    EXPECT_EQ(SKApplication::computeWidthAndHeight(settings().resolution()), QSize(3000, 2250));
}

TEST(SettingsWindow, ATypedDpiThatIsNotTakenGivesWayToTheDefaultInTheField)
{
    RunningApplication app(bareScreens());
    settings().setDeviceSerialNumber("SK00652401000001");
    openSettings(app);
    click("dpiPage");
    click(formatText("dpi%d", settings().DPIItems().size()));
    auto* field = waitForShown<QLineEdit>("customDpi");
    typeInto(field, "640");
    pressKey(field, Qt::Key_Tab);
    EXPECT_EQ(settings().DPI(), 640);
    EXPECT_EQ(field->text(), "640");

    typeInto(field, "640");
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    pressKey(field, Qt::Key_0); // Over the whole number, as a text no longer than it may always be.
    ASSERT_EQ(field->text(), "0");
    pressKey(field, Qt::Key_Tab);
    EXPECT_EQ(settings().DPI(), settings().defaultDPI());
    EXPECT_EQ(field->text(), QString::number(settings().defaultDPI()));
}

TEST(SettingsWindow, ChangesThePageFolder)
{
    RunningApplication app(bareScreens());
    int type = 1;
    while (!SKDeviceFeatures(type).getFeature(DeviceFeature::SaveFolderPage))
        ++type;
    settings().setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
    openSettings(app);
    click("saveFolderPage");
    click("changeUserDirectory");
    const TempDir folder;
    const QString path = QString::fromStdString(folder.path());
    typeInto(waitForShown("fileNameEdit"), path);
    static_cast<QDialog*>(waitForShown<QFileDialog>())->accept();
    EXPECT_TRUE(waitUntil([&path] { return userDirectory() == path; }));
}

/// A script with taller lines, as Arabic, still shows every page of the list at the smallest window, down to the last.
TEST(SettingsWindow, TheWholeListIsInSightAtTheSmallestWindow)
{
    const Simulator scanner;
    for (const QString language : {"ar", "ja", "en"}) {
        RunningApplication app(bareScreens(), {.language = language});
        app.waitForScanner();
        openSettings(app);
        ASSERT_TRUE(waitUntil([] { return listedPages().contains("messagesPage"); })) << language.toStdString();
        auto* last = waitForShown<SKButton>("messagesPage");
        const QWidget* viewport = last->parentWidget()->parentWidget();
        ASSERT_TRUE(qobject_cast<const QScrollArea*>(viewport->parentWidget()));
        EXPECT_TRUE(viewport->rect().contains(QRect(last->mapTo(viewport, QPoint()), last->size())))
            << language.toStdString();
        EXPECT_TRUE(app.window().geometry().contains(findShown<SKSettingViewController>()->geometry()));
        click(last);
        EXPECT_TRUE(waitUntil([last] { return last->isChecked(); })) << language.toStdString();
    }
}

/// A laptop of 1366 × 768 at 125 % leaves 1093 × 614 points, less than the settings ask for: the sheet keeps within
/// the screen, so that its list scrolls down to the last page rather than run on below the screen's edge.
TEST(SettingsWindow, TheSheetKeepsWithinAShortScreen)
{
    const WindowManager manager(QMargins(0, 0, 1920 - 1093, 1200 - 614));
    const Simulator scanner;
    RunningApplication app(bareScreens(), {.language = "ar", .windowSize = {1093, 590}});
    app.waitForScanner();
    openSettings(app);
    ASSERT_TRUE(waitUntil([] { return listedPages().contains("messagesPage"); }));
    const auto* sheet = findShown<SKSettingViewController>();
    const QRect room = sheet->screen()->availableGeometry();
    ASSERT_EQ(room, QRect(0, 0, 1093, 614));
    const QRect frame = sheet->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    const QWidget* list = waitForShown<SKButton>("messagesPage")->parentWidget()->parentWidget();
    ASSERT_TRUE(qobject_cast<const QScrollArea*>(list->parentWidget()));
    EXPECT_TRUE(room.contains(QRect(list->mapToGlobal(QPoint()), list->size())));
}

/// The toolkit's own folder dialog speaks the interface's language, and in Arabic shows a dated folder and a path in
/// the order they are written.
TEST(SettingsWindow, TheFolderDialogSpeaksTheLanguageAndKeepsNamesInOrder)
{
    for (const QString language : {"ar", "ja"}) {
        RunningApplication app(bareScreens(), {.language = language});
        int type = 1;
        while (!SKDeviceFeatures(type).getFeature(DeviceFeature::SaveFolderPage))
            ++type;
        settings().setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
        const QString dated = "2026_12_30_10_31_21";
        ASSERT_TRUE(QDir(userDirectory()).mkpath(dated));
        openSettings(app);
        click("saveFolderPage");
        click("changeUserDirectory");
        auto* dialog = waitForShown<QFileDialog>();
        click(dialog->findChild<QWidget*>("detailModeButton"));
        auto* list = waitForShown<QAbstractItemView>("treeView");
        QModelIndex folder;
        ASSERT_TRUE(waitUntil([&] {
            const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
            folder = list->model()->match(first, Qt::DisplayRole, dated, 1, Qt::MatchExactly).value(0);
            return folder.isValid();
        }));
        saveScreenshot(dialog, "folder-dialog-" + language, language);
        const QString kind = paintedLeftToRight(list->viewport(), list->visualRect(folder.siblingAtColumn(2)));
        EXPECT_FALSE(kind.isEmpty() || kind.contains("Folder")) << language.toStdString() << ": " << kind.toStdString();
        if (language == "ar") {
            EXPECT_EQ(paintedLeftToRight(list->viewport(), list->visualRect(folder)), dated);
            // A path is one run of text, unlike a name of numbers, so where it stands only its isolate tells.
            const QString path = paintedLines(dialog->findChild<QComboBox*>("lookInCombo"), {}, true).join(QString());
            EXPECT_TRUE(path.startsWith(QChar(0x2066) + '/')) << path.toStdString();
        }
    }
}

TEST(SettingsWindow, TheGuideSaysWhichModelsChooseThePageFolder)
{
    const QStringList paragraphs = QString::fromUtf8(fileBytes(SKRIM_SOURCE_DIR "/docs/user-guide.md")).split("\n\n");
    const auto aboutFolder =
        std::ranges::find_if(paragraphs, [](const QString& text) { return text.contains("SkrimImages"); });
    ASSERT_NE(aboutFolder, paragraphs.end());
    const QString said = QString(*aboutFolder).replace('\n', ' ');

    RunningApplication app(bareScreens());
    settings().setDeviceSerialNumber("SK00652401000001");
    openSettings(app);
    ASSERT_TRUE(waitUntil([] { return listedPages().contains("dpiPage"); }));
    EXPECT_FALSE(listedPages().contains("saveFolderPage"));
    EXPECT_TRUE(said.contains("Some scanner models add a **" + localized("保存位置") + "** page"))
        << said.toStdString();
}

TEST(SettingsWindow, AChangeOfLanguageRelaunchesInIt)
{
    {
        RunningApplication app(bareScreens());
        openSettings(app);
        click("language0");
        click("cancel");
        EXPECT_TRUE(waitForShown<QRadioButton>("language2")->isChecked());
        EXPECT_EQ(settings().appLanguage(), "en");
        click("language0");
        click("confirm");
        EXPECT_TRUE(waitUntil([&app] { return app.ending() == RunningApplication::Ending::Relaunch; }));
    }
    RunningApplication app(bareScreens(), {.language = {}, .continuesLastRun = true});
    EXPECT_EQ(waitForShown<SKButton>("goToScanner")->text(), "扫描仪");
}

/// Looking along the list with the arrow keys asks nothing: a restart question at each step would stand in the way of
/// the language sought. Space or Return on it asks.
TEST(SettingsWindow, TheArrowKeysLookAlongTheLanguagesAndSpaceOrReturnChooses)
{
    RunningApplication app(bareScreens());
    openSettings(app);
    auto* english = waitForShown<QRadioButton>("language2");
    english->setFocus();
    // Each key goes to the window, and so to the button that has the focus by then.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        pressKey(english, key);
    QTest::qWait(50);
    EXPECT_EQ(findShown<SKWarningViewController>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), findShown("language3"));
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(findShown<QRadioButton>("language3")->isChecked());

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        pressKey(english, key);
        ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>() != nullptr; })) << key;
        click("cancel");
        ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>() == nullptr; }));
        EXPECT_TRUE(english->isChecked());
        EXPECT_EQ(settings().appLanguage(), "en");
        findShown("language3")->setFocus();
    }
}

/// On a desktop, a task's notice that comes while the restart question stands lies over both, also when the user then
/// clicks on the settings; once it is answered, the question lies over the settings again and has the keys.
TEST(SettingsWindow, TheRestartQuestionStaysOverTheSettingsUnderATasksNotice)
{
    const WindowManager manager;
    RunningApplication app(bareScreens());
    openSettings(app);
    click("language0");
    auto* asked = waitForShown<SKWarningViewController>();
    const auto* settingsSheet = findShown<SKSettingViewController>();
    ASSERT_TRUE(waitUntil([&] { return WindowManager::liesAbove(asked, settingsSheet); }));

    SKHandleCompleteViewController::present(&app.window(), "Done", {}, {});
    auto* done = waitForShown<SKHandleCompleteViewController>();
    EXPECT_TRUE(waitUntil([&] { return WindowManager::liesAbove(done, asked); }));
    // Through the display, so that the window manager sees the click and raises what it likes.
    const QPoint onTheList = settingsSheet->geometry().topLeft() + QPoint(30, 100);
    // Without the tool there is no click, and what follows would hold without one.
    const QStringList clickOnTheList{"mousemove", QString::number(onTheList.x()), QString::number(onTheList.y()),
                                     "click", "1"};
    ASSERT_EQ(QProcess::execute("xdotool", clickOnTheList), 0);
    // The desktop may raise the settings for a moment; what stays is what the user sees.
    QTest::qWait(300);
    EXPECT_TRUE(waitUntil(
        [&] { return WindowManager::liesAbove(done, asked) && WindowManager::liesAbove(asked, settingsSheet); }));
    click(done->confirmButton());
    EXPECT_TRUE(waitUntil([&] { return asked->isActiveWindow() && WindowManager::liesAbove(asked, settingsSheet); }));
    click("cancel");
    EXPECT_EQ(settings().appLanguage(), "en");
}

/// A language that cannot be stored would be the one before it again after the restart, which would have cleared the
/// page list for nothing: the window says so instead, and the application goes on in its language.
TEST(SettingsWindow, ALanguageThatCannotBeStoredRestartsNothing)
{
    RunningApplication app(bareScreens());
    openSettings(app);
    setFileFaultHook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Create && path.endsWith("/settings.json") ? EROFS : 0;
    });
    const auto unhook = qScopeGuard([] { setFileFaultHook({}); });
    click("language0");
    click("confirm");
    ASSERT_TRUE(waitUntil([] {
        const auto* warning = findShown<SKWarningViewController>();
        return warning && warning->message().contains("Read-only file system");
    }));
    setFileFaultHook({});
    EXPECT_TRUE(findShown<SKWarningViewController>()->message().startsWith("The language could not be saved"));
    click("confirm");
    EXPECT_TRUE(waitForShown<QRadioButton>("language2")->isChecked());
    EXPECT_EQ(settings().appLanguage(), "en");
    EXPECT_EQ(app.ending(), RunningApplication::Ending::None);

    // The next change that is written takes the language that is in use, not the one that was refused.
    settings().setFrequency(50);
    reloadUserDefaults();
    EXPECT_EQ(settings().appLanguage(), "en");
}

TEST(SettingsWindow, EveryPageFitsTheSmallestWindowInShortAndLongLanguages)
{
    const Simulator scanner;
    for (const QString language : {"en", "zh-Hans", "ru"}) {
        RunningApplication app(bareScreens(), {.language = language});
        app.waitForScanner();
        openSettings(app);
        for (const QString& page : listedPages()) {
            click(page);
            app.screenshot("settings-" + page);
            EXPECT_TRUE(app.window().geometry().contains(findShown<SKSettingViewController>()->geometry()));
            for (const auto* row : findShown<SKSettingViewController>()->findChildren<SKButton*>()) {
                if (row->isVisible()) {
                    EXPECT_TRUE(row->showsWholeText()) << language.toStdString() << ": " << row->text().toStdString();
                }
            }
        }
    }
}

// Below the sizes that the screens are laid out for, the start pages and the settings scroll, and a text may be cut
// where the window has no room for it; its tool tip then shows it whole, in every language.
TEST(SettingsWindow, EveryTextCutBelowTheSmallestWindowIsWholeInItsTip)
{
    const Simulator scanner;
    for (const Language& language : offeredLanguages()) {
        RunningApplication app(bareScreens(), {.language = language.code, .windowSize = {1024, 640}});
        app.waitForScanner();
        app.resize({1024, 640});
        app.screenshot("welcome-small");
        QStringList cut = expectCutTextsWholeInTips(&app.window());
        openSettings(app);
        for (const QString& page : listedPages()) {
            click(page);
            app.screenshot("settings-small-" + page);
            cut << expectCutTextsWholeInTips(&app.window());
        }
        if (!cut.isEmpty())
            std::cout << language.code.toStdString() << " cut: " << cut.join(" | ").toStdString() << '\n';
    }
}

/// Inside Arabic, a number keeps its unit after it as the eye reads it: "96 DPI", not "DPI 96".
TEST(SettingsWindow, NumbersWithUnitsKeepTheirOrderInArabic)
{
    const Simulator scanner;
    RunningApplication app(bareScreens(), {.language = "ar"});
    app.waitForScanner();
    openSettings(app);
    click("dpiPage");
    const auto* choice = waitForShown<QRadioButton>("dpi0");
    const QString text = choice->text();
    QTextLayout layout(text, choice->font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The second digit and the second letter: a cursor at the first character of a run stands at the run's edge.
    const qsizetype digit = text.indexOf(QRegularExpression("[0-9]{2}")) + 1;
    const qsizetype letter = text.indexOf("DPI") + 1;
    ASSERT_GE(digit, 1);
    ASSERT_GE(letter, 1);
    EXPECT_LT(line.cursorToX(int(digit)), line.cursorToX(int(letter))) << text.toStdString();
}

} // namespace
} // namespace skrim::test
