#include "app/Scanner/FileList/List/FileListView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/FileList/List/RowDelegate.h"
#include "app/Scanner/FileList/List/RowLayout.h"
#include "app/Scanner/FileList/List/SKFileListViewModel.h"
#include "platform/Log.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace skrim {

constexpr int kScrollStepPx = 30;

FileListView::FileListView(SKFileListViewModel& model, const FileListType& type, QWidget* parent)
    : QListView(parent), model_(model), type_(type), previewedButtons_(new RowButtons("previewedRow", viewport())),
      hoveredButtons_(new RowButtons("hoveredRow", viewport()))
{
    setObjectName("tableView");
    setAccessibleName(localized("文件列表"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kScrollStepPx);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setBackgroundRole(QPalette::Window);
    setItemDelegate(new RowDelegate(model.list(), type, viewport()));
    setModel(&model);

    for (RowButtons* buttons : {previewedButtons_, hoveredButtons_})
        connect(buttons, &RowButtons::triggered, this, &FileListView::rowAction);
    connect(&model, &SKFileListViewModel::dataChanged, this, qOverload<>(&FileListView::placeButtons));
}

void FileListView::setOffersScanning(bool offers)
{
    offersScanning_ = offers;
    placeButtons();
}

void FileListView::setMayChangeList(bool may)
{
    mayChangeList_ = may;
    placeButtons();
}

void FileListView::scrollActiveRowVisible()
{
    scrollTo(model_.index(int(model_.list().previewRow)));
}

void FileListView::placeButtons()
{
    const qsizetype previewed = model_.list().previewRow;
    const qsizetype hovered = pointer_ ? indexAt(*pointer_).row() : -1;
    placeButtons(previewedButtons_, previewed);
    placeButtons(hoveredButtons_, hovered == previewed ? -1 : hovered);
}

void FileListView::placeButtons(RowButtons* buttons, qsizetype row)
{
    const ImageModelPtr entry = model_.list().at(row);
    const QRect box =
        entry ? RowLayout::of(type_, *entry, visualRect(model_.index(int(row))), layoutDirection()).buttons : QRect();
    if (box.isEmpty())
        buttons->hide();
    else
        buttons->showFor(row, *entry, box, offersScanning_, mayChangeList_);
}

void FileListView::updateGeometries()
{
    QListView::updateGeometries();
    placeButtons();
}

void FileListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    placeButtons();
}

bool FileListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave) {
        const QPoint position = static_cast<QHoverEvent*>(event)->position().toPoint();
        pointer_ = event->type() == QEvent::HoverMove ? std::optional(position) : std::nullopt;
        placeButtons();
    }
    return QListView::viewportEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const ImageModelPtr entry = model_.list().at(index.row());
    if (!entry || event->button() != Qt::LeftButton)
        return;
    if (RowLayout::of(type_, *entry, visualRect(index), layoutDirection()).checkBox.contains(event->pos()))
        return model_.selectIndexWithRow(index.row());
    logDebug("Click. Row: %ld", index.row());
    model_.fileListClick(index.row(), event->modifiers());
}

std::optional<qsizetype> FileListView::rowOfPageKey(const QKeyEvent* event)
{
    static constexpr std::pair<Qt::Key, CursorAction> kMoves[] = {{Qt::Key_Home, MoveHome},
                                                                  {Qt::Key_End, MoveEnd},
                                                                  {Qt::Key_PageUp, MovePageUp},
                                                                  {Qt::Key_PageDown, MovePageDown}};
    const auto* move = std::ranges::find(kMoves, Qt::Key(event->key()), &std::pair<Qt::Key, CursorAction>::first);
    // With Num Lock off the keypad's keys come marked as the keypad's, and are the same keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (move == std::end(kMoves) || modifiers != Qt::NoModifier || model_.list().isEmpty())
        return std::nullopt;
    // The item view's own paging knows the rows' heights and the thumbnails' columns; it starts from its current
    // index, which nothing else here uses.
    selectionModel()->setCurrentIndex(model_.index(int(model_.list().previewRow)), QItemSelectionModel::NoUpdate);
    const QModelIndex target = moveCursor(move->second, modifiers);
    return target.isValid() ? std::optional(qsizetype(target.row())) : std::nullopt;
}

bool FileListView::typesText(const QKeyEvent* event)
{
    constexpr Qt::KeyboardModifiers kCommands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event->text().isEmpty() && event->text().front().isPrint() && !(event->modifiers() & kCommands);
}

void FileListView::showRowNamed(const QString& typed)
{
    // The item view gathers what is typed in quick succession and finds the next name that begins so.
    const qsizetype previewed = model_.list().previewRow;
    selectionModel()->setCurrentIndex(model_.index(int(previewed)), QItemSelectionModel::NoUpdate);
    keyboardSearch(typed);
    if (const int found = currentIndex().row(); found >= 0 && found != previewed)
        model_.fileListClick(found);
}

void FileListView::keyPressEvent(QKeyEvent* event)
{
    const bool clearsTicks =
        event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && model_.list().selectedCount() > 0;
    if (event->key() == Qt::Key_Space)
        model_.selectIndexWithRow(model_.list().previewRow);
    else if (event->matches(QKeySequence::SelectAll))
        model_.selectWhere([](const SKImageModel&) { return true; });
    else if (clearsTicks) // Without ticks, Escape is left to whatever holds the list.
        model_.selectWhere([](const SKImageModel&) { return false; });
    else if (event->matches(QKeySequence::Delete) && mayChangeList_ && !model_.list().isEmpty())
        emit deleteRequested(); // An empty list has nothing to delete, and nothing to tick as the warning would ask.
    else if (const std::optional<qsizetype> row = rowOfPageKey(event))
        model_.fileListClick(*row);
    else if (typesText(event))
        showRowNamed(event->text());
    else // The model keeps the selection, and the pane moves it by arrow key: the item view must not move its own.
        QAbstractScrollArea::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): skipped on purpose
}

void FileListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void FileListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (model_.list().at(model_.list().previewRow))
        return;
    // With no page on show to ring, as in an empty list or once the page on show was deleted, the list shows round
    // itself that it has the keyboard.
    QPainter painter(viewport());
    theme::paintFocusRing(painter, this, viewport()->rect());
}

void FileListView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

} // namespace skrim
