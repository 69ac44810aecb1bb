#include "app/Managers/Recording/Recorder.h"

#include "platform/Log.h"

#include <QPainter>

#include <atomic>

namespace skrim {
namespace {

/// One being encoded and two behind it, which evens out a slow key frame.
constexpr int kMostFramesInHand = 3;

RecordingClock::Instant now()
{
    return std::chrono::steady_clock::now();
}

} // namespace

QImage composeFrame(const QImage& picture, const QImage& marking)
{
    QImage frame = picture.convertToFormat(QImage::Format_RGB32);
    if (!marking.isNull()) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame.rect(), marking);
    }
    return frame;
}

struct Recorder::Take {
    Take(const MovieSettings& settings, RecordingClock::Silent silent) : settings(settings), clock(silent, now()) {}

    /// Settled before the first frame is posted.
    MovieSettings settings;
    RecordingClock clock;
    std::atomic<int> framesInHand = 0;

    // Of the encoder's thread
    std::optional<MovieWriter> writer;
    Status status;
};

Recorder::~Recorder()
{
    waitUntilWritten();
}

void Recorder::start(const MovieSettings& settings, RecordingClock::Silent silent)
{
    logInfo("Video save path:%@", settings.path);
    const std::scoped_lock lock(*mutex_);
    take_ = std::make_shared<Take>(settings, silent);
}

void Recorder::stop()
{
    if (!isRecording())
        return;
    {
        const std::scoped_lock lock(*mutex_);
        encoder_.post([this, take = std::exchange(take_, nullptr)] { finish(*take); });
    }
    stopSound();
}

void Recorder::takeSound(const AudioFrame& sound)
{
    const std::scoped_lock lock(*mutex_);
    if (const std::optional<AudioFrame> written = take_ ? take_->clock.takeSound(sound, now()) : std::nullopt)
        postSound(*written);
}

void Recorder::loseSound()
{
    const std::scoped_lock lock(*mutex_);
    if (take_)
        take_->clock.loseSound();
}

void Recorder::postSound(const AudioFrame& sound)
{
    encoder_.post([this, take = take_, sound] {
        if (take->status)
            check(take, take->writer->appendSound(sound));
    });
}

void Recorder::takeFrame(const QImage& picture, const QImage& marking)
{
    const std::scoped_lock lock(*mutex_);
    if (!take_ || picture.isNull() || take_->framesInHand >= kMostFramesInHand)
        return;
    if (const std::optional<AudioFrame> silence = take_->clock.takeSilence(now()))
        postSound(*silence);
    const std::optional<RecordingClock::Time> time = take_->clock.takeFrame(now());
    if (!time)
        return logDebug("丢弃帧");
    if (time->count() == 0 && !take_->clock.hasSoundTrack())
        take_->settings.sound = MovieSound::None;
    ++take_->framesInHand;
    encoder_.post([this, take = take_, picture, marking, time] {
        if (take->status)
            writeFrame(take, composeFrame(picture, marking), *time);
        --take->framesInHand;
    });
}

void Recorder::writeFrame(const std::shared_ptr<Take>& take, const QImage& frame, RecordingClock::Time time)
{
    if (!take->writer) {
        logInfo("开始真正录制");
        take->writer.emplace(take->settings);
    }
    check(take, take->writer->appendFrame(frame, time));
    if (!take->status)
        return;
    postToMainThread(self_, [this, path = take->settings.path, time, bytes = take->writer->bytesWritten()] {
        emit recordingWithPath(path, std::chrono::duration<double>(time).count(), bytes);
    });
}

void Recorder::check(const std::shared_ptr<Take>& take, const Status& status)
{
    if (status)
        return;
    logError("assetWriter.status failed:%@", status.reason());
    take->status = status;
    postToMainThread(self_, [this, take] {
        if (take == take_)
            stop();
    });
}

void Recorder::finish(Take& take)
{
    // A recording that is stopped before its first frame has no movie, and nothing has gone wrong.
    const Status finished = take.writer ? take.writer->finish() : Status();
    const QString path = take.writer && finished ? take.writer->path() : QString();
    take.writer.reset();
    logDebug("video file ending write.....");
    postToMainThread(
        self_, [this, path, status = take.status ? finished : take.status] { emit recordingFinished(path, status); });
}

} // namespace skrim
