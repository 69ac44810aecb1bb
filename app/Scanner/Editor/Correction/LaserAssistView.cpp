#include "app/Scanner/Editor/Correction/LaserAssistView.h"

#include "app/Common/RastraClient/RastraClient.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/Editor/EditorWork.h"
#include "platform/Log.h"
#include "platform/PointText.h"

#include <QMouseEvent>
#include <QPainter>

namespace skrim {
namespace {

using Target = LaserEditing::Target;

constexpr QColor kRed(0xFF, 0x00, 0x00);
constexpr qreal kLaserLinePt = 2;
constexpr qreal kDashPt = 4;
constexpr qsizetype kLeastCurvePoints = 4;
constexpr qsizetype kMostDrawnPoints = 10;
/// How near to the edges a point can be dragged.
constexpr QMarginsF kCentreLineLimits(20, 0, 15, 0);
constexpr QMarginsF kControlPointLimits(5, 0, 5, 0);

constexpr PointList GuideLines::*kLaserLines[LaserEditing::kLineCount] = {
    &GuideLines::leftTop,  &GuideLines::leftMiddle,  &GuideLines::leftBottom,
    &GuideLines::rightTop, &GuideLines::rightMiddle, &GuideLines::rightBottom,
};

auto& controlPoints(auto& lines, int line)
{
    return lines.*kLaserLines[line - 1];
}

QPen laserPen(bool isChosen)
{
    QPen pen(isChosen ? theme::kAccent : kRed, kLaserLinePt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!isChosen)
        pen.setDashPattern({kDashPt / kLaserLinePt, kDashPt / kLaserLinePt});
    return pen;
}

} // namespace

LaserAssistView::LaserAssistView(const PageParamModel& page, QSize stillSize) : SKAssistView(page, stillSize)
{
    for (int line = 1; line <= LaserEditing::kLineCount; ++line)
        updateCurve(line);
}

void LaserAssistView::setEditing(const LaserEditing& editing)
{
    editing_ = editing;
    if (isRedrawing()) {
        controlPoints(lines_, editing_.line).clear();
        updateCurve(editing_.line);
    }
    update();
}

bool LaserAssistView::isRedrawing() const
{
    return editing_.line != LaserEditing::kNoLine && editing_.pointMode == LaserEditing::PointMode::Redraw;
}

LaserLineCheck LaserAssistView::checkLaserLine() const
{
    PageParamModel page;
    page.processMode = SKImageProcessingMethod::FacingPages;
    static_cast<GuideLines&>(page) = lines_;
    return page.checkLaserLine();
}

/// One request at a time for each line; if its points have moved on meanwhile, another follows.
void LaserAssistView::updateCurve(int line)
{
    Curve& curve = curves_[size_t(line - 1)];
    const PointList points = controlPoints(lines_, line);
    if (curve.isComputing || points == curve.controlPoints)
        return;
    if (points.size() < kLeastCurvePoints) {
        curve = {points};
        return;
    }
    curve.isComputing = true;
    const auto compute = [points] { return RastraClient::serviceClient().cumputeLineWithCtrlPoint(points); };
    editorQueue().run(this, compute, [this, &curve, line, points](const PointList& computed) {
        curve = {points, computed};
        updateCurve(line);
        update();
    });
}

QList<SKAssistView::Handle> LaserAssistView::handles() const
{
    QList<Handle> all;
    if (editing_.target == Target::CentreLine && lines_.centLineTop.x() != 0 && lines_.centLineBottom.x() != 0) {
        // Just within the line's ends, which may lie on the picture's edge or beyond it.
        const auto shown = [this](QPointF end, qreal inwards) {
            const QPointF point = toView(end);
            return QPointF(point.x(), std::clamp<qreal>(point.y(), 0, height()) + inwards);
        };
        all = {{shown(lines_.centLineTop, kHandleRadius), kRed}, {shown(lines_.centLineBottom, -kHandleRadius), kRed}};
    } else if (editing_.line != LaserEditing::kNoLine) {
        for (const QPointF& point : controlPoints(lines_, editing_.line))
            all.append({toView(point), theme::kAccent});
    }
    return all;
}

void LaserAssistView::paintLines(QPainter& painter) const
{
    for (int line = 1; line <= LaserEditing::kLineCount; ++line) {
        painter.setPen(laserPen(line == editing_.line));
        painter.drawPolyline(toView(curves_[size_t(line - 1)].points));
    }
    painter.setPen(editing_.target == Target::CentreLine ? theme::kAccent : theme::kBand);
    painter.drawLine(toView(lines_.centLineTop), toView(lines_.centLineBottom));
}

SKAssistView::DragStep LaserAssistView::dragHandle(qsizetype index, QPointF, QPointF to)
{
    if (editing_.target == Target::CentreLine) {
        if (to.x() < kCentreLineLimits.left() || to.x() > width() - kCentreLineLimits.right())
            return DragStep::Refused;
        (index == 0 ? lines_.centLineTop : lines_.centLineBottom).setX(toStill(to).x());
        logInfo("中缝线TopPoint:%@, BottomPoint:%@", stringFromPoint(lines_.centLineTop),
                stringFromPoint(lines_.centLineBottom));
        return DragStep::Taken;
    }
    // The panel can be worked by its keys in the middle of a drag.
    if (editing_.line == LaserEditing::kNoLine || index >= controlPoints(lines_, editing_.line).size())
        return DragStep::Ended;
    // The right limit itself lies outside, as the right edge of the view does.
    const QRectF limits = QRectF(rect()) - kControlPointLimits;
    if (!limits.contains(to) || to.x() >= limits.right())
        return DragStep::Refused;
    controlPoints(lines_, editing_.line)[index] = toStill(to);
    lines_.curveChanged = true;
    updateCurve(editing_.line);
    return DragStep::Taken;
}

void LaserAssistView::mousePressEvent(QMouseEvent* event)
{
    if (!isRedrawing())
        return SKAssistView::mousePressEvent(event);
    PointList& points = controlPoints(lines_, editing_.line);
    if (event->button() != Qt::LeftButton || points.size() >= kMostDrawnPoints)
        return;
    points << toStill(event->position());
    updateCurve(editing_.line);
    update();
}

} // namespace skrim
