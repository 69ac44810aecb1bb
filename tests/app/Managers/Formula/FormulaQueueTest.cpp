#include "app/Managers/Formula/FormulaQueue.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/Formula/FormulaDocument.h"
#include "app/Managers/Network/SKNetwork.h"
#include "protocol/OcrStorageFormat.h"
#include "tests/app/Managers/Network/MakerServer.h"

#include <QDir>
#include <QEventLoop>
#include <QScopeGuard>
#include <bit>

namespace skrim::test {
namespace {

using RequestError = TaskList::RequestError;

/// An image's text says how the server answers it; any other text comes back as its formula.
class Formulas : public testing::Test {
protected:
    Formulas()
    {
        server.signIn();
        server.onSignedIn(kFormulaPath, answer);
    }

    static HttpResponse answer(const HttpRequest& request)
    {
        const QString image = request.fields["fileBase64"];
        if (image == "offline")
            QMetaObject::invokeMethod(
                &SKNetwork::shared(), [] { SKNetwork::setNetworkAllowed(false); }, Qt::QueuedConnection);
        if (image == "silent" || image == "offline")
            return {.body = {}, .silent = true};
        if (image == "garbage" || image == "status")
            return {"<html>", image == "status" ? 500 : 200};
        return formulaResponse(image, image == "error");
    }

    TaskPtr add(const QStringList& images)
    {
        const QString path = appWorkDirectory() + QString("/formulas%1.docx").arg(tasks.OCRList().size());
        return queue.appendingFormulaQueueWithModels(images, path, [this](bool made) { completions << made; });
    }

    TaskPtr run(const QStringList& images)
    {
        TaskPtr task = add(images);
        EXPECT_TRUE(waitUntil([&task] { return task->hasEnded(); }));
        return task;
    }

    MakerServer server;
    Desktop desktop;
    TaskList tasks;
    FormulaQueue queue{tasks};
    QList<bool> completions;
};

TEST_F(Formulas, ATaskEndsByHowManyImagesGaveAResult)
{
    server.expireToken();
    const TaskPtr whole = run({"x^2", " \\frac{a}{b} ", "\\alpha+β"});
    EXPECT_EQ(whole->state, TaskState::Done);
    EXPECT_EQ(whole->taskProgress, "formulas0.docx");
    EXPECT_EQ(equationCount(whole->savePath), 3);
    EXPECT_EQ(fileBytes(whole->savePath + ".txt"), "$x^2$\n\n$ \\frac{a}{b} $\n\n$\\alpha+β$\n\n");
    EXPECT_EQ(server.requests().last().fields.keys().join(' '), "fileBase64 requestId sn u_id");
    EXPECT_EQ(tasks.errMessage, RequestError::None);

    const TaskPtr part = run({"a", "error", "b"});
    EXPECT_EQ(part->state, TaskState::PartlyDone);
    EXPECT_EQ(equationCount(part->savePath), 2);

    // Only the silent image, sent last, waits under the short limit: the server sets it as it answers the one before.
    server.onSignedIn(kFormulaPath, [](const HttpRequest& request) {
        if (request.fields["fileBase64"] == "status")
            SKNetwork::setSilenceLimit(kShortSilence);
        return answer(request);
    });
    const auto patient = qScopeGuard([] { SKNetwork::setSilenceLimit(kPatientSilence); });
    const TaskPtr none = run({"garbage", "status", "silent"});
    EXPECT_EQ(none->state, TaskState::Failed);
    EXPECT_FALSE(QFile::exists(none->savePath));
    EXPECT_EQ(tasks.errMessage, RequestError::RecognitionFailed);
    EXPECT_EQ(completions, (QList{true, true, false}));
    EXPECT_EQ(desktop.opened, (QList{QUrl::fromLocalFile(whole->savePath), QUrl::fromLocalFile(part->savePath)}));
}

TEST_F(Formulas, TasksAreNumberedAlongWithThePdfATasks)
{
    // As the recognition queue numbers a PDF/A task: by the place of its format's bit.
    tasks.takeOcrIndex(std::countr_zero(unsigned(OcrStorageFormat::PdfA)));
    const TaskPtr first = run({"a"});
    const TaskPtr second = run({"b"});
    EXPECT_TRUE(first->taskName.endsWith("2")) << first->taskName.toStdString();
    EXPECT_TRUE(second->taskName.endsWith("3")) << second->taskName.toStdString();
}

TEST_F(Formulas, CancellingStopsRunningAndWaitingTasksAndTheNextOneRuns)
{
    const TaskPtr running = add({"a", "silent", "never sent"});
    const TaskPtr waiting = add({"never sent"});
    const TaskPtr next = add({"c"});
    ASSERT_TRUE(waitUntil([this] { return server.requests(kFormulaPath).size() == 2; }));
    EXPECT_TRUE(running->taskProgress.endsWith("...1/3"));
    cancelTasks({waiting, running});
    ASSERT_TRUE(waitUntil([&] { return next->hasEnded(); }));
    EXPECT_EQ(running->state, TaskState::Cancelled);
    EXPECT_EQ(waiting->state, TaskState::Cancelled);
    EXPECT_EQ(next->state, TaskState::Done);
    EXPECT_EQ(server.requests(kFormulaPath).size(), 3);
    EXPECT_EQ(completions, QList{true});
}

TEST_F(Formulas, LosingTheNetworkKeepsTheResultsSoFar)
{
    const TaskPtr running = add({"a", "b", "offline", "d"});
    const TaskPtr waiting = add({"e"});
    ASSERT_TRUE(waitUntil([&] { return running->hasEnded(); }));
    EXPECT_EQ(running->state, TaskState::PartlyDone);
    EXPECT_EQ(equationCount(running->savePath), 2);
    EXPECT_EQ(waiting->state, TaskState::Failed);
    EXPECT_EQ(run({"f"})->state, TaskState::Failed);
    EXPECT_EQ(tasks.errMessage, RequestError::NoNetwork);
    EXPECT_EQ(completions, QList{true});
}

TEST_F(Formulas, TheServersTextMakesTheConverterReadNothing)
{
    const QString secret = appConfigDirectory() + "/private.svg";
    makeFile(secret, "<svg xmlns='http://www.w3.org/2000/svg'>classified</svg>");
    const TaskPtr task = run({"x$ ![](" + secret + ") ![](" + server.url("/beacon.png") + ") $y",
                              "\\input{" + secret + "}", "\"], Image (\"\",[],[]) [] (\"" + secret + "\",\"\")]"});
    EXPECT_EQ(task->state, TaskState::Done);
    EXPECT_FALSE(fileInZip(task->savePath, "*").contains("classified"));
    EXPECT_EQ(server.requests("/beacon.png").size(), 0);
}

TEST_F(Formulas, AFailedConversionIsAFailureAndSparesTheOlderDocument)
{
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    const QString programs = appTempDirectory();
    qputenv("PATH", programs.toUtf8());
    for (const bool isInstalled : {false, true}) {
        if (isInstalled) {
            makeFile(programs + "/pandoc", "#!/bin/sh\necho half > \"$7\"\nexit 1\n");
            QFile::setPermissions(programs + "/pandoc", QFile::ReadOwner | QFile::ExeOwner);
        }
        const TaskPtr task = add({"a"});
        makeFile(task->savePath, "older");
        ASSERT_TRUE(waitUntil([&] { return task->hasEnded(); }));
        EXPECT_EQ(task->state, TaskState::Failed);
        EXPECT_EQ(fileBytes(task->savePath), "older");
    }
    EXPECT_EQ(completions, (QList{false, false}));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Every image went to the server, and counted against the account, before the document failed at the end.
TEST_F(Formulas, ADocumentThatCannotBeMadeWhereItIsToGoFailsBeforeAnImageIsSent)
{
    const QString folder = appWorkDirectory() + "/folder.docx";
    ASSERT_TRUE(QDir().mkpath(folder));
    const TaskPtr task =
        queue.appendingFormulaQueueWithModels({"a", "b"}, folder, [this](bool made) { completions << made; });
    ASSERT_TRUE(waitUntil([&] { return task->hasEnded(); }));
    EXPECT_EQ(task->state, TaskState::Failed);
    EXPECT_EQ(server.requests(kFormulaPath).size(), 0);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(run({"x"})->state, TaskState::Done) << "the next task runs";
    EXPECT_EQ(completions, (QList{false, true}));
}

TEST_F(Formulas, MegabytesOfFormulasFailWithinHalfAGigabyte)
{
    const QString formula = QString("x+").repeated(950'000) + "x";
    const TaskPtr task = add({formula});
    makeFile(task->savePath, "older");
    ASSERT_TRUE(waitUntil([&] { return task->hasEnded(); }, std::chrono::minutes(3)));
    EXPECT_EQ(task->state, TaskState::Failed);
    EXPECT_EQ(fileBytes(task->savePath), "older");
}

/// A conversion that goes on for long, or is stopped, ends with the application when it dies, as by a kill or a fault.
TEST(FormulaDocument, ACrashLeavesNoConverterBehind)
{
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    const QString programs = appTempDirectory();
    qputenv("PATH", programs.toUtf8());
    makeFile(programs + "/pandoc", "#!/bin/sh\nexec /bin/sleep 600\n");
    QFile::setPermissions(programs + "/pandoc", QFile::ReadOwner | QFile::ExeOwner);
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped ? "stopped" : "converting");
        EXPECT_TRUE(aCrashEndsTheHelper(
            [] {
                QObject context;
                makeFormulaDocument({"x"}, appWorkDirectory() + "/formulas.docx", &context, [](const Status&) {});
                QEventLoop().exec();
            },
            isStopped));
    }
}

} // namespace
} // namespace skrim::test
