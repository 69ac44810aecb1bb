#include "app/Managers/Recording/SKVideoRecord.h"

#include "platform/Log.h"

namespace skrim {

SKVideoRecord::SKVideoRecord()
{
    connect(this, &Recorder::recordingFinished, this, [] { logInfo("------> 结束！"); });
}

SKVideoRecord::~SKVideoRecord()
{
    stop();
}

void SKVideoRecord::startVideoRecorder(const QString& videoPath, QSize videoSize)
{
    start({videoPath, videoSize, MovieContainer::Mpeg4, MovieSound::MonoAac}, RecordingClock::Silent::FifteenPerSecond);
    captureManager_ = std::make_unique<SKCaptureManager>([this](const AudioFrame& sound) { takeSound(sound); },
                                                         [this] { loseSound(); });
}

void SKVideoRecord::stopVideoRecorder()
{
    logInfo("------> 准备结束录像。");
    if (!isRecording())
        return;
    stop();
    logInfo("------> 结束中！");
}

} // namespace skrim
