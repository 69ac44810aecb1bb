#pragma once

#include <QTableView>

class QAction;
class QMenu;

namespace skrim {

/// A table whose Copy puts the selected rows on the clipboard as plain text: rows in order, one a line, the cells of a
/// row in column order six blanks apart. Copy is offered in the table's context menu and by the Copy key, and is
/// enabled only while a row is selected. Owns its action and menu. Main thread.
class TableViewWithCopying : public QTableView {
public:
    explicit TableViewWithCopying(QWidget* parent = nullptr);

    /// The selected rows as Copy writes them.
    QString selectedText() const;
    /// Every row in the same form.
    QString stringRepresentation() const;
    void copy() const;

    /// Whether a menu item of this table may be chosen: Copy only while a row is selected, any other item always.
    bool validateMenuItem(const QAction* item) const;
    QAction* copyAction() const { return copyAction_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    QString rowsText(const QList<int>& rows) const;
    void updateCopyAction();

    QAction* copyAction_;
    QMenu* contextMenu_;
};

} // namespace skrim
