#pragma once

#include <QWidget>

namespace skrim {

/// A small drawing of a book spread with its seven numbered page edges, of which one is picked by a click on its
/// number, or by the keys 1 to 7 and the arrow keys. The edges are numbered from 0 as the edge-curve overlay orders
/// them: top, outer and bottom edge of the left and of the right page, then the centre line.
class SKAssistIconView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kEdgeCount = 7;
    static constexpr int kNoEdge = -1;

    explicit SKAssistIconView(QWidget* parent = nullptr);

    /// The edge marked as chosen.
    int index() const { return index_; }
    void setIndex(int index);

    /// Where the number of an edge is, and where a click picks that edge.
    static QRectF numberRect(int index);
    /// The first edge whose number area holds the point, or `kNoEdge`.
    static int edgeAt(QPointF point);

    QSize sizeHint() const override;

signals:
    /// The user picked an edge.
    void clickIndex(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(int index);
    void describe();

    int index_ = kNoEdge;
};

} // namespace skrim
