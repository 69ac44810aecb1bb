#include "app/Common/Movie/MovieFile.h"

#include "app/Common/Movie/FFmpeg.h"
#include "platform/SafeFile.h"

#include <QTransform>

#include <span>

extern "C" {
#include <libavutil/display.h>
}

namespace skrim {
namespace {

using ffmpeg::Owned;

struct Movie {
    Owned<AVFormatContext> file;
    const AVStream* video = nullptr;
};

std::optional<Movie> openMovie(const QString& path)
{
    // Only a regular file: a pipe under a movie's name would hold the reader until someone wrote to it.
    Status isRegular;
    const UniqueFd file = openRegularFile(path, isRegular);
    if (!file)
        return std::nullopt;
    // The format is fixed: guessing it would let a playlist under a movie's name open other files.
    AVFormatContext* opened = nullptr;
    const QByteArray url = ffmpeg::urlOf(heldPath(file));
    if (avformat_open_input(&opened, url.constData(), av_find_input_format("mov"), nullptr) < 0)
        return std::nullopt;
    Movie movie{Owned<AVFormatContext>(opened)};
    const int index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return std::nullopt;
    movie.video = opened->streams[index];
    return movie;
}

Owned<AVFrame> decodeFirstFrame(const Movie& movie)
{
    const AVCodec* codec = avcodec_find_decoder(movie.video->codecpar->codec_id);
    const Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!codec || avcodec_parameters_to_context(decoder.get(), movie.video->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;

    const Owned<AVPacket> packet(av_packet_alloc());
    Owned<AVFrame> frame(av_frame_alloc());
    int result = 0;
    while ((result = avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN)) {
        av_packet_unref(packet.get());
        const bool atEnd = av_read_frame(movie.file.get(), packet.get()) < 0;
        if (!atEnd && packet->stream_index != movie.video->index)
            continue;
        if (avcodec_send_packet(decoder.get(), atEnd ? nullptr : packet.get()) < 0)
            return nullptr;
    }
    return result < 0 ? nullptr : std::move(frame);
}

QImage toImage(const AVFrame& frame)
{
    const Owned<SwsContext> scaler(sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                                  frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr,
                                                  nullptr));
    // The scaler writes whole vectors, also at the end of a row.
    constexpr int kVectorPx = 16;
    QImage padded(FFALIGN(frame.width, kVectorPx), frame.height, QImage::Format_RGB32);
    if (!scaler || padded.isNull())
        return {};
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                             1 << 16);
    uint8_t* const planes[4] = {padded.bits()};
    const int strides[4] = {int(padded.bytesPerLine())};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return padded.copy(0, 0, frame.width, frame.height);
}

/// Clockwise.
double rotationDegrees(const AVStream& video)
{
    const uint8_t* matrix = av_stream_get_side_data(&video, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const double degrees = matrix ? -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix)) : 0;
    return std::isnan(degrees) ? 0 : std::round(degrees);
}

/// A movie's size is that of its last video track, as its index lists them. A cover picture is no video track.
QSize sizeOfLastVideoTrack(const AVFormatContext& file)
{
    QSize size;
    for (const AVStream* stream : std::span(file.streams, file.nb_streams)) {
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            size = {stream->codecpar->width, stream->codecpar->height};
    }
    return size;
}

} // namespace

std::optional<MovieFacts> readMovieFacts(const QString& path)
{
    const std::optional<Movie> movie = openMovie(path);
    if (!movie)
        return std::nullopt;
    QSize size = sizeOfLastVideoTrack(*movie->file);
    // The older MPEG-4 coding keeps the size in its stream alone, so the first frames are read for it.
    if (size.isEmpty() && avformat_find_stream_info(movie->file.get(), nullptr) >= 0)
        size = sizeOfLastVideoTrack(*movie->file);
    const AVStream& video = *movie->video;
    return MovieFacts{size, std::max(0.0, double(video.duration) * av_q2d(video.time_base))};
}

QImage loadFirstFrame(const QString& path, QSize fitting)
{
    const std::optional<Movie> movie = openMovie(path);
    const Owned<AVFrame> frame = movie ? decodeFirstFrame(*movie) : nullptr;
    if (!frame)
        return {};
    const QImage image = toImage(*frame).transformed(QTransform().rotate(rotationDegrees(*movie->video)));
    const bool fits = fitting.isEmpty() || image.size().boundedTo(fitting) == image.size();
    return fits ? image : image.scaled(fitting, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace skrim
