#include "app/Common/Movie/MovieTracks.h"

namespace skrim::ffmpeg {
namespace {

constexpr int kSampleRate = 48000;
constexpr AVRational kTimeBase{1, kSampleRate};
constexpr int kMaxKeyFrameInterval = 16;
/// Frames carry their own times. This only gives the last one a length, and the encoder a first guess.
constexpr int kUsualFramesPerSecond = 15;
constexpr int kEncoderThreads = 3;
constexpr int kAacBitRate = 64000;
constexpr int kSamplesPerPacket = 1024;

Status outOfMemory()
{
    return statusOf(AVERROR(ENOMEM));
}

/// The upper 16 bits of each sample.
std::vector<int16_t> toSixteenBits(const AudioFrame& sound)
{
    const int step = sound.bytesPerSample();
    std::vector<int16_t> samples(size_t(sound.frameCount() * sound.channels));
    const auto* bytes = reinterpret_cast<const uint8_t*>(sound.pcm.constData());
    for (int16_t& sample : samples) {
        sample = int16_t(bytes[step - 1] << 8 | (step > 1 ? bytes[step - 2] : 0));
        bytes += step;
    }
    return samples;
}

} // namespace

Status Track::makeEncoder(const AVCodec* codec)
{
    if (!codec)
        return statusOf(AVERROR_ENCODER_NOT_FOUND);
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_)
        return outOfMemory();
    encoder_->time_base = kTimeBase;
    encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return {};
}

Status Track::addTo(AVFormatContext& file)
{
    if (Status opened = statusOf(avcodec_open2(encoder_.get(), nullptr, nullptr)); !opened)
        return opened;
    file_ = &file;
    stream_ = avformat_new_stream(&file, nullptr);
    if (!stream_)
        return outOfMemory();
    stream_->time_base = kTimeBase;
    return statusOf(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()));
}

Status Track::encode(const AVFrame* frame)
{
    const Owned<AVPacket> packet(av_packet_alloc());
    int result = avcodec_send_frame(encoder_.get(), frame);
    while (result >= 0) {
        result = avcodec_receive_packet(encoder_.get(), packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return {};
        if (result < 0)
            break;
        if (encoder_->codec_type == AVMEDIA_TYPE_VIDEO)
            packet->duration = kSampleRate / kUsualFramesPerSecond;
        packet->stream_index = stream_->index;
        av_packet_rescale_ts(packet.get(), kTimeBase, stream_->time_base);
        result = av_interleaved_write_frame(file_, packet.get());
    }
    return statusOf(result);
}

Status VideoTrack::open(AVFormatContext& file, QSize size)
{
    if (Status made = makeEncoder(avcodec_find_encoder_by_name("libx264")); !made)
        return made;
    AVCodecContext& encoder = *encoder_;
    // Colour is stored for blocks of two by two.
    encoder.width = size.width() & ~1;
    encoder.height = size.height() & ~1;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    // The scaler's default. Qt 6.4 would play BT.709, the usual choice at these sizes, in wrong colours.
    encoder.colorspace = AVCOL_SPC_SMPTE170M;
    encoder.color_range = AVCOL_RANGE_MPEG;
    encoder.sample_aspect_ratio = {1, 1};
    encoder.bit_rate = int64_t(size.width()) * size.height();
    encoder.framerate = {kUsualFramesPerSecond, 1};
    encoder.gop_size = kMaxKeyFrameInterval;
    encoder.max_b_frames = 0;
    encoder.thread_count = kEncoderThreads;
    av_opt_set(encoder.priv_data, "profile", "main", 0);
    // The quickest preset that still uses the tools of that profile.
    av_opt_set(encoder.priv_data, "preset", "superfast", 0);
    return addTo(file);
}

Status VideoTrack::append(const QImage& picture, std::chrono::microseconds time)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (std::exchange(scalerInput_, source.size()) != source.size()) {
        scaler_.reset(sws_getContext(source.width(), source.height(), AV_PIX_FMT_RGB32, encoder_->width,
                                     encoder_->height, encoder_->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr));
    }
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->format = encoder_->pix_fmt;
    frame->width = encoder_->width;
    frame->height = encoder_->height;
    frame->pts = av_rescale_q(time.count(), {1, std::micro::den}, kTimeBase);
    if (!scaler_ || av_frame_get_buffer(frame.get(), 0) < 0)
        return outOfMemory();
    const uint8_t* const planes[4] = {source.constBits()};
    const int strides[4] = {int(source.bytesPerLine())};
    sws_scale(scaler_.get(), planes, strides, 0, source.height(), frame->data, frame->linesize);
    return encode(frame.get());
}

Status SoundTrack::open(AVFormatContext& file, MovieSound kind)
{
    const bool isAac = kind == MovieSound::MonoAac;
    if (Status made = makeEncoder(avcodec_find_encoder(isAac ? AV_CODEC_ID_AAC : AV_CODEC_ID_PCM_S16LE)); !made)
        return made;
    encoder_->sample_rate = kSampleRate;
    encoder_->sample_fmt = isAac ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&encoder_->ch_layout, isAac ? 1 : 2);
    if (isAac)
        encoder_->bit_rate = kAacBitRate;
    waiting_.reset(av_audio_fifo_alloc(encoder_->sample_fmt, encoder_->ch_layout.nb_channels, kSamplesPerPacket));
    return waiting_ ? addTo(file) : outOfMemory();
}

Status SoundTrack::makeResampler(const AudioFrame& sound)
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, sound.channels);
    SwrContext* resampler = nullptr;
    const int result = swr_alloc_set_opts2(&resampler, &encoder_->ch_layout, encoder_->sample_fmt, kSampleRate, &layout,
                                           AV_SAMPLE_FMT_S16, sound.sampleRate, 0, nullptr);
    resampler_.reset(resampler);
    inputRateAndChannels_ = {sound.sampleRate, sound.channels};
    return statusOf(result < 0 ? result : swr_init(resampler));
}

Owned<AVFrame> SoundTrack::makeFrame(int sampleCount) const
{
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = encoder_->sample_fmt;
    frame->ch_layout = encoder_->ch_layout;
    frame->sample_rate = kSampleRate;
    frame->nb_samples = sampleCount;
    return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

Status SoundTrack::append(const AudioFrame& sound)
{
    const int inputCount = int(sound.frameCount());
    if (inputCount == 0)
        return {};
    if (inputRateAndChannels_ != std::pair(sound.sampleRate, sound.channels)) {
        if (Status made = makeResampler(sound); !made)
            return made;
    }
    const Owned<AVFrame> converted = makeFrame(swr_get_out_samples(resampler_.get(), inputCount));
    if (!converted)
        return outOfMemory();
    const std::vector<int16_t> samples = toSixteenBits(sound);
    const auto* input = reinterpret_cast<const uint8_t*>(samples.data());
    const int count = swr_convert(resampler_.get(), converted->data, converted->nb_samples, &input, inputCount);
    Status status = statusOf(
        count < 0 ? count : av_audio_fifo_write(waiting_.get(), reinterpret_cast<void**>(converted->data), count));
    while (status && av_audio_fifo_size(waiting_.get()) >= kSamplesPerPacket)
        status = encodeWaiting(kSamplesPerPacket);
    return status;
}

Status SoundTrack::encodeWaiting(int sampleCount)
{
    const Owned<AVFrame> frame = makeFrame(sampleCount);
    if (!frame)
        return outOfMemory();
    av_audio_fifo_read(waiting_.get(), reinterpret_cast<void**>(frame->data), sampleCount);
    frame->pts = std::exchange(samplesEncoded_, samplesEncoded_ + sampleCount);
    return encode(frame.get());
}

Status SoundTrack::finish()
{
    const int rest = av_audio_fifo_size(waiting_.get());
    const Status status = rest > 0 ? encodeWaiting(rest) : Status();
    return status ? encode(nullptr) : status;
}

} // namespace skrim::ffmpeg
