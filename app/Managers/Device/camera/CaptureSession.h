#pragma once

#include "app/Managers/Device/camera/CaptureDevice.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace skrim {

/// A frame of the system camera: bi-planar 4:2:0 YCbCr, full range. Copies share the bytes, and any thread may hold
/// one.
struct SampleBuffer {
    /// Even in both directions.
    QSize size;
    /// The luma plane, rows of `size.width()` bytes, then the chroma plane: a Cb, Cr pair for each 2 × 2 block.
    QByteArray planes;
    /// Counts the frames of one stream, from 0.
    quint32 sequence = 0;
    /// By when the camera had sent the frame whole, at the latest, as far as the driver tells: a frame that waited in
    /// the driver while the session's thread was held up is older than its turn. The epoch where it is not known.
    std::chrono::steady_clock::time_point doneBy;
    /// Where the camera's picture lies in the frame: all of it, but for the black bands beside a picture of another
    /// shape that was fitted within the frame's size. Empty for all of it.
    QRect picture;
    /// The size at which the camera sent its picture, before it was scaled to its place in the frame.
    QSize sentAt;

    const uint8_t* luma() const { return reinterpret_cast<const uint8_t*>(planes.constData()); }
    const uint8_t* chroma() const { return luma() + qsizetype(size.width()) * size.height(); }
    bool isValid() const { return !size.isEmpty() && planes.size() == qsizetype(size.width()) * size.height() * 3 / 2; }
    /// An RGB picture of the frame.
    QImage image() const;
    /// An RGB picture of the camera's picture alone, without the bands beside it: a still or a screenshot with them
    /// would be a page the user keeps with black bars, and the page's edges would be looked for at the bands' edges.
    QImage pictureImage() const;
};

/// Streams a camera in one format into a receiver, converting each frame to a `SampleBuffer`, until it is stopped or
/// the camera goes. The receiver runs on the session's own thread, "videoOutputQueue"; of the frames that arrive while
/// it is busy, the driver keeps as many as it has buffers for, and the newest of them comes next.
class CaptureSession {
public:
    using Receiver = std::function<void(const SampleBuffer&)>;
    /// With the `errno` of the end: ENODEV when the node has gone, as its device has, or its driver has let go of it;
    /// ETIMEDOUT when the driver has delivered no frame for seconds; EOVERFLOW when each that it delivered for seconds
    /// was a compressed frame longer than its buffer, so that none could be read; ESTALE when the driver told that its
    /// source changed its size, so that the format set no longer reads its frames.
    using Lost = std::function<void(int error)>;

    /// `lost` runs on the session's thread when the camera stops answering or sending while streaming.
    CaptureSession(Receiver receiver, Lost lost);
    ~CaptureSession();
    CaptureSession(const CaptureSession&) = delete;
    CaptureSession& operator=(const CaptureSession&) = delete;

    /// Opens the camera in the format at the frame duration `range` gives (its slowest rate), and starts the stream.
    /// False when the camera cannot be opened in it; then nothing runs.
    [[nodiscard]] bool start(const CaptureDevice& device, const CaptureDeviceFormat& format, FrameRateRange range);
    /// `start` in two steps: the first opens the camera and starts the driver's stream, which can take the driver a
    /// good part of a second, and so may run on any thread; the frames reach the receiver once `deliver` has run, at
    /// `deliveredAt` where it is given, as a stream asked for in a format of another size than the stream's, else at
    /// the format's size.
    [[nodiscard]] bool open(const CaptureDevice& device, const CaptureDeviceFormat& format, FrameRateRange range,
                            QSize deliveredAt = {});
    void deliver();
    /// After a start that failed: the driver gives the camera to one program at a time, and another has it.
    bool wasBusy() const { return error_ == EBUSY; }
    /// After a start that failed: the `errno` of the step that the driver refused, or 0 where it refused none.
    int error() const { return error_; }
    /// After a start that failed: the host controller refused the driver the USB bandwidth of the stream, or the room
    /// for its endpoints, as where another camera streams through the same hub or controller.
    bool hadNoBusRoom() const { return noBusRoom_; }
    /// After a start that failed: the driver refused the start of the stream that it had set with EIO, for good and
    /// without waiting for the camera, as uvcvideo does where no setting of the camera's streaming interface carries as
    /// much as the camera asks for the stream, as a camera of USB 3 that offers the same streams on a port of USB 2: a
    /// slower rate, or MJPEG, may fit.
    bool wasTooFastForTheCamera() const { return tooFastForTheCamera_; }
    /// After a start that failed: the driver set, or the camera has, a format whose frames cannot be read.
    bool cannotBeRead() const { return cannotBeRead_; }
    /// Returns once the receiver has run for the last time, and closes the camera. Any thread but the session's.
    void stop();
    /// Returns once the receiver has run for the last time, and leaves the camera open until `stop`, or the end of the
    /// session: a driver may take seconds to close it, as uvcvideo sets the camera's streaming interface back at the
    /// close, and waits for its USB timeout of 5 s where the camera answers no more. Any thread but the session's.
    void stopDelivering();
    bool isRunning() const { return running_; }
    /// After an open: the format that the driver set, in which the camera streams; its frames reach the receiver at
    /// the size asked for.
    const CaptureDeviceFormat& activeFormat() const { return activeFormat_; }
    /// After an open: the seconds between two frames that the driver set, as it tells them; 0 where it told none.
    double activeFrameDuration() const { return activeFrameDuration_; }
    /// After an open: whether the driver took a format, as asked or otherwise, rather than refusing to set any, so
    /// that the camera streams in the one that it has whatever is asked.
    bool formatWasSet() const { return formatWasSet_; }

private:
    struct Stream;

    void run(std::shared_ptr<Stream> stream);

    const Receiver receiver_;
    const Lost lost_;
    std::shared_ptr<Stream> stream_;
    std::thread thread_;
    std::atomic<bool> running_ = false;
    int error_ = 0;
    bool cannotBeRead_ = false;
    bool noBusRoom_ = false;
    bool tooFastForTheCamera_ = false;
    CaptureDeviceFormat activeFormat_;
    double activeFrameDuration_ = 0;
    bool formatWasSet_ = false;
};

/// The frame in a pixel format of the driver as a `SampleBuffer` of `size`; invalid when it cannot be read. An MJPEG
/// frame that the camera sent at another size is scaled to it; `sentSize`, when given, gets the size it came at. The
/// lines of an uncompressed frame are `bytesPerLine` apart, as the driver tells it in the format that it set: a driver
/// may leave bytes after each line to align them; 0, or less than a line, for lines packed one after another.
SampleBuffer sampleBufferOf(quint32 pixelFormat, QSize size, const uint8_t* bytes, size_t byteCount,
                            QSize* sentSize = nullptr, size_t bytesPerLine = 0);

/// Where the picture of an MJPEG frame begins that the frame holds whole, past those cut short before it: a camera
/// that leaves its frame id unchanged at the start of a frame has the driver take its bytes for the rest of the frame
/// before, and a buffer then holds the picture of that one, cut short where the camera broke it off, and its own after
/// it, whose start-of-image marker ends the coded data of the first as the decoder walks it. Of two whole pictures, the
/// first, the one that the driver stamped the buffer for; the end of the bytes where they hold no start-of-image
/// marker.
const uint8_t* pastPicturesCutShort(const uint8_t* bytes, size_t byteCount);

} // namespace skrim
