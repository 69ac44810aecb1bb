#pragma once

#include "app/Managers/Device/BusProbe/BusProbeDevice.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <memory>
#include <vector>

namespace skrim {

/// The devices of a scan as a two-column model (name, value): each device is a top row with its name and
/// description, and its tree's lines below it. It owns the records it is given. Main thread.
class BusProbeTreeModel : public QAbstractItemModel {
public:
    explicit BusProbeTreeModel(std::vector<std::unique_ptr<BusProbeDevice>> devices, QObject* parent = nullptr);

    /// The line of a row: for a device, its tree's root.
    const OutlineViewNode* nodeAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    /// Where each line hangs, found once: a model index cannot point at its parent by itself.
    struct Place {
        const OutlineViewNode* parent = nullptr;
        int row = 0;
    };
    void remember(const OutlineViewNode& node, int row, const OutlineViewNode* parent);

    std::vector<std::unique_ptr<BusProbeDevice>> devices_;
    std::unordered_map<const OutlineViewNode*, Place> places_;
};

/// Shows descriptor trees. A double-click on a row with lines below it opens or closes it; with Alt held, it closes
/// the row if open and then opens it with everything below. Copy puts the selected rows on the clipboard as text, in
/// order, each "name   value" indented four blanks per level. Main thread.
class BusProbeTreeView : public QTreeView {
public:
    explicit BusProbeTreeView(QWidget* parent = nullptr);

    /// The selected rows as the clipboard gets them.
    QString selectedText() const;
    void copy() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void itemDoubleClicked(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
};

} // namespace skrim
