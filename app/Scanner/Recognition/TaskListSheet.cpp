#include "app/Scanner/Recognition/TaskListSheet.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Recognition/TaskTable.h"

#include <QBoxLayout>

namespace skrim {

using RequestError = TaskList::RequestError;

TaskListSheet::TaskListSheet(const QString& title, SheetContext context, std::optional<OCRType> type)
    : SKModalViewController(title, std::move(context)), table_(new TaskTable(TaskList::shared(), type)),
      errorText_(makeParagraph({})),
      cancelAll_(new SKButton(SKButton::Style::Secondary, "cancelAllTasks", localized("取消全部任务")))
{
    errorText_->setObjectName("errorText");
    QPalette failure = errorText_->palette();
    failure.setColor(QPalette::WindowText, theme::kFailure);
    errorText_->setPalette(failure);
    contentLayout()->addWidget(table_, 1);
    contentLayout()->addWidget(errorText_);

    cancelAll_->setFixedHeight(theme::kPrimaryHeight);
    footerLayout()->addWidget(cancelAll_);
    cancelButton()->hide();

    connect(cancelAll_, &SKButton::clicked, this, [this] { cancelTasks(table_->tasks()); });
    connect(&TaskList::shared(), &TaskList::OCRProcessing, this, &TaskListSheet::refresh);
    refresh();
}

void TaskListSheet::refresh()
{
    const bool isRunning = summaryOf(table_->tasks()) == TaskSummary::Running;
    cancelAll_->setEnabled(isRunning);
    confirmButton()->setTitle(isRunning ? localized("在后台继续") : localized("关闭"));

    const RequestError error = TaskList::shared().errMessage;
    errorText_->setText(error == RequestError::NoNetwork ? localized("网络不可用，请检查网络连接后再识别。")
                                                         : localized("有公式未能识别，请重新框选后再试。"));
    errorText_->setHidden(error == RequestError::None);
}

void TaskListSheet::confirmAction()
{
    addBackgroundAnimation();
}

void TaskListSheet::done(int result)
{
    TaskList::shared().errMessage = RequestError::None;
    SKModalViewController::done(result);
}

} // namespace skrim
