#pragma once

#include "app/Managers/Recognition/SKOCRListModel.h"

#include <QObject>

#include <array>

namespace skrim {

enum class TaskSummary { None = 0, Running = 1, Completed = 2 };

/// Running while any task has not ended; otherwise completed if one of them has written its file.
TaskSummary summaryOf(const Tasks& tasks);

/// Cancels those that have not ended.
void cancelTasks(const Tasks& newestFirst);

/// The recognition and formula tasks since the application started, which their queues run. Main thread.
class TaskList : public QObject {
    Q_OBJECT

public:
    enum class RequestError { None = 0, NoNetwork = 1, RecognitionFailed = 2 };
    /// Formula tasks are numbered along with the PDF/A tasks.
    static constexpr int kFormulaCounter = 4;

    static TaskList& shared();

    /// Newest first.
    const Tasks& OCRList() const { return OCRList_; }
    void add(const TaskPtr& task);
    /// To be called after every change of a task.
    void changed(const TaskPtr& task);
    void checkOCRState();

    /// The number in the name of the next task of a kind; taking it counts on.
    int ocrIndex(int counter) const { return ocrIndexs_.at(counter); }
    int takeOcrIndex(int counter) { return ocrIndexs_.at(counter)++; }

    /// The last failure of a formula request. The list sheets show it, and clear it when they close.
    RequestError errMessage = RequestError::None;

signals:
    /// The task is new or has changed.
    void OCRProcessing(const skrim::TaskPtr& task);
    void OCRProcessingAllCompleted(skrim::TaskSummary summary);

private:
    Tasks OCRList_;
    std::array<int, 7> ocrIndexs_{1, 1, 1, 1, 1, 1, 1};
};

} // namespace skrim
