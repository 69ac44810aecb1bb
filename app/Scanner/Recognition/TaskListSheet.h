#pragma once

#include "app/BaseClass/SKModalViewController.h"
#include "app/Managers/Recognition/SKOCRListModel.h"

namespace skrim {

class TaskTable;

/// What the lists of recognition and of formula tasks share: the table, a button that cancels all its tasks, and a
/// line for the last failure of a formula request. Closing it leaves the tasks running.
class TaskListSheet : public SKModalViewController {
    Q_OBJECT

public:
    void done(int result) override;

protected:
    /// Without a type, it lists the tasks of both.
    TaskListSheet(const QString& title, SheetContext context, std::optional<OCRType> type);

    void confirmAction() override;

private:
    void refresh();

    TaskTable* table_;
    QLabel* errorText_;
    SKButton* cancelAll_;
};

} // namespace skrim
