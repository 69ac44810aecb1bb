#pragma once

#include "app/Scanner/Recognition/TaskListSheet.h"

namespace skrim {

/// Every background task since the application started, those for formulas included.
class SKOCRListViewController : public TaskListSheet {
    Q_OBJECT

public:
    explicit SKOCRListViewController(SheetContext context);
};

} // namespace skrim
