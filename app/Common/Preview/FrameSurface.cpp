#include "app/Common/Preview/FrameSurface.h"

#include "app/Common/Preview/SKOpenGLRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>

namespace skrim {
namespace {

class ShaderSurface : public QOpenGLWidget {
public:
    ShaderSurface(const PlacedFrame& placed, QWidget* parent) : QOpenGLWidget(parent), placed_(placed)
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
        contextEnds_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ShaderSurface::releaseRenderer);
    }

    void paintGL() override
    {
        if (!placed_.frame.rgb.isSharedWith(uploaded_) && !placed_.frame.rgb.isEmpty()) {
            renderer_->setImage(placed_.frame);
            uploaded_ = placed_.frame.rgb;
        }
        const QRectF& place = placed_.position;
        const qreal scale = devicePixelRatioF();
        const QRectF viewport(QPointF(place.left(), height() - place.bottom()) * scale, place.size() * scale);
        renderer_->render(viewport.toRect(), placed_.degrees);
    }

private:
    void releaseRenderer()
    {
        makeCurrent();
        renderer_.reset();
        uploaded_.clear();
        doneCurrent();
    }

    const PlacedFrame& placed_;
    std::optional<SKOpenGLRenderer> renderer_;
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
        painter.fillRect(rect(), kPreviewSurround);
        if (placed_.frame.rgb.isEmpty())
            return;
        const QSizeF unturned = placed_.degrees == 0 ? placed_.position.size() : placed_.position.size().transposed();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(placed_.position.center());
        painter.rotate(-placed_.degrees);
        // The painter scales 32-bit pixels so much faster that the conversion pays.
        painter.drawImage(QRectF(-QPointF(unturned.width(), unturned.height()) / 2, unturned),
                          placed_.frame.image().convertToFormat(QImage::Format_RGB32));
    }

private:
    const PlacedFrame& placed_;
};

} // namespace

QWidget* makeFrameSurface(RenderPath path, const PlacedFrame& placed, QWidget* parent)
{
    if (path == RenderPath::Shaders)
        return new ShaderSurface(placed, parent);
    return new PainterSurface(placed, parent);
}

} // namespace skrim
