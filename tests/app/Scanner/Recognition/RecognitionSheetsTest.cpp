#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Scanner/Export/SKPDFPreviewController.h"
#include "app/Scanner/Recognition/SKOCRListViewController.h"
#include "app/Scanner/Recognition/SKOCRViewController.h"
#include "app/Scanner/Recognition/TaskButton.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/text_recognition_service/RecognitionSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

namespace skrim::test {
namespace {

QString inHome(const QString& name)
{
    return QDir::home().filePath(name);
}

/// Confirms the recognition sheet, or the page-order sheet over it, and waits until the task is queued.
TaskPtr recogniseInto(const QString& name)
{
    click("confirm");
    chooseInOpenPanel({inHome(name)});
    EXPECT_TRUE(waitUntil([] { return !findShown<SKOCRViewController>(); }));
    return TaskList::shared().OCRList().value(0);
}

void waitUntilEnded(const TaskPtr& task)
{
    ASSERT_TRUE(task && waitUntil([&] { return task->hasEnded(); }));
}

TaskPtr queueTask(const ImageModels& pages, const QString& name, OcrStorageFormat format, const char* language = "eng")
{
    return RecognitionQueue::shared().appendingOCRQueueWithModels(pages, {inHome(name), {language}, format});
}

/// The first scanner model that has both features, or lacks both.
void connectModel(bool hasFeatures, DeviceFeature first, DeviceFeature second)
{
    SKApplication& settings = SKApplication::sharedApplication();
    for (int type = 1; type < 250; ++type) {
        settings.setDeviceSerialNumber(formatText("SK0%03d2401000001", type));
        if (settings.hasFeature(first) == hasFeatures && settings.hasFeature(second) == hasFeatures)
            return;
    }
    FAIL() << "there is no such model";
}

TEST(RecognitionSheet, TickedPagesAreRecognisedInTheChosenOrderAndTheLanguagesAreRemembered)
{
    FileListApp app;
    app.importPages(2, {900, 1200});
    click("allSelectButton");
    click("wordButton");
    click("storageFormat32");
    click("language_eng");
    EXPECT_FALSE(findShown("confirm")->isEnabled()) << "without a language";
    click("language_chi_sim");
    click("language_eng");
    click("showSort");
    click("confirm");
    auto* order = waitForShown<SKPDFPreviewController>();
    order->findChild<QListWidget*>()->setCurrentRow(0);
    click("sort4Button");
    ASSERT_TRUE(QDir::home().mkpath("texts"));
    const TaskPtr task = recogniseInto("texts/book");
    waitUntilEnded(task);

    EXPECT_EQ(task->taskFileList, "image2.jpg, image1.jpg");
    EXPECT_TRUE(fileBytes(inHome("texts/book.txt")).startsWith("Page 2"));
    auto* taskButton = findShown<TaskButton>();
    EXPECT_EQ(taskButton->text(), "Finished");
    EXPECT_FALSE(findShown("taskLoadingIcon"));
    EXPECT_TRUE(taskButton->isChecked()) << "lit until the list has been looked at";

    // It ends as an export does: the message says where, and closing it shows the file.
    const QString handedOver = inHome("handed-to-the-desktop");
    QFile::remove(handedOver);
    auto* done = waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(done->msg(), "2 pages exported to:\n" + inHome("texts/book.txt"));
    EXPECT_EQ(done->confirmButton()->text(), "Show in folder");
    pressKey(done, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return fileBytes(handedOver).contains(inHome("texts").toUtf8()); }));
    click("ocrTaskButton");
    EXPECT_FALSE(taskButton->isChecked());
    EXPECT_EQ(waitForShown<QLabel>("taskProgress")->text(),
              leftToRight("book.txt") + "\nFolder: " + leftToRight(inHome("texts")));
    click("close");

    EXPECT_EQ(objectForBehaviorKey(keys::OCRHistory).toStringList(), (QStringList{"chi_sim", "eng"}));
    click("txtButton");
    const auto* chinese = waitForShown<SKCheckButton>("language_chi_sim");
    const auto* english = findShown<SKCheckButton>("language_eng");
    EXPECT_TRUE(chinese->isChecked() && english->isChecked());
    EXPECT_LT(chinese->y(), english->y());

    // As after an export, the next save dialog starts where the text was written.
    click("confirm");
    auto* dialog = waitForShown<QFileDialog>();
    EXPECT_EQ(dialog->directory().absolutePath(), inHome("texts"));
    dialog->reject();
}

// German is not installed, and its alphabet puts "Chinesisch" before "Englisch".
TEST(RecognitionSheet, BeforeAnyChoiceEnglishIsTickedWhereTheInterfacesLanguageIsNotInstalled)
{
    FileListApp app({.language = "de"});
    app.importPages(1);
    click("allSelectButton");
    click("txtButton");
    EXPECT_TRUE(waitForShown<SKCheckButton>("language_eng")->isChecked());
    EXPECT_FALSE(findShown<SKCheckButton>("language_chi_sim")->isChecked());
    click("cancel");
}

TEST(RecognitionSheet, TheEditorsButtonTakesThePreviewedPageAndNotTheTickedOnes)
{
    FileListApp app;
    app.importPages(3, {900, 1200});
    app.clickRow(1);
    for (const int row : app.tickedRows() + QList{0, 2})
        app.clickCheckBox(row);
    ASSERT_EQ(app.tickedRows(), (QList{0, 2}));
    ASSERT_EQ(app.previewedNumber(), 2);

    click("ocrBtn");
    waitForShown<SKOCRViewController>();
    const TaskPtr task = recogniseInto("one");
    EXPECT_EQ(SKApplication::sharedApplication().editorMode, SKImageEditorMode::Preview);
    waitUntilEnded(task);
    click(waitForShown<SKHandleCompleteViewController>()->confirmButton());
    EXPECT_EQ(task->taskFileList, "image2.jpg");
    EXPECT_TRUE(task->taskName.startsWith("Current page"));
    EXPECT_TRUE(fileBytes(inHome("one.rtf")).contains("Page 2"));
}

TEST(RecognitionSheet, OffersWhatTheModelHas)
{
    using enum DeviceFeature;
    FileListApp app;
    app.importPages(1);
    for (const bool has : {true, false}) {
        connectModel(has, RecognitionOptions, ExcelExport);
        click("ocrBtn");
        waitForShown<SKOCRViewController>();
        EXPECT_EQ(bool(findShown("processingStackView")), has);
        EXPECT_EQ(bool(findShown("storageFormat4")), has);
        click("cancel");
        app.previewedNumber();
    }
}

TEST(TaskListSheet, CancelsOneTaskAndQuittingCancelsTheRest)
{
    FileListApp app;
    app.importPages(1);
    const ImageModels book(600, app.list().at(0));
    const Tasks tasks{queueTask(book, "1.pdf", OcrStorageFormat::Pdf), queueTask(book, "2.pdf", OcrStorageFormat::Pdf),
                      queueTask(book, "3.pdf", OcrStorageFormat::Pdf)};
    EXPECT_TRUE(findShown("taskLoadingIcon"));
    click("ocrTaskButton");
    click(waitForShown<SKOCRListViewController>()->findChildren<SKButton*>("cancelTask").last());
    EXPECT_EQ(tasks[2]->state, TaskState::Cancelled);
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKOCRListViewController>(); }));

    app.window().close();
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("2 tasks unfinished"));
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.ending() == RunningApplication::Ending::Quit && tasks[0]->hasEnded(); }));
    EXPECT_EQ(tasks[0]->state, TaskState::Cancelled);
    EXPECT_EQ(tasks[1]->state, TaskState::Cancelled);
    EXPECT_EQ(QDir::home().entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList());
}

/// In Arabic the task button's busy mark covers its icon at the right end, and a written file's name and folder stand
/// at the right of the task's row, each in its own left-to-right order.
TEST(TaskListSheet, FollowsARightToLeftLanguage)
{
    for (const QString language : {"en", "ar"}) {
        FileListApp app({.language = language});
        app.importPages(1);
        const TaskPtr written = queueTask({app.list().at(0)}, "notes.txt", OcrStorageFormat::Text);
        pressKey(waitForShown<SKHandleCompleteViewController>(), Qt::Key_Escape);
        const TaskPtr running = queueTask(ImageModels(600, app.list().at(0)), "book.pdf", OcrStorageFormat::Pdf);
        const QWidget* button = waitForShown("ocrTaskButton");
        const QWidget* busy = waitForShown("taskLoadingIcon");
        EXPECT_EQ(busy->geometry().center().x() > button->width() / 2, language == "ar") << language.toStdString();

        click("ocrTaskButton");
        const auto* sheet = waitForShown<SKOCRListViewController>();
        if (language == "ar") {
            for (const QLabel* progress : sheet->findChildren<QLabel*>("taskProgress")) {
                if (!progress->text().contains("notes.txt"))
                    continue;
                const auto* shown = progress->findChild<QTextDocument*>();
                ASSERT_TRUE(shown);
                ASSERT_GE(shown->blockCount(), 2);
                for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
                    EXPECT_EQ(block.textDirection(), Qt::RightToLeft) << block.text().toStdString();
            }
        }
        click(sheet->findChildren<SKButton*>("cancelTask").last());
        click("confirm");
        ASSERT_TRUE(waitUntil([&] { return !findShown<SKOCRListViewController>() && running->hasEnded(); }));
        EXPECT_TRUE(written->hasOutput());
    }
}

/// A task that ends while a question stands over the settings tells of it over that question, which waits for the
/// notice: the keys that the desktop gives the question meanwhile, Return to restart among them, answer nothing.
TEST(TaskListSheet, ANoticeOverAQuestionTakesItsKeys)
{
    FileListApp app({.language = "en"});
    app.importPages(1);
    click("settingButton");
    click("languagePage");
    click(waitForShown<QWidget>("language3"));
    const QPointer question = waitForShown<SKWarningViewController>();
    queueTask({app.list().at(0)}, "notes.txt", OcrStorageFormat::Text);
    const QPointer done = waitForShown<SKHandleCompleteViewController>();

    pressKey(question, Qt::Key_Return);
    EXPECT_TRUE(question && question->isVisible()) << "answered under the notice";
    EXPECT_TRUE(done && done->isVisible());
    pressKey(done, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return done.isNull(); }));
    ASSERT_TRUE(question);
    pressKey(question, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return question.isNull(); }));
    EXPECT_EQ(app.ending(), RunningApplication::Ending::None);
}

// On a laptop of 1366 × 768 at 125 % with a panel, and on a screen shorter still, the recognition sheet lies whole, its
// buttons in reach, with every option the model offers.
TEST(RecognitionSheet, LiesWholeOnAShortScreen)
{
    WindowManager manager(reservedAround(kShortLaptopRoom));
    for (const QRect room : {kShortLaptopRoom, QRect(448, 400, 1024, 442)}) {
        manager.reserve(reservedAround(room));
        for (const char* language : {"en", "de", "ar"}) {
            FileListApp app({.language = language, .windowSize = room.size() - QSize(0, 16)});
            connectModel(true, DeviceFeature::RecognitionOptions, DeviceFeature::ExcelExport);
            app.importPages(2);
            click("allSelectButton");
            click("txtButton");
            const QWidget* sheet = waitForShown<SKOCRViewController>();
            ASSERT_TRUE(waitUntil([sheet] { return sheet->windowHandle() && sheet->windowHandle()->isExposed(); }));
            ASSERT_TRUE(WindowManager::catchUp());
            ASSERT_EQ(sheet->screen()->availableGeometry(), room);
            const QRect frame = sheet->frameGeometry();
            EXPECT_TRUE(room.contains(frame)) << language << " in " << room.height() << ": " << frame.y() << ' '
                                              << frame.width() << 'x' << frame.height();
            click("cancel");
        }
    }
}

class RecognitionScreens : public testing::TestWithParam<const char*> {};

TEST_P(RecognitionScreens, FitTheSmallestWindowAndAreTranslated)
{
    using enum OcrStorageFormat;
    FileListApp app({.language = GetParam()});
    connectModel(true, DeviceFeature::RecognitionOptions, DeviceFeature::ExcelExport);
    const QString folder = app.importPages(12);
    click("ocrTaskButton");
    app.screenshot("tasks-empty");
    click("close");
    click("allSelectButton");
    click("doubleLayerPDFButton");
    const QWidget* sheet = waitForShown<SKOCRViewController>();
    EXPECT_TRUE(app.window().rect().contains(sheet->rect()));
    app.screenshot("recognition");
    click("cancel");

    const ImageModelPtr page = app.list().at(0);
    queueTask({page}, "letter.rtf", Word);
    queueTask({page}, "prices.xlsx", Excel, "xyz");
    queueTask({page, SKImageModel::initWithPath(folder + "/image13.jpg")}, "notes.txt", Text);
    const TaskPtr running = queueTask(app.list().entries() + ImageModels(200, page), "book.pdf", Pdf);
    queueTask({page}, "index.txt", Text);
    // The tasks that wrote their files say so in turn; the one that left out a page names it.
    QString said;
    for (const QString name : {"letter.rtf", "notes.txt"}) {
        ASSERT_TRUE(waitUntil([&] {
            const auto* done = findShown<SKHandleCompleteViewController>();
            return done && done->msg() != said;
        }));
        said = findShown<SKHandleCompleteViewController>()->msg();
        EXPECT_TRUE(said.contains(inHome(name))) << said.toStdString();
        if (name == "notes.txt") {
            EXPECT_TRUE(said.contains("image13.jpg")) << said.toStdString();
            app.screenshot("recognition-done");
        }
        pressKey(findShown<SKHandleCompleteViewController>(), Qt::Key_Escape);
    }
    ASSERT_TRUE(waitUntil([&] { return running->fraction > 0; }));
    EXPECT_FALSE(findShown<SKHandleCompleteViewController>());
    EXPECT_TRUE(findShown<TaskButton>()->hasBadge());
    app.screenshot("task-button");
    click("ocrTaskButton");
    app.screenshot("tasks");
    click("cancelAllTasks");
    waitUntilEnded(running);
    EXPECT_FALSE(findShown("cancelAllTasks")->isEnabled());
    app.resize({1920, 1080});
    app.screenshot("tasks");
}

INSTANTIATE_TEST_SUITE_P(Languages, RecognitionScreens, testing::Values("en", "zh-Hans"));

} // namespace
} // namespace skrim::test
