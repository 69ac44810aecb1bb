#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <span>

namespace skrim::helper {

using FrameTime = std::chrono::steady_clock::time_point;

struct uvc_still_frame {
    /// Empty for a damaged still, which is passed on only because it holds a place in its pair.
    QByteArray data;
    bool still_image = false;
    /// When its first and its last payload came off the bus.
    FrameTime startedAt;
    FrameTime capture_time;
};

/// Puts MJPEG frames together from UVC payloads, and drops damaged video frames. Used by one thread.
class FrameAssembler {
public:
    /// A frame must stay below this.
    static constexpr qsizetype kBufferBytes = 16 << 20;

    explicit FrameAssembler(std::function<void(uvc_still_frame)> publish) : publish_(std::move(publish)) {}

    void addPayload(std::span<const uint8_t> payload);

    /// A payload was lost on the bus. A flaw in the live picture is soon gone, but a page must be whole.
    void payloadLost();

private:
    void append(std::span<const uint8_t> imageBytes);
    bool isDamaged() const;
    void publishFrame();

    std::function<void(uvc_still_frame)> publish_;
    QByteArray collected_;
    FrameTime startedAt_;
    bool frameId_ = false;
    bool stillBit_ = false;
    bool errorMark_ = false;
    bool lostAtStart_ = false;
    bool lostInside_ = false;
};

} // namespace skrim::helper
