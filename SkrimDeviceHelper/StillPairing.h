#pragma once

#include "SkrimDeviceHelper/FrameAssembler.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <QSize>

#include <optional>
#include <vector>

namespace skrim::helper {

class ControlRequests;

/// The byte counts of a shot's two stills: the page ("big") and the laser frame ("small").
struct FileSizes {
    qint64 big = 0;
    qint64 small = 0;

    bool operator==(const FileSizes&) const = default;
};

/// Those of the oldest pair that has not been acknowledged; nothing when the device does not say.
[[nodiscard]] std::optional<FileSizes> skrim_getPendingSendFileSize(const ControlRequests& requests);
void skrim_sendFileValidateOrderSuccess(const ControlRequests& requests, bool received);

/// Joins the still frames of one stream into pairs. A lost or damaged still costs its own shot and no other, and each
/// shot that is given up is told once. Used by the thread that delivers frames.
class StillPairing {
public:
    /// A first still whose partner has not begun to arrive after this time is given up.
    static constexpr std::chrono::seconds kPartnerWait{2};

    struct Hooks {
        std::function<std::optional<FileSizes>()> pendingSizes;
        std::function<void(bool received)> acknowledge;
        /// A still has come that begins a shot, numbered from 1: its pair or its loss follows. Every pair, and every
        /// loss but `ShotLoss::NoStillCame`, ends the shot begun last, which has begun before it; such a loss is of a
        /// shot of which no still came, and so none began. A `ShotLoss::MaybeLateHalf` ends it if it is open: a laser
        /// frame that comes after its page was given up begins none.
        std::function<void(int shot)> begun;
        std::function<void(const QByteArray& big, const QByteArray& small)> deliver;
        /// A shot was given up. By size, `ShotLoss::NoStillCame` when neither still of the pair announced was among
        /// those held.
        std::function<void(ShotLoss why)> lost;
    };

    StillPairing(int streamWidth, Hooks hooks) : streamWidth_(streamWidth), hooks_(std::move(hooks)) {}

    /// Call for every frame, video or still, with the time at which it began.
    void giveUpIfOverdue(FrameTime now);

    /// Pairs by the sizes that the device announces, and tells it the outcome.
    void validateStillImage(const uvc_still_frame& frame);

    /// Pairs by order alone.
    void stillImagePreview(const uvc_still_frame& frame);

private:
    const QByteArray* heldOfSize(qint64 bytes) const;
    bool isAnnounced(const QByteArray& still) const;
    bool finishIfComplete();
    void beginIfAnnouncedIsHeld();
    void endAttempt(bool received);

    bool isKnownPage(const QByteArray& still) const;
    bool isTooLateForHeldPage(FrameTime startedAt) const;
    void loseHeldPage();
    void settleDoubt(bool wasLaserFrame);
    void completePair(const QByteArray& small, std::optional<FrameTime> smallStartedAt);
    void loseShot(const char* why, ShotLoss loss = ShotLoss::StillLost);
    /// A laser frame whose page has been given up already: it begins no shot, and its loss ends none.
    void loseLateStill();

    void beginShot();
    void tellPair(const QByteArray& big, const QByteArray& small);
    void tellLoss(ShotLoss loss);

    int streamWidth_;
    Hooks hooks_;
    FrameTime lastStillEndedAt_;
    /// Shots begun so far, and whether the last one has yet to end.
    int shots_ = 0;
    bool isShotOpen_ = false;

    // With the size check.
    std::vector<QByteArray> held_;
    std::optional<FileSizes> pendingFileSize_;

    // Without it.
    qint64 counts_ = 0;
    std::optional<QByteArray> bigImage_;
    FrameTime bigImageEndedAt_;
    /// `bigImage_` came too late for the page held before it, which was given up.
    bool bigImageCameLate_ = false;
    /// From the end of a page to the start of its laser frame, the longest in the pairs so far.
    std::optional<FrameTime::duration> longestLaserDelay_;
    /// A second still with the picture size of `bigImage_`. If a laser frame follows, it was the next page.
    std::optional<QByteArray> doubtful_;
    FrameTime doubtfulEndedAt_;
    qsizetype lastSmallBytes_ = 0;
    // Of the last pair. The page's is kept only if it tells a page from a laser frame.
    QSize pagePictureSize_;
    QSize laserPictureSize_;
    bool lastWasPassedOver_ = false;
    /// The last still given up was a page whose partner did not come in time, and no still has come since.
    bool pageWaitedInVain_ = false;
};

} // namespace skrim::helper
