#include "app/Common/Preview/FrameSurface.h"

#include "app/Common/Preview/SKOpenGLRenderer.h"
#include "app/Common/Preview/SKVideoRenderModel.h"
#include "app/Common/Theme/Theme.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>

#include <cmath>

namespace skrim {
namespace {

class ShaderSurface : public QOpenGLWidget {
public:
    ShaderSurface(const PlacedFrame& placed, QWidget* parent, ReadBack readBack)
        : QOpenGLWidget(parent), placed_(placed), readBack_(std::move(readBack))
    {
        setFormat(SKOpenGLRenderer::surfaceFormat());
    }

    ~ShaderSurface() override
    {
        disconnect(contextEnds_);
        releaseRenderer();
    }

protected:
    void initializeGL() override
    {
        renderer_.emplace();
        biPlanarRenderer_.emplace();
        contextEnds_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ShaderSurface::releaseRenderer);
    }

    void paintGL() override
    {
        const VideoFrame& frame = placed_.frame;
        const bool isBiPlanar = !frame.biPlanar.isEmpty();
        SKOpenGLRenderer& renderer = isBiPlanar ? *biPlanarRenderer_ : *renderer_;
        const QByteArray& pixels = isBiPlanar ? frame.biPlanar : frame.rgb;
        const bool isNew = !pixels.isEmpty() && !pixels.isSharedWith(uploaded_);
        if (isNew) {
            renderer.setImage(frame);
            uploaded_ = pixels;
        }
        const QRectF& place = placed_.position;
        const qreal scale = theme::getCurrentScreenDeviceScaleFactor(this);
        const QRect viewport =
            QRectF(QPointF(place.left(), height() - place.bottom()) * scale, place.size() * scale).toRect();
        renderer.render(viewport, placed_.degrees);
        // Each frame of the system's camera is read back once, as it was drawn: the picture without the surround,
        // turned back, so that what is found in it lies where it lies in the frame.
        if (isBiPlanar && isNew && readBack_ && !viewport.isEmpty())
            readBack_(biPlanarRenderer_->readPixels(viewport).transformed(QTransform().rotate(placed_.degrees)));
    }

private:
    void releaseRenderer()
    {
        makeCurrent();
        renderer_.reset();
        biPlanarRenderer_.reset();
        uploaded_.clear();
        doneCurrent();
    }

    const PlacedFrame& placed_;
    const ReadBack readBack_;
    std::optional<SKOpenGLRenderer> renderer_;
    std::optional<SKVideoRenderModel> biPlanarRenderer_;
    QByteArray uploaded_;
    QMetaObject::Connection contextEnds_;
};

class PainterSurface : public QWidget {
public:
    PainterSurface(const PlacedFrame& placed, QWidget* parent) : QWidget(parent), placed_(placed)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const QRect& band : QRegion(rect()).subtracted(coveredByThePicture()))
            painter.fillRect(band, kPainterSurround);
        if (placed_.frame.isEmpty())
            return;
        const QSizeF unturned = placed_.degrees == 0 ? placed_.position.size() : placed_.position.size().transposed();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(placed_.position.center());
        painter.rotate(-placed_.degrees);
        // The painter scales 32-bit pixels so much faster that the conversion pays. The stream's frames come in them; a
        // frame from elsewhere is converted here.
        const QImage& painted = placed_.frame.painted;
        painter.drawImage(QRectF(-QPointF(unturned.width(), unturned.height()) / 2, unturned),
                          painted.isNull() ? placed_.frame.image().convertToFormat(QImage::Format_RGB32) : painted);
    }

private:
    /// What the picture paints over whatever its edges round to: the surround is filled only around it, and a pixel
    /// into it, rather than under the whole picture at every frame.
    QRect coveredByThePicture() const
    {
        if (placed_.frame.isEmpty())
            return {};
        const QRectF& place = placed_.position;
        return QRect(QPoint(int(std::ceil(place.left())) + 1, int(std::ceil(place.top())) + 1),
                     QPoint(int(std::floor(place.right())) - 2, int(std::floor(place.bottom())) - 2));
    }

    const PlacedFrame& placed_;
};

} // namespace

QWidget* makeFrameSurface(RenderPath path, const PlacedFrame& placed, QWidget* parent, ReadBack readBack)
{
    if (path == RenderPath::Shaders)
        return new ShaderSurface(placed, parent, std::move(readBack));
    return new PainterSurface(placed, parent);
}

} // namespace skrim
