#pragma once

#include <QList>
#include <QPointF>
#include <QSize>

#include <functional>
#include <memory>

class QImage;

namespace skrim {

struct VideoFrame;

/// What `SKUVCManager` needs of the view that it draws the stream into. Every call comes on the main thread.
/// The session holds the view weakly, so it may be destroyed at any time.
class LiveView {
public:
    LiveView() = default;
    virtual ~LiveView() = default;
    LiveView(const LiveView&) = delete;
    LiveView& operator=(const LiveView&) = delete;

    virtual void setExpectedVideoSize(QSize size) = 0;
    /// Comes right after the first frame of each stream.
    virtual void startRenderWithInterval(int framesPerSecond) = 0;
    virtual void stopRender() = 0;
    virtual void setImageBuffer(const VideoFrame& frame) = 0;
    /// Whether the view paints frames in 32-bit pixels, in which the decoder then gives them (`VideoFrame::painted`).
    virtual bool paintsFrames() const { return false; }

    /// Pages are outlined only in the scan preview.
    virtual bool isScanPreview() const = 0;
    /// Four corners for each page found, in the stream's pixels. A view that turns the picture turns these too.
    virtual void setPoints(const QList<QPointF>& points) = 0;

    /// Gets each frame of the system's camera as the view drew it: 32-bit BGRA pixels (`QImage::Format_ARGB32`) of the
    /// picture alone, in the frame's own orientation, at whatever size it was shown.
    using ReadBack = std::function<void(const QImage& drawn)>;
    void setReadBackReceiver(ReadBack receiver) { readBack_ = std::move(receiver); }

    /// Points found in a picture of `analysedSize` that shows the whole frame unturned, in the pixels of a frame of
    /// `frameSize`, as `setPoints` takes them.
    static QList<QPointF> inFramePixels(QList<QPointF> points, QSize analysedSize, QSize frameSize)
    {
        if (analysedSize.isEmpty())
            return {};
        const qreal across = qreal(frameSize.width()) / analysedSize.width();
        const qreal down = qreal(frameSize.height()) / analysedSize.height();
        for (QPointF& point : points)
            point = {point.x() * across, point.y() * down};
        return points;
    }

    std::weak_ptr<LiveView> weakReference() const { return self_; }

protected:
    void readBack(const QImage& drawn) const
    {
        if (readBack_)
            readBack_(drawn);
    }

private:
    ReadBack readBack_;
    const std::shared_ptr<LiveView> self_{this, [](LiveView*) {}};
};

} // namespace skrim
