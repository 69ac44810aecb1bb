#pragma once

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Managers/Recognition/TaskList.h"
#include "app/Scanner/Recognition/TaskCompletion.h"

namespace skrim {

class SKBaseViewController;

/// Shows in the top bar how the background tasks stand, and opens their list over `screen`. It has a badge while a
/// failure has not been looked at. Where a task has put its file is said over the screen's window.
class TaskButton : public SKImageButton {
    Q_OBJECT

public:
    explicit TaskButton(SKBaseViewController& screen);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void OCRProcessingAllCompleted(TaskSummary summary);
    void showBackgroundTaskAction(SKBaseViewController& screen);
    void placeBusyIcon();

    QWidget* busyIcon_;
    TaskCompletion completion_;
};

} // namespace skrim
