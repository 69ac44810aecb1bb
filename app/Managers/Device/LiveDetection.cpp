#include "app/Managers/Device/LiveDetection.h"

namespace skrim {
namespace {

constexpr int kPagePointInterval = 6;
/// A second of video, which holds a whole turn. More would only take the photo late, when the next page may be in the
/// air.
constexpr size_t kMaxWaitingFrames = 15;

} // namespace

void LiveDetection::detectPagePoints(const VideoFrame& frame, bool multiple)
{
    if (framesUntilPagePoints_-- > 0)
        return;
    framesUntilPagePoints_ = kPagePointInterval - 1;

    pagePointQueue_.cancelWaiting();
    pagePointQueue_.run(
        this, [this, frame, multiple] { return detector_->pagePoints(frame, multiple); },
        [this, size = frame.size, discards = pagePointDiscards_](const QList<QPointF>& points) {
            if (discards == pagePointDiscards_)
                emit pagePointsFound(points, size);
        });
}

void LiveDetection::autoScanDetect(const VideoFrame& frame)
{
    if (detectQueue_.pendingCount() > kMaxWaitingFrames)
        return;
    detectQueue_.run(
        this, [this, frame] { return detector_->hasPageTurned(frame); },
        [this, discards = pageTurnDiscards_](bool turned) {
            if (turned && discards == pageTurnDiscards_)
                emit pageTurned();
        });
}

void LiveDetection::discardPageTurns()
{
    ++pageTurnDiscards_;
    detectQueue_.cancelWaiting();
}

void LiveDetection::discardAll()
{
    discardPageTurns();
    ++pagePointDiscards_;
    pagePointQueue_.cancelWaiting();
}

} // namespace skrim
