#include "app/Scanner/Recognition/TaskButton.h"

#include "app/BaseClass/SKBaseViewController.h"
#include "app/BaseClass/SKModalViewController.h"
#include "app/Common/CustomizeView/Progress.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QStyle>

namespace skrim {
namespace {

struct Face {
    Icon icon;
    const char* title;
    const char* toolTip;
};

/// In the order of `TaskSummary`.
constexpr Face kFaces[] = {
    {Icon::Tasks, "无任务", "无后台任务"},
    {Icon::Blank, "任务执行中...", "后台任务执行中..."},
    {Icon::TasksDone, "执行完毕！", "后台任务执行完毕！"},
};

} // namespace

TaskButton::TaskButton(SKBaseViewController& screen)
    : SKImageButton(Style::Flat, "ocrTaskButton", {}, Icon::Tasks),
      busyIcon_(new SKTaskLoadingIcon(theme::kChosenText, this)), completion_(TaskList::shared(), screen)
{
    busyIcon_->setObjectName("taskLoadingIcon");
    // As wide as its present title, down to its icon alone where the bar has no room: as wide as its longest, it held
    // the window wider than a small screen in some languages.
    setTextMayGiveWay(true);

    const TaskList& tasks = TaskList::shared();
    connect(&tasks, &TaskList::OCRProcessingAllCompleted, this, &TaskButton::OCRProcessingAllCompleted);
    connect(&tasks, &TaskList::OCRProcessing, this, [this](const TaskPtr& task) {
        if (task->state == TaskState::Failed || task->state == TaskState::PartlyDone)
            setBadge(true);
    });
    connect(this, &SKButton::clicked, this, [this, &screen] { showBackgroundTaskAction(screen); });
    OCRProcessingAllCompleted(summaryOf(tasks.OCRList()));
}

void TaskButton::OCRProcessingAllCompleted(TaskSummary summary)
{
    const Face& face = kFaces[int(summary)];
    setGlyph(face.icon);
    setTitle(localized(face.title));
    setToolTip(localized(face.toolTip));
    // Finished tasks keep the button lit until the list has been looked at.
    if (summary == TaskSummary::Running)
        setChecked(true);
    busyIcon_->setVisible(summary == TaskSummary::Running);
    placeBusyIcon();
}

void TaskButton::showBackgroundTaskAction(SKBaseViewController& screen)
{
    setBadge(false);
    if (!busyIcon_->isVisibleTo(this))
        setChecked(false);
    if (const SKModalViewController* list = screen.modalShowClassName("SKOCRListViewController", false))
        connect(list, &SKSheet::finished, this, [this] { setBadge(false); });
}

void TaskButton::resizeEvent(QResizeEvent*)
{
    placeBusyIcon();
}

void TaskButton::placeBusyIcon()
{
    // Over the icon, which a right-to-left language puts at the button's right end.
    const QRect icon = QStyle::visualRect(layoutDirection(), rect(), inlineIconBox());
    busyIcon_->move(icon.center() - busyIcon_->rect().center());
}

} // namespace skrim
