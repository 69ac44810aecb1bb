#include "app/Managers/Device/LiveDetection.h"

#include <algorithm>

namespace skrim {
namespace {

constexpr int kPagePointInterval = 6;
/// The page-turn detector reduces every frame to this width.
constexpr int kTurnDetectorWidthPx = 640;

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

void LiveDetection::autoScanDetect(const QByteArray& jpeg)
{
    detectPageTurn([this, jpeg] { return turnDecoder_.decodeReduced(jpeg, kTurnDetectorWidthPx); });
}

void LiveDetection::autoScanDetect(const VideoFrame& frame)
{
    detectPageTurn([frame] { return std::optional(frame); });
}

void LiveDetection::detectPageTurn(std::function<std::optional<VideoFrame>()> frameOf)
{
    const int discards = pageTurnDiscards_;
    const int restarts = pageTurnRestarts_;
    const int shots = shotsTaken_;
    const auto report = [this, discards](void (LiveDetection::*signal)()) {
        postToMainThread(self_, [this, discards, signal] {
            if (discards == pageTurnDiscards_)
                emit(this->*signal)();
        });
    };
    // A notice is told once until the detector answers again, or until a discard, as automatic capture is switched
    // off: the first frame after it that meets the same tells it anew. A shot between its posting and its showing has
    // nothing to do with it, and leaves it to be shown.
    const auto notify = [this, restarts](void (LiveDetection::*signal)(), std::atomic<int>& toldAfter) {
        if (toldAfter.exchange(restarts + 1) == restarts + 1)
            return;
        postToMainThread(self_, [this, restarts, signal] {
            if (restarts == pageTurnRestarts_)
                emit(this->*signal)();
        });
    };
    const auto detect = [this, frameOf, report, notify, restarts, shots] {
        const std::optional<VideoFrame> frame = frameOf();
        if (!frame)
            return;
        // What the detector saw before a discard must not end a turn after it.
        const bool afresh = std::exchange(askedAfterRestarts_, restarts) != restarts;
        if (std::exchange(askedAfterShots_, shots) != shots)
            framesAfterShot_ = 0;
        const std::optional<bool> turned = detector_->hasPageTurned(*frame, afresh);
        if (!turned) {
            if (detector_->isHeldBack())
                notify(&LiveDetection::heldBack, heldBack_);
            else
                notify(&LiveDetection::couldNotTell, couldNotTell_);
            return;
        }
        couldNotTell_ = kNotTold;
        heldBack_ = kNotTold;
        // A turn recognised so soon after a shot had come to rest before it: the shot has taken its spread. A shot
        // while the leaf still moved leaves the turn the whole stillness to count, and its spread is taken.
        const bool settledBeforeShot = framesAfterShot_ < kStillFramesOfATurn - 1;
        framesAfterShot_ = std::min(framesAfterShot_ + 1, kStillFramesOfATurn);
        if (*turned && !settledBeforeShot)
            report(&LiveDetection::pageTurned);
    };

    if (detectQueue_.pendingCount() == 0)
        isBehind_ = kNotTold;
    // A service that stands still on a frame leaves the frames after it waiting as a busy computer does, but the
    // computer may be idle, and the user who turns more slowly for it sees no more turns. Until the detector has
    // caught up, also with a service started again in its place, the frames left out are the stand-still's.
    if (!detectQueue_.tryPost(detect, kMaxWaitingFrames)) {
        if (detector_->standsStill()) {
            isBehind_ = restarts + 1;
            notify(&LiveDetection::couldNotTell, couldNotTell_);
        } else {
            notify(&LiveDetection::fellBehind, isBehind_);
        }
    }
}

void LiveDetection::shotTaken()
{
    // A turn that the frames so far have ended is the shot's spread.
    ++pageTurnDiscards_;
    ++shotsTaken_;
}

void LiveDetection::discardPageTurns()
{
    ++pageTurnDiscards_;
    ++pageTurnRestarts_;
    detectQueue_.cancelWaiting();
    isBehind_ = kNotTold;
}

void LiveDetection::discardAll()
{
    discardPageTurns();
    ++pagePointDiscards_;
    pagePointQueue_.cancelWaiting();
}

} // namespace skrim
