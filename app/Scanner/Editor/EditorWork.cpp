#include "app/Scanner/Editor/EditorWork.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"

namespace skrim {

WorkQueue& editorQueue()
{
    static WorkQueue queue("editor", 2);
    return queue;
}

SkrimScannerHUD* showBusy(QWidget& screen)
{
    return SkrimScannerHUD::showOnView(screen.window());
}

void warnOfFailure(QWidget& screen, const QString& message, const Status& status)
{
    SKWarningViewController::present(&screen, {.message = status ? message : message + u'\n' + status.reason()});
}

} // namespace skrim
