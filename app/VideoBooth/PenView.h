#pragma once

#include <QImage>
#include <QWidget>

namespace skrim {

class SKOpenGLView;

/// Freehand strokes over the live picture. They keep their place on it at any size of window or movie.
class PenView : public QWidget {
    Q_OBJECT

public:
    /// The view owns it.
    explicit PenView(SKOpenGLView& liveView);

    void setColor(const QColor& color) { color_ = color; }
    void clear();
    bool isEmpty() const { return strokes_.isEmpty(); }

    /// The strokes on a clear ground, at the size of the live frames; null without any.
    QImage markingScreenShot();

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Stroke {
        QColor color;
        /// In widths of the picture, from its top left.
        QPolygonF points;
    };

    void strokesChanged();
    const QImage& rendered(QImage& cache, QSize size) const;

    SKOpenGLView& liveView_;
    QColor color_;
    QList<Stroke> strokes_;
    bool isDrawing_ = false;
    /// The view is painted for every live frame, and the movie asks as often; the strokes change far less.
    QImage onScreen_;
    QImage marking_;
};

} // namespace skrim
