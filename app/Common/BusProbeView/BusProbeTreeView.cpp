#include "app/Common/BusProbeView/BusProbeTreeView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace skrim {
namespace {

enum Column { Name, Value, ColumnCount };

const QString kIndentUnit = QStringLiteral("    ");

} // namespace

BusProbeTreeModel::BusProbeTreeModel(std::vector<std::unique_ptr<BusProbeDevice>> devices, QObject* parent)
    : QAbstractItemModel(parent), devices_(std::move(devices))
{
    for (size_t row = 0; row < devices_.size(); ++row)
        remember(devices_[row]->rootNode(), int(row), nullptr);
}

void BusProbeTreeModel::remember(const OutlineViewNode& node, int row, const OutlineViewNode* parent)
{
    places_[&node] = {parent, row};
    for (int child = 0; child < node.childrenCount(); ++child)
        remember(*node.childAtIndex(child), child, &node);
}

const OutlineViewNode* BusProbeTreeModel::nodeAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<const OutlineViewNode*>(index.internalPointer()) : nullptr;
}

QModelIndex BusProbeTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (!parent.isValid()) {
        if (size_t(row) >= devices_.size())
            return {};
        return createIndex(row, column, &devices_[size_t(row)]->rootNode());
    }
    const OutlineViewNode* child = nodeAt(parent)->childAtIndex(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex BusProbeTreeModel::parent(const QModelIndex& child) const
{
    const OutlineViewNode* node = nodeAt(child);
    if (!node)
        return {};
    const auto place = places_.find(node);
    if (place == places_.end() || !place->second.parent)
        return {};
    const OutlineViewNode* parent = place->second.parent;
    return createIndex(places_.at(parent).row, 0, parent);
}

int BusProbeTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return parent.isValid() ? nodeAt(parent)->childrenCount() : int(devices_.size());
}

int BusProbeTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant BusProbeTreeModel::data(const QModelIndex& index, int role) const
{
    const OutlineViewNode* node = nodeAt(index);
    if (!node || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return index.column() == Name ? node->name() : node->value();
}

BusProbeTreeView::BusProbeTreeView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void BusProbeTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    itemDoubleClicked(index.siblingAtColumn(Name), event->modifiers());
    event->accept();
}

void BusProbeTreeView::itemDoubleClicked(const QModelIndex& index, Qt::KeyboardModifiers modifiers)
{
    if (!model()->hasChildren(index))
        return;
    if (modifiers & Qt::AltModifier) {
        collapse(index);
        expandRecursively(index);
        return;
    }
    setExpanded(index, !isExpanded(index));
}

void BusProbeTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

QString BusProbeTreeView::selectedText() const
{
    QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(Name) : QModelIndexList();
    // In the order of the tree, whatever the order of selecting.
    const auto path = [](QModelIndex index) {
        std::vector<int> rowsFromTop;
        for (; index.isValid(); index = index.parent())
            rowsFromTop.insert(rowsFromTop.begin(), index.row());
        return rowsFromTop;
    };
    std::sort(rows.begin(), rows.end(),
              [&path](const QModelIndex& left, const QModelIndex& right) { return path(left) < path(right); });
    QString text;
    for (const QModelIndex& row : rows) {
        int level = 0;
        for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
            ++level;
        text += kIndentUnit.repeated(level) + row.data().toString() + "   " +
                row.siblingAtColumn(Value).data().toString() + "\n";
    }
    return text;
}

void BusProbeTreeView::copy() const
{
    QApplication::clipboard()->setText(selectedText());
}

} // namespace skrim
