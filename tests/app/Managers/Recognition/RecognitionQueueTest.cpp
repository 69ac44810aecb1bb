#include "app/Managers/Recognition/RecognitionQueue.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "tests/support/Sandbox.h"
#include "tests/text_recognition_service/RecognitionSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <csignal>

namespace skrim::test {
namespace {

using enum OcrStorageFormat;

/// More pages than any machine reads before a test can react.
constexpr int kLongBook = 600;

class Recognition : public testing::Test {
protected:
    Recognition()
    {
        setAppLanguage("en");
        EXPECT_TRUE(printText("The river leaves the hills").save(path("page.jpg")));
        QObject::connect(&list, &TaskList::OCRProcessingAllCompleted, [this](TaskSummary now) { summary = now; });
    }

    QString path(const QString& name) const { return QString::fromStdString(folder.file(name.toStdString())); }
    QStringList files() const { return QDir(path({})).entryList(QDir::Files | QDir::Hidden); }
    ImageModelPtr page(const QString& name = "page.jpg") const { return SKImageModel::initWithPath(path(name)); }

    TaskPtr add(const QString& output, const ImageModels& pages, OcrStorageFormats format = Text,
                const QStringList& languages = {"eng"})
    {
        return queue.appendingOCRQueueWithModels(pages, {path(output), languages, format});
    }

    TaskPtr startLongTask(const QString& output)
    {
        TaskPtr task = add(output, ImageModels(kLongBook, page()), Pdf);
        EXPECT_TRUE(waitUntil([&] { return task->state == TaskState::Recognizing; }));
        return task;
    }

    /// A model whose pages are sized by the DPI measured at the scan, until the guard goes.
    static auto connectSmallDevice()
    {
        SKApplication& settings = SKApplication::sharedApplication();
        auto restore = qScopeGuard(
            [&settings, serialNumber = settings.serialNumber()] { settings.setDeviceSerialNumber(serialNumber); });
        for (int type = 1; settings.isA3Device() && type < 1000; ++type)
            settings.setDeviceSerialNumber(QString::asprintf("SK0%03d2401000001", type));
        EXPECT_FALSE(settings.isA3Device());
        return restore;
    }

    void waitUntilIdle()
    {
        ASSERT_TRUE(waitUntil([this] { return queue.unfinishedCount() == 0; }));
    }

    TempDir folder;
    TaskList list;
    TaskSummary summary = TaskSummary::None;
    QStringList notices;
    RecognitionQueue queue{list, [this](const QString& title, const QString& text) { notices << title + ": " + text; }};
};

TEST_F(Recognition, TasksRunInTurnAreNamedByTheirFormatAndGiveOneNoticeEach)
{
    QList<TaskPtr> heardOf;
    QStringList progress;
    const Tasks tasks{add("1.rtf", {page(), page()}, Word), add("2.rtf", {page()}, Word),
                      add("3.rtf", {page()}, CurrentImageOnly | Word), add("4.pdf", {page()}, Pdf),
                      add("5.pdf", {page()}, PdfA)};
    QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& task) {
        if (heardOf.isEmpty() || heardOf.last() != task)
            heardOf << task;
        progress << task->taskProgress;
    });
    EXPECT_EQ(summary, TaskSummary::Running);
    EXPECT_EQ(tasks[1]->taskState, "Waiting");
    waitUntilIdle();

    EXPECT_EQ(heardOf, tasks);
    EXPECT_EQ(list.OCRList().first(), tasks.last());
    EXPECT_EQ(summary, TaskSummary::Completed);
    EXPECT_EQ(tasks[0]->taskFileList, "page.jpg, page.jpg");
    EXPECT_EQ(progress.mid(1, 4), (QStringList{"Loading pages… 1/2", "Loading pages… 2/2", "Recognising text… 0%",
                                               "Recognising text… 50%"}));
    EXPECT_EQ(tasks[0]->taskProgress, "1.rtf");
    EXPECT_EQ(notices,
              (QStringList{"Done: Word document, task 1", "Done: Word document, task 2", "Done: Current page, task 1",
                           "Done: Searchable PDF, task 1", "Done: Searchable PDF, task 1"}));
    EXPECT_EQ(files(), (QStringList{"1.rtf", "2.rtf", "3.rtf", "4.pdf", "5.pdf", "page.jpg"}));
}

TEST_F(Recognition, AJobThatWritesNothingStaysFailedAndSparesTheOlderFile)
{
    makeFile(path("old"), "older");
    makeFile(path("bad.jpg"), "no picture");
    const std::pair<TaskPtr, const char*> failures[] = {
        {add("old", {page("bad.jpg")}, Excel), "bad.jpg"},
        {add("old", {page()}, Word, {"eng", "xyz"}), "“xyz”"},
        {add("no folder/new", {page()}, Pdf), "no folder"},
    };
    waitUntilIdle();
    for (const auto& [task, reason] : failures) {
        EXPECT_EQ(task->state, TaskState::Failed) << reason;
        EXPECT_TRUE(task->taskProgress.contains(reason)) << task->taskProgress.toStdString();
    }
    EXPECT_EQ(fileBytes(path("old")), "older");
    EXPECT_EQ(files(), (QStringList{"bad.jpg", "old", "page.jpg"}));
    EXPECT_EQ(summary, TaskSummary::None);
    EXPECT_EQ(notices.filter("Recognition failed").size(), 3);
}

TEST_F(Recognition, AnIncompleteDocumentNamesThePagesLeftOutAndWhy)
{
    QImage tall(1, 65000, QImage::Format_Grayscale8);
    tall.fill(200);
    ASSERT_TRUE(tall.save(path("tall.png")));
    const TaskPtr task = add("book.txt", {page("gone.jpg"), page(), page("tall.png"), page("lost.jpg")});
    waitUntilIdle();
    EXPECT_EQ(task->state, TaskState::PartlyDone);
    EXPECT_EQ(task->taskProgress,
              "book.txt\nThese pages are missing or damaged, and were left out: gone.jpg, lost.jpg\n"
              "These pages are larger than text recognition can take (at most 32,767 pixels a "
              "side, and 200 million in all), and were left out: tall.png");
    EXPECT_EQ(fileBytes(path("book.txt")).trimmed(), "The river leaves the hills");
    EXPECT_EQ(notices, QStringList{"Done, but incomplete: Plain text, task 1"});
}

// A searchable PDF sizes a page as the PDF export does, by the DPI measured at the scan that its file's record holds,
// and by the file's own where the record holds none: not by what its entry has kept, of the settings or of an older
// file, which made the two documents of one book of pages of two sizes.
TEST_F(Recognition, APdfPageHasTheSizeThatItsFileGives)
{
    const auto restore = connectSmallDevice();
    const struct {
        const char* name;
        std::optional<double> recordedDpi;
        int keptDpi;
        const char* size;
    } cases[] = {
        {"empty record", std::nullopt, 150, "288 x 144 pts"},
        {"record", 150, 600, "576 x 288 pts"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const PageIdentity identity =
            each.recordedDpi ? PageIdentity{"id", SKScannerImageType::Single, each.recordedDpi} : PageIdentity{};
        const QString name = each.name;
        makeFile(path(name + ".jpg"), encodeJpeg(printText("The river"), kDefaultJpegQuality,
                                                 {.dpi = {300, 300}, .userComment = identity.toUserComment()}));
        const ImageModelPtr entry = page(name + ".jpg");
        entry->experienceDPI = each.keptDpi;
        const TaskPtr task = add(name + ".pdf", {entry}, Pdf);
        waitUntilIdle();
        EXPECT_EQ(task->state, TaskState::Done) << task->taskProgress.toStdString();
        const QString info = outputOf("pdfinfo", {path(name + ".pdf")});
        EXPECT_TRUE(info.contains(each.size)) << info.toStdString();
    }
}

// Its pages' records are read before its job goes: a cancel then is answered by the service without a job, and the job
// must not follow it, where it would run unseen and what it tells would be taken for the next task's.
TEST_F(Recognition, ATaskCancelledWhileItsPagesAreReadNeverRuns)
{
    const auto restore = connectSmallDevice();
    const TaskPtr cancelled = add("cancelled.pdf", ImageModels(kLongBook, page()), Pdf);
    queue.cancelCurrentOCR();
    const TaskPtr next = add("next.txt", {page()});
    waitUntilIdle();
    EXPECT_EQ(cancelled->state, TaskState::Cancelled);
    EXPECT_EQ(next->state, TaskState::Done) << next->taskProgress.toStdString();
    EXPECT_EQ(files(), (QStringList{"next.txt", "page.jpg"}));
}

TEST_F(Recognition, PagesThatAreRenumberedWhileATaskWaitsOrRunsStayTheSame)
{
    // More than are read at once, so that the last page's turn comes after the renaming.
    ASSERT_TRUE(printText({}).save(path("blank.jpg")));
    const ImageModelPtr moved = page();
    add("running.txt", ImageModels(3 * QThread::idealThreadCount(), page("blank.jpg")) + ImageModels{moved});
    add("waiting.txt", {moved});
    ASSERT_TRUE(printText("An inserted page").save(path("inserted.jpg")));
    QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& task) {
        if (task->state == TaskState::Recognizing && QFile::rename(path("page.jpg"), path("moved.jpg"))) {
            moved->setFilePath(path("moved.jpg"));
            EXPECT_TRUE(QFile::rename(path("inserted.jpg"), path("page.jpg")));
        }
    });
    waitUntilIdle();
    for (const char* output : {"running.txt", "waiting.txt"})
        EXPECT_EQ(fileBytes(path(output)).trimmed(), "The river leaves the hills") << output;
}

TEST_F(Recognition, CancelledTasksLeaveNothingAndTheNextOneRuns)
{
    const TaskPtr running = startLongTask("running.pdf");
    const TaskPtr waiting = add("waiting.txt", {page()});
    const TaskPtr next = add("next.txt", {page()});
    waiting->cancel();
    EXPECT_EQ(waiting->state, TaskState::Cancelled);
    running->cancel();
    running->cancel();
    waitUntilIdle();
    EXPECT_EQ(running->state, TaskState::Cancelled);
    EXPECT_EQ(next->state, TaskState::Done);
    EXPECT_EQ(files(), (QStringList{"next.txt", "page.jpg"}));
    EXPECT_EQ(notices.size(), 1);
}

// A service that is stopped would answer the cancel, and start the next task, only once it is continued. Its worker
// is stopped with it, as otherwise it would never hear of the cancel and could write the whole book before the service
// is ended; once it is, the worker leaves without writing.
TEST_F(Recognition, AServiceThatDoesNotAnswerACancelIsEndedAndTheNextTaskRuns)
{
    queue.cancelAnswerLimit = std::chrono::seconds(2);
    makeFile(path("book.pdf"), "older");
    const TaskPtr running = startLongTask("book.pdf");
    const TaskPtr next = add("next.txt", {page()});
    const pid_t stopped = queue.servicePid();
    const std::vector<pid_t> workers = childrenOf(stopped);
    ASSERT_EQ(workers.size(), 1U);
    // Held: the queue reaps the service that it ends, and the orphaned worker is reaped by whoever takes it.
    const HeldProcess service(stopped);
    const HeldProcess worker(workers.front());
    ASSERT_TRUE(stopChildWithItsOwn(stopped));
    running->cancel();
    waitUntilIdle();
    EXPECT_EQ(running->state, TaskState::Cancelled);
    EXPECT_EQ(next->state, TaskState::Done);
    EXPECT_NE(queue.servicePid(), stopped);
    EXPECT_TRUE(waitUntil([&] { return service.hasEnded(); }));
    EXPECT_TRUE(waitUntil([&] { return worker.hasEnded(); }));
    EXPECT_EQ(fileBytes(path("book.pdf")), "older");
    EXPECT_EQ(files(), (QStringList{"book.pdf", "next.txt", "page.jpg"}));
}

// The service that is ended as its cancel went unanswered, stopped here, takes no notice of its channel's end and is
// given a moment before it is killed: the main thread answers meanwhile, and the next task has a service of its own
// once the old one has been reaped. An event posted as the task is cancelled finds the old service still there, as the
// main thread answers it within a millisecond and the service is killed only 300 ms on; one held for the wait would
// find it gone.
TEST_F(Recognition, TheWindowAnswersWhileAServiceThatWillNotEndIsEnded)
{
    queue.cancelAnswerLimit = std::chrono::milliseconds(500);
    const TaskPtr running = startLongTask("book.pdf");
    const TaskPtr next = add("next.txt", {page()});
    const pid_t stopped = queue.servicePid();
    ASSERT_TRUE(stopChildWithItsOwn(stopped));
    std::optional<bool> wasThereWhenAnswered;
    bool wasGoneAtNextStart = false;
    QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& task) {
        if (task == running && task->state == TaskState::Cancelled)
            QTimer::singleShot(0, [&] { wasThereWhenAnswered = QFile::exists(QString("/proc/%1").arg(stopped)); });
        if (task == next && task->state != TaskState::Waiting && !wasGoneAtNextStart)
            wasGoneAtNextStart = !QFile::exists(QString("/proc/%1").arg(stopped));
    });
    running->cancel();
    waitUntilIdle();
    EXPECT_EQ(running->state, TaskState::Cancelled);
    EXPECT_EQ(next->state, TaskState::Done);
    EXPECT_EQ(wasThereWhenAnswered, true);
    EXPECT_TRUE(wasGoneAtNextStart);
    EXPECT_EQ(files(), (QStringList{"next.txt", "page.jpg"}));
}

// What the killed service leaves of its job is removed once it is reaped, without the main thread: a quit that comes
// meanwhile, which finds nothing unfinished, ends the event loop, and would leave the file behind in the user's folder.
TEST_F(Recognition, TheUnfinishedFileOfAServiceThatIsEndedApartGoesWithoutTheEventLoop)
{
    queue.cancelAnswerLimit = std::chrono::milliseconds(200);
    const TaskPtr running = startLongTask("book.pdf");
    const pid_t stopped = queue.servicePid();
    const HeldProcess service(stopped);
    ASSERT_TRUE(stopChildWithItsOwn(stopped));
    const QString unfinished = path(QString(".skrim-tmp-%1-0000abcd.pdf").arg(stopped));
    makeFile(unfinished, "half a book");
    running->cancel();
    ASSERT_TRUE(waitUntil([&] { return running->hasEnded(); }));
    EXPECT_EQ(queue.unfinishedCount(), 0);
    // No event is handled from here on, as after a quit.
    bool isGone = false;
    for (int wait = 0; wait < 500 && !isGone; ++wait) {
        QThread::msleep(10);
        isGone = service.hasEnded() && !QFile::exists(unfinished);
    }
    EXPECT_TRUE(isGone) << "the service " << (service.hasEnded() ? "has ended" : "still runs");
    waitUntilIdle();
}

TEST_F(Recognition, ACancelThatComesTooLateHitsNeitherTask)
{
    const TaskPtr first = add("first.txt", {page()});
    const TaskPtr second = add("second.txt", {page()});
    QObject::connect(&list, &TaskList::OCRProcessing, [&] {
        if (first->state == TaskState::Unloading)
            first->cancel();
    });
    waitUntilIdle();
    EXPECT_EQ(first->state, TaskState::Done);
    EXPECT_EQ(second->state, TaskState::Done);
}

TEST_F(Recognition, AKilledServiceFailsItsTaskAndTheNextOneStartsAnother)
{
    makeFile(path("book.pdf"), "older");
    const TaskPtr running = startLongTask("book.pdf");
    const TaskPtr next = add("next.txt", {page()});
    ASSERT_TRUE(HeldProcess(queue.servicePid()).signal(SIGKILL));
    waitUntilIdle();
    EXPECT_EQ(running->state, TaskState::Failed);
    EXPECT_EQ(next->state, TaskState::Done);
    EXPECT_EQ(fileBytes(path("book.pdf")), "older");
    EXPECT_EQ(files(), (QStringList{"book.pdf", "next.txt", "page.jpg"}));
}

// A service or its worker that stands still for a while, stopped or given no core on a loaded machine, holds its task
// up and no more: the task is neither failed nor cancelled, and its document is whole.
TEST_F(Recognition, AServiceOrItsWorkerThatStandsStillHoldsTheTaskUpAndNoMore)
{
    const struct {
        const char* name;
        bool service;
        bool worker;
    } cases[] = {{"the service", true, false}, {"its worker", false, true}, {"both", true, true}};
    const qsizetype count = 2 * QThread::idealThreadCount();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QString output = QString("%1.pdf").arg(each.name);
        TaskPtr task;
        // Held: the service reaps its worker once it ends, and the queue the service it ends, each id soon another's.
        std::vector<HeldProcess> stopped;
        bool isContinued = false;
        const auto connection = QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& changed) {
            if (changed != task || changed->state != TaskState::Recognizing || !stopped.empty())
                return;
            const pid_t service = queue.servicePid();
            for (const pid_t worker : childrenOf(service))
                stopped.push_back(each.worker ? HeldProcess(worker) : HeldProcess());
            stopped.push_back(each.service ? HeldProcess(service) : HeldProcess());
            for (const HeldProcess& process : stopped)
                process.signal(SIGSTOP);
            QTimer::singleShot(1500, [&] {
                for (const HeldProcess& process : stopped)
                    process.signal(SIGCONT);
                isContinued = true;
            });
        });
        task = add(output, ImageModels(count, page()), Pdf);
        EXPECT_TRUE(waitUntil([&] { return task->hasEnded(); }));
        QObject::disconnect(connection);
        ASSERT_TRUE(waitUntil([&] { return isContinued; }));
        EXPECT_EQ(stopped.size(), 2U);
        EXPECT_EQ(task->state, TaskState::Done) << task->taskProgress.toStdString();
        EXPECT_EQ(task->writtenPages, count);
        EXPECT_TRUE(QFile::exists(path(output)));
    }
}

// Nothing that the service tells names its job, so what it tells of one that has ended must not end the next.
TEST_F(Recognition, WhatTheServiceTellsOfAnEndedJobLeavesTheNextOneAlone)
{
    RecognitionQueue misbehaving(
        list, [](const QString&, const QString&) {},
        QString::fromStdString(test::buildDirectory() / "tests/misbehaving_lexio"));
    const TaskPtr first = misbehaving.appendingOCRQueueWithModels({page()}, {path("first.txt"), {"eng"}, Text});
    const TaskPtr second = misbehaving.appendingOCRQueueWithModels({page()}, {path("second.txt"), {"eng"}, Text});
    ASSERT_TRUE(waitUntil([&] { return misbehaving.unfinishedCount() == 0; }));
    EXPECT_EQ(first->state, TaskState::Done);
    EXPECT_EQ(second->state, TaskState::Failed);
    EXPECT_TRUE(second->taskProgress.contains("second.txt")) << second->taskProgress.toStdString();
}

// A service that ends right after its job, as one that is killed then or whose cancel went unanswered, is not sent the
// next task while its end is still to be handled: that task would fail without having been tried.
TEST_F(Recognition, TheTaskAfterAServiceThatEndedAfterItsJobGetsAServiceOfItsOwn)
{
    qputenv("SKRIM_TEST_LEXIO_LEAVES", "1");
    RecognitionQueue leaving(
        list, [](const QString&, const QString&) {},
        QString::fromStdString(test::buildDirectory() / "tests/misbehaving_lexio"));
    const TaskPtr first = leaving.appendingOCRQueueWithModels({page()}, {path("first.txt"), {"eng"}, Text});
    const TaskPtr second = leaving.appendingOCRQueueWithModels({page()}, {path("second.txt"), {"eng"}, Text});
    // The main thread is busy while the service tells the end and leaves.
    QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& task) {
        if (task == first && task->state == TaskState::Unloading)
            QThread::msleep(1000);
    });
    ASSERT_TRUE(waitUntil([&] { return leaving.unfinishedCount() == 0; }));
    qunsetenv("SKRIM_TEST_LEXIO_LEAVES");
    EXPECT_EQ(first->state, TaskState::Done);
    EXPECT_EQ(second->state, TaskState::Done) << second->taskProgress.toStdString();
}

TEST_F(Recognition, AQuitIsAnsweredAsSoonAsNothingRuns)
{
    int answers = 0;
    const auto quit = [&] { queue.cancelAllOCRWithCloseApp([&] { ++answers; }); };
    quit();
    EXPECT_EQ(answers, 1) << "with nothing to wait for";

    // Right after a failed step, when an ordinary cancel is not sent.
    const TaskPtr running = add("book.pdf", ImageModels{page("gone.jpg")} + ImageModels(kLongBook, page()), Pdf);
    const TaskPtr waiting = add("next.txt", {page()});
    QObject::connect(&list, &TaskList::OCRProcessing, [&](const TaskPtr& task) {
        if (task->state == TaskState::Failed)
            quit();
    });
    ASSERT_TRUE(waitUntil([&] { return answers == 2; }));
    EXPECT_EQ(running->state, TaskState::Cancelled);
    EXPECT_EQ(waiting->state, TaskState::Cancelled);
    EXPECT_EQ(queue.servicePid(), 0);
    EXPECT_EQ(files(), QStringList{"page.jpg"});
}

} // namespace
} // namespace skrim::test
