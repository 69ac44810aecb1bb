#pragma once

#include "app/Managers/Recognition/TaskList.h"

#include <QSet>

#include <deque>

class QWidget;

namespace skrim {

/// Says, over the window of `presenter`, where each text-recognition task that has written its file put it, as an
/// export does at its end, and shows the file once that is closed. One notice at a time: tasks that end meanwhile wait
/// their turn. Main thread.
class TaskCompletion : public QObject {
public:
    TaskCompletion(const TaskList& tasks, QWidget& presenter);

private:
    void taskChanged(const TaskPtr& task);
    void showNext();

    QWidget& presenter_;
    std::deque<TaskPtr> waiting_;
    /// Tasks stay in their list until the application ends, so these never name another.
    QSet<const SKOCRListModel*> told_;
    bool isShowing_ = false;
};

} // namespace skrim
