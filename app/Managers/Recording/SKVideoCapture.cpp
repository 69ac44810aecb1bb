#include "app/Managers/Recording/SKVideoCapture.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/Recording/RecordingTexts.h"
#include "platform/Log.h"
#include "protocol/SKDeviceHelperProtocol.h"

namespace skrim {

/// The link's thread reaches the recorder through this, and only until the recording that made it has ended.
struct SKVideoCapture::SoundGate {
    const std::unique_ptr<SKLocking> mutex = SKLockCreate();
    bool isOpen = true;

    void pass(const std::function<void()>& call)
    {
        const std::scoped_lock lock(*mutex);
        if (isOpen)
            call();
    }
};

SKVideoCapture::SKVideoCapture(SKUVCManager& session, std::function<QImage()> markingScreenShot) : session_(session)
{
    connect(&session, &SKUVCManager::videoFrameDecoded, this,
            [this, markingScreenShot = std::move(markingScreenShot)](const VideoFrame& frame) {
                if (isRecording())
                    takeFrame(frame.image(), markingScreenShot());
            });
}

SKVideoCapture::~SKVideoCapture()
{
    stop();
}

bool SKVideoCapture::startRecording(QSize videoSize)
{
    if (isRecording())
        return false;
    const QString path = timeStampedPath(SKApplication::sharedApplication().videoSavePath(), localized("录像_"), "mp4");
    gate_ = std::make_shared<SoundGate>();
    if (!SKApplication::useDeviceHelper()) {
        // The system's driver takes the scanner's microphone as one of the computer's.
        start({path, videoSize, MovieContainer::QuickTime, MovieSound::MonoAac}, RecordingClock::Silent::RealTime);
        microphone_ = std::make_unique<SKCaptureManager>(
            [this, gate = gate_](const AudioFrame& sound) { gate->pass([&] { takeSound(sound); }); },
            [this, gate = gate_] { gate->pass([this] { loseSound(); }); });
        return true;
    }
    start({path, videoSize, MovieContainer::QuickTime, MovieSound::StereoPcm}, RecordingClock::Silent::RealTime);

    SKDeviceHelperDriver& driver = session_.helper();
    sound_ = connect(&driver, &SKDeviceHelperDriver::audioStreamOutput,
                     [this, gate = gate_](const AudioFrame& sound) { gate->pass([&] { takeSound(sound); }); });
    const auto started = [this, gate = gate_](int code) {
        if (code == helper::kSuccess)
            return;
        logInfo("the scanner gives no sound (%d); recording without", code);
        gate->pass([this] { loseSound(); });
    };
    // In turn with the stream's commands, since stopping a stream also stops the sound.
    session_.command().post([&driver, started] { driver.startAudioCapture(started); });
    return true;
}

void SKVideoCapture::stopSound()
{
    gate_->pass([this] { gate_->isOpen = false; });
    if (microphone_) {
        microphone_.reset();
        return;
    }
    disconnect(sound_);
    session_.command().post([&driver = session_.helper()] { driver.stopAudioCapture(); });
}

} // namespace skrim
