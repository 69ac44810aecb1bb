#pragma once

#include "SkrimDeviceHelper/FrameAssembler.h"
#include "SkrimDeviceHelper/RunningClock.h"
#include "SkrimDeviceHelper/TransferRing.h"
#include "SkrimDeviceHelper/UsbConfiguration.h"

#include <QSize>
#include <libuvc/libuvc.h>

#include <deque>
#include <thread>

namespace skrim::helper {

/// Agrees on MJPEG frames of this size, at the first rate that the device lists. Gives 0 or libuvc's error.
[[nodiscard]] int negotiateMjpeg(uvc_device_handle_t* handle, QSize frameSize, uvc_stream_ctrl_t& control);

/// Enough packets of that capacity for a whole frame, within the bounds of a transfer. The capacity is not 0.
[[nodiscard]] int isoPacketsPerTransfer(uint32_t maxVideoFrameBytes, uint64_t packetCapacity);

/// What the stream's frame descriptor says of every frame.
struct FrameShape {
    uint32_t width = 0;
    uint32_t height = 0;
    int frame_format = UVC_FRAME_FORMAT_UNKNOWN;
    size_t step = 0;
};

/// The shape of the frames that `control` asks for, or libuvc's error: no such frame (-2), no known format (-12).
[[nodiscard]] int frameShapeOf(uvc_device_handle_t* handle, const uvc_stream_ctrl_t& control, FrameShape& shape);
[[nodiscard]] int frameFormatOf(const uvc_format_desc_t& format);

/// Fills `record` with `held` and `shape`. A record that owns its data keeps its bytes and grows them only for a
/// larger frame; one that does not is refused a frame larger than its bytes, and gives false.
[[nodiscard]] bool fillFrameRecord(uvc_still_frame& record, const uvc_still_frame& held, const FrameShape& shape);

/// The frames that wait for the delivery thread. Of the video frames only the newest waits; stills wait in order, as
/// long as there is room. A device that marks every frame a still while its requests are slow would otherwise fill the
/// memory.
class WaitingFrames {
public:
    /// Of the stills that wait, each counted with a share for its record.
    static constexpr qsizetype kMaxStillBytes = 4 * FrameAssembler::kBufferBytes;

    /// False when a still finds no room: it is lost, as if on the bus.
    [[nodiscard]] bool push(uvc_still_frame frame);
    [[nodiscard]] std::optional<uvc_still_frame> pop();
    [[nodiscard]] bool holdsStills() const { return stillBytes_ > 0; }

private:
    static qsizetype bytesOf(const uvc_still_frame& still);

    std::deque<uvc_still_frame> frames_;
    qsizetype stillBytes_ = 0;
};

/// A video stream that, unlike libuvc's own, tells the still images inside it from the video frames.
///
/// Frames go to the callback in order, on a thread of the stream. While the callback is busy, stills queue up and of
/// the video frames the newest wins. Their times leave out those in which the helper stood still (`RunningClock`): what
/// waited on the bus meanwhile comes as if at once. The destructor stops the stream, and still delivers the stills that
/// wait.
class uvc_still_stream {
public:
    using FrameCallback = std::function<void(const uvc_still_frame&)>;

    uvc_still_stream(uvc_device_handle_t* handle, const libusb_config_descriptor& configuration,
                     FrameCallback callback);
    ~uvc_still_stream();

    /// Call once. Gives 0 or a negative error of libuvc or libusb.
    [[nodiscard]] int uvc_still_start_streaming(uvc_stream_ctrl_t control);
    /// Ends the transfers and the delivery, after the stills that wait. The destructor stops a stream that runs.
    void uvc_still_stop_streaming();

private:
    int chooseTransfers(const uvc_stream_ctrl_t& control, TransferRing::Shape& shape) const;
    bool transferEnded(const libusb_transfer& transfer);
    void publish(uvc_still_frame frame);
    void deliverFrames();

    uvc_device_handle_t* handle_;
    const libusb_config_descriptor& configuration_;
    FrameCallback callback_;
    /// libuvc's stream is never started: it commits the control and holds the interface.
    Owned<uvc_stream_handle_t, uvc_stream_close> committed_;

    std::mutex mutex_;
    std::condition_variable published_;
    WaitingFrames waiting_;
    /// A still found no room since the last time that none waited.
    bool stillsTurnedAway_ = false;
    bool running_ = true;
    FrameShape shape_;
    std::thread deliveryThread_;
    /// Given to the callback; belongs to the delivery thread.
    uvc_still_frame frame_{.library_owns_data = 1};

    RunningClock clock_;
    FrameAssembler assembler_;
    TransferRing transfers_;
};

} // namespace skrim::helper
