#include "app/Managers/Formula/FormulaQueue.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Text.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Formula/FormulaDocument.h"
#include "app/Managers/Network/Account.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Managers/Recognition/StateText.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>

namespace skrim {
namespace {

using RequestError = TaskList::RequestError;

std::optional<QString> formulaOf(const WebReply& reply)
{
    const QJsonObject data = QJsonDocument::fromJson(reply.object().value("data").toString().toUtf8()).object();
    if (reply.code() != ReplyCode::Success || data.contains("error") || !data["latex_styled"].isString())
        return std::nullopt;
    return data["latex_styled"].toString();
}

} // namespace

FormulaQueue& FormulaQueue::shared()
{
    // Its requests must end while the application is still there.
    static auto* const queue = new FormulaQueue(TaskList::shared(), qApp);
    return *queue;
}

TaskPtr FormulaQueue::appendingFormulaQueueWithModels(const QStringList& images, const QString& savePath,
                                                      Complete complete)
{
    auto task = std::make_shared<SKOCRListModel>();
    task->taskName = localized("【%@】%@%@", localized("公式识别"), localized("任务"),
                               QString::number(tasks_.takeOcrIndex(TaskList::kFormulaCounter)));
    task->taskState = task->taskProgress = stateText(TaskState::Waiting);
    task->savePath = savePath;
    task->OCRType = OCRType::Formula;
    task->cancel = [this, weak = std::weak_ptr(task)] { cancel(weak.lock()); };

    waiting_.push_back({task, images, std::move(complete)});
    formulaList_.prepend(task);
    tasks_.add(task);
    startNext();
    return task;
}

void FormulaQueue::startNext()
{
    if (running_ || waiting_.empty())
        return;
    running_ = std::move(waiting_.front());
    waiting_.pop_front();
    context_ = std::make_unique<QObject>();
    // Every image goes to the server, and is counted against the account, before the document is made.
    if (const Status target = checkFileTarget(running_->task->savePath); !target) {
        logError("%@ was not made: %@", running_->task->savePath, target.reason());
        return end(TaskState::Failed, true);
    }
    showProgress(1);
    sendImage();
}

void FormulaQueue::sendImage()
{
    const QString requestId = jn_timeStamp();
    const WebParams params = {{"fileBase64", running_->images.value(running_->sentCount++)},
                              {"u_id", account::userId()},
                              {"sn", SKApplication::sharedApplication().serialNumber()},
                              {"requestId", requestId}};
    SKNetwork::NetworkWithURLString("/api/mathpix/recognize", SKNetwork::Method::Post, params, true, context_.get(),
                                    [this, requestId](const WebReply& reply) { answered(requestId, reply); });
}

void FormulaQueue::answered(const QString& requestId, const WebReply& reply)
{
    logInfo("%@----%@", requestId, reply.failed() ? reply.errorDescription : reply.loggable());
    if (reply.failed() && !SKNetwork::hasConnectivity())
        return networkFailed();
    if (const std::optional<QString> formula = formulaOf(reply)) {
        running_->results << *formula;
        showProgress(running_->sentCount);
    } else {
        tasks_.errMessage = RequestError::RecognitionFailed;
    }
    if (running_->sentCount < running_->images.size())
        return sendImage();
    logInfo("公式扫描结果：%@", running_->results.join('\n'));
    running_->results.isEmpty() ? end(TaskState::Failed, true) : makeDocument();
}

void FormulaQueue::networkFailed()
{
    tasks_.errMessage = RequestError::NoNetwork;
    for (const Job& job : std::exchange(waiting_, {})) {
        job.task->closeTask = true;
        formulaShowMessage(job.task, TaskState::Failed);
    }
    running_->results.isEmpty() ? end(TaskState::Failed, false) : makeDocument();
}

void FormulaQueue::makeDocument()
{
    const QString path = running_->task->savePath;
    makeFormulaDocument(running_->results, path, context_.get(), [this, path](const Status& status) {
        if (!status) {
            logError("%@ was not made: %@", path, status.reason());
            return end(TaskState::Failed, true);
        }
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            logWarning("No program opens %@", path);
        end(running_->results.size() == running_->images.size() ? TaskState::Done : TaskState::PartlyDone, true);
    });
}

void FormulaQueue::showProgress(qsizetype imageNumber)
{
    const qsizetype count = running_->images.size();
    running_->task->fraction = double(running_->sentCount) / double(count);
    formulaShowMessage(running_->task, TaskState::Recognizing,
                       formatText("%@...%ld/%ld", localized("正在进行公式识别"), imageNumber, count));
}

void FormulaQueue::end(TaskState state, bool callsComplete)
{
    const Job job = *std::exchange(running_, std::nullopt);
    context_.reset();
    formulaShowMessage(job.task, state);
    if (callsComplete && job.complete)
        job.complete(job.task->hasOutput());
    startNext();
}

void FormulaQueue::cancel(const TaskPtr& task)
{
    if (task->hasEnded())
        return;
    task->closeTask = true;
    if (running_ && running_->task == task)
        return end(TaskState::Cancelled, false);
    std::erase_if(waiting_, [&task](const Job& job) { return job.task == task; });
    formulaShowMessage(task, TaskState::Cancelled);
}

void FormulaQueue::formulaShowMessage(const TaskPtr& task, TaskState state, const QString& message)
{
    task->state = state;
    task->taskState = state == TaskState::Failed ? localized("识别错误") : stateText(state);
    task->taskProgress = task->hasOutput() ? task->fileName() : message.isEmpty() ? task->taskState : message;
    tasks_.changed(task);
    emit OCRProcessingFormula(summaryOf(formulaList_));
}

} // namespace skrim
