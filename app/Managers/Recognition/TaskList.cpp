#include "app/Managers/Recognition/TaskList.h"

namespace skrim {

TaskSummary summaryOf(const Tasks& tasks)
{
    if (!std::ranges::all_of(tasks, &SKOCRListModel::hasEnded))
        return TaskSummary::Running;
    return std::ranges::any_of(tasks, &SKOCRListModel::hasOutput) ? TaskSummary::Completed : TaskSummary::None;
}

void cancelTasks(const Tasks& newestFirst)
{
    // In this order the waiting tasks go first, so that none is started by the end of the one before it.
    for (const TaskPtr& task : Tasks(newestFirst)) {
        if (!task->hasEnded() && task->cancel)
            task->cancel();
    }
}

TaskList& TaskList::shared()
{
    static TaskList list;
    return list;
}

void TaskList::add(const TaskPtr& task)
{
    OCRList_.prepend(task);
    changed(task);
}

void TaskList::changed(const TaskPtr& task)
{
    emit OCRProcessing(task);
    checkOCRState();
}

void TaskList::checkOCRState()
{
    emit OCRProcessingAllCompleted(summaryOf(OCRList_));
}

} // namespace skrim
