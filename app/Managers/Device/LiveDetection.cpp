#include "app/Managers/Device/LiveDetection.h"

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
    const auto report = [this, discards](void (LiveDetection::*signal)()) {
        postToMainThread(self_, [this, discards, signal] {
            if (discards == pageTurnDiscards_)
                emit(this->*signal)();
        });
    };
    const auto detect = [this, frameOf, report, discards] {
        const std::optional<VideoFrame> frame = frameOf();
        if (!frame)
            return;
        // What the detector saw before a discard, a capture by the button say, must not end a turn after it: the
        // capture has taken the spread that such a turn would take again.
        const bool afresh = std::exchange(askedAfterDiscards_, discards) != discards;
        const std::optional<bool> turned = detector_->hasPageTurned(*frame, afresh);
        if (!turned) {
            if (!couldNotTell_.exchange(true))
                report(&LiveDetection::couldNotTell);
            return;
        }
        couldNotTell_ = false;
        if (*turned)
            report(&LiveDetection::pageTurned);
    };

    if (detectQueue_.pendingCount() == 0)
        isBehind_ = false;
    if (!detectQueue_.tryPost(detect, kMaxWaitingFrames) && !isBehind_.exchange(true))
        report(&LiveDetection::fellBehind);
}

void LiveDetection::discardPageTurns()
{
    ++pageTurnDiscards_;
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
