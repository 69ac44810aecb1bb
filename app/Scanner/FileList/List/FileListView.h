#pragma once

#include "app/Managers/Application/Modes.h"
#include "app/Scanner/FileList/List/RowButtons.h"

#include <QListView>

namespace skrim {

class SKFileListViewModel;

/// The scrolling rows. It selects nothing itself: clicks go to the model, whose entries hold all state.
class FileListView : public QListView {
    Q_OBJECT

public:
    /// `type` is the setting of the rows' look; call `doItemsLayout` after changing it.
    FileListView(SKFileListViewModel& model, const FileListType& type, QWidget* parent = nullptr);

    void setOffersScanning(bool offers);
    void setMayChangeList(bool may);
    void scrollActiveRowVisible();

signals:
    void rowAction(skrim::RowAction action, qsizetype row);
    /// The Delete key, while the list may change: the ticked pages are to go.
    void deleteRequested();

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    // The ring round the page on show comes and goes with the keyboard.
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeButtons();
    void placeButtons(RowButtons* buttons, qsizetype row);
    /// The row that Home, End, Page Up or Page Down moves the page on show to; none for other keys.
    std::optional<qsizetype> rowOfPageKey(const QKeyEvent* event);
    static bool typesText(const QKeyEvent* event);
    /// Letters typed on the list show the next page whose name begins with them, as in a file manager.
    void showRowNamed(const QString& typed);

    SKFileListViewModel& model_;
    const FileListType& type_;
    RowButtons* previewedButtons_;
    RowButtons* hoveredButtons_;
    std::optional<QPoint> pointer_;
    bool offersScanning_ = false;
    bool mayChangeList_ = true;
};

} // namespace skrim
