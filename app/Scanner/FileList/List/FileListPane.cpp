#include "app/Scanner/FileList/List/FileListPane.h"

#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Desktop/Desktop.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "platform/Log.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>

namespace skrim {
namespace {

using namespace theme;

constexpr int kWidthPx = 332;
constexpr int kHeaderPx = 48;
constexpr int kHeaderLeftPx = 14;
constexpr int kFooterMarginPx = 12;
constexpr int kImportBarPx = 2;

} // namespace

FileListPane::FileListPane(DocumentList& list, FileListType& type, QWidget* emptyState)
    : type_(type), model_(list), view_(new FileListView(model_, type)), emptyState_(emptyState),
      importBar_(makePane(kText)), headerButtons_(new QHBoxLayout),
      allSelectButton_(new SKAllCheckButton("allSelectButton", {})), filesText_(makeLabel({}))
{
    setBackground(this, kPane);
    setFixedWidth(kWidthPx);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(makeDivider());
    column->addWidget(view_, 1);

    emptyState_->setObjectName("noImageListTip");
    (new QVBoxLayout(view_->viewport()))->addWidget(emptyState_);
    importBar_->setObjectName("importProgress");
    importBar_->setParent(view_);
    importBar_->hide();

    connect(&model_, &SKFileListViewModel::modelReset, this, &FileListPane::refresh);
    connect(&model_, &SKFileListViewModel::dataChanged, this, &FileListPane::refresh);
    connect(&model_, &SKFileListViewModel::previewChosen, view_, &FileListView::scrollActiveRowVisible);
    connect(view_, &FileListView::rowAction, this, &FileListPane::perform);
    connect(view_, &FileListView::deleteRequested, this, &FileListPane::deleteByKey);
    qApp->installEventFilter(this);
    refresh();
}

QWidget* FileListPane::makeHeader()
{
    allSelectButton_->setToolTip(localized("全选"));
    allSelectButton_->setAccessibleName(localized("全选"));
    connect(allSelectButton_, &SKCheckButton::clicked, &model_, &SKFileListViewModel::selectAll);
    filesText_->setObjectName("filesText");

    auto* header = new QWidget;
    header->setFixedHeight(kHeaderPx);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(fromLineStart(kHeaderLeftPx, 0, kSpacing, 0));
    row->setSpacing(0);
    row->addWidget(allSelectButton_);
    row->addSpacing(kSpacing);
    row->addWidget(filesText_, 1);
    auto* ownersButtons = new QHBoxLayout;
    row->addLayout(ownersButtons);
    row->addLayout(headerButtons_);

    addHeaderButton("folderButton", localized("打开所在文件夹"), Icon::Folder, [this] { openCurrentFolder(); });
    listTypeButton_ =
        addHeaderButton("listTypeButton", localized("列表"), Icon::Rows, [this] { setType(FileListType::Rows); });
    previewTypeButton_ = addHeaderButton("previewTypeButton", localized("缩略图"), Icon::Thumbnails,
                                         [this] { setType(FileListType::Thumbnails); });
    headerButtons_ = ownersButtons;
    return header;
}

SKButton* FileListPane::addHeaderButton(const QString& objectName, const QString& title, Icon icon,
                                        std::function<void()> action)
{
    auto* button = new SKImageButton(SKButton::Style::IconOnly, objectName, title, icon);
    connect(button, &SKButton::clicked, this, std::move(action));
    headerButtons_->addWidget(button);
    // The owner's buttons come once the list is made, but stand before the pane's own: Tab reaches them as it reads.
    const int count = headerButtons_->count();
    setTabOrder(count > 1 ? headerButtons_->itemAt(count - 2)->widget() : allSelectButton_, button);
    return button;
}

void FileListPane::addSelector(const QString& objectName, const QString& title, Icon icon,
                               std::function<bool(const SKImageModel&)> matches, const QString& noneMatch)
{
    addHeaderButton(objectName, title, icon, [this, matches = std::move(matches), noneMatch] {
        const auto matching = [&](const ImageModelPtr& entry) { return matches(*entry); };
        if (std::ranges::none_of(model_.list().entries(), matching))
            SKWarningViewController::present(this, {.message = noneMatch});
        else
            model_.selectWhere(matches);
    });
}

void FileListPane::setMainButton(SKButton* button)
{
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(QMargins() + kFooterMarginPx);
    row->addWidget(button);
    layout()->addWidget(makeDivider());
    layout()->addWidget(footer);
}

void FileListPane::setType(FileListType type)
{
    type_ = type;
    view_->doItemsLayout();
    view_->scrollActiveRowVisible();
    refresh();
}

void FileListPane::refresh()
{
    const qsizetype ticked = model_.list().selectedCount();
    const qsizetype count = model_.list().size();
    allSelectButton_->setCheckState(ticked == 0 ? Qt::Unchecked : ticked == count ? Qt::Checked : Qt::PartiallyChecked);
    allSelectButton_->setEnabled(count > 0); // Nothing to tick.
    for (QWidget* control : std::as_const(enabledWhileListed_)) {
        if (control)
            control->setEnabled(count > 0);
    }
    filesText_->setText(QString("%1/%2").arg(ticked).arg(count));
    emptyState_->setVisible(count == 0 && importBar_->isHidden());
    listTypeButton_->setChecked(type_ == FileListType::Rows);
    previewTypeButton_->setChecked(type_ == FileListType::Thumbnails);
}

void FileListPane::enableWhileListed(QWidget* control)
{
    enabledWhileListed_ << control;
    control->setEnabled(!model_.list().isEmpty());
}

void FileListPane::showImportProgress(qsizetype total, qsizetype done)
{
    importBar_->setGeometry(0, 0, total > 0 ? int(done * view_->width() / total) : 0, kImportBarPx);
    importBar_->show();
    emptyState_->hide();
}

void FileListPane::hideImportProgress()
{
    importBar_->hide();
    refresh();
}

void FileListPane::perform(RowAction action, qsizetype row)
{
    switch (action) {
    case RowAction::Retry:
        return SKFileManager::sharedFileManager().retryFailedPages();
    case RowAction::Rescan:
        logInfo("重扫：%ld", row);
        return requestScan(ScanMode::Rescan, row);
    case RowAction::InsertBefore:
        logInfo("插入：%ld", row);
        return requestScan(ScanMode::InsertBefore, row);
    case RowAction::InsertAfter:
        logInfo("追加：%ld", row);
        return requestScan(ScanMode::InsertAfter, row);
    case RowAction::Details:
        model_.detailsIndexWithRow(row);
        return view_->scrollActiveRowVisible();
    case RowAction::Delete:
        return deleteIndexWithAtRow(row);
    }
}

void FileListPane::requestScan(ScanMode mode, qsizetype row)
{
    const ImageModelPtr entry = model_.list().at(row);
    model_.fileListClick(row);
    if (entry && entry == model_.previewModel())
        emit scanRequested(mode);
}

/// As in a file manager, the key acts on the ticked pages, and with none ticked on the one on show.
void FileListPane::deleteByKey()
{
    if (model_.list().selectedCount() == 0 && model_.previewModel())
        return deleteIndexWithAtRow(model_.list().previewRow);
    emit deleteRequested();
}

/// The entry is taken now: its row may change while the question is open.
void FileListPane::deleteIndexWithAtRow(qsizetype row)
{
    const ImageModelPtr entry = model_.list().at(row);
    if (!entry)
        return;
    const auto warn = [this](const QString& warning) {
        if (!warning.isEmpty())
            SKWarningViewController::present(this, {.message = warning});
    };
    const auto ok = [this, entry, warn](bool isMoveTrash) { deletePages({entry}, isMoveTrash, this, {}, warn); };
    (new SKDeleteWarningViewController(this, entry->fileName, ok))->open();
}

void FileListPane::openCurrentFolder()
{
    const ImageModelPtr entry = model_.previewModel();
    const QString& target = SKFileManager::sharedFileManager().targetFolder().current();
    if (entry && QFileInfo::exists(entry->filePath))
        revealInFileManager(entry->filePath, warnOfNoFileManager(this));
    else
        openInFileManager(QFileInfo::exists(target) ? target : userDirectory(), warnOfNoFileManager(this));
}

bool FileListPane::takesArrowKeysFrom(const QWidget* focus) const
{
    const auto holdsFocus = [focus](const QWidget* widget) { return widget->isAncestorOf(focus); };
    return focus && isVisible() && focus->window() == window() && !QApplication::activeModalWidget() &&
           !CloseBlocker::blocks(window()) && std::ranges::none_of(keepsArrowKeys_, holdsFocus);
}

bool FileListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || !watched->isWidgetType())
        return false;
    // A key that the focus ignores comes here again for each of its parents.
    const QWidget* focus = static_cast<QWidget*>(watched)->window()->focusWidget();
    if (!takesArrowKeysFrom(focus ? focus : static_cast<QWidget*>(watched)))
        return false;
    const qsizetype row = model_.list().previewRow;
    if (key == Qt::Key_Up)
        logDebug("Image File List UpArrow: %ld", row);
    else
        logDebug("Image File List DownArrow: %ld", row);
    if (model_.previewModel())
        model_.fileListClick(row + (key == Qt::Key_Up ? -1 : 1));
    return true;
}

} // namespace skrim
