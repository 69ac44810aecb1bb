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
    const auto detect = [this, frameOf, report, restarts, shots] {
        const std::optional<VideoFrame> frame = frameOf();
        if (!frame)
            return;
        // What the detector saw before a discard must not end a turn after it.
        const bool afresh = std::exchange(askedAfterRestarts_, restarts) != restarts;
        if (std::exchange(askedAfterShots_, shots) != shots)
            framesAfterShot_ = 0;
        const std::optional<bool> turned = detector_->hasPageTurned(*frame, afresh);
        if (!turned) {
            if (detector_->isHeldBack()) {
                if (!heldBack_.exchange(true))
                    report(&LiveDetection::heldBack);
            } else if (!couldNotTell_.exchange(true)) {
                report(&LiveDetection::couldNotTell);
            }
            return;
        }
        couldNotTell_ = false;
        heldBack_ = false;
        // A turn recognised so soon after a shot had come to rest before it: the shot has taken its spread. A shot
        // while the leaf still moved leaves the turn the whole stillness to count, and its spread is taken.
        const bool settledBeforeShot = framesAfterShot_ < kStillFramesOfATurn - 1;
        framesAfterShot_ = std::min(framesAfterShot_ + 1, kStillFramesOfATurn);
        if (*turned && !settledBeforeShot)
            report(&LiveDetection::pageTurned);
    };

    if (detectQueue_.pendingCount() == 0)
        isBehind_ = false;
    if (!detectQueue_.tryPost(detect, kMaxWaitingFrames) && !isBehind_.exchange(true))
        report(&LiveDetection::fellBehind);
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
    isBehind_ = false;
}

void LiveDetection::discardAll()
{
    discardPageTurns();
    ++pagePointDiscards_;
    pagePointQueue_.cancelWaiting();
}

} // namespace skrim
