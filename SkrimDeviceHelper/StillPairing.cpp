#include "SkrimDeviceHelper/StillPairing.h"

#include "SkrimDeviceHelper/ControlRequests.h"
#include "platform/Log.h"

#include <QtEndian>

namespace skrim::helper {
namespace {

constexpr int kVendorUnit = 1;
constexpr int kPendingSizesSelector = 11;
constexpr int kAcknowledgementSelector = 13;
constexpr size_t kStillsPerShot = 2;

/// From the header of a baseline JPEG; invalid for anything else.
QSize pictureSize(QByteArrayView jpeg)
{
    constexpr quint16 kStartOfFrame = 0xFFC0;
    constexpr int kWordBytes = 2;
    constexpr int kHeightOffset = 5;
    constexpr int kWidthOffset = 7;
    const auto word = [&](qsizetype offset) { return qFromBigEndian<quint16>(jpeg.data() + offset); };
    for (qsizetype at = kWordBytes; at + kWidthOffset + kWordBytes <= jpeg.size() && jpeg[at] == '\xFF';
         at += kWordBytes + word(at + kWordBytes)) {
        if (word(at) == kStartOfFrame)
            return {word(at + kWidthOffset), word(at + kHeightOffset)};
    }
    return {};
}

constexpr char kWithoutPartner[] = "a still image came without its partner: the shot is lost";

/// A laser frame that starts this much later after a page than any laser frame did after its own is not that page's:
/// its own page was lost, and so was the page's laser frame. Below the least time between two shots that a person
/// can ask for, and a margin above what the device has shown.
constexpr std::chrono::milliseconds kLeastLaserDelayLimit{500};
constexpr int kLaserDelayMargin = 4;

} // namespace

std::optional<FileSizes> skrim_getPendingSendFileSize(const ControlRequests& requests)
{
    constexpr int kSizeBytes = sizeof(qint32);
    std::array<uint8_t, 256> reply{0x7A, 0x10, 0xA9, 0x00, 0xA7};
    if (requests.deviceGetData(reply, UVC_GET_CUR, kPendingSizesSelector, kVendorUnit) < 2 * kSizeBytes)
        return std::nullopt;
    return FileSizes{qFromLittleEndian<qint32>(&reply[0]), qFromLittleEndian<qint32>(&reply[kSizeBytes])};
}

void skrim_sendFileValidateOrderSuccess(const ControlRequests& requests, bool received)
{
    logDebug(received ? "发送文件接收成功的指令" : "发送文件接收失败的指令");
    std::array<uint8_t, 5> packet{0x7A, uint8_t(received ? 0x20 : 0x30), 0xA9, 0x00, 0xA7};
    if (const int result = requests.deviceSetData(packet, kAcknowledgementSelector, kVendorUnit); result < 0)
        logWarning("the device took no acknowledgement: %d", result);
}

void StillPairing::giveUpIfOverdue(FrameTime now)
{
    if (now - lastStillEndedAt_ < kPartnerWait)
        return;
    if (doubtful_)
        settleDoubt(true);
    if (!held_.empty()) {
        logWarning(kWithoutPartner);
        endAttempt(false);
    }
    if (bigImage_) {
        loseHeldPage();
        pageWaitedInVain_ = true;
    }
    // Should the remembered size be wrong, it must not turn away every later page as well.
    if (std::exchange(lastWasPassedOver_, false))
        lastSmallBytes_ = 0;
}

void StillPairing::validateStillImage(const uvc_still_frame& frame)
{
    lastStillEndedAt_ = frame.capture_time;
    const QByteArray still = frame.validBytes();
    held_.push_back(still);
    if (!pendingFileSize_)
        pendingFileSize_ = hooks_.pendingSizes();
    beginIfAnnouncedIsHeld();
    if (finishIfComplete() || held_.size() < kStillsPerShot)
        return;

    const bool isStranger = !isAnnounced(still);
    const QByteArray first = held_.front();
    endAttempt(false);
    if (!isStranger)
        return;

    // After a loss this still may belong to the next shot, and so may both if a whole pair was lost.
    pendingFileSize_ = hooks_.pendingSizes();
    if (!isAnnounced(still))
        return pendingFileSize_.reset();
    held_ = {first, still};
    if (!finishIfComplete()) {
        held_ = {still};
        beginIfAnnouncedIsHeld();
    }
}

void StillPairing::beginIfAnnouncedIsHeld()
{
    // Only a shot whose pair can come: a device that announces no sizes has every still acknowledged, and none paired.
    const bool canPair = pendingFileSize_ && pendingFileSize_->big > 0 && pendingFileSize_->small > 0;
    if (canPair && std::ranges::any_of(held_, [this](const QByteArray& still) { return isAnnounced(still); }))
        beginShot();
}

const QByteArray* StillPairing::heldOfSize(qint64 bytes) const
{
    const auto still = std::ranges::find(held_, bytes, &QByteArray::size);
    return bytes > 0 && still != held_.end() ? &*still : nullptr;
}

bool StillPairing::isAnnounced(const QByteArray& still) const
{
    return pendingFileSize_ && !still.isEmpty() &&
           (still.size() == pendingFileSize_->big || still.size() == pendingFileSize_->small);
}

bool StillPairing::finishIfComplete()
{
    if (!pendingFileSize_)
        return false;
    const FileSizes expected = *pendingFileSize_;
    const QByteArray* big = heldOfSize(expected.big);
    const QByteArray* small = heldOfSize(expected.small);
    const FileSizes received{big ? expected.big : 0, small ? expected.small : 0};
    logInfo("expected:[%lld, %lld], received:[%lld, %lld]", expected.big, expected.small, received.big, received.small);
    if (received != expected)
        return false;

    // The device hears of the pair before the client does.
    const std::optional<std::pair<QByteArray, QByteArray>> pair =
        big && small ? std::optional(std::pair(*big, *small)) : std::nullopt;
    endAttempt(true);
    if (pair)
        tellPair(pair->first, pair->second);
    return true;
}

void StillPairing::endAttempt(bool received)
{
    const bool noStillCame =
        pendingFileSize_ && std::ranges::none_of(held_, [this](const QByteArray& still) { return isAnnounced(still); });
    hooks_.acknowledge(received);
    held_.clear();
    pendingFileSize_.reset();
    if (!received)
        tellLoss(noStillCame ? ShotLoss::NoStillCame : ShotLoss::StillLost);
}

void StillPairing::stillImagePreview(const uvc_still_frame& frame)
{
    logInfo("still image index:%ld width: %u， size:%zu", counts_++, streamWidth_, frame.valid_bytes);
    lastStillEndedAt_ = frame.capture_time;
    const QByteArray still = frame.validBytes();
    const QSize size = pictureSize(still);
    if (doubtful_)
        settleDoubt(size == pictureSize(*doubtful_));

    // No laser frame is twice as long as its page: what is held was itself the laser frame of a page that was lost.
    const bool holdsLaserFrame =
        bigImage_ && !bigImage_->isEmpty() && !isKnownPage(*bigImage_) && still.size() > 2 * bigImage_->size();
    const bool isLate = bigImage_ && isTooLateForHeldPage(frame.startedAt);
    if (bigImage_ && (holdsLaserFrame || isKnownPage(still) || isLate))
        loseHeldPage();
    const bool followsPageGivenUp = std::exchange(pageWaitedInVain_, false);

    if (!bigImage_) {
        // What is shorter than the last laser frame is one too, of a page that was lost; unless it is a blank page.
        lastWasPassedOver_ = !still.isEmpty() && !isKnownPage(still) && still.size() < lastSmallBytes_;
        // Most likely the laser frame of the page just given up, come late: that page has been told of, and this still
        // begins no shot of its own, to be told of as well.
        if (lastWasPassedOver_ && (isLate || followsPageGivenUp))
            return loseLateStill();
        if (lastWasPassedOver_)
            return loseShot(kWithoutPartner);
        bigImage_ = still;
        bigImageEndedAt_ = frame.capture_time;
        bigImageCameLate_ = isLate;
        beginShot();
    } else if (size.isValid() && size == pictureSize(*bigImage_) && size != laserPictureSize_) {
        doubtful_ = still;
        doubtfulEndedAt_ = frame.capture_time;
    } else {
        completePair(still, frame.startedAt);
    }
}

bool StillPairing::isKnownPage(const QByteArray& still) const
{
    return pagePictureSize_.isValid() && pictureSize(still) == pagePictureSize_;
}

bool StillPairing::isTooLateForHeldPage(FrameTime startedAt) const
{
    return longestLaserDelay_ &&
           startedAt - bigImageEndedAt_ >
               std::max<FrameTime::duration>(kLeastLaserDelayLimit, kLaserDelayMargin * *longestLaserDelay_);
}

void StillPairing::loseHeldPage()
{
    bigImage_.reset();
    loseShot(kWithoutPartner, std::exchange(bigImageCameLate_, false) ? ShotLoss::MaybeLateHalf : ShotLoss::StillLost);
}

void StillPairing::settleDoubt(bool wasLaserFrame)
{
    const QByteArray still = *std::exchange(doubtful_, std::nullopt);
    if (wasLaserFrame)
        return completePair(still, std::nullopt);
    loseHeldPage();
    bigImage_ = still;
    bigImageEndedAt_ = doubtfulEndedAt_;
    bigImageCameLate_ = false;
    beginShot();
}

void StillPairing::completePair(const QByteArray& small, std::optional<FrameTime> smallStartedAt)
{
    const QByteArray big = *std::exchange(bigImage_, std::nullopt);
    bigImageCameLate_ = false;
    if (small.isEmpty() || big.isEmpty())
        return loseShot("a still image is damaged: the shot is lost");
    if (smallStartedAt)
        longestLaserDelay_ =
            std::max(longestLaserDelay_.value_or(FrameTime::duration()), *smallStartedAt - bigImageEndedAt_);
    lastSmallBytes_ = small.size();
    laserPictureSize_ = pictureSize(small);
    if (pictureSize(big) == laserPictureSize_)
        pagePictureSize_ = {};
    else if (big.size() > small.size())
        pagePictureSize_ = pictureSize(big);
    tellPair(big, small);
}

void StillPairing::loseShot(const char* why, ShotLoss loss)
{
    logWarning("%@", why);
    tellLoss(loss);
}

void StillPairing::loseLateStill()
{
    logWarning("a still image came after the page before it was given up: it is passed over");
    hooks_.lost(ShotLoss::MaybeLateHalf);
}

void StillPairing::beginShot()
{
    if (std::exchange(isShotOpen_, true))
        return;
    ++shots_;
    if (hooks_.begun)
        hooks_.begun(shots_);
}

void StillPairing::tellPair(const QByteArray& big, const QByteArray& small)
{
    beginShot();
    isShotOpen_ = false;
    hooks_.deliver(big, small);
}

void StillPairing::tellLoss(ShotLoss loss)
{
    // A shot of which no still came never began; any other that is given up has, if only with the still that is lost.
    if (loss != ShotLoss::NoStillCame) {
        beginShot();
        isShotOpen_ = false;
    }
    hooks_.lost(loss);
}

} // namespace skrim::helper
