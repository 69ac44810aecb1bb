#pragma once

#include "app/Managers/Recognition/TaskList.h"

#include <QHash>
#include <QWidget>

class QVBoxLayout;

namespace skrim {

/// Background tasks, newest first, each with its state, its progress, and a button that cancels it or shows its file.
/// It follows the list by itself.
class TaskTable : public QWidget {
    Q_OBJECT

public:
    /// Without a type, it shows the tasks of both.
    TaskTable(TaskList& list, std::optional<OCRType> type);

    /// Those on show.
    const Tasks& tasks() const { return tasks_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    class Row;

    void OCRProcessing(const TaskPtr& task);

    std::optional<OCRType> type_;
    Tasks tasks_;
    QHash<const SKOCRListModel*, Row*> rows_;
    QVBoxLayout* column_;
    QWidget* scrollView_;
    QWidget* emptyState_;
};

} // namespace skrim
