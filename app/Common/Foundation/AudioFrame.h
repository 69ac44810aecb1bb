#pragma once

#include <QByteArray>

namespace skrim {

/// A stretch of sound: interleaved, signed, little-endian PCM.
struct AudioFrame {
    QByteArray pcm;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerChannel = 0;

    int bytesPerSample() const { return (bitsPerChannel + 7) / 8; }
    /// The samples of each channel; 0 when the format makes no sense.
    qsizetype frameCount() const
    {
        return sampleRate > 0 && channels > 0 && bitsPerChannel > 0
                   ? pcm.size() / (qsizetype(channels) * bytesPerSample())
                   : 0;
    }
};

} // namespace skrim
