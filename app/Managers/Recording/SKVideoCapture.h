#pragma once

#include "app/Managers/Recording/AudioInput/SKCaptureManager.h"
#include "app/Managers/Recording/Recorder.h"

namespace skrim {

class SKUVCManager;

/// The video booth's recorder: the session's live picture under the user's drawing, with the scanner's own sound if it
/// has any: through the helper, or on the system-camera road from a microphone of the computer's, the scanner's first.
/// The movie is a QuickTime file in the folder of the setting "VideoSavePath", which must exist.
class SKVideoCapture : public Recorder {
    Q_OBJECT
public:
    /// `markingScreenShot` is asked for each frame, and may answer a null picture.
    SKVideoCapture(SKUVCManager& session, std::function<QImage()> markingScreenShot);
    ~SKVideoCapture() override;

    /// False while it is recording already.
    [[nodiscard]] bool startRecording(QSize videoSize);
    void stopRecording() { stop(); }

private:
    struct SoundGate;

    void stopSound() override;

    SKUVCManager& session_;
    std::shared_ptr<SoundGate> gate_;
    QMetaObject::Connection sound_;
    /// On the system-camera road, while recording.
    std::unique_ptr<SKCaptureManager> microphone_;
};

} // namespace skrim
