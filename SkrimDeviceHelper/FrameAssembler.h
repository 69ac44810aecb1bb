#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <span>

namespace skrim::helper {

using FrameTime = std::chrono::steady_clock::time_point;

/// A frame as the assembler completes it, and as the stream hands it to its callback.
struct uvc_still_frame {
    /// Of these bytes only the first `data_bytes` are the frame's. A record that the stream owns keeps them for the
    /// next frame, so a callback copies what it keeps.
    QByteArray data;
    size_t data_bytes = 0;
    /// `data_bytes`, or 0 for a damaged still, which is passed on only because it holds a place in its pair.
    size_t valid_bytes = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    /// libuvc's code of the stream's format: 7 for MJPEG, 0 while none is known.
    int frame_format = 0;
    /// Bytes per line, for YUYV only.
    size_t step = 0;
    /// Counts the frames of the stream from 1, the damaged ones included.
    uint32_t sequence = 0;
    /// When its first and its last payload came off the bus, by the assembler's clock.
    FrameTime startedAt;
    FrameTime capture_time;
    /// 1: the stream allocates `data` and grows it when a frame is larger; 0: `data` is the frame's own.
    uint8_t library_owns_data = 0;
    bool still_image = false;

    /// A copy of the valid bytes, for keeping past the callback.
    [[nodiscard]] QByteArray validBytes() const { return QByteArray(data.constData(), qsizetype(valid_bytes)); }
};

/// Puts MJPEG frames together from UVC payloads, and drops damaged video frames. Used by one thread.
class FrameAssembler {
public:
    /// A frame must stay below this.
    static constexpr qsizetype kBufferBytes = 16 << 20;

    using Clock = std::function<FrameTime()>;

    /// `clock` stamps the frames; by default the steady clock.
    explicit FrameAssembler(std::function<void(uvc_still_frame)> publish, Clock clock = {})
        : publish_(std::move(publish)),
          clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
    {
    }

    void addPayload(std::span<const uint8_t> payload);

    /// A payload was lost on the bus. A flaw in the live picture is soon gone, but a page must be whole.
    void payloadLost();

private:
    void append(std::span<const uint8_t> imageBytes);
    bool isDamaged() const;
    void publishFrame();

    std::function<void(uvc_still_frame)> publish_;
    Clock clock_;
    QByteArray collected_;
    FrameTime startedAt_;
    bool frameId_ = false;
    bool stillBit_ = false;
    bool errorMark_ = false;
    bool lostAtStart_ = false;
    bool lostInside_ = false;
    uint32_t sequence_ = 1;
};

} // namespace skrim::helper
