#include "app/Common/Preview/PreviewOverlay.h"

#include "app/Common/Theme/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace skrim {
namespace {

using namespace theme;

constexpr qreal kLineWidth = 2;
constexpr int kOpenBookMs = 4000;
constexpr int kRingTurnMs = 1500;
constexpr qreal kBigRingRadius = 70;
constexpr qreal kSmallRingRadius = 52;
constexpr int kArcUnitsPerDegree = 16;

bool keepsOnePage(ImageCutType cutType)
{
    return cutType == ImageCutType::LeftPageOnly || cutType == ImageCutType::RightPageOnly;
}

QPen dashedPen()
{
    QPen pen(kAccent, kLineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({3, 2});
    return pen;
}

} // namespace

PreviewOverlay::PreviewOverlay(QWidget* parent) : QWidget(parent), openBook_(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    openBook_->setSingleShot(true);
    openBook_->callOnTimeout(this, qOverload<>(&QWidget::update));
    ringDegrees_.setStartValue(0.0);
    ringDegrees_.setEndValue(360.0);
    ringDegrees_.setDuration(kRingTurnMs);
    ringDegrees_.setLoopCount(-1);
    connect(&ringDegrees_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void PreviewOverlay::setScene(const QRectF& picture, const QList<QPolygonF>& outlines)
{
    if (picture == picture_ && outlines == outlines_)
        return;
    picture_ = picture;
    outlines_ = outlines;
    update();
}

void PreviewOverlay::showMarker(std::optional<ImageCutType> cutType)
{
    marker_ = cutType;
    if (cutType && !keepsOnePage(*cutType))
        openBook_->start(kOpenBookMs);
    else
        openBook_->stop();
    update();
}

void PreviewOverlay::showFocusRings(bool shown)
{
    shown ? ringDegrees_.start() : ringDegrees_.stop();
    update();
}

void PreviewOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kAccent, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    for (const QPolygonF& outline : std::as_const(outlines_))
        painter.drawPolygon(outline);
    if (ringDegrees_.state() == QAbstractAnimation::Running)
        paintFocusRings(painter);
    else if (marker_)
        paintMarker(painter);
}

void PreviewOverlay::paintMarker(QPainter& painter) const
{
    const qreal gutter = std::round(picture_.center().x());
    if (keepsOnePage(*marker_)) {
        QRectF dropped = picture_;
        marker_ == ImageCutType::LeftPageOnly ? dropped.setLeft(gutter + kLineWidth) : dropped.setRight(gutter);
        painter.fillRect(dropped, withAlpha(Qt::black, 0.7));
    }
    painter.setPen(dashedPen());
    painter.drawLine(QLineF(gutter, picture_.top(), gutter, picture_.bottom()));
    if (openBook_->isActive())
        paintOpenBook(painter);
}

void PreviewOverlay::paintOpenBook(QPainter& painter) const
{
    // The right page, in shares of the picture from its centre. The left one is its mirror image.
    QPainterPath page({0, -0.34});
    page.cubicTo({0.06, -0.39}, {0.14, -0.38}, {0.38, -0.38});
    page.lineTo(0.38, 0.38);
    page.cubicTo({0.14, 0.38}, {0.06, 0.37}, {0, 0.40});
    for (const int side : {-1, 1}) {
        const QPainterPath placed =
            QTransform::fromScale(side * picture_.width(), picture_.height()).map(page).translated(picture_.center());
        painter.fillPath(placed, withAlpha(kAccent, 0.12));
        painter.strokePath(placed, dashedPen());
    }
}

void PreviewOverlay::paintFocusRings(QPainter& painter) const
{
    const int turned = qRound(ringDegrees_.currentValue().toReal());
    painter.translate(QRectF(rect()).center());
    painter.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [radius, start] : {std::pair(kBigRingRadius, turned), std::pair(kSmallRingRadius, -turned)}) {
        for (const int arc : {0, 120, 240})
            painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), (start + arc) * kArcUnitsPerDegree,
                            80 * kArcUnitsPerDegree);
    }
}

} // namespace skrim
