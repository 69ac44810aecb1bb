#include "app/Scanner/FileList/List/RowButtons.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKImageModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

namespace skrim {
namespace {

constexpr int kButtonWidthPx = 28;

struct ButtonRow {
    RowAction action;
    const char* objectName;
    const char* toolTip;
    Icon icon;
};

constexpr ButtonRow kButtons[] = {
    {RowAction::Retry, "retryButton", "重试", Icon::Save},
    {RowAction::Rescan, "rescanButton", "重新扫描并替换当前文件", Icon::Rescan},
    {RowAction::InsertBefore, "insertButton", "在此文件之前进行插入扫描", Icon::InsertBefore},
    {RowAction::InsertAfter, "addButton", "在此文件之后进行追加扫描", Icon::InsertAfter},
    {RowAction::Details, "detailsButton", "文件详细信息", Icon::Info},
    {RowAction::Delete, "deleteButton", "删除此文件", Icon::Delete},
};

bool isOffered(RowAction action, const SKImageModel& entry, bool offersScanning)
{
    const bool scans = offersScanning && entry.documentType != DocumentType::Mpeg4;
    switch (action) {
    case RowAction::Retry:
        return entry.state == PageState::Failed;
    case RowAction::Rescan:
        return scans && entry.state != PageState::Waiting;
    case RowAction::InsertBefore:
    case RowAction::InsertAfter:
        return scans && SKAppTypeFeatures::getAppFeature(AppFeature::InsertAndAddPages);
    case RowAction::Details:
        return !entry.isUnfinished();
    case RowAction::Delete:
        return true;
    }
    return false;
}

/// The row button that took the last press, and when. The buttons of the previewed row and those of the row under the
/// pointer take each other's place once a click previews that row, so a press is known by its list, row and action.
struct Press {
    const QWidget* viewport = nullptr;
    RowAction action = RowAction::Delete;
    qsizetype row = -1;
    quint64 atMs = 0;
};

Press lastPress;

} // namespace

RowButtons::RowButtons(const QString& objectName, QWidget* viewport) : QWidget(viewport)
{
    setObjectName(objectName);
    hide();
    for (const ButtonRow& row : kButtons) {
        auto* button = new SKButton(SKButton::Style::IconOnly, row.objectName, localized(row.toolTip), row.icon, this);
        connect(button, &SKButton::clicked, this, [this, action = row.action] { emit triggered(action, row_); });
        button->installEventFilter(this);
        buttons_.insert(row.action, button);
    }
}

void RowButtons::showFor(qsizetype row, const SKImageModel& entry, const QRect& box, bool offersScanning,
                         bool mayChangeList)
{
    row_ = row;
    int widthPx = 0;
    for (const auto& [action, button] : buttons_.asKeyValueRange()) {
        button->setHidden(!isOffered(action, entry, offersScanning));
        button->setEnabled(mayChangeList || action == RowAction::Details);
        widthPx += button->isHidden() ? 0 : kButtonWidthPx;
    }
    // The buttons line up from the row's leading edge: from the right in a right-to-left window.
    const QRect strip(0, 0, widthPx, box.height());
    int left = 0;
    for (SKButton* button : buttons_) {
        button->setGeometry(QStyle::visualRect(layoutDirection(), strip, QRect(left, 0, kButtonWidthPx, box.height())));
        left += button->isHidden() ? 0 : kButtonWidthPx;
    }
    buttons_[RowAction::Details]->setChecked(entry.isDetails);
    setGeometry(QStyle::visualRect(layoutDirection(), box, QRect(box.topLeft(), strip.size())));
    show();
}

/// A click on a row moves the rows below the previewed one, and with them these buttons, under the pointer: the second
/// click of a double-click on a row would press whichever button it now lands on. A button takes a double-click only
/// as the second click on itself: on the same action of the same row.
bool RowButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    const Press press{parentWidget(), buttons_.key(static_cast<SKButton*>(watched)), row_,
                      static_cast<QMouseEvent*>(event)->timestamp()};
    if (event->type() == QEvent::MouseButtonPress) {
        lastPress = press;
    } else {
        const Press first = std::exchange(lastPress, {});
        const bool isSecond =
            first.viewport == press.viewport && first.action == press.action && first.row == press.row;
        if (!isSecond || press.atMs - first.atMs > quint64(QApplication::doubleClickInterval()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skrim
