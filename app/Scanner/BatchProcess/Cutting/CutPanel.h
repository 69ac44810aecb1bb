#pragma once

#include "platform/WorkQueue.h"

#include <QImage>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace skrim {

class SKCropMarkingView;

/// One page of a cutting sheet: its name and sizes, its picture under the box, and two rulers whose cursors mark and
/// drag the baseline. The sheet owns the margins; all are in the page's pixels.
class CutPanel : public QWidget {
    Q_OBJECT

public:
    /// The two pages of a pair are mirror images: each lies against the gap between them, with its ruler outside.
    enum class Side { Alone, Left, Right };
    /// Its least height where the screen has room, and the least to which it gives way on a short screen.
    static constexpr int kShortestPx = 320;
    static constexpr int kShortestOnShortScreenPx = 200;

    explicit CutPanel(Side side);

    /// On a narrow screen: its least width `px` less, down to the least that still shows the page and its rulers. With
    /// 0 it takes its own least width again.
    void giveUpWidth(int px);

    /// The scale is that at which `fittedSize` fills the panel, which lets two panels share one.
    void showPage(const QString& path, const QString& name, QSize pageSize, QSize fittedSize);
    /// Only `edges` have a cursor and a guide line.
    void showMargins(QMargins baseline, QMargins box, Qt::Edges edges);
    /// "2480 × 3508 → 2400 × 3508". Where the page is too narrow for that beside its name, the arrow and the size that
    /// the cut leaves stand alone, the whole text in their tool tip.
    void setSizes(const QString& pageSize, const QString& cutSize);
    void setCentreMarked(bool marked);

    QRectF imageRect() const;
    QRectF cursorRect(Qt::Edge edge) const;
    QSize sizeHint() const override;

signals:
    /// The inset is where the pointer is, without limits.
    void cursorDragged(Qt::Edge edge, int insetPx);
    void cursorReleased();
    void boxDragged(QMargins insets);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Between the captions and the rulers.
    QRect pictureArea() const;
    std::optional<Qt::Edge> cursorAt(QPointF position) const;
    void layOut();
    void fitCaptions();
    void paintRulers(QPainter& painter) const;
    void paintCursor(QPainter& painter, Qt::Edge edge) const;

    const Side side_;
    QLabel* imageName_;
    QLabel* sizes_;
    SKCropMarkingView* markingView_;
    QHBoxLayout* captions_;
    QString path_;
    QSize pageSize_, fittedSize_;
    QString pageSizeText_, cutSizeText_;
    std::optional<QImage> image_; ///< Nothing while it is read; null when it cannot be.
    QMargins baseline_;
    Qt::Edges edges_;
    bool isCentreMarked_ = false;
    std::optional<Qt::Edge> currentArea_;
    QPointF downPoint_;
    int downInsetPx_ = 0;
    WorkQueue worker_{"cut-picture"};
};

} // namespace skrim
