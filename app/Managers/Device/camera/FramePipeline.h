#pragma once

#include "app/Common/Foundation/SKLock.h"
#include "app/Managers/Device/camera/SharedDecoding.h"
#include "app/Managers/Device/camera/VideoFrame.h"
#include "platform/WorkQueue.h"

#include <memory>
#include <optional>

namespace skrim {

class SKMJPEGDecoder;

/// Carries live frames from the link through the decoder to the main thread. At each stage the newest wins, so a slow
/// stage loses frames and never falls behind.
class FramePipeline : public QObject {
    Q_OBJECT

public:
    /// Main thread. A frame that is under way at either call is never delivered. With `painted`, frames come in
    /// `VideoFrame::painted`.
    void start(QSize videoSize, bool painted = false);
    void stop();

    /// Any thread.
    void push(const SharedBytes& jpeg);

signals:
    /// Every frame, on the thread that pushed it, and never after `stop`. The receiver must not wait or call back. One
    /// that wants `decoding` (`SharedDecoding::want`) takes the frame from there: reduced, of the decoding thread's own
    /// decoding where that thread takes the frame.
    void arrived(const skrim::SharedBytes& jpeg, const std::shared_ptr<skrim::SharedDecoding>& decoding);
    /// On the decoding thread, before the frame is decoded.
    void received(const skrim::SharedBytes& jpeg);
    /// On the main thread.
    void decoded(const skrim::VideoFrame& frame);

private:
    void setDecoder(std::shared_ptr<SKMJPEGDecoder> decoder);
    void handle(const std::shared_ptr<SKMJPEGDecoder>& decoder, const std::shared_ptr<SharedDecoding>& decoding);
    void deliverNewest();

    const QPointer<QObject> self_{this};
    const std::unique_ptr<SKLocking> mutex_ = SKLockCreate();
    /// One for each stream. Only the decoding thread calls it.
    std::shared_ptr<SKMJPEGDecoder> decoder_;
    int framesToSkip_ = 0;
    std::optional<VideoFrame> newest_;
    WorkQueue renderQueue_{"live frames"};
};

} // namespace skrim
