#include "app/Common/Marking/SKMarkingView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace skrim {
namespace {

constexpr QColor kSurround(0x33, 0x33, 0x33, 0xCC);
/// What is lost in converting between points and pixels must neither refuse a box nor cost its label a pixel.
constexpr qreal kRoundingSlack = 1e-6;

qsizetype capacityOf(MarkingStyle style)
{
    return style == MarkingStyle::Plain ? 1 : (style == MarkingStyle::Render ? 3 : 9);
}

Qt::CursorShape resizeCursor(Qt::Edges edges)
{
    const bool sideways = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool upOrDown = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (sideways && upOrDown)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    return sideways ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

QRectF scaled(const QRectF& rect, qreal factor)
{
    return {rect.topLeft() * factor, rect.size() * factor};
}

} // namespace

SKMarkingView::SKMarkingView(MarkingStyle style, QWidget* parent)
    : QWidget(parent), capacity(capacityOf(style)), style_(style)
{
    setObjectName("markingView");
    setAccessibleName(localized("框选区域"));
    setMouseTracking(true);
}

void SKMarkingView::setPictureSizes(QSizeF originalSize, QSizeF displaySize)
{
    originalSize_ = originalSize;
    displaySize_ = displaySize;
    layOut();
}

void SKMarkingView::layOut()
{
    const QSizeF fitted = displaySize_.scaled(size(), Qt::KeepAspectRatio);
    if (displaySize_.isEmpty() || fitted.isEmpty())
        return;
    const QPointF origin(int((width() - fitted.width()) / 2), int((height() - fitted.height()) / 2));
    const QRectF before = std::exchange(availableRect_, QRectF(origin, fitted));
    for (SKMarkingBoxInfo& box : boxArray_)
        box.boxRect =
            scaled(box.boxRect.translated(-before.topLeft()), fitted.width() / before.width()).translated(origin);
    drawBoxWithRect();
}

void SKMarkingView::drawBoxWithRect()
{
    update();
    for (qsizetype index = boxArray_.size() - 1; index >= 0; --index) {
        if (const QRectF area = availableSelectedAreaAtIndex(index); !area.isEmpty())
            emit selectedArea(area, index);
    }
}

qreal SKMarkingView::pointsPerPixel() const
{
    return originalSize_.isEmpty() ? 0 : availableRect_.width() / originalSize_.width();
}

QRectF SKMarkingView::availableSelectedAreaAtIndex(qsizetype index) const
{
    const QRectF onPicture = boxArray_.value(index).boxRect & availableRect_;
    return onPicture.isEmpty() ? QRectF() : onPicture.translated(-availableRect_.topLeft());
}

QRectF SKMarkingView::availableSelectedAreaBasedDestSizeAtIndex(qsizetype index) const
{
    return pointsPerPixel() > 0 ? scaled(availableSelectedAreaAtIndex(index), 1 / pointsPerPixel()) : QRectF();
}

void SKMarkingView::setSelectedAreaBasedDestSize(const QRectF& areaPx, qsizetype index)
{
    layOut(); // A view that is not shown yet has had no resize event.
    if (index < 0 || index > boxArray_.size() || areaPx.isEmpty() || pointsPerPixel() <= 0)
        return;
    if (index == boxArray_.size())
        boxArray_.append({.style = style_});
    boxArray_[index].boxRect = scaled(areaPx, pointsPerPixel()).translated(availableRect_.topLeft());
    update();
    if (const QRectF area = availableSelectedAreaAtIndex(index); !area.isEmpty())
        emit finishedSelectedArea(area, index);
}

void SKMarkingView::removeBoxRectAtIndex(qsizetype index)
{
    press_ = {};
    if (index >= 0 && index < boxArray_.size())
        boxArray_.removeAt(index);
    drawBoxWithRect();
    emit boxRemoved(index);
}

void SKMarkingView::clearAllAreas()
{
    press_ = {};
    boxArray_.clear();
    update();
}

QString SKMarkingView::targetSizeText(qsizetype index) const
{
    QSizeF sizePx = availableSelectedAreaBasedDestSizeAtIndex(index).size();
    const SKApplication& app = SKApplication::sharedApplication();
    if (videoHover && app.stillResolution() > 0)
        sizePx *= qreal(SKApplication::computeWidthAndHeight(app.resolution()).width()) /
                  SKApplication::computeWidthAndHeight(app.stillResolution()).width();
    return formatText("%ld*%ld", int(sizePx.width() + kRoundingSlack), int(sizePx.height() + kRoundingSlack));
}

void SKMarkingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype index = 0; index < boxArray_.size(); ++index) {
        const SKMarkingBoxInfo& box = boxArray_[index];
        if (box.boxRect.isEmpty())
            continue;
        if (capacity == 1) {
            QPainterPath surround;
            surround.addRect(rect());
            surround.addRect(box.boxRect);
            painter.fillPath(surround, kSurround);
        }
        box.drawOutline(painter);
        box.drawBoxCornPoints(painter, lineMoveLimit);
        if (showTargetSize)
            box.drawTargetSize(painter, targetSizeText(index), availableRect_);
        if (style_ == MarkingStyle::Plain)
            continue;
        box.drawRectCloseButton(painter);
        if (capacity != 1)
            box.drawBoxNumber(painter, index + 1);
    }
}

void SKMarkingView::resizeEvent(QResizeEvent*)
{
    layOut();
}

SKMarkingView::Hit SKMarkingView::hitAt(QPointF point) const
{
    for (qsizetype index = boxArray_.size() - 1; index >= 0; --index) {
        const SKMarkingBoxInfo& box = boxArray_[index];
        if (const Qt::Edges edges = box.handleAt(point, lineMoveLimit))
            return {Gesture::Resize, index, edges};
        if (style_ != MarkingStyle::Plain && box.closeBtnRect().contains(point))
            return {Gesture::Close, index};
        if (box.lineMoveHotAreaContains(point))
            return {Gesture::Move, index};
    }
    return {Gesture::Begin};
}

void SKMarkingView::setCursorShape(QPointF point, Qt::KeyboardModifiers modifiers)
{
    const Hit hit = hitAt(point);
    if (modifiers & Qt::ControlModifier || hit.gesture == Gesture::Move)
        setCursor(Qt::OpenHandCursor);
    else if (hit.gesture == Gesture::Resize)
        setCursor(resizeCursor(hit.edges));
    else
        setCursor(hit.gesture == Gesture::Close ? Qt::ArrowCursor : Qt::CrossCursor);
}

void SKMarkingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mouseDownPoint_ = event->position();
    press_ = hitAt(mouseDownPoint_);
    rectAtPress_ = boxArray_.value(press_.index).boxRect;
    if (press_.gesture == Gesture::Close)
        removeBoxRectAtIndex(press_.index);
    else if (press_.gesture != Gesture::Resize && (freezeMove || !availableRect_.contains(mouseDownPoint_)))
        press_ = {};
    else if (press_.gesture == Gesture::Move)
        setCursor(Qt::ClosedHandCursor);
}

void SKMarkingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        setCursorShape(event->position(), event->modifiers());
    } else if (event->modifiers() & Qt::ControlModifier) {
        setCursor(Qt::ClosedHandCursor);
        emit markingMouseDraggedMovePoint(event->position(), mouseDownPoint_);
    } else {
        drag(event->position());
    }
}

void SKMarkingView::drag(QPointF point)
{
    // A new box displaces an old one only once it has a size of its own.
    if (press_.gesture == Gesture::Begin && accepts(draggedRect(point)))
        beginBox();
    if (press_.index < 0 || !accepts(draggedRect(point)))
        return;
    boxArray_[press_.index].boxRect = draggedRect(point);
    drawBoxWithRect();
}

void SKMarkingView::beginBox()
{
    if (capacity == 1)
        clearAllAreas();
    if (boxArray_.size() >= capacity) {
        press_ = {};
        if (style_ == MarkingStyle::Formula)
            return;
        removeBoxRectAtIndex(0);
    }
    boxArray_.append({.style = style_});
    press_ = {Gesture::Draw, boxArray_.size() - 1};
    emit markingViewWillBeginSelect(press_.index);
}

QRectF SKMarkingView::draggedRect(QPointF point) const
{
    const QPointF shift = point - mouseDownPoint_;
    if (press_.gesture == Gesture::Move) {
        QRectF moved = rectAtPress_.translated(shift);
        moved.moveLeft(std::min(std::max(moved.left(), availableRect_.left()), availableRect_.right() - moved.width()));
        moved.moveTop(std::min(std::max(moved.top(), availableRect_.top()), availableRect_.bottom() - moved.height()));
        return moved;
    }
    if (press_.gesture != Gesture::Resize)
        return QRectF(mouseDownPoint_, point).normalized();
    const auto ifDragged = [this](Qt::Edge edge, qreal distance) { return press_.edges & edge ? distance : 0; };
    return rectAtPress_
        .adjusted(ifDragged(Qt::LeftEdge, shift.x()), ifDragged(Qt::TopEdge, shift.y()),
                  ifDragged(Qt::RightEdge, shift.x()), ifDragged(Qt::BottomEdge, shift.y()))
        .normalized();
}

bool SKMarkingView::accepts(const QRectF& candidate) const
{
    const QMarginsF slack = QMarginsF() + kRoundingSlack;
    const QSizeF largest =
        ((maxSelectSize.isEmpty() ? originalSize_ : maxSelectSize) * pointsPerPixel()).grownBy(slack);
    return !candidate.isEmpty() && (availableRect_ + slack).contains(candidate) &&
           candidate.width() <= largest.width() && candidate.height() <= largest.height();
}

void SKMarkingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype edited = std::exchange(press_, {}).index;
    setCursorShape(event->position(), event->modifiers());
    if (edited >= 0 && (event->position() != mouseDownPoint_ || boxArray_[edited].boxRect != rectAtPress_))
        emit finishedSelectedArea(availableSelectedAreaAtIndex(edited), edited);
}

void SKMarkingView::contextMenuEvent(QContextMenuEvent* event)
{
    if (style_ == MarkingStyle::Plain)
        return event->ignore();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(localized("全部删除"), this, [this] {
        clearAllAreas();
        if (style_ == MarkingStyle::Formula)
            emit markingViewDeleteAll();
    });
    menu->popup(event->globalPos());
}

} // namespace skrim
