#pragma once

#include "app/Managers/Device/camera/SKMJPEGDecoder.h"
#include "app/Managers/Device/camera/SharedDecoding.h"
#include "platform/WorkQueue.h"

#include <QImage>
#include <QPointF>
#include <QTimer>

#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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
    /// The still frames that end a turn in its eyes, after its moving ones: six, as it is set up for most devices.
    static constexpr int kStillFramesOfATurn = 6;
    virtual int stillFramesOfATurn() const { return kStillFramesOfATurn; }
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
    /// The still frames that end a turn in the eyes of a detector set up for most devices (`stillFramesOfATurn`).
    static constexpr int kStillFramesOfATurn = FrameDetector::kStillFramesOfATurn;
    /// The most frames that a recognised turn waits for the still of a press of the device's own button that may have
    /// taken its spread: its shot comes that much later.
    static constexpr int kMostHeldFrames = 5;
    /// A turn held while no frames come is taken after this time.
    static constexpr std::chrono::milliseconds kLongestHold{1000};
    /// The shots asked for whose time to their first still is remembered.
    static constexpr size_t kShotTimesKept = 8;

    explicit LiveDetection(std::unique_ptr<FrameDetector> detector);

    /// Counts a frame of the stream as it arrives, before it is shown or looked at: shots and turns are placed among
    /// the frames by this count. Link thread.
    void frameArrived();
    qint64 framesArrived() const { return framesArrived_; }

    /// Looks at the first frame that it is given, and then at every sixth.
    void detectPagePoints(const VideoFrame& frame, bool multiple);
    /// Looks at every frame, in order; while the detector is far behind, new frames are left out. It takes them as they
    /// arrive, on any thread, so that a busy decoder or main thread hides no turn from it; a frame that the live
    /// picture's decoding thread takes, it takes from there, reduced, rather than decoding it again.
    void autoScanDetect(const std::shared_ptr<SharedDecoding>& decoding);
    /// The same for a frame of the system's camera as the view drew it.
    void autoScanDetect(const VideoFrame& frame);

    /// Nothing is reported for the frames given so far, and the detector starts again from the next one: only a turn
    /// whose motion comes after it is reported.
    void discardPageTurns();
    /// The stream has ended, and the helper drops the still that it holds: a press begun in it brings no pair, and the
    /// page points asked of its frames are not shown. The time from a request's going to the device to its still, which
    /// places a press, is forgotten, as the next stream may run at another rate; the hold of a turn is kept. The page
    /// turns are kept.
    void discardStills();
    void discardAll();
    /// The stream has ended and another may follow, while automatic capture is on. A leaf turned meanwhile lies still
    /// from the next stream's first frame, and the detector, which keeps what it saw over the end, recognises the turn
    /// only where it had seen most of the leaf's motion before it. So the page of the last frame looked at is kept, and
    /// once the next stream's page lies still, by the detector's own rule and with its light settled, a page unlike it
    /// at any small move, as of a book nudged meanwhile, and all over, not only where hands rest, is taken as a turn's:
    /// unless the detector has recognised a turn since, a pair has come meanwhile, or the page shows nothing, as an
    /// empty desk.
    void streamBroke();
    /// A photo was taken otherwise, as by the button. A turn that had come to rest before it is not reported: the
    /// photo has its spread. One whose leaf was still moving is, once it lies still.
    void shotTaken();

    /// Where the device answers a press of its own button with a still, the press is known only once that still comes,
    /// a few frames later, and nothing tells when it was made. The shots asked for tell how long the device takes: the
    /// shot numbered `request` (`SKCommand::lastPhotoRequest`), asked at frame `askedAt`, whose first still came after
    /// frame `begunAt`. Of the last few, two figures are kept. The longest time from a request's going to the device
    /// (`photoSent`) places a press: no less than a press takes where the device is as quick over both, as the request
    /// has to reach it first, and without the wait behind the commands queued before it, which a press does not wait
    /// in. The longest time from the asking holds a turn: once one has been seen, each turn recognised waits as many
    /// frames and one more before it is reported, so that a press made in its stillness, whose still may take longer
    /// than the quickest request's, is seen in time.
    void askedShotBegan(qint64 askedAt, int request, qint64 begunAt);
    /// The request of the shot numbered `request` goes to the device now. The commands' thread.
    void photoSent(int request);
    /// The first still of a shot has come, which may be a press: a turn held meanwhile waits until it has been judged
    /// (`stillJudged`). Link thread.
    void stillBegan();
    void stillJudged();
    /// The shot whose first still came after frame `begunAt` was a press of the device's own button. It is taken to
    /// have been made as long before as the slowest shot asked for took from its going to the device, rather than
    /// later: a press in mid-turn, whose still shows the leaf in the air, must leave the turn's own shot to come.
    /// Before any shot was asked for, nothing tells that time: the press is placed at the frame that its page shows
    /// once its pair has come, and meanwhile at its first still. A turn whose spread it may have taken waits for its
    /// pair (`pressEnded`), and is hidden only once that has come.
    void pressBegan(qint64 begunAt);
    /// `came`: the pair of the press has come, rather than been given up. Gives whether the shot of a turn that the
    /// press lost would have hidden takes its spread: the turn held for it, or taken while its pair was awaited.
    bool pressEnded(bool came);
    /// A pair of the device, whose page is `pageJpeg`, is handed to the writer; empty for a still taken from the
    /// stream. While a press may have to be placed by what its page shows, a glimpse of the page is kept for the pair's
    /// coming. Link thread, before the pair is handed in.
    void pairHandedIn(QByteArrayView pageJpeg);
    /// The oldest pair handed in has come to the main thread, before anything is told of it.
    void pairCame();
    /// A turn recognised is waiting for the still of a press that may come.
    bool holdsTurn() const { return heldTurn_.has_value(); }
    /// Reports a turn held, unless a shot has taken its spread: the turns so far are about to be discarded, or the
    /// user has switched automatic capture off, after the turn was recognised.
    void releaseHeldTurn();

signals:
    void pagePointsFound(const QList<QPointF>& points, QSize frameSize);
    void pageTurned();
    /// Frames are being left out, as the computer is busy, so a turn may pass unseen: told by the next answer after
    /// them, so that a service that has just stopped is not taken for a busy computer. Comes once, until the detector
    /// has caught up.
    void fellBehind();
    /// The detector could not look at a frame, as when its service was started again or ended as stuck, or left
    /// frames out while its service stood still on one, so a turn may pass unseen. Comes once, until it answers again.
    void couldNotTell();
    /// The same, for a detector whose service ended again and again and is held back: no turn is seen until it starts
    /// again. Comes once, until it answers again.
    void heldBack();
    /// `holdsTurn` has changed.
    void holdsTurnChanged();

private:
    /// A small grey picture of a frame or a still, its brightness and contrast evened out, to tell which frame a
    /// still shows; empty where there was no picture.
    using Glimpse = std::vector<float>;
    static Glimpse glimpseOf(const QImage& image);
    /// The mean difference of two glimpses' pixels.
    static float difference(const Glimpse& one, const Glimpse& other);
    /// How `now` differs from `before`, moved by a few pixels and turned by a few degrees to match it best.
    struct PageDifference {
        /// The pixels' mean difference.
        float mean = std::numeric_limits<float>::infinity();
        /// The share of the picture's parts that show something else, each set against its own before.
        float unlikeShare = 1;
    };
    static PageDifference differenceOfAMovedPage(const Glimpse& before, const Glimpse& now);
    /// A frame as the detector compares it with the one before: 640 x 480, grey, smoothed by a 3 x 3 box.
    using MotionPicture = std::vector<uint8_t>;
    static MotionPicture motionPictureOf(const QImage& image);
    enum class Motion { Moving, Still, Undecided };
    /// By the detector's own figures: how many pixels changed by more than it lets pass.
    static Motion motionBetween(const MotionPicture& now, const MotionPicture& before);
    /// Shows no edges, as an empty desk or a blank wall: the detector reports no turn that settles on such a picture.
    static bool isFeatureless(const MotionPicture& picture);
    /// The mean grey.
    static double lightOf(const MotionPicture& picture);
    /// What a stream's end leaves to be set against the page that lies still once the next has come.
    struct BreakWatch {
        Glimpse before;
        MotionPicture last;
        /// The mean grey of `last`.
        double light = 0;
        int stillFrames = 0;
        /// `pairsCame_` at the end: a pair since has taken the page.
        int pairsCame = 0;
    };
    /// The detection's thread: whether the page that the watch waits for lies still now, unlike the page before the
    /// end, so that it is taken as a turn's. The watch ends once that page lies still, whatever it shows.
    bool watchesTheBreak(const VideoFrame& frame);

    /// A press placed by what its page shows: its first still came after frame `begunAt`.
    struct PressByItsPage {
        qint64 begunAt = 0;
        Glimpse page;
    };

    /// `frameOf` runs on the detection's thread. Whether the frame was taken into the queue. `isGlimpsed`: a frame of
    /// the helper's stream, among whose stills a press may have to be placed by its page.
    [[nodiscard]] bool detectPageTurn(std::function<std::optional<VideoFrame>()> frameOf, bool isGlimpsed);
    /// The detection's thread.
    void keepGlimpse(qint64 frame, const VideoFrame& picture);
    /// Of the frames kept, no later than its first still, that the press's page looks about as much like as the frame
    /// most like it, the last where they are one run and the earliest where they are not, as the moment that the
    /// device took it: the still of a press in mid-turn shows the leaf in the air, that of one made as the leaf came to
    /// rest the spread that it brought. The earliest frame kept where the page is like none; its first still's frame
    /// where none is kept.
    qint64 placeByItsPage(const PressByItsPage& press) const;
    /// Glimpses are kept while no figure tells how long the device takes, or a press placed by its page may yet hide
    /// a turn.
    void updateWhetherGlimpsed();
    /// The detector has reported a turn on the frame that arrived as `frame`.
    void turnRecognised(qint64 frame);
    /// A shot placed after the frame that arrived as `frame`: a turn recognised on it, or on one of the first five
    /// after it, had come to rest before the shot, which has its spread.
    void shotPlaced(qint64 frame);
    bool hides(std::optional<qint64> shotFrame, qint64 turnFrame) const;
    /// The most of the frames kept, 0 for none.
    static qint64 longest(const std::deque<qint64>& frames);
    bool isHidden(qint64 turnFrame) const;
    int heldFrames() const;
    void holdEnds();

    const QPointer<QObject> self_{this};
    const std::unique_ptr<FrameDetector> detector_;
    /// The detector's own, as the device wants it.
    const int stillFramesOfATurn_;
    int framesUntilPagePoints_ = 0;
    // An answer counts only if there was no discard since its question.
    int pagePointDiscards_ = 0;
    std::atomic<int> pageTurnDiscards_ = 0;
    /// Discards that also start the detector again, from the next frame.
    std::atomic<int> pageTurnRestarts_ = 0;
    std::atomic<qint64> framesArrived_ = 0;
    /// The frame after which the last shot that was not a turn's came; on the main thread.
    std::optional<qint64> lastShotFrame_;
    /// Of the turn held, the frame on which it was recognised, and the frame whose arrival ends its hold; and whether
    /// that has come, so that only the judgement of a still or the pair of a press is waited for.
    std::optional<qint64> heldTurn_;
    qint64 heldUntil_ = 0;
    bool isHoldOver_ = false;
    /// `heldUntil_` for the link thread, until it has seen that frame arrive.
    std::atomic<qint64> holdEndsAt_ = 0;
    QTimer longestHold_;
    /// The place of a press whose first still has come and whose pair or loss has yet to.
    std::optional<qint64> pendingPress_;
    /// A turn that the press pending would hide has been taken before its pair came.
    bool isPendingPressRetaken_ = false;
    /// Stills that have begun a shot and that the main thread has yet to judge.
    std::atomic<int> stillsUnjudged_ = 0;
    /// The frames kept of the last frames looked at, those left out passed over, while `isGlimpsing_`. Main thread
    /// and the detection's.
    static constexpr size_t kGlimpsesKept = 64;
    std::atomic<bool> isGlimpsing_ = true;
    mutable std::mutex glimpsesMutex_;
    std::deque<std::pair<qint64, Glimpse>> frameGlimpses_;
    /// Of the pairs handed in and yet to come, and of the pair that came last, the glimpse of the page, if one was
    /// wanted. Main thread.
    std::deque<Glimpse> pairGlimpses_;
    Glimpse cameGlimpse_;
    /// The presses whose pairs have come before any figure was known, which turns recognised later may set against
    /// what their pages show; the place of such a press pending is its first still until its pair comes.
    std::deque<PressByItsPage> pressesByTheirPages_;
    bool isPendingPressByItsPage_ = false;
    /// The frames to the first still of the last shots asked for: from the asking, and from the request's going to
    /// the device.
    std::deque<qint64> askedFrames_;
    std::deque<qint64> sentFrames_;
    /// The last request that went to the device, and the frame after which it went.
    std::mutex sentMutex_;
    int sentRequest_ = 0;
    qint64 sentAfterFrame_ = 0;
    // Only the detection's thread touches these.
    /// The restarts that the detector was last asked after. None at first, so that a service that outlived an earlier
    /// session of this one starts again too.
    int askedAfterRestarts_ = -1;
    /// The notices told: each holds one more than the restarts that it was told after, or `kNotTold`.
    static constexpr int kNotTold = 0;
    std::atomic<int> isBehind_ = kNotTold;
    /// Frames left out while the service was not seen to stand still, to be told by the next answer: as a busy
    /// computer's where it answers, and as not looked at where it cannot. Holds one more than the restarts.
    std::atomic<int> leftOutUntold_ = kNotTold;
    std::atomic<int> couldNotTell_ = kNotTold;
    std::atomic<int> heldBack_ = kNotTold;
    /// Across a stream's end; the detection's thread. The last frame looked at, and the restarts that it was looked
    /// at after.
    std::optional<BreakWatch> breakWatch_;
    std::optional<VideoFrame> lastLookedAt_;
    int lastLookedAtAfterRestarts_ = -1;
    /// The watch has taken the page as a turn's: the detector starts again, so that the motion that it saw before the
    /// end cannot end in a second turn of that page.
    bool isDetectorToStartAgain_ = false;
    std::atomic<int> pairsCame_ = 0;
    SKMJPEGDecoder turnDecoder_;
    WorkQueue pagePointQueue_{"page points"};
    WorkQueue detectQueue_{"page turns"};
};

} // namespace skrim
