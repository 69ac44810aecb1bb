#pragma once

#include <QMap>
#include <QWidget>

namespace skrim {

class SKButton;
struct SKImageModel;

enum class RowAction { Retry, Rescan, InsertBefore, InsertAfter, Details, Delete };

/// The buttons of one row. They are real controls that the list moves to the row which shows them.
class RowButtons : public QWidget {
    Q_OBJECT

public:
    RowButtons(const QString& objectName, QWidget* viewport);

    /// `mayChangeList` is false during an edit, which leaves only the details.
    void showFor(qsizetype row, const SKImageModel& entry, const QRect& box, bool offersScanning, bool mayChangeList);

signals:
    void triggered(skrim::RowAction action, qsizetype row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qsizetype row_ = -1;
    QMap<RowAction, SKButton*> buttons_;
};

} // namespace skrim
