#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recognition/TaskList.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "app/Setting/SKSettingViewController.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"
#include "tests/support/RunningApplication.h"
#include "tests/support/Simulator.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <future>

namespace skrim::test {
namespace {

/// Every text of a language, by key: what its catalogues say, or the key itself in Simplified Chinese.
QHash<QString, QStringList> textsOf(const QString& language)
{
    QHash<QString, QStringList> texts;
    const QString folder = language == "zh-Hans" ? "en" : language;
    const QDir catalogues(QString(SKRIM_SOURCE_DIR) + "/resources/translations/" + folder);
    for (const QString& name : catalogues.entryList({"*.ts"})) {
        QXmlStreamReader catalogue(fileBytes(catalogues.filePath(name)));
        QString key;
        while (!catalogue.atEnd()) {
            if (catalogue.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (catalogue.name() == u"source") {
                key = catalogue.readElementText();
                if (language == "zh-Hans")
                    texts[key] << key;
            } else if (language != "zh-Hans" &&
                       (catalogue.name() == u"numerusform" ||
                        (catalogue.name() == u"translation" && catalogue.attributes().value("type").isEmpty()))) {
                if (const QString text = catalogue.readElementText(QXmlStreamReader::SkipChildElements);
                    !text.trimmed().isEmpty())
                    texts[key] << text;
            }
        }
    }
    return texts;
}

/// Matches the texts of a language as the interface fills them in: each placeholder stands for anything.
class Vocabulary {
public:
    explicit Vocabulary(const QString& language)
    {
        static const QRegularExpression placeholder(R"(%(?:n|@|\d+|l?[ldusf]|\.\d+f|zd|ld|lu))");
        for (const QStringList& forms : textsOf(language)) {
            for (const QString& text : forms) {
                if (!text.contains(placeholder)) {
                    plain_.insert(normal(text));
                    continue;
                }
                QString pattern;
                qsizetype from = 0;
                for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
                    pattern += QRegularExpression::escape(normal(text.mid(from, match.capturedStart() - from))) + ".*";
                    from = match.capturedEnd();
                }
                pattern += QRegularExpression::escape(normal(text.mid(from)));
                templates_ << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                 QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }

    bool says(const QString& shown) const
    {
        const QString text = normal(shown);
        return plain_.contains(text) ||
               std::any_of(templates_.begin(), templates_.end(),
                           [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
    }

    /// Spacing and rich-text markup aside.
    static QString normal(const QString& text)
    {
        QString plain = text;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            plain = document.toPlainText();
        }
        return plain.simplified();
    }

private:
    QSet<QString> plain_;
    QList<QRegularExpression> templates_;
};

/// A text that no language translates: a name, a file format, a number, a size.
bool isName(const QString& text)
{
    static const QRegularExpression noWords(R"(^[^\p{L}]*$)");
    static const QRegularExpression format(R"(^[A-Z]{2,5}$)");
    static const QRegularExpression units(R"(^[\d\s.,:×x%-]*(?:px|dpi|DPI|Hz|KB|MB|GB|mm|cm)?$)");
    for (const Language& language : offeredLanguages()) {
        if (text == language.nativeName)
            return true;
    }
    return text.contains(noWords) || text.contains(units) || text.contains(format) ||
           QStringList{"Skrim Scanner", "Word", "Excel"}.contains(text);
}

/// The shown texts of the window and its sheets that are not in the language, each with the screen it is on.
QStringList foreignTexts(RunningApplication& app, const QString& screen, const Vocabulary& language,
                         const Vocabulary& previous)
{
    QStringList foreign;
    for (const QString& text : shownTexts(&app.window())) {
        if (!language.says(text) && !isName(text))
            foreign << formatText("%@: \"%@\"%@", screen, text, previous.says(text) ? " (the previous language)" : "");
    }
    return foreign;
}

/// As a user does: the language page, a click on the language, and Return to the question whether to restart, which
/// it answers with. `confirmed` runs as soon as the question is answered.
QString chooseLanguage(RunningApplication& app, int index, const std::function<void()>& confirmed = {})
{
    click("settingButton");
    click("languagePage");
    auto* choice = waitForShown<QRadioButton>(formatText("language%d", index));
    click(choice);
    auto* question = waitForShown<SKWarningViewController>();
    const QString asked = question->message();
    pressKey(question, Qt::Key_Return);
    if (confirmed)
        confirmed();
    if (!waitUntil([&app] { return app.ending() == RunningApplication::Ending::Relaunch; }))
        throw std::runtime_error("the change of language did not restart the application");
    return asked;
}

/// Every file under the page folder, with its size.
QStringList pageFiles()
{
    QStringList files;
    for (QDirIterator file(userDirectory(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        file.next();
        files << formatText("%@ %d", file.filePath(), file.fileInfo().size());
    }
    files.sort();
    return files;
}

int languageIndex(const QString& code)
{
    const QList<Language>& languages = offeredLanguages();
    return int(std::ranges::find(languages, code, &Language::code) - languages.begin());
}

// After pages were scanned, processed and one of them deleted, each restart that a change of language asks for is a
// clean quit: the next start has nothing to restore, and no page comes back or is made twice.
TEST(LanguageSwitch, ARestartAfterScanningOffersNothingToRestore)
{
    QStringList pages;
    {
        ScanningApp app(
            {.scanner = {.scene = "book", .stillSize = {1600, 1200}}, .method = SKImageProcessingMethod::FacingPages});
        app.scan();
        app.turn();
        app.scan();
        app.back();
        SKFileManager& store = SKFileManager::sharedFileManager();
        ASSERT_EQ(store.imageList().size(), 4);
        ASSERT_TRUE(store.deleteImageModel(store.imageList().at(1), true));
        pages = pageFiles();
        ASSERT_EQ(pages.size(), 3);
        // The list is gone after the restart, as after a quit, and the question says so.
        const QString question = chooseLanguage(app.running, languageIndex("de"));
        EXPECT_TRUE(question.contains("page list")) << question.toStdString();
        EXPECT_FALSE(question.contains("background")) << question.toStdString();
    }
    for (const char* code : {"fr", "en"}) {
        SCOPED_TRACE(code);
        RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
        app.enter(Screen::FileList);
        app.screenshot("file-list-after-a-change-of-language");
        const auto* notice = findShown<SKWarningViewController>();
        EXPECT_FALSE(notice) << notice->message().toStdString();
        EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
        EXPECT_EQ(pageFiles(), pages);
        chooseLanguage(app, languageIndex(code));
    }
}

// The restart comes with the home folder full, or unable to be written at all, from the language page on: the list
// that the restart lets go cannot be journaled, and read-only its journals cannot be removed. No page is lost or made
// twice: the book's files stay as they were, and where the next start offers the list again, as the journals that
// could not be removed lead it to, it lists each page once, with nothing to make.
TEST(LanguageSwitch, ARestartOnAHomeFolderFullOrReadOnlyLosesAndDoublesNoPage)
{
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(error == ENOSPC ? "full" : "read-only");
        QStringList pages;
        {
            ScanningApp app({.scanner = {.scene = "book", .stillSize = {1600, 1200}},
                             .method = SKImageProcessingMethod::FacingPages});
            app.scan();
            app.turn();
            app.scan();
            app.back();
            ASSERT_EQ(SKFileManager::sharedFileManager().imageList().size(), 4);
            pages = pageFiles();
            const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
            setFileFaultHook([error, home = appHomeDirectory()](FileOperation operation, const QString& path) {
                const bool writes = operation == FileOperation::Create || operation == FileOperation::Write;
                return path.startsWith(home) && (writes || error == EROFS) ? error : 0;
            });
            ASSERT_NO_THROW(chooseLanguage(app.running, languageIndex("de")));
        }
        RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
        app.enter(Screen::FileList);
        SKFileManager& store = SKFileManager::sharedFileManager();
        // Full, the home folder still lets the journals go; read-only, it keeps them.
        EXPECT_EQ(store.hasPendingTasks(), error == EROFS);
        if (store.hasPendingTasks()) {
            click("confirm");
            ASSERT_TRUE(waitUntil([&] { return store.isIdle(); }));
            EXPECT_EQ(store.imageList().size(), 4);
            EXPECT_EQ(store.backupUnfinishedCount(), 0);
        }
        EXPECT_EQ(pageFiles(), pages);
        app.quit();
    }
}

// The scanner's button pressed and the book turned while the restart's question stands, and again once it is answered,
// with automatic capture on when the scanning screen was left: no pair is taken, as the stream went with the screen,
// and the next start has nothing to restore, the book's files as they were.
TEST(LanguageSwitch, APressOrATurnAtTheRestartTakesNoPage)
{
    QStringList pages;
    {
        ScanningApp app({.scanner = {.scene = "book"}});
        app.scan();
        click("autoScanButton");
        // On the screen, a press and a turn each take a pair.
        app.scanner.run("press");
        app.waitForCaptures(2);
        app.turn();
        app.waitForCaptures(3);
        app.back();
        SKFileManager& store = SKFileManager::sharedFileManager();
        ASSERT_TRUE(waitUntil([&store] { return store.isIdle(); }));
        pages = pageFiles();
        const qsizetype listed = store.imageList().size();
        const auto pressAndTurn = [&app] {
            app.scanner.run("press");
            app.scanner.run("turn");
            app.scanner.run("press");
        };
        click("settingButton");
        click("languagePage");
        click(waitForShown<QRadioButton>(formatText("language%d", languageIndex("de"))));
        auto* question = waitForShown<SKWarningViewController>();
        pressAndTurn();
        EXPECT_FALSE(
            waitUntil([&] { return store.imageList().size() > listed || !store.isIdle(); }, std::chrono::seconds(3)));
        app.running.screenshot("restart-question-after-a-press-and-a-turn");
        pressKey(question, Qt::Key_Return);
        pressAndTurn();
        ASSERT_TRUE(waitUntil([&app] { return app.running.ending() == RunningApplication::Ending::Relaunch; }));
        EXPECT_EQ(store.imageList().size(), listed);
    }
    RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
    app.enter(Screen::FileList);
    const auto* notice = findShown<SKWarningViewController>();
    EXPECT_FALSE(notice) << notice->message().toStdString();
    EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
    EXPECT_EQ(pageFiles(), pages);
}

// A sheet half scanned as the language is changed: the restart is a clean quit that keeps the front's page, and the new
// start begins a sheet of its own, which takes nothing of the list that went. Each side is on the disk once, also
// after a crash of the new start, whose restore lists its own sheet alone.
TEST(LanguageSwitch, ASheetHalfScannedAtTheRestartKeepsEachSideOnce)
{
    {
        ScanningApp app({.method = SKImageProcessingMethod::CombineSides});
        app.scan();
        ASSERT_EQ(app.entries().size(), 1);
        ASSERT_TRUE(app.entries().front()->isFrontSide());
        app.back();
        chooseLanguage(app.running, languageIndex("de"));
    }
    ASSERT_EQ(pageFiles().size(), 1);
    QString front;
    {
        ScanningApp app({.method = SKImageProcessingMethod::CombineSides,
                         .application = {.language = {}, .continuesLastRun = true}});
        EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
        app.scan();
        ASSERT_EQ(app.entries().size(), 1);
        EXPECT_TRUE(app.entries().front()->isFrontSide());
        front = app.entries().front()->filePath;
        EXPECT_EQ(pageFiles().size(), 2);
        SKFileManager::sharedFileManager().waitUntilJournaled();
    }
    RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
    app.enter(Screen::FileList);
    click("confirm");
    SKFileManager& store = SKFileManager::sharedFileManager();
    ASSERT_TRUE(waitUntil([&] { return store.imageList().size() == 1 && store.isIdle(); }));
    EXPECT_EQ(store.imageList().at(0)->filePath, front);
    EXPECT_EQ(pageFiles().size(), 2);
}

// From the moment the change is confirmed, at every step of the quit that leads to the restart, the settings on the
// disk name the new language: a kill or a power cut before the restart leaves it, and the next start comes in it.
TEST(LanguageSwitch, AChangeKilledBeforeItsRestartComesBackInTheNewLanguage)
{
    const auto languageOnTheDisk = [] {
        const QJsonObject settings =
            QJsonDocument::fromJson(fileBytes(appConfigDirectory() + "/settings.json")).object();
        return settings.value(kAppleLanguagesKey).toArray().at(0).toString();
    };
    // The hook is asked one call at a time.
    QStringList onTheDisk;
    {
        const auto unhook = qScopeGuard([] { setFileFaultHook({}); });
        ScanningApp app;
        app.scan();
        app.back();
        chooseLanguage(app.running, languageIndex("de"), [&] {
            onTheDisk << languageOnTheDisk();
            setFileFaultHook([&](FileOperation, const QString&) {
                onTheDisk << languageOnTheDisk();
                return 0;
            });
        });
    }
    EXPECT_GT(onTheDisk.size(), 1) << "the quit wrote nothing";
    onTheDisk.removeDuplicates();
    EXPECT_EQ(onTheDisk, QStringList("de"));

    RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
    app.enter(Screen::FileList);
    const QStringList foreign = foreignTexts(app, "file list", Vocabulary("de"), Vocabulary("en"));
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join('\n').toStdString();
}

// A restart asked while a folder of pictures is still being read into the list leaves that folder as it was, makes
// no page of its own, and is a clean quit: the next start offers nothing, lists nothing and reads the folder no more.
TEST(LanguageSwitch, ARestartDuringTheImportOfAFolderLeavesItAndImportsNothingAfter)
{
    QTemporaryDir book;
    QList<QByteArray> pictures;
    for (int number = 1; number <= 30; ++number)
        pictures << encodeJpeg(drawPage(number, {600, 800}), 0.9, {.dpi = {300, 300}});
    for (int index = 0; index < 900; ++index)
        makeFile(book.filePath(formatText("image%03d.jpg", index + 1)), pictures[index % pictures.size()]);
    const auto folderFiles = [&book] {
        QStringList files;
        for (const QFileInfo& file : QDir(book.path()).entryInfoList(QDir::Files | QDir::Hidden))
            files << formatText("%@ %d", file.fileName(), file.size());
        return files;
    };
    const QStringList before = folderFiles();
    {
        FileListApp app;
        click("inputFileButton");
        chooseInOpenPanel({book.path()});
        auto* progress = waitForShown<QWidget>("importProgress");
        click("settingButton");
        click("languagePage");
        click(waitForShown<QRadioButton>(formatText("language%d", languageIndex("de"))));
        auto* question = waitForShown<SKWarningViewController>();
        // Else this would be a restart after the import.
        ASSERT_TRUE(progress->isVisible());
        pressKey(question, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&app] { return app.ending() == RunningApplication::Ending::Relaunch; }));
        EXPECT_TRUE(pageFiles().isEmpty()) << pageFiles().join('\n').toStdString();
    }
    RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
    app.enter(Screen::FileList);
    const auto* notice = findShown<SKWarningViewController>();
    EXPECT_FALSE(notice) << notice->message().toStdString();
    SKFileManager& store = SKFileManager::sharedFileManager();
    EXPECT_FALSE(store.hasPendingTasks());
    // What was left of the import must not come into the new start's list.
    EXPECT_FALSE(waitUntil([&store] { return store.imageList().size() > 0; }, std::chrono::seconds(2)));
    EXPECT_EQ(store.imageList().size(), 0);
    EXPECT_TRUE(pageFiles().isEmpty()) << pageFiles().join('\n').toStdString();
    EXPECT_EQ(folderFiles(), before);
}

// The restart waits for a deletion under way, as a quit does, but its "Deleting files…" lay on the main window, under
// the settings, which stood as if nothing were happening, their buttons still to be clicked, for as long as a slow
// disk took. It lies over the settings, and the restart follows once the files have gone.
TEST(LanguageSwitch, TheWaitForADeletionUnderWayShowsOverTheSettings)
{
    FileListApp app;
    const QString folder = app.importPages(3);
    std::promise<void> held;
    deletionQueue().post([letGo = held.get_future().share()] { letGo.wait(); });
    FileListApp::clickRow(1);
    click("deleteButton");
    click("confirm");
    chooseLanguage(app, languageIndex("de"), [&] {
        auto* settings = waitForShown<SKSettingViewController>();
        const auto isShown = [settings] {
            const auto huds = settings->findChildren<SkrimScannerHUD*>();
            return std::ranges::any_of(huds, [](const SkrimScannerHUD* hud) {
                return hud->isVisible() && hud->accessibleName() == localized("正在删除文件…");
            });
        };
        EXPECT_TRUE(waitUntil(isShown));
        app.screenshot("restart-waits-for-deletion");
        click(waitForShown<QRadioButton>(formatText("language%d", languageIndex("fr"))));
        EXPECT_FALSE(findShown<SKWarningViewController>());
        held.set_value();
    });
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"image1.jpg", "image3.jpg"}));
}

// A restart given up at a question of the quit's, as where a file that a deletion kept is asked about and the user
// cancels, left the chosen language saved: the application went on in its own, the language page showed the other as
// chosen, where a click on it did nothing, and the next start came in it all the same. The language in use stays.
TEST(LanguageSwitch, ARestartGivenUpKeepsTheLanguageInUse)
{
    FileListApp app;
    app.importPages(3);
    setFileFaultHook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Remove && path.endsWith("image2.jpg") ? EACCES : 0;
    });
    const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
    std::promise<void> held;
    deletionQueue().post([letGo = held.get_future().share()] { letGo.wait(); });
    FileListApp::clickRow(1);
    click("deleteButton");
    click("confirm");
    click("settingButton");
    click("languagePage");
    click(waitForShown<QRadioButton>(formatText("language%d", languageIndex("de"))));
    pressKey(waitForShown<SKWarningViewController>(), Qt::Key_Return);
    held.set_value();
    ASSERT_TRUE(waitUntil([] {
        const auto* asked = findShown<SKWarningViewController>();
        return asked && asked->message().contains("image2.jpg");
    }));
    pressKey(findShown<SKWarningViewController>(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));
    EXPECT_EQ(app.ending(), RunningApplication::Ending::None);
    EXPECT_EQ(SKApplication::appLanguage(), "en");
    EXPECT_TRUE(waitForShown<QRadioButton>(formatText("language%d", languageIndex("en")))->isChecked());
    EXPECT_FALSE(waitForShown<QRadioButton>(formatText("language%d", languageIndex("de")))->isChecked());
}

// The restart ends the recognition service, and with it a task under way: the question must say so before it is too
// late, as quitting does.
TEST(LanguageSwitch, TheQuestionNamesTheRecognitionTasksThatTheRestartGivesUp)
{
    const auto task = std::make_shared<SKOCRListModel>();
    task->state = TaskState::Recognizing;
    // Not the task itself, which would then hold itself for good.
    task->cancel = [&state = task->state] { state = TaskState::Cancelled; };
    TaskList::shared().add(task);
    QString question;
    {
        RunningApplication app(productFeatures(), {.language = "en"});
        app.enter(Screen::FileList);
        question = chooseLanguage(app, languageIndex("de"));
    }
    task->state = TaskState::Cancelled;
    TaskList::shared().changed(task);
    EXPECT_TRUE(question.contains("page list")) << question.toStdString();
    EXPECT_TRUE(question.endsWith("background tasks that have not finished.\nText recognition: 1 task unfinished"))
        << question.toStdString();
}

TEST(LanguageSwitch, TheQuestionCountsAgainAsTheTasksEnd)
{
    const auto task = std::make_shared<SKOCRListModel>();
    task->state = TaskState::Recognizing;
    // Not the task itself, which would then hold itself for good.
    task->cancel = [&state = task->state] { state = TaskState::Cancelled; };
    TaskList::shared().add(task);
    RunningApplication app(productFeatures(), {.language = "en"});
    app.enter(Screen::FileList);
    click("settingButton");
    click("languagePage");
    click(waitForShown<QRadioButton>(formatText("language%d", languageIndex("de"))));
    auto* question = waitForShown<SKWarningViewController>();
    EXPECT_TRUE(question->message().endsWith("Text recognition: 1 task unfinished"))
        << question->message().toStdString();

    // The task ends while the question stands: the restart gives nothing up any more.
    task->state = TaskState::Cancelled;
    TaskList::shared().changed(task);
    EXPECT_TRUE(question->message().contains("page list")) << question->message().toStdString();
    EXPECT_FALSE(question->message().contains("background")) << question->message().toStdString();
    click("cancel");
}

TEST(LanguageSwitch, ThroughTheLanguagePageEveryShownTextTurnsIntoEachLanguage)
{
    const QList<Language>& languages = offeredLanguages();
    QStringList codes;
    for (const Language& language : languages)
        codes << language.code;
    EXPECT_EQ(codes.join(' '), "zh-Hans zh-Hant en fr it es de pt ru ja vi ko cs ro pl ar");

    const Simulator scanner;
    QString previous = languages.last().code;
    {
        RunningApplication app(productFeatures(), {.language = previous});
        app.waitForScanner();
        app.enter(Screen::FileList);
        chooseLanguage(app, 0);
    }
    for (qsizetype index = 0; index < languages.size(); ++index) {
        const QString code = languages[index].code;
        SCOPED_TRACE(formatText("from %@ to %@", previous, code).toStdString());
        const Vocabulary language(code);
        const Vocabulary before(previous);
        RunningApplication app(productFeatures(), {.language = {}, .continuesLastRun = true});
        app.waitForScanner();
        EXPECT_EQ(QGuiApplication::layoutDirection(), code == "ar" ? Qt::RightToLeft : Qt::LeftToRight);

        QStringList foreign = foreignTexts(app, "welcome page", language, before);
        app.enter(Screen::FileList);
        foreign << foreignTexts(app, "file list", language, before);
        click("scanButton");
        app.waitForScreen(Screen::Scanner);
        foreign << foreignTexts(app, "scanning screen", language, before);
        click("backButton");
        app.waitForScreen(Screen::FileList);
        click("settingButton");
        click("languagePage");
        foreign << foreignTexts(app, "language page", language, before);
        // Each language by its own name, whatever the interface speaks.
        for (qsizetype other = 0; other < languages.size(); ++other)
            EXPECT_EQ(waitForShown<QRadioButton>(formatText("language%d", other))->text(), languages[other].nativeName);
        click("close");
        EXPECT_TRUE(foreign.isEmpty()) << foreign.join('\n').toStdString();

        previous = code;
        chooseLanguage(app, int((index + 1) % languages.size()));
    }
}

} // namespace
} // namespace skrim::test
