#pragma once

#include "app/Managers/FileManager/PaperSize.h"
#include "app/Managers/FileManager/SKImageModel.h"
#include "app/Managers/Recognition/TaskList.h"
#include "platform/WorkQueue.h"
#include "protocol/LexioProtocol.h"

#include <deque>

namespace skrim {

class ServiceProcess;

struct RecognitionRequest {
    QString savePath;
    QStringList languages;
    OcrStorageFormats storageFormat;
    int processingMethod = 0; ///< Bits of `lexio::Processing`.
    PaperSize paperSize = PaperSize::None;
    int PDFLevel = 75;
};

/// Hands recognition tasks to the service, one at a time and in order, and keeps their rows true. The service starts
/// with the first task, and again with the next one after it has died. Main thread; nothing here blocks.
class RecognitionQueue : public QObject {
public:
    /// Runs once for each task that comes to its end without being cancelled.
    using Notify = std::function<void(const QString& title, const QString& text)>;

    /// The one of the shared list, which notifies the desktop.
    static RecognitionQueue& shared();
    /// `program` is the service's, the installed one when empty.
    RecognitionQueue(TaskList& tasks, Notify notify, QString program = {});
    ~RecognitionQueue() override;

    TaskPtr appendingOCRQueueWithModels(const ImageModels& pages, const RecognitionRequest& request);

    /// The running task stays as it is until the service has answered. One that has just failed a step runs on.
    void cancelCurrentOCR();
    /// For quitting: cancels every task of the list, and calls back as soon as the service has stopped.
    void cancelAllOCRWithCloseApp(std::function<void()> stopped);
    /// Of all tasks of the list, those that quitting would give up.
    int unfinishedCount() const;
    /// Calls `changed` whenever a task has come or changed its state, and so the count above may have, for as long as
    /// `receiver` lives: for a question that names what would be given up.
    void followUnfinished(QObject* receiver, std::function<void()> changed) const;

    /// 0 while there is no service.
    pid_t servicePid() const;

    /// The service answers a cancel within moments unless its job writes its document, which the cancel then waits
    /// for. One that has not answered by then is stopped or hung, and is ended, its task cancelled.
    std::chrono::milliseconds cancelAnswerLimit = std::chrono::seconds(10);

private:
    struct Operation {
        TaskPtr task;
        ImageModels pages;
        lexio::Job job;
        QStringList pagesLeftOut;
        QStringList pagesTooLarge;
        QString failure; ///< Why nothing will be written.
        /// The service has told that it began the job. Until then what it tells, but for a cancel's answer, is the
        /// end of one before it.
        bool hasBegun = false;
    };

    QString nameNextTask(OcrStorageFormats storageFormat);
    void cancelTask(const SKOCRListModel* task);
    void sendCancel();
    void endUnansweredCancel(int cancel);
    void goOn();
    void sendJob();
    void startService();
    /// Off the main thread, which a service that is too busy to notice its end would hold up until it has been killed
    /// and reaped; the next one starts, and a quit is answered, only once it is gone.
    void stopService();
    void serviceStopped();
    void showMessage(lexio::Code code, const QString& message);
    void showProgress(lexio::Code code, const QString& message);
    void noteFailure(const lexio::Failure& failure);
    void jobEnded();
    void endExecuting(TaskState state, const QString& progress);
    void serviceDied();

    TaskList& tasks_;
    Notify notify_;
    const QString program_;
    std::deque<Operation> waiting_;
    std::optional<Operation> executing_;
    /// The answer to a cancel is still to come. It may follow the job's own end, and must not hit the next task.
    bool awaitsCancelled_ = false;
    int cancelsSent_ = 0;
    std::function<void()> stopped_;
    std::unique_ptr<ServiceProcess> service_;
    /// A service that is still being ended, apart from the main thread.
    bool isServiceEnding_ = false;
    WorkQueue pageRecords_{"recognition pages"};
};

} // namespace skrim
