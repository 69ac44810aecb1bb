#pragma once

#include "app/Managers/Device/camera/VideoFrame.h"
#include "platform/WorkQueue.h"

#include <QPointF>

#include <memory>

namespace skrim {

/// Finds things in live frames. The calls wait for their answer, each kind on a thread of its own.
class FrameDetector {
public:
    virtual ~FrameDetector() = default;

    /// Four corners for each page, in the frame's pixels.
    virtual QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) = 0;
    /// Is shown the frames in their order, and keeps its state from one to the next.
    virtual bool hasPageTurned(const VideoFrame& frame) = 0;
};

/// The detector that asks the image service.
std::unique_ptr<FrameDetector> makeServiceFrameDetector();

/// Runs the two detections beside the live picture, which never waits for them. Main thread.
class LiveDetection : public QObject {
    Q_OBJECT

public:
    explicit LiveDetection(std::unique_ptr<FrameDetector> detector) : detector_(std::move(detector)) {}

    /// Looks at the first frame that it is given, and then at every sixth.
    void detectPagePoints(const VideoFrame& frame, bool multiple);
    /// Looks at every frame, in order; while the detector is far behind, new frames are left out.
    void autoScanDetect(const VideoFrame& frame);

    /// Nothing is reported for the frames given so far.
    void discardPageTurns();
    void discardAll();

signals:
    void pagePointsFound(const QList<QPointF>& points, QSize frameSize);
    void pageTurned();

private:
    const std::unique_ptr<FrameDetector> detector_;
    int framesUntilPagePoints_ = 0;
    // An answer counts only if there was no discard since its question.
    int pagePointDiscards_ = 0;
    int pageTurnDiscards_ = 0;
    WorkQueue pagePointQueue_{"page points"};
    WorkQueue detectQueue_{"page turns"};
};

} // namespace skrim
