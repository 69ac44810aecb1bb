#pragma once

#include "app/Managers/Device/HeardClock.h"
#include "app/Scanner/Scan/Capture/FocusRun.h"
#include "protocol/SKDeviceHelperProtocol.h"

#include <atomic>
#include <memory>
#include <optional>

class QSoundEffect;

namespace skrim {

class SKUVCManager;

/// Tells the device which picture profile the colour mode needs.
void sendImageProfile(SKCommand& command);

/// Asks the device for pictures, and knows whether it can take one now and whether one is on its way. Main thread.
class CaptureControl : public QObject {
    Q_OBJECT

public:
    /// The time that a shot asked for may take to come before it is told of as missing. It runs only while the helper
    /// is heard from (`SKUVCManager::helperTime`), and starts again once the helper has answered the request of a shot
    /// that it had yet to answer when the time ran out: until then the device has not heard of the shot.
    static constexpr std::chrono::milliseconds kShotLimit{15000};
    /// Whatever it waits for, a shot asked for is told of as missing once so long has passed since the watch started:
    /// a helper that stands still for good holds no screen up for ever.
    static constexpr std::chrono::milliseconds kLongestWatch{60000};

    explicit CaptureControl(SKUVCManager& session, std::chrono::milliseconds shotLimit = kShotLimit,
                            std::chrono::milliseconds longestWatch = kLongestWatch);

    void streamStarted();
    void streamEnded();

    void takePhoto();
    /// The pair that arrived first has been queued or refused.
    void pairHandled();
    /// A capture that has come waits to be listed, as an insert behind the removal of a deleted page's file: the
    /// screen shows nothing of it yet, and a user who saw nothing come of a shot would take the sheet again. Every
    /// shot that the user asks for rests meanwhile, as while a pair is on its way: the button, the space bar and the
    /// scanner's own button, whose presses are let go. Automatic capture goes on, as then: a turn brings another page,
    /// which waits behind the first.
    void setCaptureWaits(bool waits);

    /// The capture controls may be used.
    bool canCapture() const { return canCapture_; }
    /// Automatic capture may be switched: as the capture controls, but through a page turn's rest, which only keeps a
    /// press from taking the turn's spread again. The hands-free user stops by this switch just after a turn.
    bool canSwitchAutoScan() const { return canSwitchAutoScan_; }
    /// A shot was asked for, has begun to come or has arrived, and is not yet in the queue. This ends within a bounded
    /// time.
    bool awaitsShot() const;

    FocusRun& focus() { return focus_; }
    bool beep() const { return beep_; }
    void setBeep(bool on);

signals:
    /// Any of the answers above.
    void changed();
    /// A shot that was asked for has not come.
    void shotMissed();
    /// A shot came incomplete from the device and was given up.
    void shotLost();

private:
    void becomeReady();
    void shotAsked();
    void startWatch();
    void watchRanOut();
    void keepAskingHelper();
    void askWhetherHelperRuns();
    void photoRequestAnswered();
    void turnTookPhoto();
    void pendingReceviedPictures(bool pending);
    void shotBegun(int number, qint64 afterFrame);
    void judgeBegunShot(bool answersTheOneAsked, bool answersAsk, qint64 afterFrame);
    void giveUpLostShot(helper::ShotLoss why);
    void giveUpAskedShots(bool isOverdue);
    /// `endsStream`: the give-up began at the end of the stream, after the stream was stopped.
    void tellMissedShots(bool endsStream);
    void tellBegunShotLost(const char* when);
    /// Of the asked shots being given up, those that nothing has answered yet.
    int givenUpStillWaiting() const;
    void loadBuzzerStatus();
    void playShutterSoundSoon();
    void update();
    void pollShutter();

    SKUVCManager& session_;
    SKCommand& command_;
    FocusRun focus_;
    QTimer warmUp_;
    QTimer coolDown_;
    QTimer turnRest_;
    QTimer shotLimit_;
    const std::chrono::milliseconds shotLimitMs_;
    const std::chrono::milliseconds longestWatch_;
    /// When the watch started, on the helper's time and on the steady clock.
    HeardClock::time_point watchStartedAt_;
    std::chrono::steady_clock::time_point watchStartedSteadyAt_;
    /// The watch ran out while the helper had yet to answer the request of a shot, and waits for that answer.
    bool awaitsAnswer_ = false;
    /// While the watch runs, a helper that has fallen silent, as over a camera that sends nothing, is asked whether it
    /// runs, so that its time goes on while it does; one question at a time, answered on a thread of the link.
    QTimer helperAsked_;
    const std::shared_ptr<std::atomic<bool>> askingHelper_ = std::make_shared<std::atomic<bool>>(false);
    QTimer shutterPoll_;
    /// A poll of the shutter is on its way: the next waits for it, as a module that answers slowly, or not at all while
    /// the driver waits for it, would have polls pile up on the commands' queue, ahead of the shots.
    bool pollingShutter_ = false;
    QSoundEffect* takePhotoSound_ = nullptr;

    bool isStreaming_ = false;
    /// The commands that set the stream up, the reading of the calibration among them, have been answered.
    bool isConfigured_ = false;
    bool isKex_ = false;
    bool canCapture_ = false;
    bool canSwitchAutoScan_ = false;
    bool captureWaits_ = false;
    bool beep_ = false;
    int askedShots_ = 0;
    /// The frame after which the last shot was asked for (`LiveDetection::framesArrived`).
    qint64 lastAskedAfterFrame_ = 0;
    /// Its number (`SKCommand::lastPhotoRequest`).
    int lastAskedRequest_ = 0;
    /// Asked shots that the time limit has told of as missing, of which the helper may yet tell.
    int toldMissing_ = 0;
    int arrivedPairs_ = 0;
    /// Shots that have come in all, as pairs or as losses that the helper told of, to tell those that came while asked
    /// shots were being given up.
    int shotsCame_ = 0;
    /// The session is withdrawing the asked shots; a second give-up meanwhile follows it.
    bool isGivingUp_ = false;
    /// By the time limit, not at the end of the stream.
    bool isGivingUpOverdue_ = false;
    /// The asked shots being given up, and `shotsCame_` when that began.
    int givingUpAsked_ = 0;
    int givingUpCameBefore_ = 0;
    /// The last shot's request when the give-up began (`SKCommand::lastPhotoRequest`): those asked since are not given
    /// up with these.
    int givingUpThroughRequest_ = 0;
    bool givesUpAgain_ = false;

    /// A shot of which the helper has the first still, and which has yet to end in a pair or a loss. The helper ends
    /// each before it begins the next, and its words come in order.
    struct BegunShot {
        int number = 0;
        /// It answered one of the asked shots, as a shot of the device's own button does not.
        bool answersAsk = false;
        /// Until the time limit or the end of the stream gives it up.
        bool isAwaited = true;
    };
    /// None with a helper that does not tell of begun shots, and off the helper's road.
    std::optional<BegunShot> begunShot_;
};

} // namespace skrim
