#include "app/Scanner/Recognition/SKOCRListViewController.h"

#include "app/Common/Foundation/Localization.h"

namespace skrim {

SKOCRListViewController::SKOCRListViewController(SheetContext context)
    : TaskListSheet(localized("后台任务"), std::move(context), std::nullopt)
{
}

} // namespace skrim
