#include "app/Managers/Recognition/RecognitionQueue.h"

#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/Recognition/StateText.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/ServiceProcess.h"
#include "platform/WorkQueue.h"

#include <QFileInfo>
#include <QTimer>

#include <bit>

namespace skrim {
namespace {

using lexio::Code;
using Step = lexio::Failure::Step;

QString nameText(OcrStorageFormat format)
{
    switch (format) {
    case OcrStorageFormat::CurrentImageOnly:
        return localized("【一鍵OCR】任务");
    case OcrStorageFormat::Word:
        return localized("【输出Word (OCR)】任务");
    case OcrStorageFormat::Excel:
        return localized("【输出Excel (OCR)】任务");
    case OcrStorageFormat::Pdf:
    case OcrStorageFormat::PdfA:
        return localized("【输出PDF (OCR)】任务");
    default:
        return localized("【输出TXT (OCR)】任务");
    }
}

QString failureText(const lexio::Failure& failure)
{
    switch (failure.step) {
    case Step::LoadLanguage:
        return localized("无法载入识别语言“%@”，请检查其语言包是否已安装。", failure.detail);
    case Step::ReadPage:
        return localized("以下页面已丢失或损坏，未被导出：") + u' ' + failure.detail;
    case Step::PageTooLarge:
        return localized("以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：") +
               u' ' + failure.detail;
    case Step::Export:
        return localized("以下文件无法写入，请检查磁盘空间和文件夹权限：") + u' ' + failure.detail;
    default:
        return localized("识别失败：%@", failure.detail);
    }
}

QString progressText(QString message)
{
    for (const char* numbered : {lexio::kLoadingText, lexio::kRecognizingText}) {
        if (message.startsWith(numbered))
            return message.replace(numbered, localized(numbered));
    }
    return localized(message.toUtf8().constData());
}

void setState(SKOCRListModel& task, TaskState state, const QString& progress)
{
    task.state = state;
    task.taskState = stateText(state);
    task.taskProgress = progress;
}

lexio::Job makeJob(const ImageModels& pages, const RecognitionRequest& request)
{
    lexio::Job job{.savePath = request.savePath,
                   .languages = request.languages,
                   .quality = request.PDFLevel,
                   .autoDPI = SKApplication::sharedApplication().isA3Device(),
                   .storageFormat = int(request.storageFormat.toInt()),
                   .processingMethod = request.processingMethod,
                   .paperSizePt = PDFPaperPixels(request.paperSize, PaperOrientation::Portrait),
                   .logFilePath = SKApplication::logPath()};
    for (const ImageModelPtr& page : pages)
        job.filePaths << page->filePath;
    return job;
}

/// As the PDF export takes it: from the record that the file holds, not from its entry, which keeps the DPI of the
/// settings, or of an older file, where the record holds none.
QList<int> measuredDpiOfFiles(const QStringList& paths)
{
    QList<int> measuredDpi;
    for (const QString& path : paths) {
        const std::optional<PageIdentity> identity = PageIdentity::ofFile(path);
        measuredDpi << (identity ? identity->measuredDpi() : 0);
    }
    return measuredDpi;
}

/// Inserting a page renumbers those behind it, so the paths of a job that has waited may have become other pages'.
void followRenamings(lexio::Job& job, const ImageModels& pages)
{
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (!pages[index]->filePath.isEmpty())
            job.filePaths[index] = pages[index]->filePath;
    }
}

} // namespace

RecognitionQueue& RecognitionQueue::shared()
{
    static RecognitionQueue queue(TaskList::shared(), [](const QString& title, const QString& text) {
        postDesktopNotificationSoon(title, text, localized("显示"));
    });
    return queue;
}

RecognitionQueue::RecognitionQueue(TaskList& tasks, Notify notify, QString program)
    : tasks_(tasks), notify_(std::move(notify)),
      program_(program.isEmpty() ? programPath(lexio::kProgramName) : std::move(program))
{
}

RecognitionQueue::~RecognitionQueue()
{
    const QString jobFolder = executing_ ? QFileInfo(executing_->job.savePath).path() : QString();
    service_.reset();
    removeStaleTemporaryFiles(jobFolder);
}

TaskPtr RecognitionQueue::appendingOCRQueueWithModels(const ImageModels& pages, const RecognitionRequest& request)
{
    QStringList names;
    for (const ImageModelPtr& page : pages)
        names << page->fileName;

    auto task = std::make_shared<SKOCRListModel>();
    task->taskName = nameNextTask(request.storageFormat);
    task->taskFileList = names.join(", ");
    task->savePath = request.savePath;
    task->cancel = [this, itself = task.get()] { cancelTask(itself); };
    setState(*task, TaskState::Waiting, stateText(TaskState::Waiting));

    waiting_.push_back({task, pages, makeJob(pages, request)});
    tasks_.add(task);
    goOn();
    return task;
}

/// The lowest bit names the task, and its place is that of the counter.
QString RecognitionQueue::nameNextTask(OcrStorageFormats storageFormat)
{
    const int counter = std::countr_zero(unsigned((storageFormat | OcrStorageFormat::Text).toInt()));
    return nameText(OcrStorageFormat(1 << counter)) + QString::number(tasks_.takeOcrIndex(counter));
}

void RecognitionQueue::cancelTask(const SKOCRListModel* task)
{
    if (executing_ && executing_->task.get() == task)
        return cancelCurrentOCR();
    const auto operation = std::ranges::find(waiting_, task, [](const Operation& each) { return each.task.get(); });
    if (operation == waiting_.end())
        return;
    const TaskPtr cancelled = operation->task;
    waiting_.erase(operation);
    setState(*cancelled, TaskState::Cancelled, {});
    tasks_.changed(cancelled);
}

void RecognitionQueue::cancelCurrentOCR()
{
    if (executing_ && !executing_->task->hasEnded())
        sendCancel();
}

void RecognitionQueue::sendCancel()
{
    if (std::exchange(awaitsCancelled_, true))
        return;
    service_->channel().send(lexio::LexioProtocol::kCancelCurrentOCR);
    QTimer::singleShot(cancelAnswerLimit, this, [this, cancel = ++cancelsSent_] { endUnansweredCancel(cancel); });
}

void RecognitionQueue::endUnansweredCancel(int cancel)
{
    if (!awaitsCancelled_ || cancel != cancelsSent_ || !service_)
        return;
    const bool isWriting = executing_ && (executing_->task->state == TaskState::Exporting ||
                                          executing_->task->state == TaskState::Unloading);
    if (isWriting)
        return;
    logError("OCR错误：%@", formatText("the service (%d) has not answered a cancel within %d s; ending it",
                                       service_->pid(), int(cancelAnswerLimit.count() / 1000)));
    // Its end cancels the task, as that of a service that dies while a cancel waits.
    service_->channel().close();
}

void RecognitionQueue::cancelAllOCRWithCloseApp(std::function<void()> stopped)
{
    cancelTasks(tasks_.OCRList());
    if (executing_)
        sendCancel();
    stopped_ = std::move(stopped);
    goOn();
}

int RecognitionQueue::unfinishedCount() const
{
    return int(std::ranges::count_if(tasks_.OCRList(), [this](const TaskPtr& task) {
        return !task->hasEnded() || (executing_ && executing_->task == task);
    }));
}

void RecognitionQueue::followUnfinished(QObject* receiver, std::function<void()> changed) const
{
    connect(&tasks_, &TaskList::OCRProcessing, receiver, std::move(changed));
}

pid_t RecognitionQueue::servicePid() const
{
    return service_ ? service_->pid() : 0;
}

/// If the service is free, answers the quit or starts the next task.
void RecognitionQueue::goOn()
{
    if (executing_ || awaitsCancelled_ || isServiceEnding_)
        return;
    if (stopped_ && service_) {
        stopService();
    } else if (stopped_) {
        std::exchange(stopped_, {})();
    } else if (!waiting_.empty()) {
        // A service whose channel has closed, as one that ended right after its job or whose cancel went unanswered,
        // would never take the task, which would then fail with it: its end, still to be handled, is handled here.
        if (service_ && !service_->channel().isOpen())
            return stopService();
        if (!service_)
            startService();
        executing_ = std::move(waiting_.front());
        waiting_.pop_front();
        followRenamings(executing_->job, executing_->pages);
        sendJob();
    }
}

/// A PDF sizes its pages by the DPI measured at their scans, which their files are read for first: off the main
/// thread, as a book's are many. A cancel sent meanwhile reaches the service before the job, and is answered there
/// as one without a job, so that the job is not sent after it. The service's end, meanwhile, ends the task.
void RecognitionQueue::sendJob()
{
    const OcrStorageFormat written = writtenFormat(OcrStorageFormats::fromInt(executing_->job.storageFormat));
    if (executing_->job.autoDPI || (written != OcrStorageFormat::Pdf && written != OcrStorageFormat::PdfA))
        return service_->channel().send(lexio::LexioProtocol::kAddTaskWithFilePaths, executing_->job);
    pageRecords_.run(
        this, [paths = executing_->job.filePaths] { return measuredDpiOfFiles(paths); },
        [this, task = executing_->task](QList<int> measuredDpi) {
            if (!executing_ || executing_->task != task || awaitsCancelled_ || !service_ ||
                !service_->channel().isOpen())
                return;
            executing_->job.measuredDPI = std::move(measuredDpi);
            service_->channel().send(lexio::LexioProtocol::kAddTaskWithFilePaths, executing_->job);
        });
}

void RecognitionQueue::startService()
{
    service_ = std::make_unique<ServiceProcess>(program_, QStringList(), QStringList{lexio::kEnvironment});
    const QPointer<QObject> self(this);
    Channel& channel = service_->channel();
    channel.handle(lexio::SKOCRProtocol::kShowMessage, [this, self](Code code, const QString& message) {
        postToMainThread(self, [=, this] { showMessage(code, message); });
    });
    channel.onClosed([this, self, pid = service_->pid()] {
        postToMainThread(self, [this, pid] {
            if (service_ && service_->pid() == pid)
                serviceDied();
        });
    });
    channel.start();
}

void RecognitionQueue::stopService()
{
    if (!service_)
        return;
    isServiceEnding_ = true;
    const QString jobFolder = executing_ ? QFileInfo(executing_->job.savePath).path() : QString();
    // A service that is killed in the middle of a job leaves its unfinished document behind, which only its end lets
    // go. It is removed on the ending thread, which a quit waits for, as the quit's event loop may be gone by then.
    ServiceProcess::endApart(std::move(service_), [self = QPointer<QObject>(this), this, jobFolder] {
        removeStaleTemporaryFiles(jobFolder);
        postToMainThread(self, [this] { serviceStopped(); });
    });
}

void RecognitionQueue::serviceStopped()
{
    isServiceEnding_ = false;
    goOn();
}

void RecognitionQueue::showMessage(Code code, const QString& message)
{
    // The service tells a job's steps in order and takes the next job only after the last one's end, so that whatever
    // comes before a job's first step, a second end above all, is of the job before it and would end this one early.
    // A cancel's answer comes once for each cancel, and one that none asked for would cancel the running task.
    if (code == Code::Cancelled ? !std::exchange(awaitsCancelled_, false)
                                : executing_ && !executing_->hasBegun && code != Code::Initializing) {
        logWarning("text recognition: the service told %d, which answers no running task; left out", int(code));
        return;
    }
    if (executing_ && code == Code::Initializing)
        executing_->hasBegun = true;
    if (executing_) {
        if (code == Code::Ended)
            jobEnded();
        else if (code == Code::Cancelled)
            endExecuting(TaskState::Cancelled, {});
        else if (code == Code::StepFailed)
            noteFailure(lexio::Failure::fromMessage(message));
        else
            showProgress(code, message);
    }
    goOn();
}

void RecognitionQueue::showProgress(Code code, const QString& message)
{
    const TaskPtr task = executing_->task;
    setState(*task, TaskState(code), progressText(message));
    if (code == Code::Recognizing)
        task->fraction = message.section(u' ', -1).remove(u'%').toDouble() / 100;
    tasks_.changed(task);
}

void RecognitionQueue::noteFailure(const lexio::Failure& failure)
{
    if (failure.step == Step::ReadPage)
        executing_->pagesLeftOut << failure.detail;
    else if (failure.step == Step::PageTooLarge)
        executing_->pagesTooLarge << failure.detail;
    else if (executing_->failure.isEmpty())
        executing_->failure = failureText(failure);
    const TaskPtr task = executing_->task;
    setState(*task, TaskState::Failed, failureText(failure));
    tasks_.changed(task);
}

void RecognitionQueue::jobEnded()
{
    const Operation ended = *executing_;
    QStringList reasons;
    for (const auto& [step, pages] :
         {std::pair{Step::ReadPage, ended.pagesLeftOut}, {Step::PageTooLarge, ended.pagesTooLarge}}) {
        if (!pages.isEmpty())
            reasons << failureText({step, pages.join(", ")});
    }
    const QString leftOut = reasons.join(u'\n');
    const qsizetype leftOutCount = ended.pagesLeftOut.size() + ended.pagesTooLarge.size();
    ended.task->writtenPages = ended.job.filePaths.size() - leftOutCount;
    if (leftOutCount > 0)
        ended.task->pagesLeftOut = leftOut;
    if (!ended.failure.isEmpty())
        endExecuting(TaskState::Failed, ended.failure);
    else if (leftOutCount == ended.job.filePaths.size())
        endExecuting(TaskState::Failed, leftOut);
    else if (leftOutCount > 0)
        endExecuting(TaskState::PartlyDone, ended.task->fileName() + u'\n' + leftOut);
    else
        endExecuting(TaskState::Done, ended.task->fileName());
}

void RecognitionQueue::endExecuting(TaskState state, const QString& progress)
{
    const TaskPtr task = std::exchange(executing_, std::nullopt)->task;
    setState(*task, state, progress);
    tasks_.changed(task);
    if (state != TaskState::Cancelled)
        notify_(task->hasOutput() ? task->taskState : localized("识别错误"), task->taskName);
}

void RecognitionQueue::serviceDied()
{
    logError("OCR错误：%@", formatText("the service (%d) has ended", service_->pid()));
    stopService();
    const bool wasCancelled = std::exchange(awaitsCancelled_, false);
    if (executing_) {
        // The engine is unloaded only after the file has been written, or given up.
        if (executing_->task->state == TaskState::Unloading)
            jobEnded();
        else if (wasCancelled)
            endExecuting(TaskState::Cancelled, {});
        else
            endExecuting(TaskState::Failed, localized("文字识别服务意外退出，请重试。"));
    }
    goOn();
}

} // namespace skrim
