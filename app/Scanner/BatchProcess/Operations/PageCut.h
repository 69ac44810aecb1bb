#pragma once

#include "app/Managers/FileManager/PageBatch.h"

#include <QMargins>

/// Taking the margins off a page, for cropping and edge cutting alike. All in the page's pixels. Stateless.
namespace skrim {

/// The least that the sheets leave between two opposite edges.
inline constexpr int kMinSpacePx = 100;

/// An edge is in at most one of the two.
struct PageCut {
    QMargins cut;   ///< Cut away.
    QMargins blank; ///< Painted white.

    bool isNull() const { return cut.isNull() && blank.isNull(); }
    bool leavesNothingOf(QSize page) const { return page.shrunkBy(cut + blank).isEmpty(); }
};

/// What stays of a page. Where nothing would, it is a strip of one pixel at the page's left or top border.
QRect keptRect(QSize page, QMargins cut);

PageOperation cutPage(PageCut margins);

// Margins by edge
int insetOf(QMargins margins, Qt::Edge edge);
QMargins withInset(QMargins margins, Qt::Edge edge, int insetPx);
/// The other edges become 0.
QMargins onlyEdges(QMargins margins, Qt::Edges edges);
Qt::Edge oppositeOf(Qt::Edge edge);
bool isSideEdge(Qt::Edge edge);
/// From this edge to the opposite one.
int extentAcross(QSize page, Qt::Edge edge);

inline constexpr Qt::Edge kEdges[] = {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge};
inline constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// Where an edge that is dragged to `wantedPx` stops: inside the page, and `kMinSpacePx` from the opposite one.
int limitedInset(QSize page, QMargins margins, Qt::Edge edge, int wantedPx);

/// Margins that can be shown on the page: two that cross are drawn `kMinSpacePx` apart.
QMargins clampedBaseline(QSize page, QMargins baseline);

} // namespace skrim
