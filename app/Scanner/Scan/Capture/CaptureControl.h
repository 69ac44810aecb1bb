#pragma once

#include "app/Scanner/Scan/Capture/FocusRun.h"
#include "protocol/SKDeviceHelperProtocol.h"

class QSoundEffect;

namespace skrim {

class SKUVCManager;

/// Tells the device which picture profile the colour mode needs.
void sendImageProfile(SKCommand& command);

/// Asks the device for pictures, and knows whether it can take one now and whether one is on its way. Main thread.
class CaptureControl : public QObject {
    Q_OBJECT

public:
    explicit CaptureControl(SKUVCManager& session);

    void streamStarted();
    void streamEnded();

    void takePhoto();
    /// The pair that arrived first has been queued or refused.
    void pairHandled();

    /// The capture controls may be used.
    bool canCapture() const { return canCapture_; }
    /// Automatic capture may be switched: as the capture controls, but through a page turn's rest, which only keeps a
    /// press from taking the turn's spread again. The hands-free user stops by this switch just after a turn.
    bool canSwitchAutoScan() const { return canSwitchAutoScan_; }
    /// A shot was asked for or has arrived, and is not yet in the queue. This ends within a bounded time.
    bool awaitsShot() const { return askedShots_ > 0 || arrivedPairs_ > 0; }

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
    void turnTookPhoto();
    void pendingReceviedPictures(bool pending);
    void giveUpLostShot(helper::ShotLoss why);
    void giveUpAskedShots();
    void tellMissedShots(int asked, int cameBefore);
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
    bool beep_ = false;
    int askedShots_ = 0;
    /// Asked shots that the time limit has told of as missing, of which the helper may yet tell.
    int toldMissing_ = 0;
    int arrivedPairs_ = 0;
    /// Shots that have come in all, as pairs or as losses that the helper told of, to tell those that came while asked
    /// shots were being given up.
    int shotsCame_ = 0;
    /// The session is withdrawing the asked shots; a second give-up meanwhile follows it.
    bool isGivingUp_ = false;
    bool givesUpAgain_ = false;
};

} // namespace skrim
