#pragma once

#include "app/Managers/Recording/AudioInput/SKCaptureManager.h"
#include "app/Managers/Recording/Recorder.h"

namespace skrim {

/// The scanning screen's recorder: an MPEG-4 file with the sound of a microphone of the computer.
class SKVideoRecord : public Recorder {
    Q_OBJECT
public:
    SKVideoRecord();
    ~SKVideoRecord() override;

    /// Only while it is not recording. A file at that path is replaced.
    void startVideoRecorder(const QString& videoPath, QSize videoSize);
    void stopVideoRecorder();
    /// Give it the frames that the preview draws: without a microphone, each lasts a fifteenth of a second.
    void appendFrame(const QImage& picture) { takeFrame(picture); }

private:
    void stopSound() override { captureManager_.reset(); }

    std::unique_ptr<SKCaptureManager> captureManager_;
};

} // namespace skrim
