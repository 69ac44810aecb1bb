#include "app/Common/CustomizeView/SKPopUpButton.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Theme/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace skrim {
namespace {

using namespace theme;

constexpr int kInsetPx = 12;
constexpr int kArrowRoomPx = kIconSize + 2 * kSpacing;
constexpr int kNarrowestPx = 96;

/// Roomy rows, with a tick at the current choice.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QComboBox* box) : QStyledItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kControlHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool pointedAt = option.state & QStyle::State_Selected;
        const QColor color = !(option.state & QStyle::State_Enabled) ? kFrame : pointedAt ? kChosenText : kText;
        painter->fillRect(option.rect, pointedAt ? kChosenFill : kWhite);
        QRect room = option.rect.adjusted(kInsetPx, 0, -kArrowRoomPx, 0);
        if (const auto icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
            icon.paint(painter, QRect(room.topLeft(), QSize(kIconSize, room.height())));
            room.setLeft(room.left() + kIconSize + kSpacing);
        }
        painter->setPen(color);
        painter->drawText(room, Qt::AlignVCenter,
                          elided(index.data().toString(), option.fontMetrics, Qt::ElideRight, room.width() + kSpacing));
        if (index.row() == box_->currentIndex())
            paintIcon(*painter, Icon::Check, QRect(room.right() + kInsetPx, room.top(), 16, room.height()), color);
    }

private:
    QComboBox* box_;
};

} // namespace

SKPopUpButton::SKPopUpButton(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizeAdjustPolicy(AdjustToContents);
    setItemDelegate(new RowDelegate(this));
    setBackground(view(), kWhite);
}

void SKPopUpButton::setGlyph(Icon icon)
{
    glyph_ = icon;
    updateGeometry();
    update();
}

int SKPopUpButton::titleLeft() const
{
    const bool hasPicture = glyph_ != Icon::None || !itemIcon(currentIndex()).isNull();
    return kInsetPx + (hasPicture ? kIconSize + kSpacing : 0);
}

QRect SKPopUpButton::titleBox() const
{
    return rect().adjusted(titleLeft(), 0, -kArrowRoomPx, 0);
}

bool SKPopUpButton::showsWholeText() const
{
    return fontMetrics().horizontalAdvance(currentText()) <= titleBox().width();
}

bool SKPopUpButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !showsWholeText() &&
        showWholeTextTip(event, this, toolTip(), currentText()))
        return true;
    return QComboBox::event(event);
}

QSize SKPopUpButton::sizeHint() const
{
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(index)) + 2);
    return {titleLeft() + widest + kArrowRoomPx, kControlHeight};
}

QSize SKPopUpButton::minimumSizeHint() const
{
    return sizeHint().boundedTo({kNarrowestPx, kControlHeight});
}

void SKPopUpButton::showPopup()
{
    QComboBox::showPopup();
    QWidget* list = view()->window();
    const QRect room(window()->mapToGlobal(QPoint()), window()->size());
    const QRect button(mapToGlobal(QPoint()), size());
    QRect box = list->geometry();
    // A button squeezed to its icon still lists whole titles.
    box.setWidth(std::max(box.width(), sizeHint().width()));
    box.setSize(box.size().boundedTo(room.size()));
    if (box.bottom() > room.bottom())
        box.moveBottom(button.top() - room.top() >= box.height() ? button.top() - 1 : room.bottom());
    box.moveTop(std::max(box.top(), room.top()));
    box.moveLeft(std::clamp(box.left(), room.left(), room.right() + 1 - box.width()));
    list->setGeometry(box);
}

void SKPopUpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    const bool hovered = underMouse() && isEnabled();
    if (isOnDark(this))
        paintBox(painter, rect(), withAlpha(kWhite, hovered ? 0.14 : 0));
    else
        paintBox(painter, rect(), kWhite, hovered ? kFrame : kFieldFrame);

    const QRect pictureBox(kInsetPx, 0, kIconSize, height());
    if (glyph_ != Icon::None)
        paintIcon(painter, glyph_, pictureBox, textColor(this));
    else
        itemIcon(currentIndex()).paint(&painter, pictureBox);
    painter.setPen(textColor(this));
    painter.drawText(titleBox(), Qt::AlignVCenter,
                     elided(currentText(), fontMetrics(), Qt::ElideRight, titleBox().width()));
    paintIcon(painter, Icon::Expand, QRect(width() - kIconSize - kSpacing, 0, kIconSize, height()), textColor(this));
    paintFocusRing(painter, this);
}

void SKPopUpButton::wheelEvent(QWheelEvent* event)
{
    // Scrolling a column must not change the choices that pass under the pointer.
    event->ignore();
}

} // namespace skrim
