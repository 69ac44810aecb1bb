#include "app/Managers/Recording/RecordingClock.h"

namespace skrim {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSilentFramesPerSecond = 15;

} // namespace

std::optional<AudioFrame> RecordingClock::takeSound(const AudioFrame& sound, Instant now)
{
    const bool hasBegun = frameCount_ > 0;
    if (sound.frameCount() == 0 || (hasBegun && !hasSoundTrack_))
        return std::nullopt;
    hasSoundTrack_ = true;
    isSoundLost_ = false;
    lastHeard_ = now;
    format_ = {{}, sound.sampleRate, sound.channels, sound.bitsPerChannel};
    if (!hasBegun) {
        leadInBytes_ += sound.frameCount() * sound.channels * sound.bytesPerSample();
        return std::nullopt;
    }
    AudioFrame written = sound;
    written.pcm.prepend(std::exchange(leadInBytes_, 0), '\0');
    soundSeconds_ += double(written.frameCount()) / written.sampleRate;
    return written;
}

std::optional<AudioFrame> RecordingClock::takeSilence(Instant now)
{
    if (!hasSoundTrack_ || awaitsSound(now))
        return std::nullopt;
    AudioFrame silence = format_;
    const auto frames = qsizetype(std::max(0.0, Seconds(now - lastHeard_).count()) * silence.sampleRate);
    silence.pcm.fill('\0', frames * silence.channels * silence.bytesPerSample());
    std::optional<AudioFrame> written = takeSound(silence, now);
    loseSound();
    return written;
}

RecordingClock::Time RecordingClock::timeAt(Instant now) const
{
    if (hasSoundTrack_)
        return std::chrono::round<Time>(Seconds(soundSeconds_));
    if (silent_ == Silent::FifteenPerSecond)
        return std::chrono::round<Time>(Seconds(frameCount_) / kSilentFramesPerSecond);
    // Whole milliseconds, so that two frames cannot fall on one tick of the file's clock.
    return std::chrono::round<std::chrono::milliseconds>(now - firstFrameAt_);
}

std::optional<RecordingClock::Time> RecordingClock::takeFrame(Instant now)
{
    if (frameCount_ == 0) {
        if (!hasSoundTrack_ && awaitsSound(now))
            return std::nullopt;
        firstFrameAt_ = now;
    }
    const Time time = timeAt(now);
    if (time <= lastWriteTime_)
        return std::nullopt;
    ++frameCount_;
    return lastWriteTime_ = time;
}

} // namespace skrim
