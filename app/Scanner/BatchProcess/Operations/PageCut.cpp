#include "app/Scanner/BatchProcess/Operations/PageCut.h"

#include "app/Common/Imaging/JpegCodec.h"

#include <QPainter>

namespace skrim {
namespace {

void paintMarginsWhite(QImage& image, QMargins blank)
{
    const QRect inner = image.rect() - blank;
    QPainter painter(&image);
    for (const QRect& margin : QRegion(image.rect()) - (inner.isValid() ? QRegion(inner) : QRegion()))
        painter.fillRect(margin, Qt::white);
}

} // namespace

QRect keptRect(QSize page, QMargins cut)
{
    const QSize size = page.shrunkBy(cut).expandedTo({1, 1});
    return {QPoint(size.width() == 1 ? 0 : cut.left(), size.height() == 1 ? 0 : cut.top()), size};
}

PageOperation cutPage(PageCut margins)
{
    return {[margins](SKImageModel& copy, PageSource& source) {
        QImage page = loadImage(copy.filePath);
        if (page.isNull())
            return unreadablePage();
        if (!margins.cut.isNull())
            page = page.copy(keptRect(page.size(), margins.cut));
        paintMarginsWhite(page, margins.blank);
        source.image = std::move(page);
        return Status();
    }};
}

int insetOf(QMargins margins, Qt::Edge edge)
{
    if (isSideEdge(edge))
        return edge == Qt::LeftEdge ? margins.left() : margins.right();
    return edge == Qt::TopEdge ? margins.top() : margins.bottom();
}

QMargins withInset(QMargins margins, Qt::Edge edge, int insetPx)
{
    const auto at = [&](Qt::Edge side) { return side == edge ? insetPx : insetOf(margins, side); };
    return {at(Qt::LeftEdge), at(Qt::TopEdge), at(Qt::RightEdge), at(Qt::BottomEdge)};
}

QMargins onlyEdges(QMargins margins, Qt::Edges edges)
{
    for (const Qt::Edge edge : kEdges) {
        if (!edges.testFlag(edge))
            margins = withInset(margins, edge, 0);
    }
    return margins;
}

Qt::Edge oppositeOf(Qt::Edge edge)
{
    if (isSideEdge(edge))
        return edge == Qt::LeftEdge ? Qt::RightEdge : Qt::LeftEdge;
    return edge == Qt::TopEdge ? Qt::BottomEdge : Qt::TopEdge;
}

bool isSideEdge(Qt::Edge edge)
{
    return edge == Qt::LeftEdge || edge == Qt::RightEdge;
}

int extentAcross(QSize page, Qt::Edge edge)
{
    return isSideEdge(edge) ? page.width() : page.height();
}

int limitedInset(QSize page, QMargins margins, Qt::Edge edge, int wantedPx)
{
    return std::max(0, std::min(wantedPx, extentAcross(page, edge) - insetOf(margins, oppositeOf(edge)) - kMinSpacePx));
}

QMargins clampedBaseline(QSize page, QMargins baseline)
{
    for (const Qt::Edge first : {Qt::LeftEdge, Qt::TopEdge}) {
        const Qt::Edge second = oppositeOf(first);
        if (insetOf(baseline, first) + insetOf(baseline, second) <= extentAcross(page, first))
            continue;
        baseline = withInset(baseline, first, limitedInset(page, {}, first, insetOf(baseline, first)));
        baseline = withInset(baseline, second, limitedInset(page, baseline, second, extentAcross(page, first)));
    }
    return baseline;
}

} // namespace skrim
