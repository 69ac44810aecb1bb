#pragma once

#include "app/Common/RastraClient/ClientManager.h"
#include "platform/Status.h"
#include "protocol/RastraProtocol.h"

#include <atomic>

namespace skrim {

/// The application's way to the image service: one process for pages and edits, and a second for live frames, so
/// that the preview never waits for a page. Each starts at its first call, and again at the first call after its death.
///
/// Any thread may call, several at once. A call blocks until its own reply is there (protocol/RastraProtocol.h says
/// what the replies mean). If the service dies, the call ends at once: with `kNoReply`, or without a record.
class RastraClient {
public:
    static constexpr int kNoReply = -1000;

    /// Lives as long as the process. Start the log file first: the services log beside it.
    static RastraClient& serviceClient();

    RastraClient(const QString& program, QString modelPath, QString logPath);

    /// Returns at once. A service that is started later is given this calibration too.
    void loadLaserConfig(const QString& path, int width, int height);

    /// Nothing also where the reply is the record of another job: the service is then ended.
    [[nodiscard]] std::optional<PageParamModel> pageProcessDispatch(const PageParamModel& model);
    [[nodiscard]] std::optional<PageParamModel> getCurveImageLaserInfo(const QString& image, const QString& laserFile);
    [[nodiscard]] std::optional<PageParamModel> getImageEdgeInfo(const QString& image);
    /// Empty after a failure. Goes to the live service, so that a dragged line never waits for a page.
    [[nodiscard]] PointList cumputeLineWithCtrlPoint(const PointList& controlPoints);
    /// Only `rastra::kBlankPage` means blank.
    [[nodiscard]] int dectBlankPage(const QString& image);

    // These answer `rastra::kDone` on success.
    [[nodiscard]] int processByStampMode(const QString& input, int type, int colorRatio, const QString& output);
    [[nodiscard]] int processByPartternsMode(const QString& input, int textureBias, const QString& output);
    [[nodiscard]] int processByColorMode(const QString& input, const QString& output);
    [[nodiscard]] int processByBlackWhite(const QString& input, int blackLevel, const QString& output);
    [[nodiscard]] int processByGray(const QString& input, const QString& output);
    [[nodiscard]] int processByBackgroundWithen(const QString& input, const QString& output);
    [[nodiscard]] int processByAncientBooks(const QString& input, const QString& output);
    [[nodiscard]] int image(const QString& input, const QString& output, int thickness, int contrast, int sharpness,
                            rastra::AdjustItem adjustItem);
    [[nodiscard]] int imageRotate(const QString& input, int degree, rastra::Flip flip, const QString& output);
    [[nodiscard]] int pictureHoleFile(const QString& input, const QString& output, int minRadius, int maxRadius);
    [[nodiscard]] int pictureEraseHandWritten(const QString& input, const QString& output, bool preprocess);

    // Live frames. A page-turn call without a reply answers `rastra::kPageTurnFailed`.
    [[nodiscard]] std::optional<LineConfModel> detectSinglePagePoints(const QByteArray& rgb, int width, int height);
    [[nodiscard]] std::optional<LineConfModel> detectSinglePagePointsWithBGRA(const QByteArray& bgra, int width,
                                                                              int height);
    [[nodiscard]] std::optional<LineConfModel> detectMultpleRectPoints(const QByteArray& rgb, int width, int height);
    [[nodiscard]] std::optional<LineConfModel> detectMultpleRectPointsWithBGRA(const QByteArray& bgra, int width,
                                                                               int height);
    [[nodiscard]] int pageTurningDetectorWork(const QByteArray& rgb, int forceInit, int width, int height,
                                              qint64 appType);
    [[nodiscard]] int pageTurningDetectorWorkWithBGRAData(const QByteArray& bgra, int forceInit, int width, int height,
                                                          qint64 appType);

    /// Returns at once. The reply is posted as the notification `decodeBar`, off the main thread. A frame given while
    /// the last one is still unanswered is left out.
    void decodeBarWithRBG(const QByteArray& rgb, int width, int height);

    /// Whether the page service told that its work on the latest request naming `output` failed for want of memory,
    /// since that request was answered; the word is taken. A page that such a request left unmade is no fault of the
    /// disk. Each request's word is its own: a call clears what an earlier one left on its files, and the call whose
    /// callers have no use for it (the blank-page test) leaves none.
    [[nodiscard]] bool tookWantOfMemory(const QString& output);
    /// The same for a call that reads `input` and writes `output`, both of which the service names; both words are
    /// taken, whatever the answer, so that none is left for a later call on the same files.
    [[nodiscard]] bool tookWantOfMemory(const QString& input, const QString& output);
    /// The system's error number with which the page service told that it could not write `file`, as ENOSPC on a
    /// full disk, in the latest request naming it, since that request was answered; 0 where it told none. The word is
    /// taken, and cleared as that of want of memory is.
    [[nodiscard]] int tookWriteFailure(const QString& file);

    /// A service that stands stopped this long during a call, as by SIGSTOP, is ended and the call fails.
    std::atomic<std::chrono::milliseconds> stoppedLimit{std::chrono::seconds(10)};
    /// A live service that takes this much processor time for a call without an answer is stuck, as in a loop: it is
    /// ended, the call fails and the next starts another. A frame of 4608 × 3456 takes it a fraction of a second
    /// (docs/image-service.md). Processor time, not the clock, so that a loaded machine does not trip it.
    std::atomic<std::chrono::milliseconds> liveWorkLimit{std::chrono::seconds(20)};
    /// A live service all of whose threads sleep this long during a call, without a tick of processor time, waits for
    /// what never comes, as on a lock that one of them holds: it is ended in the same way. A frame's work waits for
    /// nothing else, and a loaded machine leaves a thread that would run, not one asleep (ClientManager::Standstill).
    std::atomic<std::chrono::milliseconds> liveAsleepLimit{std::chrono::seconds(30)};
    /// The same for the page service, threads that wait in the system, as on the disk, counted as asleep. A page's
    /// work waits for nothing but its files; a thread that waits on a file system run by a program, as a mount of a
    /// network share or of a cloud drive is, sleeps as a deadlocked one does, and the next to read the same file waits
    /// in the system. One that never answers held the page, and every page queued behind it, for good. Longer than the
    /// live service's, so that a slow mount has its time: the page is told as not saved, its stills kept to make it
    /// again. A disk that holds the call's files and completes the requests that a thread waits on in the system is
    /// the call's work (ClientManager::Standstill): a page read or written on a slow disk is left to answer, and where
    /// its disks have been seen to go longer between their bursts, for three of those gaps, up to five times this.
    std::atomic<std::chrono::milliseconds> pageAsleepLimit{std::chrono::seconds(60)};

    /// The holders of the page service and of the live service.
    ClientManager& manager() { return manager_; }
    ClientManager& manager2() { return manager2_; }

private:
    struct Calibration {
        QString path;
        int width = 0;
        int height = 0;
    };

    /// Whether the caller of a page service's call takes the service's word of want of memory for its files.
    enum class Word { Taken, Dropped };

    template <class Result, class... Args>
    std::optional<Result> askPages(Word word, Method<Result(Args...)> method,
                                   const std::type_identity_t<Args>&... arguments);

    void setUp(Channel& service, const char* logSuffix) const;
    void noteWords(const QStringList& files, int errorNumber);
    void forgetWords(const QStringList& files);
    /// The error number of the latest of the file's words that `isTaken` takes, which are removed; 0 for none.
    int takeWord(const QString& file, const std::function<bool(int errorNumber)>& isTaken);
    void restoreCalibration(Channel& service);

    const QString modelPath_;
    const QString logPath_;
    std::mutex calibrationMutex_;
    Calibration lastCalibration_;
    /// What the service told of a file in a request: that its work failed for want of memory (ENOMEM), or that the file
    /// could not be written, and why.
    struct FileWord {
        QString file;
        int errorNumber = 0;
    };
    std::mutex wordsMutex_;
    /// The words of the latest requests, oldest first.
    QList<FileWord> words_;
    /// Whether a barcode frame is on its way; shared with its answer, which may come as the client goes.
    const std::shared_ptr<std::atomic<bool>> barcodeFrameAway_ = std::make_shared<std::atomic<bool>>(false);
    ClientManager manager_;
    ClientManager manager2_;
};

/// The failure of a page whose call ended as the service died. The next call starts the service again, so the page
/// may simply be tried again, which is what the user is to be told rather than to look at the file or the disk.
Status serviceStopped();
/// Whether the failure is `serviceStopped`.
bool isServiceStopped(const Status& status);

} // namespace skrim
