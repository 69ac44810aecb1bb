#include "app/Scanner/Scan/SKPreviewImageTableCellView.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {
namespace {

using namespace theme;

constexpr int kRowHeightPx = 160;
constexpr QSize kPictureRoom(112, 128);
constexpr QColor kPictureBackground(0x1c, 0x1c, 0x1c);
constexpr QColor kFrameLine(0x60, 0x60, 0x60);
constexpr QColor kVeil(0x40, 0x40, 0x40, 0xB3);
constexpr int kDotCount = 10;
constexpr int kPulseMs = 1000;
constexpr qreal kDotRadius = 4;
constexpr qreal kSpinnerRadius = 16;

constexpr int kWarningIconPx = kIconSize;

QString captionOf(const SKImageModel& entry)
{
    return entry.isProcessing ? localized("处理中…") : entry.imageName();
}

/// On the veiled picture, or also above it where a wide picture leaves too little height, in as many lines as it
/// takes: the caption below keeps the name that the notice gives.
void paintRetryHint(QPainter& painter, const QRect& picture, int topmostPx)
{
    painter.setFont(font(TextStyle::Caption));
    QRect room = picture - (QMargins() + kSpacing);
    const QString hint = keepingPhrasesWhole(localized("双击重试"), painter.fontMetrics(), room.width());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const int hintHeight = painter.fontMetrics().boundingRect(room, flags, hint).height();
    const int blockHeight = kWarningIconPx + kSpacing + hintHeight;
    if (blockHeight > room.height())
        room.setTop(std::max(topmostPx, room.bottom() - blockHeight));
    const int top = room.top() + std::max(0, room.height() - blockHeight) / 2;
    paintIcon(painter, Icon::Warning,
              QRectF(room.center().x() - kWarningIconPx / 2.0, top, kWarningIconPx, kWarningIconPx), kAccent);
    painter.setPen(kWhite);
    painter.drawText(QRect(room.left(), top + kWarningIconPx + kSpacing, room.width(), hintHeight), flags, hint);
}

} // namespace

SKPreviewImageTableCellView::SKPreviewImageTableCellView(const ImageModels& rows, ThumbnailCache& thumbnails,
                                                         QObject* parent)
    : QAbstractItemDelegate(parent), rows_(rows), thumbnails_(thumbnails)
{
    clock_.start();
}

QSize SKPreviewImageTableCellView::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kPictureRoom.width(), kRowHeightPx};
}

QPixmap SKPreviewImageTableCellView::thumbnailOf(const SKImageModel& entry, QSize fitting) const
{
    if (!entry.isUnfinished()) {
        const std::optional<QPixmap> page = thumbnails_.thumbnail(entry, fitting);
        if (!page || !page->isNull())
            return page.value_or(QPixmap());
    }
    SKImageModel still;
    still.filePath = entry.originalImagePath;
    return thumbnails_.thumbnail(still, fitting).value_or(QPixmap());
}

void SKPreviewImageTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const ImageModelPtr entry = rows_.value(index.row());
    if (!entry)
        return;
    const QPixmap picture = thumbnailOf(*entry, kPictureRoom * painter->device()->devicePixelRatioF());
    QRect place(QPoint(), picture.isNull() ? kPictureRoom : picture.size().scaled(kPictureRoom, Qt::KeepAspectRatio));
    const QRect room(option.rect.left(), option.rect.top() + kSpacing, option.rect.width(), kPictureRoom.height());
    place.moveCenter(room.center());

    painter->save();
    painter->fillRect(place + (QMargins() + 1), option.state & QStyle::State_HasFocus ? kAccent : kFrameLine);
    painter->fillRect(place, kPictureBackground);
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter->drawPixmap(place, picture);
    if (entry->isUnfinished())
        painter->fillRect(place, kVeil);
    if (entry->isProcessing)
        paintSpinner(*painter, QRectF(place).center());
    else if (entry->state == PageState::Failed)
        paintRetryHint(*painter, place, room.top());

    const QRect caption(room.left(), place.bottom() + kSpacing / 2, room.width(), kIconSize);
    painter->setFont(font(TextStyle::Caption));
    painter->setPen(withAlpha(kWhite, 0.75));
    painter->drawText(caption, Qt::AlignCenter,
                      elided(captionOf(*entry), painter->fontMetrics(), Qt::ElideMiddle, room.width() - kSpacing));
    painter->restore();
}

void SKPreviewImageTableCellView::paintSpinner(QPainter& painter, QPointF centre) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    for (int dot = 0; dot < kDotCount; ++dot) {
        const qreal age = qreal((clock_.elapsed() + kPulseMs - dot * kPulseMs / kDotCount) % kPulseMs) / kPulseMs;
        const qreal radius = kDotRadius * std::lerp(1.0, 0.1, age);
        painter.drawEllipse(centre + QLineF::fromPolar(kSpinnerRadius, -360.0 * dot / kDotCount).p2(), radius, radius);
    }
}

} // namespace skrim
