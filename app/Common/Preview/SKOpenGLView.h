#pragma once

#include "app/Common/Preview/FrameSurface.h"
#include "app/Managers/Device/LiveView.h"

#include <QTimer>
#include <QWidget>

namespace skrim {

class PreviewOverlay;

/// The live picture, fitted into the view and centred, with its overlays. Hand it to `SKUVCManager`, which feeds it.
/// It holds the newest frame only, and a timer draws that. Main thread.
class SKOpenGLView : public QWidget, public LiveView {
    Q_OBJECT

public:
    /// Without a path, the best that the computer offers is taken.
    explicit SKOpenGLView(QWidget* parent = nullptr, std::optional<RenderPath> path = {});

    /// Qt closes and reopens a window when its first OpenGL view is added. This has that happen now.
    static void prepareWindow(QWidget* window);

    void setExpectedVideoSize(QSize size) override;
    void startRenderWithInterval(int framesPerSecond) override;
    void stopRender() override;
    void setImageBuffer(const VideoFrame& frame) override;
    bool paintsFrames() const override { return path_ == RenderPath::Painter; }
    bool isScanPreview() const override { return isScanPreview_; }
    void setPoints(const QList<QPointF>& points) override;

    void setIsScanPreview(bool scanPreview) { isScanPreview_ = scanPreview; }
    /// The last picture stays while the view is frozen, or may not render.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }
    void setCanRender(bool canRender) { canRender_ = canRender; }
    /// Counter-clockwise: 0, 90 or 270.
    void videoRotate(int degrees);

    /// Where the picture lies in the view; the whole view while its size is not known.
    QRectF getVideoShowPosition() const;
    const VideoFrame& shownFrame() const { return shown_.frame; }

    /// Four corners for each page that is outlined, in the pixels of a still of that width, turned like the picture.
    QList<QPolygonF> getPageRectPoints(qreal stillWidthPx) const;
    /// The same for one page; empty past the last.
    QPolygonF getPageRectPointsWithIndex(qsizetype index, qreal stillWidthPx) const;
    /// Pages are outlined under the flat-page method unless this is off, as it is during a recording.
    void setShowsOutlines(bool shown);
    /// The guide for facing pages, by the cut type in force now.
    void showLineAnimate(bool shown);
    void showAutoFoucsAnimate(bool shown);

signals:
    /// The first frame since `startRenderWithInterval` is on show.
    void firstFrame();
    void frameDrawn();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void drawView();
    void layOut();
    /// From the frame's pixels to a picture that lies in `place`.
    QList<QPolygonF> pagesIn(const QRectF& place) const;

    const RenderPath path_;
    VideoFrame waiting_;
    PlacedFrame shown_;
    QList<QPointF> points_;
    QTimer timer_;
    QWidget* surface_;
    PreviewOverlay* overlay_;
    bool missedTurn_ = false;
    bool isFirstFrame_ = false;
    bool isScanPreview_ = false;
    bool showsOutlines_ = true;
    bool frozen_ = false;
    bool canRender_ = true;
};

} // namespace skrim
