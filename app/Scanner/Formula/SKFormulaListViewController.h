#pragma once

#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Recognition/TaskListSheet.h"

namespace skrim {

/// The formula tasks, with their progress.
class SKFormulaListViewController : public TaskListSheet {
    Q_OBJECT

public:
    explicit SKFormulaListViewController(SheetContext context)
        : TaskListSheet(localized("公式识别任务"), std::move(context), OCRType::Formula)
    {
    }
};

} // namespace skrim
