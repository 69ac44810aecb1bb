#include "app/Common/BusProbeView/TableViewWithCopying.h"

#include "app/Common/Foundation/Localization.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace skrim {
namespace {

const QString kCellSeparator = QStringLiteral("      ");

} // namespace

TableViewWithCopying::TableViewWithCopying(QWidget* parent)
    : QTableView(parent), copyAction_(new QAction(localized("复制"), this)), contextMenu_(new QMenu(this))
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    copyAction_->setObjectName("tableCopy");
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, [this] { copy(); });
    addAction(copyAction_);
    contextMenu_->setObjectName("tableMenu");
    contextMenu_->addAction(copyAction_);
    updateCopyAction();
}

QString TableViewWithCopying::rowsText(const QList<int>& rows) const
{
    QStringList lines;
    const QAbstractItemModel* source = model();
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < source->columnCount(); ++column)
            cells << source->index(row, column).data().toString();
        lines << cells.join(kCellSeparator);
    }
    return lines.join(u'\n');
}

QString TableViewWithCopying::selectedText() const
{
    if (!model() || !selectionModel())
        return {};
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rowsText(rows);
}

QString TableViewWithCopying::stringRepresentation() const
{
    if (!model())
        return {};
    QList<int> rows;
    for (int row = 0; row < model()->rowCount(); ++row)
        rows << row;
    return rowsText(rows);
}

void TableViewWithCopying::copy() const
{
    if (!validateMenuItem(copyAction_))
        return;
    QApplication::clipboard()->setText(selectedText());
}

bool TableViewWithCopying::validateMenuItem(const QAction* item) const
{
    if (item != copyAction_)
        return true;
    return selectionModel() && selectionModel()->hasSelection() && !selectionModel()->selectedRows().isEmpty();
}

void TableViewWithCopying::contextMenuEvent(QContextMenuEvent* event)
{
    // Asked again as the menu opens: a reset model drops its selection without saying so.
    updateCopyAction();
    contextMenu_->popup(event->globalPos());
    event->accept();
}

void TableViewWithCopying::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableViewWithCopying::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    updateCopyAction();
}

void TableViewWithCopying::updateCopyAction()
{
    copyAction_->setEnabled(validateMenuItem(copyAction_));
}

} // namespace skrim
