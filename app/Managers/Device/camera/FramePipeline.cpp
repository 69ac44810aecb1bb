#include "app/Managers/Device/camera/FramePipeline.h"

#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

namespace skrim {
namespace {

/// The first frames after an open are not fit to be shown.
constexpr int kSkippedFrames = 3;

} // namespace

void FramePipeline::start(QSize videoSize, bool painted)
{
    setDecoder(std::make_shared<SKMJPEGDecoder>(videoSize, painted));
}

void FramePipeline::stop()
{
    setDecoder(nullptr);
}

void FramePipeline::setDecoder(std::shared_ptr<SKMJPEGDecoder> decoder)
{
    const std::scoped_lock lock(*mutex_);
    decoder_ = std::move(decoder);
    framesToSkip_ = kSkippedFrames;
    newest_.reset();
}

void FramePipeline::push(const SharedBytes& jpeg)
{
    const std::scoped_lock lock(*mutex_);
    if (!decoder_ || jpeg.size() == 0)
        return;
    if (framesToSkip_ > 0) {
        --framesToSkip_;
        return;
    }
    const auto decoding = std::make_shared<SharedDecoding>(jpeg);
    emit arrived(jpeg, decoding);
    // A frame that a newer one takes the place of is left to the detection to decode.
    const std::shared_ptr<void> leftUnlessTaken(nullptr, [decoding](void*) { decoding->leave(); });
    renderQueue_.postLatest([this, decoder = decoder_, decoding, leftUnlessTaken] { handle(decoder, decoding); });
}

void FramePipeline::handle(const std::shared_ptr<SKMJPEGDecoder>& decoder,
                           const std::shared_ptr<SharedDecoding>& decoding)
{
    emit received(decoding->jpeg());
    std::optional<VideoFrame> frame;
    if (decoding->claim()) {
        SKMJPEGDecoder::Both both = decoder->decodeBoth(decoding->jpeg(), SharedDecoding::kLeastWidthPx);
        decoding->give(std::move(both.reduced));
        frame = std::move(both.shown);
    } else {
        decoding->leave();
        frame = decoder->decode(decoding->jpeg());
    }

    const std::scoped_lock lock(*mutex_);
    if (!frame || decoder != decoder_)
        return;
    const bool deliveryIsPosted = newest_.has_value();
    newest_ = std::move(frame);
    if (!deliveryIsPosted)
        postToMainThread(self_, [this] { deliverNewest(); });
}

void FramePipeline::deliverNewest()
{
    std::unique_lock lock(*mutex_);
    const std::optional<VideoFrame> frame = std::exchange(newest_, std::nullopt);
    lock.unlock();
    if (frame)
        emit decoded(*frame);
}

} // namespace skrim
