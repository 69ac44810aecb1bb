#include "app/Scanner/Export/SKPDFPreviewCellView.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/Theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>

namespace skrim {
namespace {

using namespace theme;

constexpr QRect kThumbnailBox(16, 12, 144, 171);
constexpr int kThumbnailInsetPx = 4;
constexpr int kNameLeftPx = 176;
constexpr int kNameTopPx = 76;
constexpr int kNameHeightPx = 24;
constexpr int kMarkWidthPx = 4;
constexpr QSizeF kIconBox(32, 32);

} // namespace

SKPDFPreviewCellView::SKPDFPreviewCellView(const ImageModels& entries, QAbstractItemView* list)
    : QStyledItemDelegate(list), entries_(entries), list_(list)
{
    connect(&thumbnails_, &ThumbnailCache::ready, list->viewport(), qOverload<>(&QWidget::update));
}

void SKPDFPreviewCellView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SKImageModel& entry = *entries_[index.row()];
    const QRect row({}, option.rect.size());
    // The row reads from its start: from the right in a right-to-left language.
    const auto placed = [&](const QRect& box) { return QStyle::visualRect(option.direction, row, box); };
    painter->save();
    painter->translate(option.rect.topLeft());
    if (index == list_->currentIndex()) {
        painter->fillRect(row, kWhite);
        painter->fillRect(placed({0, 0, kMarkWidthPx, row.height()}), kAccent);
    }
    paintThumbnail(*painter, entry, placed(kThumbnailBox));

    const QRect name = placed({kNameLeftPx, kNameTopPx, row.width() - kNameLeftPx - kSpacing, kNameHeightPx});
    painter->setPen(kText);
    painter->setFont(font(TextStyle::Body));
    painter->drawText(name, Qt::AlignVCenter,
                      elided(entry.fileName, painter->fontMetrics(), Qt::ElideMiddle, name.width()));
    if (index == list_->currentIndex())
        paintFocusRing(*painter, list_, row);
    painter->restore();
}

void SKPDFPreviewCellView::paintThumbnail(QPainter& painter, const SKImageModel& entry, const QRect& box) const
{
    paintBox(painter, box, kPictureArea, kFrame, 0);
    const QRect room = box - (QMargins() + kThumbnailInsetPx);
    const std::optional<QPixmap> picture = thumbnails_.thumbnail(entry, room.size() * list_->devicePixelRatioF());
    if (!picture)
        return;
    if (picture->isNull()) {
        QRectF icon({}, kIconBox);
        icon.moveCenter(room.center());
        return paintIcon(painter, Icon::BrokenImage, icon, kFrame);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(aspectFit(picture->size(), room).toRect(), *picture);
}

} // namespace skrim
