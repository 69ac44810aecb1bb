#include "app/Common/Marking/SKMarkingBoxInfo.h"

#include "app/Common/Theme/Theme.h"

#include <QPainter>
#include <QTextOption>

#include <span>

namespace skrim {
namespace {

using namespace theme;

constexpr qreal kLineWidth = 2;
constexpr qreal kMoveBandWidth = 14;
constexpr qreal kCloseSide = 16;
constexpr qreal kCloseInset = 6;
constexpr QSizeF kLabelRoom(70, 20);
constexpr qreal kLabelGap = 5;

/// The rectangles are relative to the corner, or to the middle of the edge, that the handle sits on.
struct Handle {
    Qt::Edges edges;
    QRectF hit;
    QRectF mark = hit;
    QRectF secondMark = {};
};

constexpr Qt::Edges kLeft = Qt::LeftEdge, kTop = Qt::TopEdge, kRight = Qt::RightEdge, kBottom = Qt::BottomEdge;
constexpr QRectF kDot(-5, -5, 10, 10);
constexpr QRectF kSquare(-6, -6, 12, 12);

// In the order in which they are hit.
constexpr Handle kPlainHandles[] = {{kLeft | kBottom, kDot}, {kLeft, kDot},  {kLeft | kTop, kDot},     {kTop, kDot},
                                    {kRight | kTop, kDot},   {kRight, kDot}, {kRight | kBottom, kDot}, {kBottom, kDot}};
constexpr Handle kRenderHandles[] = {
    {kLeft | kBottom, {-2, -8, 10, 10}, {-2, -8, 5, 10}, {3, -3, 5, 5}},
    {kLeft, {-2, -5, 5, 10}},
    {kLeft | kTop, {-2, -7, 10, 10}, {-2, -2, 5, 10}, {3, -2, 5, 5}},
    {kTop, {-5, -2, 10, 5}},
    {kRight | kTop, kDot, {-3, -2, 5, 10}, {-8, -2, 5, 5}},
    {kRight, {-3, -5, 5, 10}},
    {kRight | kBottom, kDot, {-3, -8, 5, 10}, {-8, -3, 5, 5}},
    {kBottom, {-2.5, -3, 10, 5}},
};
constexpr Handle kFormulaHandles[] = {
    {kLeft | kBottom, kSquare}, {kLeft | kTop, kSquare}, {kRight | kTop, kSquare}, {kRight | kBottom, kSquare}};

std::span<const Handle> handlesOf(MarkingStyle style)
{
    if (style == MarkingStyle::Formula)
        return kFormulaHandles;
    return style == MarkingStyle::Render ? kRenderHandles : kPlainHandles;
}

QPointF anchorOf(const QRectF& box, Qt::Edges edges)
{
    return {edges & kLeft ? box.left() : (edges & kRight ? box.right() : box.center().x()),
            edges & kTop ? box.top() : (edges & kBottom ? box.bottom() : box.center().y())};
}

QRectF labelRoom(const QRectF& box, const QRectF& area)
{
    const qreal height = kLabelRoom.height();
    const std::pair<QPointF, QRectF> places[] = {
        {box.topLeft() - QPointF(0, kLabelGap + height), area},
        {box.topLeft(), box},
        {box.bottomLeft() + QPointF(0, kLabelGap), area},
        {box.bottomRight() - QPointF(0, kLabelGap + height), area},
    };
    for (const auto& [origin, within] : places) {
        if (within.contains(QRectF(origin, kLabelRoom)))
            return {origin, kLabelRoom};
    }
    return {box.topLeft() - QPointF(kLabelRoom.width(), 0), kLabelRoom};
}

void useFont(QPainter& painter, TextStyle style, int sizePx)
{
    QFont sized = font(style);
    sized.setPixelSize(sizePx);
    painter.setFont(sized);
}

} // namespace

Qt::Edges SKMarkingBoxInfo::handleAt(QPointF point, Qt::Edges locked) const
{
    for (const Handle& handle : handlesOf(style)) {
        if (!(handle.edges & locked) && handle.hit.contains(point - anchorOf(boxRect, handle.edges)))
            return handle.edges;
    }
    return {};
}

QRectF SKMarkingBoxInfo::closeBtnRect() const
{
    return {boxRect.right() - kCloseInset - kCloseSide, boxRect.top() + kCloseInset, kCloseSide, kCloseSide};
}

bool SKMarkingBoxInfo::lineMoveHotAreaContains(QPointF point) const
{
    if (style == MarkingStyle::Plain)
        return boxRect.contains(point);
    const QMarginsF half = QMarginsF() + kMoveBandWidth / 2;
    const QRectF inner = boxRect - half;
    const bool isDeepInside =
        point.x() > inner.left() && point.x() < inner.right() && point.y() > inner.top() && point.y() < inner.bottom();
    return (boxRect + half).contains(point) && !isDeepInside;
}

void SKMarkingBoxInfo::drawOutline(QPainter& painter) const
{
    QPen pen(kAccent, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (style == MarkingStyle::Plain)
        pen.setDashPattern({4, 2});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(boxRect);
}

void SKMarkingBoxInfo::drawBoxCornPoints(QPainter& painter, Qt::Edges locked) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    for (const Handle& handle : handlesOf(style)) {
        if (handle.edges & locked)
            continue;
        const QPointF anchor = anchorOf(boxRect, handle.edges);
        if (style == MarkingStyle::Plain)
            painter.drawEllipse(handle.mark.translated(anchor));
        else
            painter.drawRects(QList{handle.mark.translated(anchor), handle.secondMark.translated(anchor)});
    }
}

void SKMarkingBoxInfo::drawTargetSize(QPainter& painter, const QString& text, const QRectF& area) const
{
    useFont(painter, TextStyle::Body, 12);
    QRectF label(QPointF(), QFontMetricsF(painter.font()).size(Qt::TextSingleLine, text) + QSizeF(4, 0));
    label.moveBottomLeft(labelRoom(boxRect, area).bottomLeft());
    paintBox(painter, label, withAlpha(Qt::black, 0.3), Qt::transparent, 2);
    painter.setPen(kWhite);
    // The label lies on the picture, which no language mirrors, and gives width by height left to right in each.
    QTextOption leftToRight(Qt::AlignCenter);
    leftToRight.setTextDirection(Qt::LeftToRight);
    painter.drawText(label, text, leftToRight);
}

void SKMarkingBoxInfo::drawRectCloseButton(QPainter& painter) const
{
    const bool isHollow = style == MarkingStyle::Formula;
    painter.setPen(QPen(kAccent, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(isHollow ? withAlpha(kWhite, 0.8) : kAccent);
    painter.drawRect(closeBtnRect() - (QMarginsF() + kLineWidth / 2));

    const QRectF cross = closeBtnRect() - (QMarginsF() + 4);
    painter.setPen(QPen(isHollow ? kAccent : kWhite, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void SKMarkingBoxInfo::drawBoxNumber(QPainter& painter, qsizetype number) const
{
    const QString text = QString::number(number);
    if (style == MarkingStyle::Formula) {
        useFont(painter, TextStyle::Strong, 10);
        painter.setPen(kWhite);
        painter.drawText(kSquare.translated(boxRect.topLeft()), Qt::AlignCenter, text);
        return;
    }
    constexpr qreal kBorderWidth = 1.6;
    useFont(painter, TextStyle::Body, 14);
    QRectF plate(0, 0, painter.fontMetrics().horizontalAdvance(text) + 10, kCloseSide);
    plate.moveTopRight(closeBtnRect().topLeft());
    painter.setPen(QPen(kAccent, kBorderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(kWhite);
    painter.drawRect(plate - (QMarginsF() + kBorderWidth / 2));
    painter.drawText(plate, Qt::AlignCenter, text);
}

} // namespace skrim
