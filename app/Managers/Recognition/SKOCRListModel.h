#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace skrim {

/// 1 to 8 are the codes of the recognition service.
enum class TaskState {
    Waiting = 0,
    Initializing,
    Loading,
    Recognizing,
    Exporting,
    Unloading,
    Done,
    Cancelled,
    Failed,
    PartlyDone,
};

enum class OCRType { Text = 0, Formula = 1 };

/// One background task: a row of the task lists. Its queue changes it and then tells the `TaskList`. Main thread.
struct SKOCRListModel {
    TaskState state = TaskState::Waiting;
    // Texts for the user.
    QString taskState;
    QString taskName;
    QString taskFileList;
    QString taskProgress;
    double fraction = 0; ///< Of the work, for the progress bar.

    QString savePath;
    /// Of a task that has written its file: how many pages it holds, and for the user which it lacks.
    qsizetype writtenPages = 0;
    QString pagesLeftOut;
    skrim::OCRType OCRType = skrim::OCRType::Text;
    bool closeTask = false; ///< A formula task was cancelled or closed: late answers are to be ignored.

    /// Asks the task's queue to stop it, whether it waits or runs.
    std::function<void()> cancel;

    QString fileName() const { return savePath.section(u'/', -1); }
    bool hasEnded() const { return state >= TaskState::Done; }
    bool hasOutput() const { return state == TaskState::Done || state == TaskState::PartlyDone; }
};

using TaskPtr = std::shared_ptr<SKOCRListModel>;
using Tasks = QList<TaskPtr>;

} // namespace skrim
