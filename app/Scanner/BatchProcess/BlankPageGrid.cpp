#include "app/Scanner/BatchProcess/BlankPageGrid.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/PaperShadow.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>

namespace skrim {
namespace {

using namespace theme;

constexpr QSize kCellSize(140, BlankPageGrid::kCellHeightPx);
constexpr int kNamePx = 28;
constexpr int kShadowPx = 3;
constexpr int kTickPx = 24;
constexpr QColor kCellFrame(0xCB, 0xCB, 0xCB);

class SKBPCollectionViewItem : public QAbstractItemDelegate {
public:
    SKBPCollectionViewItem(const ImageModels& pages, ThumbnailCache& thumbnails, QObject* parent)
        : QAbstractItemDelegate(parent), pages_(pages), thumbnails_(thumbnails)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return kCellSize; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const SKImageModel& page = *pages_[index.row()];
        const bool isTicked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool isMarked = isTicked || option.state.testFlag(QStyle::State_HasFocus);
        const QRect frame = option.rect - QMargins(0, 0, kSpacing, kNamePx);
        painter->save();
        paintBox(*painter, frame, isTicked ? kChosenFill : kBand, isMarked ? kAccent : kCellFrame);

        const QRect room = frame - (QMargins() + kSpacing * 3 / 2);
        if (const auto picture = thumbnails_.thumbnail(page, room.size() * painter->device()->devicePixelRatioF())) {
            const QRect place = aspectFit(picture->size(), room).toRect();
            paintPaperShadow(*painter, place, kShadowPx);
            painter->drawPixmap(place, *picture);
        }
        const QRect tick(frame.topLeft() + QPoint(kSpacing, kSpacing) / 2, QSize(kTickPx, kTickPx));
        painter->fillRect(tick - (QMargins() + kSpacing / 2), kWhite);
        paintIcon(*painter, isTicked ? Icon::CheckOn : Icon::CheckOff, tick, isTicked ? kAccent : kFrame);

        painter->setFont(font(TextStyle::Caption));
        painter->setPen(kText);
        painter->drawText(QRect(frame.left(), frame.bottom(), frame.width(), kNamePx - kSpacing / 2), Qt::AlignCenter,
                          elided(page.fileName, painter->fontMetrics(), Qt::ElideMiddle, frame.width()));
        painter->restore();
    }

private:
    const ImageModels& pages_;
    ThumbnailCache& thumbnails_;
};

} // namespace

BlankPageGrid::BlankPageGrid()
{
    setObjectName("collectionView");
    setAccessibleName(localized("空白页"));
    setFrameShape(NoFrame);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setItemDelegate(new SKBPCollectionViewItem(pages_, thumbnails_, this));

    connect(&thumbnails_, &ThumbnailCache::ready, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QListWidget::itemClicked, this, &BlankPageGrid::toggle);
}

void BlankPageGrid::setPages(const ImageModels& pages)
{
    clear();
    pages_ = pages;
    for (const ImageModelPtr& page : pages)
        addItem(page->fileName);
    tickAll(false);
}

void BlankPageGrid::tickAll(bool ticked)
{
    for (int row = 0; row < count(); ++row)
        item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    emit ticksChanged();
}

ImageModels BlankPageGrid::tickedPages() const
{
    ImageModels ticked;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            ticked << pages_[row];
    }
    return ticked;
}

void BlankPageGrid::toggle(QListWidgetItem* cell)
{
    cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit ticksChanged();
}

void BlankPageGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentItem())
        toggle(currentItem());
    else
        QListWidget::keyPressEvent(event);
}

} // namespace skrim
