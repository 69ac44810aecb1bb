#pragma once

#include "app/Managers/Device/camera/SKMJPEGDecoder.h"
#include "platform/WorkQueue.h"

#include <QPointF>

#include <atomic>
#include <memory>
#include <optional>

namespace skrim {

/// Finds things in live frames. The calls wait for their answer, each kind on a thread of its own.
class FrameDetector {
public:
    virtual ~FrameDetector() = default;

    /// Four corners for each page, in the frame's pixels.
    virtual QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) = 0;
    /// Is shown the frames in their order, and keeps its state from one to the next; `afresh`, it forgets what it saw
    /// before this frame, which becomes the first of a turn to come. No answer when it could not tell, as when the
    /// service that looks at frames has just been restarted and has lost the turn under way.
    virtual std::optional<bool> hasPageTurned(const VideoFrame& frame, bool afresh) = 0;
    /// Whether the service that looks at frames has ended again and again, and is not started again for a while.
    virtual bool isHeldBack() { return false; }
    /// Whether the service that looks at frames stands still on a frame, stopped or asleep without any work, rather
    /// than slowed by a busy computer.
    virtual bool standsStill() { return false; }
};

/// The detector that asks the image service.
std::unique_ptr<FrameDetector> makeServiceFrameDetector();

/// Runs the two detections beside the live picture, which never waits for them. Main thread.
class LiveDetection : public QObject {
    Q_OBJECT

public:
    /// Three seconds of video, which hold a whole turn. More would only take the photo when the next page is in the
    /// air.
    static constexpr size_t kMaxWaitingFrames = 45;
    /// The still frames that end a turn in the detector's eyes.
    static constexpr int kStillFramesOfATurn = 6;

    explicit LiveDetection(std::unique_ptr<FrameDetector> detector) : detector_(std::move(detector)) {}

    /// Looks at the first frame that it is given, and then at every sixth.
    void detectPagePoints(const VideoFrame& frame, bool multiple);
    /// Looks at every frame, in order; while the detector is far behind, new frames are left out. It takes them as they
    /// arrive, on any thread, so that a busy decoder or main thread hides no turn from it.
    void autoScanDetect(const QByteArray& jpeg);
    /// The same for a frame of the system's camera as the view drew it.
    void autoScanDetect(const VideoFrame& frame);

    /// Nothing is reported for the frames given so far, and the detector starts again from the next one: only a turn
    /// whose motion comes after it is reported.
    void discardPageTurns();
    void discardAll();
    /// A photo was taken otherwise, as by the button. A turn that had come to rest before it is not reported: the
    /// photo has its spread. One whose leaf was still moving is, once it lies still.
    void shotTaken();

signals:
    void pagePointsFound(const QList<QPointF>& points, QSize frameSize);
    void pageTurned();
    /// Frames are being left out, as the computer is busy, so a turn may pass unseen. Comes once, until the detector
    /// has caught up.
    void fellBehind();
    /// The detector could not look at a frame, as when its service was started again or ended as stuck, or left
    /// frames out while its service stood still on one, so a turn may pass unseen. Comes once, until it answers again.
    void couldNotTell();
    /// The same, for a detector whose service ended again and again and is held back: no turn is seen until it starts
    /// again. Comes once, until it answers again.
    void heldBack();

private:
    /// `frameOf` runs on the detection's thread.
    void detectPageTurn(std::function<std::optional<VideoFrame>()> frameOf);

    const QPointer<QObject> self_{this};
    const std::unique_ptr<FrameDetector> detector_;
    int framesUntilPagePoints_ = 0;
    // An answer counts only if there was no discard since its question.
    int pagePointDiscards_ = 0;
    std::atomic<int> pageTurnDiscards_ = 0;
    /// Discards that also start the detector again, from the next frame.
    std::atomic<int> pageTurnRestarts_ = 0;
    std::atomic<int> shotsTaken_ = 0;
    // Only the detection's thread touches these.
    /// The restarts that the detector was last asked after. None at first, so that a service that outlived an earlier
    /// session of this one starts again too.
    int askedAfterRestarts_ = -1;
    int askedAfterShots_ = 0;
    /// The frames looked at that came after the last shot, up to the stillness of a turn.
    int framesAfterShot_ = kStillFramesOfATurn;
    /// The notices told: each holds one more than the restarts that it was told after, or `kNotTold`.
    static constexpr int kNotTold = 0;
    std::atomic<int> isBehind_ = kNotTold;
    std::atomic<int> couldNotTell_ = kNotTold;
    std::atomic<int> heldBack_ = kNotTold;
    SKMJPEGDecoder turnDecoder_;
    WorkQueue pagePointQueue_{"page points"};
    WorkQueue detectQueue_{"page turns"};
};

} // namespace skrim
