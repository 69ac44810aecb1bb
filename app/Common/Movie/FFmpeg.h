#pragma once

#include "platform/Status.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// Owners for FFmpeg's handles. Only this folder's sources include it.
namespace skrim::ffmpeg {

struct Release {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVFormatContext* file) const
    {
        if (file->iformat)
            return avformat_close_input(&file);
        avio_closep(&file->pb);
        avformat_free_context(file);
    }
};

template <class Handle>
using Owned = std::unique_ptr<Handle, Release>;

/// The result of a call, which is negative after a failure.
inline Status statusOf(int result)
{
    if (result >= 0)
        return {};
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    return Status::failure(QString::fromUtf8(text), AVUNERROR(result));
}

/// Keeps FFmpeg from taking part of a name for a protocol.
inline QByteArray urlOf(const QString& path)
{
    return "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

} // namespace skrim::ffmpeg
