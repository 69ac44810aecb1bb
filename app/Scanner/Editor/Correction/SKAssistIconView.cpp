#include "app/Scanner/Editor/Correction/SKAssistIconView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace skrim {
namespace {

// The drawing is given with y upwards, from the bottom of the view.
constexpr qreal kWidthPt = 118;
constexpr qreal kHeightPt = 99;
constexpr qreal kCurvePt = 1.5;
constexpr qreal kMiterLimit = 100;
constexpr int kNumberPx = 14;
constexpr QColor kIdleCurve(0x85, 0x87, 0x8F);

/// A move to `start`, then a cubic segment to `end` through two control points.
struct Segment {
    QPointF start, end, first, second;
};

struct Edge {
    const char* title;
    Segment segments[2];
    QRectF numberArea; ///< Lower left corner, size.
    QPointF numberOffset;
};

// The centre line is two straight segments: their control points lie on them.
constexpr Edge kEdges[SKAssistIconView::kEdgeCount] = {
    {"左页上边缘",
     {{{4.51, 89.47}, {26.31, 88.72}, {11.01, 87.2}, {18.64, 87.74}},
      {{37.07, 90.72}, {58.62, 84.96}, {46.58, 94.05}, {56.37, 92.21}}},
     {4, 81, 55, 18}},
    {"右页上边缘",
     {{{114.24, 89.6}, {93.2, 88.85}, {107.74, 87.33}, {100.86, 87.88}},
      {{81.68, 90.86}, {60.13, 85.08}, {72.17, 94.19}, {62.38, 92.35}}},
     {59, 81, 55, 18}},
    {"左页外边缘",
     {{{4.51, 88.5}, {4.51, 59.46}, {4.51, 85.42}, {4.51, 69.39}},
      {{4.51, 43.4}, {4.51, 10.68}, {4.51, 37.66}, {4.51, 18.64}}},
     {0, 20, 18, 61},
     {0, -18}},
    {"右页外边缘",
     {{{114.24, 88.63}, {114.24, 59.54}, {114.24, 85.55}, {114.24, 69.5}},
      {{114.24, 43.44}, {114.24, 10.66}, {114.24, 37.69}, {114.24, 18.64}}},
     {100, 20, 18, 61},
     {10, -18}},
    {"左页下边缘",
     {{{4.51, 10.5}, {25.55, 11.21}, {10.73, 13.18}, {17.89, 12.19}},
      {{37.07, 9.16}, {58.62, 15.04}, {46.58, 5.77}, {56.37, 7.64}}},
     {4, 2, 55, 18}},
    {"右页下边缘",
     {{{114.24, 10.48}, {93.2, 11.19}, {108.02, 13.17}, {100.86, 12.18}},
      {{80.93, 9.14}, {60.13, 15.03}, {71.42, 5.74}, {62.38, 7.62}}},
     {59, 2, 55, 18}},
    {"中缝线",
     {{{59, 4}, {59, 42.5}, {59, 4}, {59, 42.5}}, {{59, 60.5}, {59, 95}, {59, 60.5}, {59, 95}}},
     {50, 20, 18, 61},
     {4, -18}},
};

constexpr QPointF kOffsetInArea(4, 2);
constexpr qreal kNumberBox = 15;

QPointF shown(QPointF point)
{
    return {point.x(), kHeightPt - point.y()};
}

QRectF shown(const QRectF& rect)
{
    return {rect.x(), kHeightPt - rect.y() - rect.height(), rect.width(), rect.height()};
}

/// The number sits in the gap of its edge: at the middle of an area across the page, at the top of one along it.
QPointF numberOffset(const Edge& edge)
{
    if (!edge.numberOffset.isNull())
        return edge.numberOffset;
    const QSizeF area = edge.numberArea.size();
    return QPointF((area.width() - kNumberBox) / 2, (area.height() - kNumberBox) / 2) + kOffsetInArea;
}

bool isValid(int index)
{
    return index >= 0 && index < SKAssistIconView::kEdgeCount;
}

} // namespace

SKAssistIconView::SKAssistIconView(QWidget* parent) : QWidget(parent)
{
    setObjectName("A3laser");
    // A map of the spread in the picture, which does not mirror in a right-to-left language.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFixedSize(sizeHint());
    describe();
}

QSize SKAssistIconView::sizeHint() const
{
    return QSizeF(kWidthPt, kHeightPt).toSize();
}

QRectF SKAssistIconView::numberRect(int index)
{
    return isValid(index) ? shown(kEdges[index].numberArea) : QRectF();
}

int SKAssistIconView::edgeAt(QPointF point)
{
    for (int index = 0; index < kEdgeCount; ++index) {
        if (numberRect(index).contains(point))
            return index;
    }
    return kNoEdge;
}

void SKAssistIconView::setIndex(int index)
{
    index_ = isValid(index) ? index : kNoEdge;
    describe();
    update();
}

void SKAssistIconView::pick(int index)
{
    setIndex(index);
    emit clickIndex(index_);
}

void SKAssistIconView::describe()
{
    // Named by the edge chosen, or by all that can be chosen.
    QStringList names;
    for (int index = 0; index < kEdgeCount; ++index) {
        if (index_ == kNoEdge || index == index_)
            names << QString::number(index + 1) + ' ' + localized(kEdges[index].title);
    }
    setAccessibleName(names.join(", "));
}

bool SKAssistIconView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = edgeAt(help->pos());
        if (index == kNoEdge)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), localized(kEdges[index].title), this, numberRect(index).toRect());
        return true;
    }
    return QWidget::event(event);
}

void SKAssistIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont numberFont = theme::font(theme::TextStyle::Body);
    numberFont.setPixelSize(kNumberPx);
    painter.setFont(numberFont);
    for (int index = 0; index < kEdgeCount; ++index) {
        const Edge& edge = kEdges[index];
        const bool isChosen = index == index_;
        QPainterPath path;
        for (const Segment& segment : edge.segments) {
            path.moveTo(shown(segment.start));
            path.cubicTo(shown(segment.first), shown(segment.second), shown(segment.end));
        }
        QPen pen(isChosen ? theme::kAccent : kIdleCurve, kCurvePt, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(kMiterLimit);
        painter.strokePath(path, pen);

        // The text's box hangs from the top of the moved area.
        const QRectF area = edge.numberArea.translated(numberOffset(edge));
        painter.setPen(isChosen ? theme::kAccent : theme::kText);
        painter.drawText(shown(area), Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop, QString::number(index + 1));
    }
    theme::paintFocusRing(painter, this);
}

void SKAssistIconView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const int index = edgeAt(event->position()); index != kNoEdge)
        pick(index);
}

void SKAssistIconView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(edgeAt(event->position()) == kNoEdge ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void SKAssistIconView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_1 && key < Qt::Key_1 + kEdgeCount)
        return pick(key - Qt::Key_1);
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        return pick(index_ == kNoEdge ? 0 : (index_ + 1) % kEdgeCount);
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        return pick(index_ == kNoEdge ? kEdgeCount - 1 : (index_ + kEdgeCount - 1) % kEdgeCount);
    QWidget::keyPressEvent(event);
}

} // namespace skrim
