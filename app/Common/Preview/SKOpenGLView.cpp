#include "app/Common/Preview/SKOpenGLView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Preview/PreviewOverlay.h"
#include "app/Common/Preview/SKMetalRenderManager.h"
#include "app/Managers/Application/SKApplication.h"

#include <QOpenGLWidget>

namespace skrim {
namespace {

constexpr qsizetype kCornersPerPage = 4;

RenderPath bestRenderPath()
{
    return SKMetalRenderManager::sharedSKMetalRenderManager().supportMTL() ? RenderPath::Shaders : RenderPath::Painter;
}

} // namespace

SKOpenGLView::SKOpenGLView(QWidget* parent, std::optional<RenderPath> path)
    : QWidget(parent), path_(path ? *path : bestRenderPath()),
      surface_(makeFrameSurface(path_, shown_, this, [this](const QImage& drawn) { readBack(drawn); })),
      overlay_(new PreviewOverlay(this))
{
    setObjectName("videoView");
    setAccessibleName(localized("实时画面"));
    surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout(this, &SKOpenGLView::drawView);
}

void SKOpenGLView::prepareWindow(QWidget* window)
{
    if (bestRenderPath() == RenderPath::Shaders)
        (new QOpenGLWidget(window))->hide();
}

void SKOpenGLView::setExpectedVideoSize(QSize size)
{
    if (size != shown_.frame.size)
        shown_.frame = {.size = size};
    layOut();
    surface_->update();
}

void SKOpenGLView::startRenderWithInterval(int framesPerSecond)
{
    isFirstFrame_ = true;
    timer_.start(1000 / framesPerSecond);
    drawView();
}

void SKOpenGLView::stopRender()
{
    timer_.stop();
    waiting_ = {};
    setPoints({});
}

void SKOpenGLView::setImageBuffer(const VideoFrame& frame)
{
    waiting_ = frame;
    // At the timer's own rate, a frame that has just missed its turn would be replaced before the next. A device that
    // does not save power draws each frame of the system's camera as it comes.
    const bool drawsAtOnce =
        !frame.biPlanar.isEmpty() && SKMetalRenderManager::sharedSKMetalRenderManager().hasDiscreteGPU();
    if ((missedTurn_ || drawsAtOnce) && timer_.isActive())
        drawView();
}

void SKOpenGLView::setPoints(const QList<QPointF>& points)
{
    points_ = points;
    layOut();
}

void SKOpenGLView::videoRotate(int degrees)
{
    shown_.degrees = degrees;
    layOut();
    surface_->update();
}

QRectF SKOpenGLView::getVideoShowPosition() const
{
    if (shown_.frame.size.isEmpty())
        return rect();
    QRectF fitted(QPointF(), QSizeF(shown_.turnedSize()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(QRectF(rect()).center());
    return fitted;
}

QList<QPolygonF> SKOpenGLView::pagesIn(const QRectF& place) const
{
    if (shown_.frame.size.isEmpty())
        return {};
    const qreal scale = place.width() / shown_.turnedSize().width();
    QTransform toPlace;
    toPlace.translate(place.center().x(), place.center().y()).rotate(-shown_.degrees).scale(scale, scale);
    toPlace.translate(-shown_.frame.size.width() / 2.0, -shown_.frame.size.height() / 2.0);

    QList<QPolygonF> pages;
    for (qsizetype first = 0; first + kCornersPerPage <= points_.size(); first += kCornersPerPage) {
        QPolygonF page = toPlace.map(QPolygonF(points_.mid(first, kCornersPerPage)));
        // The corners run clockwise from the top left, and after a turn another one lies there.
        std::rotate(page.begin(), page.begin() + shown_.degrees / 90, page.end());
        pages << page;
    }
    return pages;
}

QList<QPolygonF> SKOpenGLView::getPageRectPoints(qreal stillWidthPx) const
{
    const QSizeF frame = shown_.turnedSize();
    return pagesIn(QRectF(QPointF(), frame * (stillWidthPx / std::max(1.0, frame.width()))));
}

QPolygonF SKOpenGLView::getPageRectPointsWithIndex(qsizetype index, qreal stillWidthPx) const
{
    return getPageRectPoints(stillWidthPx).value(index);
}

void SKOpenGLView::setShowsOutlines(bool shown)
{
    showsOutlines_ = shown;
    layOut();
}

void SKOpenGLView::showLineAnimate(bool shown)
{
    overlay_->showMarker(shown ? std::optional(SKApplication::sharedApplication().imageCutType()) : std::nullopt);
}

void SKOpenGLView::showAutoFoucsAnimate(bool shown)
{
    overlay_->showFocusRings(shown);
}

void SKOpenGLView::resizeEvent(QResizeEvent*)
{
    surface_->resize(size());
    overlay_->resize(size());
    layOut();
}

void SKOpenGLView::drawView()
{
    missedTurn_ = waiting_.isEmpty();
    if (frozen_ || !canRender_ || missedTurn_)
        return;
    shown_.frame = std::exchange(waiting_, {});
    layOut();
    surface_->update();
    // The painter draws the frame as it is, so the picture is the frame's own.
    if (path_ == RenderPath::Painter && !shown_.frame.biPlanar.isEmpty())
        readBack(shown_.frame.image().convertToFormat(QImage::Format_ARGB32));
    if (std::exchange(isFirstFrame_, false))
        emit firstFrame();
    emit frameDrawn();
}

void SKOpenGLView::layOut()
{
    shown_.position = getVideoShowPosition();
    const bool outlined =
        showsOutlines_ && !points_.isEmpty() &&
        SKApplication::sharedApplication().imageProcessingMethod() == SKImageProcessingMethod::FlatSinglePage;
    overlay_->setScene(shown_.position, outlined ? pagesIn(shown_.position) : QList<QPolygonF>());
}

} // namespace skrim
