#include "app/Managers/Device/LiveDetection.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace skrim {
namespace {

constexpr int kPagePointInterval = 6;
/// Enough to tell a leaf in the air from the spread that it brings, and cheap beside a frame's decoding.
constexpr QSize kGlimpseSize(64, 48);
/// The presses placed by their pages that are kept: the device's button is not held back by the controls' rest.
constexpr size_t kPressesByTheirPagesKept = 4;
/// Frames that differ from a press's page by at most this much more than the frame most like it show the same: a
/// still and the frames of the same spread differ by 0.005 to 0.025 with the device's exposure, two spreads of a
/// simulated book of prose by 0.06, a leaf in the air by 0.09 or more.
constexpr float kAlikeRatio = 1.5F;
constexpr float kAlikeMargin = 0.01F;
/// A page that differs more than this from every frame shows none of them.
constexpr float kMostUnlikeOfAMatch = 0.1F;
/// The detector's own figures: it looks at each frame at this size, and takes a pixel as changed past this difference.
constexpr QSize kMotionSize(640, 480);
constexpr int kChangedPixelDifference = 30;
constexpr int kLeastMovingPixels = 500;
constexpr int kMostStillPixels = 200;
/// A picture whose rows and columns with an edge are at most this share of them shows nothing.
constexpr double kFeaturelessShare = 0.015;
/// A page that lies still once the stream is back differs from the one before its end by more than this where the leaf
/// was turned meanwhile, once set against it at the move that matches best: frames of one spread across an end
/// differed by 0.002 in the simulator, and by up to 0.037 with the book moved by 5 x 4 mm or turned by 2.5 degrees
/// meanwhile (0.083 without the search); two spreads of simulated prose by 0.073, and a spread from the leaf in the
/// air over the old one in its first moving frame by 0.17 or more. Blank pages or tables of one layout can look alike
/// at this size: such a turn made while the stream was down goes unseen, as before.
constexpr float kMostUnlikeOfTheSamePage = 0.045F;
/// The book nudged or the camera knocked while the stream was down moves the page by so many pixels of a glimpse, and
/// turns it by so many degrees, at most: the page is set against the one before at each such move.
constexpr float kMostShiftOfAMovedPage = 2;
constexpr int kMostTiltOfAMovedPage = 3;
constexpr int kMovedPageBorder = 4;
/// The glimpse is set against the page before in parts of so many pixels square, 7 x 5 of them within its border. A
/// part, its light and contrast evened out, differs by more than this from its before where it shows something else:
/// in the simulator, parts of two spreads of prose by 0.23 to 0.93, most above 0.5, a part of the same spread by 0.05
/// at most, 0.44 with the book moved by 5 x 4 mm meanwhile, and one under a hand by 0.46 to 0.79. A flat part's
/// spread counts as this much, so that its noise does not.
constexpr int kPagePartPx = 8;
constexpr float kMostUnlikeOfAPagePart = 0.5F;
constexpr float kLeastSpreadOfAPagePart = 0.05F;
/// A page is taken for a turned one only where so many of the parts differ: of the simulator's 35, a turn of prose
/// changed 11 to 20 (0.31 to 0.57), hands resting at the outer edges 3 or 4 (0.09 to 0.11) in three lights, where the
/// pixels' mean differed by 0.074 to 0.096, as much as a turn's, and a book moved meanwhile none.
constexpr float kLeastUnlikeShareOfATurn = 0.2F;
constexpr int kMovedPageSmoothing = 1;
/// A camera started again sets its exposure and white balance anew over its first second or so, slowly enough for
/// its frames to look still one after the other: a page lies still only once its light changes by at most so many
/// grey levels, on the mean, from one frame to the next.
constexpr double kMostLightChangeOfAStillPage = 0.3;

} // namespace

LiveDetection::LiveDetection(std::unique_ptr<FrameDetector> detector)
    : detector_(std::move(detector)), stillFramesOfATurn_(detector_->stillFramesOfATurn())
{
    longestHold_.setSingleShot(true);
    // However long a press's still takes, the turn's own shot is not held back for it any longer.
    longestHold_.callOnTimeout(this, &LiveDetection::releaseHeldTurn);
}

void LiveDetection::frameArrived()
{
    const qint64 frame = ++framesArrived_;
    qint64 endsAt = holdEndsAt_;
    if (endsAt > 0 && frame >= endsAt && holdEndsAt_.compare_exchange_strong(endsAt, 0))
        postToMainThread(self_, [this, endsAt] {
            if (heldTurn_ && heldUntil_ == endsAt)
                holdEnds();
        });
}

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

void LiveDetection::autoScanDetect(const std::shared_ptr<SharedDecoding>& decoding)
{
    if (detectPageTurn([this, decoding] { return decoding->take(turnDecoder_); }, true))
        decoding->want();
}

void LiveDetection::autoScanDetect(const VideoFrame& frame)
{
    std::ignore = detectPageTurn([frame] { return std::optional(frame); }, false);
}

bool LiveDetection::detectPageTurn(std::function<std::optional<VideoFrame>()> frameOf, bool isGlimpsed)
{
    const int discards = pageTurnDiscards_;
    const int restarts = pageTurnRestarts_;
    const qint64 frameNumber = framesArrived_;
    const auto report = [this, discards, frameNumber] {
        postToMainThread(self_, [this, discards, frameNumber] {
            if (discards == pageTurnDiscards_)
                turnRecognised(frameNumber);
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
    const auto detect = [this, frameOf, report, notify, restarts, frameNumber, isGlimpsed] {
        const std::optional<VideoFrame> frame = frameOf();
        if (!frame)
            return;
        if (isGlimpsed && isGlimpsing_)
            keepGlimpse(frameNumber, *frame);
        // What the detector saw before a discard must not end a turn after it.
        const bool isRestarted = std::exchange(askedAfterRestarts_, restarts) != restarts;
        if (isRestarted)
            breakWatch_.reset();
        const bool afresh = std::exchange(isDetectorToStartAgain_, false) || isRestarted;
        lastLookedAt_ = *frame;
        lastLookedAtAfterRestarts_ = restarts;
        const std::optional<bool> turned = detector_->hasPageTurned(*frame, afresh);
        int leftOut = restarts + 1;
        const bool wereLeftOut = leftOutUntold_.compare_exchange_strong(leftOut, kNotTold);
        if (!turned) {
            // The frames left out meanwhile are this failure's.
            if (wereLeftOut)
                isBehind_ = restarts + 1;
            if (detector_->isHeldBack())
                notify(&LiveDetection::heldBack, heldBack_);
            else
                notify(&LiveDetection::couldNotTell, couldNotTell_);
            return;
        }
        couldNotTell_ = kNotTold;
        heldBack_ = kNotTold;
        if (wereLeftOut)
            notify(&LiveDetection::fellBehind, isBehind_);
        if (*turned) {
            breakWatch_.reset();
            report();
        } else if (breakWatch_ && watchesTheBreak(*frame)) {
            isDetectorToStartAgain_ = true;
            report();
        }
    };

    if (detectQueue_.pendingCount() == 0)
        isBehind_ = kNotTold;
    // A service that stands still on a frame leaves the frames after it waiting as a busy computer does, but the
    // computer may be idle, and the user who turns more slowly for it sees no more turns. Until the detector has
    // caught up, also with a service started again in its place, the frames left out are the stand-still's. The looks
    // at the service see it stand still only after a while, which fast frames or a queue that was filling already
    // outrun: until then the frames left out are told by what comes first, the stand-still or an answer.
    if (detectQueue_.tryPost(detect, kMaxWaitingFrames))
        return true;
    if (detector_->standsStill()) {
        isBehind_ = restarts + 1;
        leftOutUntold_ = kNotTold;
        notify(&LiveDetection::couldNotTell, couldNotTell_);
    } else if (isBehind_ != restarts + 1) {
        leftOutUntold_ = restarts + 1;
    }
    return false;
}

void LiveDetection::turnRecognised(qint64 frame)
{
    updateWhetherGlimpsed();
    if (isHidden(frame))
        return logInfo("a shot has taken the spread of the page turn recognised on frame %lld", frame);
    const int hold = heldFrames();
    if (hold == 0 && !hides(pendingPress_, frame))
        return emit pageTurned();
    // Turns come a stillness apart, longer than a hold.
    releaseHeldTurn();
    heldTurn_ = frame;
    heldUntil_ = frame + hold;
    isHoldOver_ = false;
    holdEndsAt_ = heldUntil_;
    longestHold_.start(kLongestHold);
    emit holdsTurnChanged();
    // The frames that end it may have come already, as when the detector lags behind the stream.
    if (qint64 endsAt = heldUntil_; framesArrived_ >= endsAt && holdEndsAt_.compare_exchange_strong(endsAt, 0))
        holdEnds();
}

bool LiveDetection::hides(std::optional<qint64> shotFrame, qint64 turnFrame) const
{
    // A shot after one of the turn's still frames but its last, or after the turn was recognised: the leaf lay still.
    // A shot in mid-turn leaves the turn the whole stillness to count, and its spread is taken.
    return shotFrame && *shotFrame >= turnFrame - (stillFramesOfATurn_ - 1);
}

bool LiveDetection::isHidden(qint64 turnFrame) const
{
    return hides(lastShotFrame_, turnFrame) ||
           std::ranges::any_of(pressesByTheirPages_, [this, turnFrame](const PressByItsPage& press) {
               return hides(placeByItsPage(press), turnFrame);
           });
}

LiveDetection::Glimpse LiveDetection::glimpseOf(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage grey = image.scaled(kGlimpseSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    Glimpse glimpse;
    glimpse.reserve(size_t(kGlimpseSize.width()) * size_t(kGlimpseSize.height()));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        glimpse.insert(glimpse.end(), line, line + grey.width());
    }
    // A still and a frame of the same moment differ in exposure and processing, not in what they show.
    const float count = float(glimpse.size());
    float mean = 0;
    for (const float value : glimpse)
        mean += value / count;
    float variance = 0;
    for (const float value : glimpse)
        variance += (value - mean) * (value - mean) / count;
    const float spread = std::max(1.0F, std::sqrt(variance));
    for (float& value : glimpse)
        value = (value - mean) / spread;
    return glimpse;
}

float LiveDetection::difference(const Glimpse& one, const Glimpse& other)
{
    if (one.empty() || one.size() != other.size())
        return std::numeric_limits<float>::infinity();
    float sum = 0;
    for (size_t index = 0; index < one.size(); ++index)
        sum += std::abs(one[index] - other[index]);
    return sum / float(one.size());
}

LiveDetection::PageDifference LiveDetection::differenceOfAMovedPage(const Glimpse& before, const Glimpse& now)
{
    const int width = kGlimpseSize.width();
    const int height = kGlimpseSize.height();
    if (before.size() != size_t(width) * size_t(height) || now.size() != before.size())
        return {};
    // Smoothed, as a move of a pixel or less shifts lines of print from one pixel of a glimpse to the next.
    const auto smoothed = [&](const Glimpse& glimpse) {
        Glimpse smooth(glimpse.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                float sum = 0;
                for (int dy = -kMovedPageSmoothing; dy <= kMovedPageSmoothing; ++dy) {
                    for (int dx = -kMovedPageSmoothing; dx <= kMovedPageSmoothing; ++dx)
                        sum += glimpse[size_t(std::clamp(y + dy, 0, height - 1) * width +
                                              std::clamp(x + dx, 0, width - 1))];
                }
                smooth[size_t(y * width + x)] =
                    sum / float((2 * kMovedPageSmoothing + 1) * (2 * kMovedPageSmoothing + 1));
            }
        }
        return smooth;
    };
    const Glimpse was = smoothed(before);
    const Glimpse is = smoothed(now);
    const auto at = [&](float x, float y) {
        const int left = std::clamp(int(std::floor(x)), 0, width - 2);
        const int top = std::clamp(int(std::floor(y)), 0, height - 2);
        const float right = std::clamp(x - float(left), 0.0F, 1.0F);
        const float lower = std::clamp(y - float(top), 0.0F, 1.0F);
        const float* row = is.data() + size_t(top) * size_t(width) + size_t(left);
        return (row[0] * (1 - right) + row[1] * right) * (1 - lower) +
               (row[width] * (1 - right) + row[width + 1] * right) * lower;
    };
    const float middleX = float(width - 1) / 2;
    const float middleY = float(height - 1) / 2;
    struct Move {
        int degrees = 0;
        float dx = 0;
        float dy = 0;
    };
    // Each pixel before and now at a move, the border left out, which a move brings in from outside the picture.
    const auto eachPixelPair = [&](const Move& move, const auto& take) {
        const float cosine = std::cos(float(move.degrees) * float(M_PI) / 180);
        const float sine = std::sin(float(move.degrees) * float(M_PI) / 180);
        for (int y = kMovedPageBorder; y < height - kMovedPageBorder; ++y) {
            for (int x = kMovedPageBorder; x < width - kMovedPageBorder; ++x) {
                const float fromX = float(x) - middleX;
                const float fromY = float(y) - middleY;
                take(x - kMovedPageBorder, y - kMovedPageBorder, was[size_t(y * width + x)],
                     at(middleX + fromX * cosine - fromY * sine + move.dx,
                        middleY + fromX * sine + fromY * cosine + move.dy));
            }
        }
    };
    const int count = (width - 2 * kMovedPageBorder) * (height - 2 * kMovedPageBorder);
    PageDifference least;
    Move best;
    for (int degrees = -kMostTiltOfAMovedPage; degrees <= kMostTiltOfAMovedPage; ++degrees) {
        for (float dy = -kMostShiftOfAMovedPage; dy <= kMostShiftOfAMovedPage; dy += 0.5F) {
            for (float dx = -kMostShiftOfAMovedPage; dx <= kMostShiftOfAMovedPage; dx += 0.5F) {
                float sum = 0;
                eachPixelPair({degrees, dx, dy},
                              [&sum](int, int, float wasAt, float isAt) { sum += std::abs(wasAt - isAt); });
                if (sum / float(count) < least.mean) {
                    least.mean = sum / float(count);
                    best = {degrees, dx, dy};
                }
            }
        }
    }
    // A hand on the page, or anything else laid on a part of it, differs there alone: a page turned differs all over.
    // Each part is set against its own before, its light and contrast evened out by themselves, as a hand's own brings
    // those of the whole picture out of line with the page before.
    const int across = (width - 2 * kMovedPageBorder) / kPagePartPx;
    const int down = (height - 2 * kMovedPageBorder) / kPagePartPx;
    struct Part {
        std::vector<float> was;
        std::vector<float> is;
    };
    std::vector<Part> parts(size_t(across * down));
    eachPixelPair(best, [&](int x, int y, float wasAt, float isAt) {
        if (x < across * kPagePartPx && y < down * kPagePartPx) {
            Part& part = parts[size_t(y / kPagePartPx * across + x / kPagePartPx)];
            part.was.push_back(wasAt);
            part.is.push_back(isAt);
        }
    });
    const auto meanAndSpread = [](const std::vector<float>& values) {
        const float mean = std::accumulate(values.begin(), values.end(), 0.0F) / float(values.size());
        float variance = 0;
        for (const float value : values)
            variance += (value - mean) * (value - mean) / float(values.size());
        return std::pair(mean, std::sqrt(variance));
    };
    const auto unlike = std::ranges::count_if(parts, [&](const Part& part) {
        const auto [wasMean, wasSpread] = meanAndSpread(part.was);
        const auto [isMean, isSpread] = meanAndSpread(part.is);
        float sum = 0;
        for (size_t index = 0; index < part.was.size(); ++index)
            sum += std::abs(part.was[index] - wasMean - (part.is[index] - isMean));
        return sum / float(part.was.size()) / std::max({wasSpread, isSpread, kLeastSpreadOfAPagePart}) >
               kMostUnlikeOfAPagePart;
    });
    least.unlikeShare = float(unlike) / float(parts.size());
    return least;
}

void LiveDetection::keepGlimpse(qint64 frame, const VideoFrame& picture)
{
    Glimpse glimpse = glimpseOf(picture.image());
    const std::scoped_lock lock(glimpsesMutex_);
    frameGlimpses_.emplace_back(frame, std::move(glimpse));
    while (frameGlimpses_.size() > kGlimpsesKept)
        frameGlimpses_.pop_front();
}

qint64 LiveDetection::placeByItsPage(const PressByItsPage& press) const
{
    const std::scoped_lock lock(glimpsesMutex_);
    // Every frame kept up to its first still, not only the last second's: a still may come later, and where the
    // frames of its last second show only the spread that a turn brought, a press made before the turn whose page
    // shows the spread before it, or a blank one much like the new, was placed in the stillness and hid the turn.
    std::vector<std::pair<qint64, float>> differences;
    for (const auto& [frame, glimpse] : frameGlimpses_) {
        if (frame <= press.begunAt)
            differences.emplace_back(frame, difference(press.page, glimpse));
    }
    const auto most = std::ranges::min_element(differences, {}, &std::pair<qint64, float>::second);
    if (most == differences.end() || !std::isfinite(most->second))
        return press.begunAt;
    // Frames alike in one run are one moment, as a stillness, and the press is placed at its last. Two spreads can
    // look alike at this size, blank pages or tables of one layout, and a page like no frame, as a still of another
    // shape, tells nothing: the press is then placed at the earliest frame alike, or the earliest kept. At the later, a
    // press made before a turn whose still came once the new spread lay still would hide the turn, and that spread
    // would be lost; at the earlier, a press in that stillness gives it twice.
    if (most->second > kMostUnlikeOfAMatch)
        return differences.front().first;
    const float alike = most->second * kAlikeRatio + kAlikeMargin;
    std::optional<qint64> first;
    qint64 last = 0;
    bool isOneRun = true;
    bool hasRunEnded = false;
    for (const auto& [frame, unlike] : differences) {
        if (unlike > alike) {
            hasRunEnded = first.has_value();
            continue;
        }
        isOneRun = isOneRun && !hasRunEnded;
        first = first.value_or(frame);
        last = frame;
    }
    return isOneRun ? last : *first;
}

void LiveDetection::updateWhetherGlimpsed()
{
    // Past these frames, such a press hides no turn that the detector has yet to recognise.
    const qint64 oldest = framesArrived_ - qint64(kGlimpsesKept);
    while (!pressesByTheirPages_.empty() &&
           (pressesByTheirPages_.front().begunAt < oldest || pressesByTheirPages_.size() > kPressesByTheirPagesKept))
        pressesByTheirPages_.pop_front();
    isGlimpsing_ = sentFrames_.empty() || !pressesByTheirPages_.empty();
    if (!isGlimpsing_) {
        const std::scoped_lock lock(glimpsesMutex_);
        frameGlimpses_.clear();
    }
}

void LiveDetection::pairHandedIn(QByteArrayView pageJpeg)
{
    Glimpse glimpse;
    if (!pageJpeg.isEmpty() && isGlimpsing_) {
        // Read before the call returns, while the caller holds the bytes.
        QBuffer buffer;
        buffer.setData(QByteArray::fromRawData(pageJpeg.data(), pageJpeg.size()));
        QImageReader reader(&buffer);
        // Decoded at a fraction of its size, as the codec can.
        reader.setScaledSize(kGlimpseSize * 4);
        glimpse = glimpseOf(reader.read());
    }
    postToMainThread(self_,
                     [this, glimpse = std::move(glimpse)]() mutable { pairGlimpses_.push_back(std::move(glimpse)); });
}

void LiveDetection::pairCame()
{
    ++pairsCame_;
    cameGlimpse_.clear();
    if (!pairGlimpses_.empty()) {
        cameGlimpse_ = std::move(pairGlimpses_.front());
        pairGlimpses_.pop_front();
    }
}

qint64 LiveDetection::longest(const std::deque<qint64>& frames)
{
    return frames.empty() ? 0 : *std::ranges::max_element(frames);
}

int LiveDetection::heldFrames() const
{
    if (askedFrames_.empty())
        return 0;
    return int(std::min<qint64>(longest(askedFrames_) + 1, kMostHeldFrames));
}

void LiveDetection::holdEnds()
{
    if (!heldTurn_)
        return;
    isHoldOver_ = true;
    // A still that has begun before the hold ended may be a press before the turn; its judgement is on its way. A
    // press that may have taken the turn's spread has it only once its pair has come.
    if (stillsUnjudged_ > 0 || pendingPress_)
        return;
    releaseHeldTurn();
}

void LiveDetection::releaseHeldTurn()
{
    const std::optional<qint64> turn = std::exchange(heldTurn_, std::nullopt);
    if (!turn)
        return;
    holdEndsAt_ = 0;
    isHoldOver_ = false;
    longestHold_.stop();
    emit holdsTurnChanged();
    if (isHidden(*turn))
        return logInfo("a press of the device's button has taken the spread of the page turn recognised on frame %lld",
                       *turn);
    isPendingPressRetaken_ |= hides(pendingPress_, *turn);
    emit pageTurned();
}

void LiveDetection::shotTaken()
{
    shotPlaced(framesArrived_);
}

void LiveDetection::shotPlaced(qint64 frame)
{
    lastShotFrame_ = std::max(lastShotFrame_.value_or(frame), frame);
    if (heldTurn_ && isHidden(*heldTurn_))
        releaseHeldTurn();
}

void LiveDetection::photoSent(int request)
{
    const std::scoped_lock lock(sentMutex_);
    sentRequest_ = request;
    sentAfterFrame_ = framesArrived_;
}

void LiveDetection::askedShotBegan(qint64 askedAt, int request, qint64 begunAt)
{
    const auto remember = [](std::deque<qint64>& frames, qint64 count) {
        if (frames.size() == kShotTimesKept)
            frames.pop_front();
        frames.push_back(std::max<qint64>(0, count));
    };
    std::optional<qint64> sentAt;
    {
        const std::scoped_lock lock(sentMutex_);
        if (sentRequest_ == request)
            sentAt = sentAfterFrame_;
    }
    remember(askedFrames_, begunAt - askedAt);
    // A still that came before its request went out was no answer to it: a press taken for it, that tells nothing of
    // the device's time.
    if (sentAt && *sentAt <= begunAt)
        remember(sentFrames_, begunAt - *sentAt);
    updateWhetherGlimpsed();
    logInfo("shot request %d: its first still came %lld frames after it was asked and %lld after it went out", request,
            begunAt - askedAt, sentAt ? begunAt - *sentAt : -1);
}

void LiveDetection::stillBegan()
{
    ++stillsUnjudged_;
}

void LiveDetection::stillJudged()
{
    if (--stillsUnjudged_ == 0 && isHoldOver_)
        holdEnds();
}

void LiveDetection::pressBegan(qint64 begunAt)
{
    // Until a shot has been asked for, nothing tells how long before its still the press came: it is placed there,
    // no later than it was made, until its page tells.
    isPendingPressByItsPage_ = sentFrames_.empty();
    pendingPress_ = begunAt - longest(sentFrames_);
    logInfo("a press of the device's button whose first still came after frame %lld is placed after frame %lld",
            begunAt, *pendingPress_);
    isPendingPressRetaken_ = false;
}

bool LiveDetection::pressEnded(bool came)
{
    const std::optional<qint64> press = std::exchange(pendingPress_, std::nullopt);
    const bool isByItsPage = std::exchange(isPendingPressByItsPage_, false);
    // A turn still held is taken now, unless a later shot takes its spread first.
    const bool isRetaken = std::exchange(isPendingPressRetaken_, false) || (heldTurn_ && hides(press, *heldTurn_));
    if (press && came && isByItsPage && !cameGlimpse_.empty()) {
        // Placed at its first still, a press in a turn's last moving frame whose still came in the stillness would
        // hide the turn, and its spread would be lost; placed earlier by a guess, one made as the leaf came to rest
        // would fall among the moving frames, and the turn would take the spread again.
        pressesByTheirPages_.push_back({*press, std::exchange(cameGlimpse_, {})});
        logInfo("a press of the device's button whose first still came after frame %lld is placed by its page, for "
                "now after frame %lld",
                *press, placeByItsPage(pressesByTheirPages_.back()));
        updateWhetherGlimpsed();
        if (heldTurn_ && isHidden(*heldTurn_))
            releaseHeldTurn();
    } else if (press && came) {
        shotPlaced(*press);
    }
    if (isHoldOver_)
        holdEnds();
    return press && !came && isRetaken;
}

void LiveDetection::discardPageTurns()
{
    releaseHeldTurn();
    ++pageTurnDiscards_;
    ++pageTurnRestarts_;
    detectQueue_.cancelWaiting();
    isBehind_ = kNotTold;
    leftOutUntold_ = kNotTold;
}

void LiveDetection::discardAll()
{
    discardPageTurns();
    discardStills();
}

void LiveDetection::streamBroke()
{
    // In the queue's turn, after the frames of the stream that has ended.
    detectQueue_.post([this, restarts = int(pageTurnRestarts_), pairs = int(pairsCame_)] {
        // A watch under way keeps the page from before the first end: the stream between showed no page at rest.
        if (breakWatch_ || !lastLookedAt_ || lastLookedAtAfterRestarts_ != restarts)
            return;
        const QImage last = lastLookedAt_->image();
        MotionPicture motion = motionPictureOf(last);
        const double light = lightOf(motion);
        breakWatch_ =
            BreakWatch{.before = glimpseOf(last), .last = std::move(motion), .light = light, .pairsCame = pairs};
        logInfo("the stream has ended during automatic capture: the page that lies still once it is back is set "
                "against the last one before");
    });
}

LiveDetection::MotionPicture LiveDetection::motionPictureOf(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage scaled = image.scaled(kMotionSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    const int width = kMotionSize.width();
    const int height = kMotionSize.height();
    MotionPicture grey(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* pixel = scaled.constScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3)
            grey[size_t(y * width + x)] = uint8_t((299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2] + 500) / 1000);
    }
    // A 3 x 3 box, the border mirrored without its edge pixel, as the detector smooths.
    const auto mirrored = [](int at, int size) { return at < 0 ? -at : at >= size ? 2 * size - 2 - at : at; };
    MotionPicture smooth(grey.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const size_t row = size_t(mirrored(y + dy, height)) * size_t(width);
                for (int dx = -1; dx <= 1; ++dx)
                    sum += grey[row + size_t(mirrored(x + dx, width))];
            }
            smooth[size_t(y * width + x)] = uint8_t((sum + 4) / 9);
        }
    }
    return smooth;
}

LiveDetection::Motion LiveDetection::motionBetween(const MotionPicture& now, const MotionPicture& before)
{
    if (now.empty() || now.size() != before.size())
        return Motion::Undecided;
    int changed = 0;
    for (size_t index = 0; index < now.size(); ++index)
        changed += std::abs(int(now[index]) - int(before[index])) > kChangedPixelDifference;
    return changed >= kLeastMovingPixels ? Motion::Moving
           : changed <= kMostStillPixels ? Motion::Still
                                         : Motion::Undecided;
}

double LiveDetection::lightOf(const MotionPicture& picture)
{
    return picture.empty() ? 0 : std::accumulate(picture.begin(), picture.end(), 0.0) / double(picture.size());
}

bool LiveDetection::isFeatureless(const MotionPicture& picture)
{
    if (picture.empty())
        return true;
    // The middle of the picture, without a tenth on each side, as the detector looks.
    const int width = kMotionSize.width();
    const int height = kMotionSize.height();
    const int left = width / 10, right = width - width / 10, top = height / 10, bottom = height - height / 10;
    const auto at = [&](int x, int y) { return int(picture[size_t(y * width + x)]); };
    int columns = 0;
    for (int x = left; x < right; ++x) {
        for (int y = top; y + 1 < bottom; ++y) {
            if (std::abs(at(x, y + 1) - at(x, y)) >= kChangedPixelDifference) {
                ++columns;
                break;
            }
        }
    }
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x + 1 < right; ++x) {
            if (std::abs(at(x + 1, y) - at(x, y)) >= kChangedPixelDifference) {
                ++rows;
                break;
            }
        }
    }
    return columns <= kFeaturelessShare * (right - left) && rows <= kFeaturelessShare * (bottom - top);
}

bool LiveDetection::watchesTheBreak(const VideoFrame& frame)
{
    BreakWatch& watch = *breakWatch_;
    if (pairsCame_ != watch.pairsCame) {
        logInfo("a pair has come since the stream's end, and the page that lies still is not looked at again");
        breakWatch_.reset();
        return false;
    }
    const QImage image = frame.image();
    MotionPicture now = motionPictureOf(image);
    const Motion motion = motionBetween(now, watch.last);
    const double light = lightOf(now);
    const bool isLightSettled = std::abs(light - std::exchange(watch.light, light)) <= kMostLightChangeOfAStillPage;
    watch.last = std::move(now);
    if (motion == Motion::Moving || !isLightSettled)
        watch.stillFrames = 0;
    else if (motion == Motion::Still)
        ++watch.stillFrames;
    if (watch.stillFrames < stillFramesOfATurn_)
        return false;
    const PageDifference unlike = differenceOfAMovedPage(watch.before, glimpseOf(image));
    const bool showsNothing = isFeatureless(watch.last);
    breakWatch_.reset();
    logInfo("the page lies still after the stream's end, and differs by %.3f from the one before it, over %.2f of it%@",
            double(unlike.mean), double(unlike.unlikeShare), showsNothing ? ", but shows nothing" : "");
    return unlike.mean > kMostUnlikeOfTheSamePage && unlike.unlikeShare >= kLeastUnlikeShareOfATurn && !showsNothing;
}

void LiveDetection::discardStills()
{
    pendingPress_.reset();
    isPendingPressRetaken_ = false;
    isPendingPressByItsPage_ = false;
    // Counted in frames, the device's time held for the stream that timed it: the next may run at another rate, or be
    // another device's, and a press placed by a figure too small for it would be taken for one after it was made. Its
    // presses are placed by their pages until a shot asked for in it tells. The hold of a turn is kept: at worst too
    // short or a few frames too long, it loses nothing, where without it a press made as the leaf came to rest, whose
    // still came just after the turn was recognised, gave the spread twice after every break of the stream.
    sentFrames_.clear();
    updateWhetherGlimpsed();
    ++pagePointDiscards_;
    pagePointQueue_.cancelWaiting();
}

} // namespace skrim
