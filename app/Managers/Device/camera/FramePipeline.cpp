#include "app/Managers/Device/camera/FramePipeline.h"

#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

namespace skrim {

/// Only the decoding thread uses it.
struct FramePipeline::Stream {
    explicit Stream(QSize videoSize) : decoder(videoSize) {}

    SKMJPEGDecoder decoder;
    /// The first frames after an open are not fit to be shown.
    int framesToSkip = 3;
};

void FramePipeline::start(QSize videoSize)
{
    setStream(std::make_shared<Stream>(videoSize));
}

void FramePipeline::stop()
{
    setStream(nullptr);
}

void FramePipeline::setStream(std::shared_ptr<Stream> stream)
{
    const std::scoped_lock lock(mutex_);
    stream_ = std::move(stream);
    newest_.reset();
}

void FramePipeline::push(const QByteArray& jpeg)
{
    const std::scoped_lock lock(mutex_);
    if (stream_ && !jpeg.isEmpty())
        renderQueue_.postLatest([this, stream = stream_, jpeg] { handle(stream, jpeg); });
}

void FramePipeline::handle(const std::shared_ptr<Stream>& stream, const QByteArray& jpeg)
{
    if (stream->framesToSkip > 0) {
        --stream->framesToSkip;
        return;
    }
    emit received(jpeg);
    std::optional<VideoFrame> frame = stream->decoder.decode(jpeg);

    const std::scoped_lock lock(mutex_);
    if (!frame || stream != stream_)
        return;
    const bool deliveryIsPosted = newest_.has_value();
    newest_ = std::move(frame);
    if (!deliveryIsPosted)
        postToMainThread(self_, [this] { deliverNewest(); });
}

void FramePipeline::deliverNewest()
{
    std::unique_lock lock(mutex_);
    const std::optional<VideoFrame> frame = std::exchange(newest_, std::nullopt);
    lock.unlock();
    if (frame)
        emit decoded(*frame);
}

} // namespace skrim
