#include "app/Scanner/Editor/BoxOverlay.h"

#include "app/Common/Marking/SKMarkingView.h"
#include "app/Scanner/FileList/Preview/SKPreviewView.h"

namespace skrim {

/// What the conversion from points loses must not cost a box a pixel, nor move it by one when the page is zoomed.
constexpr qreal kRoundingSlack = 1e-6;

void showBoxOverlay(SKPreviewView& preview, SKMarkingView* boxes)
{
    boxes->setPictureSizes(preview.image().size(), preview.image().size());
    // The overlay moves along, so the point of the press stays where it was in it.
    QObject::connect(boxes, &SKMarkingView::markingMouseDraggedMovePoint, &preview,
                     [&preview](QPointF point, QPointF downPoint) { preview.panBy(point - downPoint); });
    preview.setOverlay(boxes);
    preview.setFocus();
}

QRect boxInPixels(const SKMarkingView& boxes, qsizetype index)
{
    const QRectF area = boxes.availableSelectedAreaBasedDestSizeAtIndex(index);
    const QSize picture = boxes.originalSize().toSize();
    const QSize size =
        QSize(int(area.width() + kRoundingSlack), int(area.height() + kRoundingSlack)).boundedTo(picture);
    return {QPoint(std::min(qRound(area.x() + kRoundingSlack), picture.width() - size.width()),
                   std::min(qRound(area.y() + kRoundingSlack), picture.height() - size.height())),
            size};
}

} // namespace skrim
