#pragma once

#include "app/Common/Foundation/AudioFrame.h"

#include <chrono>
#include <optional>

namespace skrim {

/// Gives the frames of one recording their times. While there is sound, that is the clock, so the two cannot drift
/// apart however long the recording runs. The first frame is put at the time of the first sound.
class RecordingClock {
public:
    using Time = std::chrono::microseconds;
    using Instant = std::chrono::steady_clock::time_point;

    /// What stamps the frames of a movie without sound.
    enum class Silent { RealTime, FifteenPerSecond };

    /// Sound that does not come for this long is not waited for.
    static constexpr std::chrono::seconds kSoundPatience{3};

    RecordingClock(Silent silent, Instant start) : silent_(silent), lastHeard_(start) {}

    /// What is to be written for this packet. Sound before the first frame comes later, as silence.
    std::optional<AudioFrame> takeSound(const AudioFrame& sound, Instant now);
    /// No sound will come, or no more.
    void loseSound() { isSoundLost_ = true; }
    bool hasSoundTrack() const { return hasSoundTrack_; }

    /// Once the sound has broken off: the silence that takes its place up to now. It counts as taken.
    std::optional<AudioFrame> takeSilence(Instant now);
    /// Nothing for a frame that is to be dropped: the sound is still awaited, or has not moved on since the last one.
    std::optional<Time> takeFrame(Instant now);

private:
    bool awaitsSound(Instant now) const { return !isSoundLost_ && now - lastHeard_ < kSoundPatience; }
    Time timeAt(Instant now) const;

    Silent silent_;
    Instant lastHeard_;
    Instant firstFrameAt_;
    /// The format of the sound so far, without samples.
    AudioFrame format_;
    bool hasSoundTrack_ = false;
    bool isSoundLost_ = false;
    qsizetype leadInBytes_ = 0;
    double soundSeconds_ = 0;
    qint64 frameCount_ = 0;
    Time lastWriteTime_{-1};
};

} // namespace skrim
