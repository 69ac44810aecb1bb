#include "app/Scanner/Scan/Capture/CaptureControl.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "platform/Installation.h"
#include "platform/Log.h"

#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace skrim {
namespace {

constexpr int kWarmUpMs = 1000;
constexpr int kCoolDownMs = 1000;
constexpr int kShutterSoundDelayMs = 800;
constexpr int kShutterPollMs = 300;
/// While the helper is silent its time stands still: the watch looks again no sooner than this.
constexpr std::chrono::milliseconds kLeastWatchStep{250};
/// Often enough that a helper that answers is never silent for as long as `HeardClock::kLongestSilence`.
constexpr std::chrono::milliseconds kHelperAskedEvery{250};
constexpr char kMaybeLateHalf[] = "the still that the helper gave up may be the late half of a shot told of already";
/// Longer than the helper waits for a silent device.
static_assert(CaptureControl::kShotLimit > helper::kRequestTimeout);

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

bool pollsItsButton()
{
    return SKAppTypeFeatures::getAppFeature(AppFeature::PolledCaptureButton);
}

} // namespace

void sendImageProfile(SKCommand& command)
{
    command.skrim_switch_iq(app().imageColorMode() == SKImageColorMode::Picture && app().supportPictureMode());
}

CaptureControl::CaptureControl(SKUVCManager& session, std::chrono::milliseconds shotLimit,
                               std::chrono::milliseconds longestWatch)
    : session_(session), command_(session.command()), focus_(command_), shotLimitMs_(shotLimit),
      longestWatch_(longestWatch)
{
    for (QTimer* timer : {&warmUp_, &coolDown_, &turnRest_, &shotLimit_})
        timer->setSingleShot(true);
    warmUp_.callOnTimeout(this, &CaptureControl::becomeReady);
    coolDown_.callOnTimeout(this, &CaptureControl::update);
    turnRest_.callOnTimeout(this, &CaptureControl::update);
    shotLimit_.callOnTimeout(this, &CaptureControl::watchRanOut);
    helperAsked_.callOnTimeout(this, &CaptureControl::askWhetherHelperRuns);
    connect(&session, &SKUVCManager::shotRequestAnswered, this, &CaptureControl::photoRequestAnswered);
    shutterPoll_.callOnTimeout(this, &CaptureControl::pollShutter);
    connect(&focus_, &FocusRun::runningChanged, this, &CaptureControl::update);
    connect(&session, &SKUVCManager::pendingReceviedPictures, this, &CaptureControl::pendingReceviedPictures);
    connect(&session, &SKUVCManager::autoScanTookPhoto, this, &CaptureControl::turnTookPhoto);
    connect(&session, &SKUVCManager::shotBegun, this, &CaptureControl::shotBegun);
    // A turn held for the still of a press is awaited as a shot asked for: Back and a quit wait for it.
    connect(&session, &SKUVCManager::holdsTurnChanged, this, &CaptureControl::update);
    connect(&session, &SKUVCManager::shotLost, this, &CaptureControl::giveUpLostShot);
    if (pollsItsButton())
        connect(&Notifications::shared(), &Notifications::takePhoto, this, &CaptureControl::takePhoto);
}

void CaptureControl::streamStarted()
{
    isStreaming_ = true;
    isConfigured_ = false;
    warmUp_.start(kWarmUpMs);
    loadBuzzerStatus();
    command_.run(
        this, [&command = command_] { return isKexModule(command); },
        [this](bool isKex) {
            isConfigured_ = true;
            isKex_ = isKex;
            if (isStreaming_ && isKex && app().hasFeature(DeviceFeature::AutoFocus))
                focus_.start();
            update();
        });
    update();
}

void CaptureControl::becomeReady()
{
    sendImageProfile(command_);
    update();
}

void CaptureControl::streamEnded()
{
    isStreaming_ = false;
    warmUp_.stop();
    focus_.stop();
    giveUpAskedShots(false);
}

void CaptureControl::takePhoto()
{
    if (!canCapture_) {
        if (captureWaits_)
            logInfo("a capture waits to be listed: the shot asked for meanwhile is not taken");
        return;
    }
    command_.skrim_takePhoto();
    session_.shotTaken();
    coolDown_.start(kCoolDownMs);
    if (beep_ && app().hasFeature(DeviceFeature::CaptureSound))
        playShutterSoundSoon();
    shotAsked();
}

void CaptureControl::turnTookPhoto()
{
    // A turn's shot is a capture as much as the button's: a press or the shutter just after it, before its pair has
    // come, would take the same spread again.
    turnRest_.start(kCoolDownMs);
    shotAsked();
}

void CaptureControl::playShutterSoundSoon()
{
    if (!takePhotoSound_) {
        takePhotoSound_ = new QSoundEffect(this);
        takePhotoSound_->setSource(QUrl::fromLocalFile(resourcePath("sounds/screen_shot_sound.wav")));
    }
    QTimer::singleShot(kShutterSoundDelayMs, takePhotoSound_, &QSoundEffect::play);
}

bool CaptureControl::awaitsShot() const
{
    return askedShots_ > 0 || arrivedPairs_ > 0 || (begunShot_ && begunShot_->isAwaited) ||
           session_.detection().holdsTurn();
}

void CaptureControl::shotAsked()
{
    ++askedShots_;
    lastAskedAfterFrame_ = session_.detection().framesArrived();
    lastAskedRequest_ = command_.lastPhotoRequest();
    startWatch();
    update();
}

void CaptureControl::startWatch()
{
    awaitsAnswer_ = false;
    watchStartedAt_ = session_.helperTime();
    watchStartedSteadyAt_ = std::chrono::steady_clock::now();
    shotLimit_.start(shotLimitMs_);
    keepAskingHelper();
}

void CaptureControl::keepAskingHelper()
{
    if (shotLimit_.isActive() && awaitsShot() && !helperAsked_.isActive())
        helperAsked_.start(kHelperAskedEvery);
}

void CaptureControl::askWhetherHelperRuns()
{
    if (!shotLimit_.isActive() || !awaitsShot())
        return helperAsked_.stop();
    if (askingHelper_->exchange(true))
        return;
    if (!session_.askHelperWhetherRunning([asking = askingHelper_] { *asking = false; }))
        *askingHelper_ = false;
}

void CaptureControl::watchRanOut()
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        longestWatch_ - (std::chrono::steady_clock::now() - watchStartedSteadyAt_));
    if (left > std::chrono::milliseconds(0)) {
        // The device has not heard of that shot yet, as behind a helper that stands still or behind requests that the
        // device leaves unanswered: its time starts with the answer.
        if (askedShots_ > 0 && command_.unansweredPhotos() > 0) {
            awaitsAnswer_ = true;
            return shotLimit_.start(left);
        }
        // The helper was silent meanwhile, and what it was sent or sends waits for it: only the time heard counts.
        const auto heard = session_.helperTime() - watchStartedAt_;
        if (heard < shotLimitMs_) {
            const auto toCome = std::chrono::ceil<std::chrono::milliseconds>(shotLimitMs_ - heard);
            return shotLimit_.start(std::min(left, std::max(toCome, kLeastWatchStep)));
        }
    }
    awaitsAnswer_ = false;
    giveUpAskedShots(true);
}

void CaptureControl::photoRequestAnswered()
{
    if (awaitsAnswer_ && command_.unansweredPhotos() == 0)
        startWatch();
}

void CaptureControl::pendingReceviedPictures(bool pending)
{
    if (!pending)
        return pairHandled();
    ++arrivedPairs_;
    // The helper has told which shot it is, and whether it answered an asked one. A press was placed among the frames
    // when its first still came, and has its spread now.
    if (const std::optional<BegunShot> shot = std::exchange(begunShot_, std::nullopt)) {
        if (!shot->answersAsk)
            session_.detection().pressEnded(true);
        return update();
    }
    // The device's own button sends pairs that nobody asked for. Such a press a moment before a turn is recognised
    // has taken the spread, as a click has.
    if (askedShots_ == 0)
        session_.shotTaken();
    askedShots_ = std::max(0, askedShots_ - 1);
    ++shotsCame_;
    update();
}

/// The first still of a shot has reached the helper: the shot answers the oldest asked one, if any waits, whatever
/// becomes of it. Its pair or loss, which may come long after, as from a helper or a link held up, then answers no
/// other: it would hide a shot that never came, or be told of as missing as well as lost.
void CaptureControl::shotBegun(int number, qint64 afterFrame)
{
    // The helper ends a shot before the next begins, and drops the still that it holds when the stream stops: a shot
    // begun before is a page lost, where the screen did not hear of the stream's end, as across a sleep.
    if (begunShot_)
        tellBegunShotLost("in the stream before");
    // What begins while the time limit gives the asked shots up began too late to be one of them: it is a shot of the
    // device's own button, and a loss of it is one more page lost, unless a shot has been asked for since. At the end
    // of the stream, it may be one of them.
    const bool isLate = isGivingUp_ && isGivingUpOverdue_;
    const bool answersAsk = askedShots_ > (isLate ? givenUpStillWaiting() : 0);
    judgeBegunShot(answersAsk && !isLate && askedShots_ == 1, answersAsk, afterFrame);
    if (answersAsk) {
        askedShots_ = std::max(0, askedShots_ - 1);
        if (!isLate)
            ++shotsCame_;
    }
    begunShot_ = {.number = number, .answersAsk = answersAsk};
    if (!shotLimit_.isActive())
        startWatch();
    update();
}

/// Where the device answers a press of its own button with a still, the press is placed among the frames by how long
/// the shots asked for take to come. A screen that polls the button asks for the shot of each press.
void CaptureControl::judgeBegunShot(bool answersTheOneAsked, bool answersAsk, qint64 afterFrame)
{
    if (pollsItsButton())
        return;
    if (answersTheOneAsked)
        session_.detection().askedShotBegan(lastAskedAfterFrame_, lastAskedRequest_, afterFrame);
    else if (!answersAsk)
        session_.detection().pressBegan(afterFrame);
}

int CaptureControl::givenUpStillWaiting() const
{
    return isGivingUp_ ? std::max(0, givingUpAsked_ - (shotsCame_ - givingUpCameBefore_)) : 0;
}

void CaptureControl::giveUpLostShot(helper::ShotLoss why)
{
    if (why != helper::ShotLoss::NoStillCame && begunShot_) {
        const BegunShot shot = *std::exchange(begunShot_, std::nullopt);
        const bool isRetaken = !shot.answersAsk && session_.detection().pressEnded(false);
        if (why == helper::ShotLoss::StillLost) {
            // Asked to scan it again, the user would get the spread twice: its turn's shot, whose own loss is told.
            if (isRetaken)
                logInfo(
                    "the page of a press of the device's button was lost, and the shot of its turn takes the spread");
            else
                emit shotLost();
            return update();
        }
        // A late still that found no partner: the late half of a shot told of already, or the laser frame of one
        // whose page was lost too. Taken for an asked shot, it gives it back, for the time limit to tell of if its
        // stills never come.
        logInfo(kMaybeLateHalf);
        if (shot.answersAsk && shot.isAwaited) {
            ++askedShots_;
            if (!shotLimit_.isActive())
                startWatch();
        }
        return update();
    }
    // Checked by size, a shot of which no still came is given up only when the next one comes, often after the time
    // limit: telling of it again would ask for the page that has just arrived.
    if (why == helper::ShotLoss::NoStillCame && toldMissing_ > 0) {
        --toldMissing_;
        return logInfo("the shot that the helper gave up was told of as missing");
    }
    // A laser frame that comes late costs the helper its page and then itself, and the user has been told of that
    // shot already. It may be given up only after the next shot has been asked for, whose pair comes then. Were it the
    // laser frame of another shot whose page was lost too, the time limit tells of that shot as missing; one of the
    // device's own button goes untold only if the laser frame of one shot and the page of the next were both lost.
    if (why == helper::ShotLoss::MaybeLateHalf)
        return logInfo(kMaybeLateHalf);
    // It has come, as far as it will: the time limit must not count it as missing as well, nor a give-up of the asked
    // shots under way, which the helper's word can overtake on a busy machine.
    askedShots_ = std::max(0, askedShots_ - 1);
    ++shotsCame_;
    emit shotLost();
    update();
}

void CaptureControl::setCaptureWaits(bool waits)
{
    if (std::exchange(captureWaits_, waits) == waits)
        return;
    session_.holdButton(waits);
    update();
}

void CaptureControl::pairHandled()
{
    arrivedPairs_ = std::max(0, arrivedPairs_ - 1);
    update();
}

void CaptureControl::giveUpAskedShots(bool isOverdue)
{
    // A shot that has begun to come is not waited for any more: its pair becomes a page and its loss is told whenever
    // they come.
    if (begunShot_)
        begunShot_->isAwaited = false;
    if (isGivingUp_) {
        givesUpAgain_ = true;
        isGivingUpOverdue_ = isGivingUpOverdue_ && isOverdue;
        return;
    }
    // At the end of the stream a shot that has begun is waited for too, to be told of if it never ends.
    if (askedShots_ == 0 && (isOverdue || !begunShot_))
        return update();
    // A shot told as missing is scanned again: its still must not come after that as well, as the first frame of a
    // stream started again after a break can. The session takes none for it from then on, and a still that it took
    // before is counted as come, not told.
    isGivingUp_ = true;
    isGivingUpOverdue_ = isOverdue;
    givingUpAsked_ = askedShots_;
    givingUpCameBefore_ = shotsCame_;
    givingUpThroughRequest_ = command_.lastPhotoRequest();
    session_.withdrawShots([self = QPointer(this), endsStream = !isOverdue] {
        if (self)
            self->tellMissedShots(endsStream);
    });
}

void CaptureControl::tellMissedShots(bool endsStream)
{
    // Those asked for since are not given up with these.
    const int missed = givenUpStillWaiting();
    isGivingUp_ = false;
    askedShots_ = std::max(0, askedShots_ - missed);
    if (missed > 0) {
        logWarning("%d shots were asked for and never came", missed);
        // The user scans those pages again. A helper that stood still must neither ask the device for them when it
        // runs again nor pass on the shots that the device took for them, which would come as presses of the device's
        // own button: each page twice. What came while they were being given up has been counted.
        command_.withdrawPhotos(givingUpThroughRequest_);
        toldMissing_ += missed;
        emit shotMissed();
    }
    // The stream has stopped, and what it sent before is in: a shot begun in it will not end.
    if (endsStream && begunShot_)
        tellBegunShotLost("before the stream stopped");
    if (std::exchange(givesUpAgain_, false))
        return giveUpAskedShots(isGivingUpOverdue_);
    update();
}

void CaptureControl::tellBegunShotLost(const char* when)
{
    logWarning("shot %d began %@ and never ended: the helper has dropped its still", begunShot_->number, when);
    if (!begunShot_->answersAsk)
        session_.detection().pressEnded(false);
    begunShot_.reset();
    emit shotLost();
}

void CaptureControl::loadBuzzerStatus()
{
    if (!app().hasFeature(DeviceFeature::Buzzer) && !app().hasFeature(DeviceFeature::CaptureSound))
        return;
    command_.run(
        this, [&command = command_] { return command.skrim_getBuzzerStatus(); },
        [this](bool on) {
            beep_ = on;
            emit changed();
        });
}

void CaptureControl::setBeep(bool on)
{
    beep_ = on;
    emit changed();
    if (!app().hasFeature(DeviceFeature::Buzzer))
        return;
    command_.run(
        this, [&command = command_, on] { return command.skrim_setBuzzerStatus(on); },
        [this](bool taken) {
            if (!taken)
                loadBuzzerStatus();
        });
}

void CaptureControl::update()
{
    const bool isBusy = warmUp_.isActive() || coolDown_.isActive() || focus_.isRunning();
    canSwitchAutoScan_ = isStreaming_ && isConfigured_ && !isBusy && (arrivedPairs_ == 0 || pollsItsButton());
    // While a capture waits, the button is still polled and its presses let go: a module that keeps a press until it
    // is polled would have it taken once the wait is over, the sheet that waited a second time.
    const bool pollsShutter = canSwitchAutoScan_ && !turnRest_.isActive();
    canCapture_ = pollsShutter && !captureWaits_;
    keepAskingHelper();
    if (!pollsShutter) {
        shutterPoll_.stop();
    } else if (pollsItsButton() && !shutterPoll_.isActive()) {
        if (isKex_)
            command_.skrim_set_hard_status_clean();
        shutterPoll_.start(kShutterPollMs);
        pollShutter();
    }
    emit changed();
}

void CaptureControl::pollShutter()
{
    if (std::exchange(pollingShutter_, true))
        return;
    command_.run(
        this,
        [&command = command_, isKex = isKex_] {
            isKex ? command.skrim_get_hard_status() : command.skrim_getHardshotStatus();
            return true;
        },
        [this](bool) { pollingShutter_ = false; });
}

} // namespace skrim
