#pragma once

#include "app/Managers/Network/WebReply.h"
#include "app/Managers/Recognition/TaskList.h"

#include <deque>

namespace skrim {

/// Sends pictures of formulas to the recognition service, one at a time and task after task, and opens a Word document
/// of each task's answers. Main thread.
class FormulaQueue : public QObject {
    Q_OBJECT

public:
    /// Not called for a task that is cancelled, nor for one that the network's loss ends without a result.
    using Complete = std::function<void(bool madeDocument)>;

    static FormulaQueue& shared();
    explicit FormulaQueue(TaskList& tasks, QObject* parent = nullptr) : QObject(parent), tasks_(tasks) {}

    /// Each image is the data URL of a JPEG picture. There is at least one.
    TaskPtr appendingFormulaQueueWithModels(const QStringList& images, const QString& savePath, Complete complete);

    /// Newest first.
    const Tasks& formulaList() const { return formulaList_; }

signals:
    /// After every change of a task.
    void OCRProcessingFormula(skrim::TaskSummary summary);

private:
    struct Job {
        TaskPtr task;
        QStringList images;
        Complete complete;
        qsizetype sentCount = 0;
        QStringList results = {};
    };

    void startNext();
    void sendImage();
    void answered(const QString& requestId, const WebReply& reply);
    void networkFailed();
    void makeDocument();
    void showProgress(qsizetype imageNumber);
    /// Reports the running task's last state and goes on to the next task.
    void end(TaskState state, bool callsComplete);
    void cancel(const TaskPtr& task);
    void formulaShowMessage(const TaskPtr& task, TaskState state, const QString& message = {});

    TaskList& tasks_;
    Tasks formulaList_;
    std::deque<Job> waiting_;
    std::optional<Job> running_;
    /// Of the running task's request or conversion, which ends with it.
    std::unique_ptr<QObject> context_;
};

} // namespace skrim
