#pragma once

#include "app/Scanner/FileList/List/RowButtons.h"
#include "app/Scanner/FileList/List/SKFileListViewModel.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;

namespace skrim {

class FileListView;
class SKButton;
class SKAllCheckButton;
enum class Icon : char16_t;

/// The column of a document list: select-all and the count, the rows in one of two looks, and the main button below.
/// It does itself what concerns the list alone (ticks, details, deleting a row, the arrow keys); what is to be shown
/// comes as the model's `previewChosen`.
class FileListPane : public QWidget {
    Q_OBJECT

public:
    /// `type` is the setting that holds the rows' look. `emptyState` is shown in place of an empty list.
    FileListPane(DocumentList& list, FileListType& type, QWidget* emptyState);

    SKFileListViewModel& model() { return model_; }
    FileListView* view() const { return view_; }

    /// Goes before the buttons that every list has.
    SKButton* addHeaderButton(const QString& objectName, const QString& title, Icon icon, std::function<void()> action);
    /// A header button that ticks exactly the entries that match, or says `noneMatch` when none does.
    void addSelector(const QString& objectName, const QString& title, Icon icon,
                     std::function<bool(const SKImageModel&)> matches, const QString& noneMatch);
    void setMainButton(SKButton* button);
    /// Enabled only while the list has entries: in an empty one there is nothing for it to work on, and a notice that
    /// asks to tick some would point at rows that are not there.
    void enableWhileListed(QWidget* control);

    /// The arrow keys step through the list from anywhere in its window while it is shown with nothing over it,
    /// except when the focus is in this widget.
    void leaveArrowKeysTo(QWidget* widget) { keepsArrowKeys_ << widget; }

    /// A thin bar along the top of the rows.
    void showImportProgress(qsizetype total, qsizetype done);
    void hideImportProgress();

signals:
    /// A row's button asks for a re-scan or for new pages. That row is the previewed one by now.
    void scanRequested(skrim::ScanMode mode);
    /// The Delete key was pressed in the rows while pages are ticked.
    void deleteRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    void setType(FileListType type);
    void refresh();
    void perform(RowAction action, qsizetype row);
    void deleteByKey();
    void deleteIndexWithAtRow(qsizetype row);
    void requestScan(ScanMode mode, qsizetype row);
    void openCurrentFolder();
    bool takesArrowKeysFrom(const QWidget* focus) const;

    FileListType& type_;
    SKFileListViewModel model_;
    FileListView* view_;
    QWidget* emptyState_;
    QWidget* importBar_;
    QBoxLayout* headerButtons_;
    SKAllCheckButton* allSelectButton_;
    QList<QPointer<QWidget>> enabledWhileListed_;
    QLabel* filesText_;
    SKButton* listTypeButton_ = nullptr;
    SKButton* previewTypeButton_ = nullptr;
    QList<QWidget*> keepsArrowKeys_;
};

} // namespace skrim
