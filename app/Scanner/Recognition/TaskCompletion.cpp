#include "app/Scanner/Recognition/TaskCompletion.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Export/Destination.h"

#include <QPointer>
#include <QWidget>

namespace skrim {

TaskCompletion::TaskCompletion(const TaskList& tasks, QWidget& presenter) : presenter_(presenter)
{
    connect(&tasks, &TaskList::OCRProcessing, this, &TaskCompletion::taskChanged);
}

void TaskCompletion::taskChanged(const TaskPtr& task)
{
    if (task->OCRType != OCRType::Text || !task->hasOutput() || told_.contains(task.get()))
        return;
    told_ << task.get();
    waiting_.push_back(task);
    if (!isShowing_)
        showNext();
}

void TaskCompletion::showNext()
{
    isShowing_ = !waiting_.empty();
    if (!isShowing_)
        return;
    const TaskPtr task = waiting_.front();
    waiting_.pop_front();
    QString message = describeExport(task->writtenPages, task->savePath);
    if (!task->pagesLeftOut.isEmpty())
        message += "\n\n" + task->pagesLeftOut;
    const bool canShowFile = hasFileManager();
    const auto closed = [this, self = QPointer(this), path = task->savePath, canShowFile] {
        if (canShowFile)
            revealInFileManager(path, {}); // The notice said where the file is.
        if (self)
            showNext();
    };
    SKHandleCompleteViewController::present(presenter_.window(), message, closed,
                                            canShowFile ? CompletionAction{.title = localized("打开所在文件夹")}
                                                        : CompletionAction{});
}

} // namespace skrim
