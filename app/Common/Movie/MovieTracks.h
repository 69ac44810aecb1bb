#pragma once

#include "app/Common/Movie/FFmpeg.h"
#include "app/Common/Movie/MovieWriter.h"

/// The encoders behind `MovieWriter`.
namespace skrim::ffmpeg {

/// An encoder with its stream in a file that outlives it.
class Track {
protected:
    /// Makes `encoder_`, which is to be set up before `addTo`.
    Status makeEncoder(const AVCodec* codec);
    Status addTo(AVFormatContext& file);
    /// Null drains the encoder.
    Status encode(const AVFrame* frame);

    Owned<AVCodecContext> encoder_;

private:
    AVFormatContext* file_ = nullptr;
    AVStream* stream_ = nullptr;
};

class VideoTrack : Track {
public:
    Status open(AVFormatContext& file, QSize size);
    Status append(const QImage& picture, std::chrono::microseconds time);
    Status finish() { return encode(nullptr); }

private:
    Owned<SwsContext> scaler_;
    QSize scalerInput_;
};

class SoundTrack : Track {
public:
    Status open(AVFormatContext& file, MovieSound kind);
    Status append(const AudioFrame& sound);
    Status finish();

private:
    Status makeResampler(const AudioFrame& sound);
    Owned<AVFrame> makeFrame(int sampleCount) const;
    Status encodeWaiting(int sampleCount);

    Owned<SwrContext> resampler_;
    std::pair<int, int> inputRateAndChannels_;
    Owned<AVAudioFifo> waiting_;
    int64_t samplesEncoded_ = 0;
};

} // namespace skrim::ffmpeg
