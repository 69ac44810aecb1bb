#include "app/Scanner/Editor/Correction/SKA3AssistView.h"

#include "app/Common/RastraClient/RastraClient.h"
#include "app/Scanner/Editor/EditorWork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace skrim {
namespace {

constexpr QColor kEdgeColour(0xFF, 0x8C, 0x40);
constexpr qreal kChosenLinePt = 4;
constexpr qreal kLinePt = 2;
constexpr qsizetype kMostDrawnPoints = 15;
constexpr qsizetype kLeastCurvePoints = 3;
constexpr qreal kMarkPt = 15;
constexpr qreal kMarkLinePt = 2;
/// From this many control points on, the first one under a press is taken, below it the last.
constexpr qsizetype kFirstHitPoints = 4;

/// Where each edge comes from in the page's record: an entry of `curves` and `curves_points`, or a side line.
constexpr int kCurveEntry[SKA3AssistView::kEdgeCount] = {2, 0, -1, -1, 3, 1, -1};
constexpr PointList GuideLines::*kSideLine[SKA3AssistView::kEdgeCount] = {
    nullptr, nullptr, &GuideLines::leftSide, &GuideLines::rightSide, nullptr, nullptr, &GuideLines::centerSide};
/// The record's order of the curves: right top, right bottom, left top, left bottom.
constexpr int kRecordOrder[] = {SKA3AssistView::RightTop, SKA3AssistView::RightBottom, SKA3AssistView::LeftTop,
                                SKA3AssistView::LeftBottom};

PointList entryOf(const QList<PointList>& lists, int entry)
{
    return entry < lists.size() ? lists[entry] : PointList();
}

PointList withMiddle(PointList ends)
{
    if (ends.size() == 2)
        ends.insert(1, (ends[0] + ends[1]) / 2);
    return ends;
}

PointList withoutMiddle(PointList line)
{
    if (line.size() == 3)
        line.removeAt(1);
    return line;
}

PointList sortedByX(PointList points)
{
    std::ranges::stable_sort(points, {}, &QPointF::x);
    return points;
}

} // namespace

SKA3AssistView::SKA3AssistView(const PageParamModel& page, QSize stillSize) : SKAssistView(page, stillSize), page_(page)
{
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        if (isStraight(edge)) {
            drawn_[edge] = page.*kSideLine[edge];
            controls_[edge] = withMiddle(drawn_[edge]);
        } else {
            restore(edge);
        }
    }
    store();
}

void SKA3AssistView::restore(int edge)
{
    drawn_[edge] = entryOf(page_.curves, kCurveEntry[edge]);
    controls_[edge] = entryOf(page_.curves_points, kCurveEntry[edge]);
    computedFor_[edge] = controls_[edge];
}

void SKA3AssistView::setEditing(const LaserEditing& editing)
{
    const int edge = editing.target == LaserEditing::Target::EdgeCurves ? editing.line - 1 : -1;
    if (edge != edge_)
        select(edge);
    redrawing_ = edge_ >= 0 && editing.pointMode == LaserEditing::PointMode::Redraw;
    if (redrawing_) {
        controls_[edge_].clear();
        drawn_[edge_].clear();
        store();
    }
    update();
}

void SKA3AssistView::select(int edge)
{
    finishEditing();
    edge_ = edge >= 0 && edge < kEdgeCount ? edge : -1;
}

void SKA3AssistView::finishEditing()
{
    // An edge curve that was emptied and not finished is the page's own again.
    if (edge_ >= 0 && !isStraight(edge_) && drawn_[edge_].size() <= 2) {
        restore(edge_);
        store();
        update();
    }
}

LaserLineCheck SKA3AssistView::checkLaserLine() const
{
    const auto hasEnds = [](const PointList& line) { return line.size() == 2; };
    const bool usable =
        lines_.curves.size() == 4 && lines_.curves_points.size() == 4 &&
        std::ranges::all_of(lines_.curves_points, [](const PointList& points) { return points.size() >= 2; }) &&
        hasEnds(lines_.leftSide) && hasEnds(lines_.rightSide) && hasEnds(lines_.centerSide);
    return usable ? LaserLineCheck::Usable : LaserLineCheck::TooFewPoints;
}

QList<SKAssistView::Handle> SKA3AssistView::handles() const
{
    QList<Handle> all;
    if (edge_ < 0)
        return all;
    for (const QPointF& point : controls_[edge_])
        all.append({toView(point), kEdgeColour, Qt::CrossCursor, false});
    return all;
}

QRectF SKA3AssistView::markOf(QPointF centre)
{
    return {centre - QPointF(kMarkPt / 2, kMarkPt / 2), QSizeF(kMarkPt, kMarkPt)};
}

void SKA3AssistView::paintHandles(QPainter& painter) const
{
    if (edge_ < 0)
        return;
    // A straight line's points are outlined squares, a curve's circles in the same square.
    const bool square = isStraight(edge_) && controls_[edge_].size() <= 3;
    QPainterPath marks;
    for (const Handle& handle : handles()) {
        if (square)
            marks.addRect(markOf(handle.centre));
        else
            marks.addEllipse(markOf(handle.centre));
    }
    painter.strokePath(marks, QPen(kEdgeColour, kMarkLinePt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

std::optional<qsizetype> SKA3AssistView::handleAt(QPointF point) const
{
    // Where marks overlap, an edge of four points or more gives the first one under the press, a shorter one the last.
    const QList<Handle> all = handles();
    const auto under = [&](const Handle& handle) {
        const QRectF mark = markOf(handle.centre);
        return point.x() >= mark.left() && point.x() < mark.right() && point.y() >= mark.top() &&
               point.y() < mark.bottom();
    };
    std::optional<qsizetype> hit;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!under(all[i]))
            continue;
        hit = i;
        if (all.size() >= kFirstHitPoints)
            break;
    }
    return hit;
}

void SKA3AssistView::paintLines(QPainter& painter) const
{
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        painter.setPen(
            QPen(kEdgeColour, edge == edge_ ? kChosenLinePt : kLinePt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(toView(drawn_[edge]));
    }
}

QPointF SKA3AssistView::insideStill(QPointF point) const
{
    return {std::clamp<qreal>(point.x(), 0, stillSize_.width()), std::clamp<qreal>(point.y(), 0, stillSize_.height())};
}

void SKA3AssistView::movePoint(qsizetype index, QPointF point)
{
    controls_[edge_][index] = insideStill(point);
}

SKAssistView::DragStep SKA3AssistView::dragHandle(qsizetype index, QPointF, QPointF to)
{
    // The panel can be worked by its keys in the middle of a drag.
    if (edge_ < 0 || index >= controls_[edge_].size())
        return DragStep::Ended;
    PointList& points = controls_[edge_];
    const QPointF target = toStill(to);
    if (isStraight(edge_) && points.size() == 3) {
        // The middle point carries the whole line with it; an end moves alone and the middle follows it.
        if (index == 1) {
            const QPointF before = points[1];
            movePoint(1, target);
            const QPointF shift = points[1] - before;
            movePoint(0, points[0] + shift);
            movePoint(2, points[2] + shift);
        } else {
            movePoint(index, target);
            points[1] = (points[0] + points[2]) / 2;
        }
    } else {
        movePoint(index, target);
    }
    if (isStraight(edge_))
        drawn_[edge_] = points;
    else
        updateCurve(edge_);
    store();
    return DragStep::Taken;
}

void SKA3AssistView::mousePressEvent(QMouseEvent* event)
{
    SKAssistView::mousePressEvent(event);
    if (!redrawing_ || edge_ < 0 || event->button() != Qt::LeftButton)
        return;
    PointList& points = controls_[edge_];
    const QPointF at = toStill(event->position());
    const bool onPoint = handleAt(event->position()).has_value();
    if (onPoint || points.size() >= kMostDrawnPoints || (isStraight(edge_) && points.size() >= 2))
        return;
    points << at;
    if (isStraight(edge_) || points.size() < kLeastCurvePoints) {
        drawn_[edge_] = points;
        computedFor_[edge_] = points;
    } else {
        updateCurve(edge_);
    }
    store();
    update();
}

/// One request at a time for each edge; if its points have moved on meanwhile, another follows.
void SKA3AssistView::updateCurve(int edge)
{
    const PointList points = controls_[edge];
    if (computing_[edge] || points == computedFor_[edge])
        return;
    computing_[edge] = true;
    const auto compute = [points] { return RastraClient::serviceClient().cumputeLineWithCtrlPoint(points); };
    editorQueue().run(this, compute, [this, edge, points](const PointList& computed) {
        computing_[edge] = false;
        computedFor_[edge] = points;
        if (controls_[edge] == points) {
            drawn_[edge] = computed;
            store();
        }
        updateCurve(edge);
        update();
    });
}

void SKA3AssistView::store()
{
    lines_.leftSide = withoutMiddle(drawn_[LeftSide]);
    lines_.rightSide = withoutMiddle(drawn_[RightSide]);
    lines_.centerSide = withoutMiddle(drawn_[CentreLine]);
    lines_.curves.clear();
    lines_.curves_points.clear();
    for (const int edge : kRecordOrder) {
        // An edge curve with too few points counts as the page's own.
        const bool tooFew = drawn_[edge].size() <= 2;
        lines_.curves << (tooFew ? entryOf(page_.curves, kCurveEntry[edge]) : drawn_[edge]);
        lines_.curves_points << sortedByX(tooFew ? entryOf(page_.curves_points, kCurveEntry[edge]) : controls_[edge]);
    }
}

} // namespace skrim
