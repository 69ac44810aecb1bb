#pragma once

#include "platform/Channel.h"

/// What a running simulator answers on its control socket: the commands of `skrim-sim`, and the "cable" by which the
/// stand-in for libusb reaches the device. Statuses are libusb's error codes.
namespace skrim::sim {

/// Names the folder of a running simulator, which holds its two sockets.
inline constexpr char kFolderVariable[] = "SKRIM_SIM_DIR";
inline constexpr char kControlSocketName[] = "/control.socket";
inline constexpr char kHelperSocketName[] = "/helper.socket";

/// Whether the command was understood, and its output or complaint.
using CommandResult = std::tuple<bool, QByteArray>;
inline constexpr Method<CommandResult(QStringList words)> kCommand{"command"};

struct BusDevice {
    /// New with each plugging in; a request to an earlier one finds no device. 0 while unplugged.
    int address = 0;
    QByteArray deviceDescriptor;
    QByteArray configuration;
    /// String descriptors, from index 1.
    QStringList strings;
    /// The port of the root hub of bus 1 that the device is plugged into.
    int port = 1;
    /// The video driver's node of the device's camera may be opened: on Linux some time after the device is on the
    /// bus, once udev has made the node and given it to the user.
    bool hasVideoNode = true;
    /// Whether the video driver wakes a VIDIOC_DQBUF that waits for a frame when the device goes. Linux 6.1's UVC
    /// driver may not: its video core wakes only those that poll the node.
    bool unplugWakesDequeue = true;
    /// Of the machine rather than the device, and told while it is unplugged too: how long an open of a camera's node
    /// that succeeds takes, as a real driver powers the camera up first.
    int nodeOpenMs = 0;
    /// The root port of another camera of the machine, which is not the scanner; 0 for none.
    int webcamPort = 0;
    /// The number of that other camera's node, /dev/videoN: 2, or the one that the scanner's camera had where it took
    /// it at a reset (`reset taken`).
    int webcamNodeNumber = 2;
    /// The video driver gives the scanner's camera a metadata node beside its video node, at /dev/video1.
    bool hasMetadataNode = false;
    /// How the camera tells its frame sizes and intervals: V4L2_FRMSIZE_TYPE_DISCRETE, _STEPWISE or _CONTINUOUS.
    int frameSizeType = 1;
    /// The number of the camera's video node, /dev/videoN.
    int videoNodeNumber = 0;
    /// Counts the times that the video driver has let go of the device and bound to it again, as after a USB reset: a
    /// node of an earlier binding finds no device.
    int driverBinding = 0;
    /// The kernel refuses this user every open of the camera's video node (EACCES), as when the user is not in the
    /// group that udev gives the node to: what was open stays open.
    bool videoNodeDenied = false;
    /// The driver refuses every new open of the camera's video node as busy (EBUSY), as one that lets one program
    /// open a camera at a time while another has it: what was open stays open.
    bool videoNodeBusy = false;
    /// Every new open of the camera's video node fails for want of a descriptor (EMFILE), as the kernel refuses a
    /// process that has as many files open as its limit lets it: what was open stays open.
    bool videoNodeWithoutDescriptor = false;
    /// Each open of the camera's video node and each call on it fails with EINTR so many times in a row before it is
    /// answered, as when a signal that the program handles without restarting calls comes during each; 0 for none.
    int callsInterrupted = 0;
    /// The frame interval that VIDIOC_G_PARM and VIDIOC_S_PARM tell, `numerator / denominator` seconds, whatever the
    /// camera sends at, as a faulty driver may; a negative numerator for the one set.
    int toldIntervalNumerator = -1;
    int toldIntervalDenominator = 1;
    /// What VIDIOC_G_FMT tells of the format, and VIDIOC_S_FMT answers, whatever the driver set and the camera sends,
    /// as a faulty or unusual driver may: "format=FOURCC", "size=WxH", "field=N" (V4L2_FIELD_*), "bytesperline=N",
    /// "sizeimage=N", each in place of what the driver set; empty for what it set. The buffers are as long as the
    /// `sizeimage` told, as the video core makes them of the size that the driver tells.
    QStringList toldFormat;
    /// What the driver lists amiss, as a faulty one may: "no-formats", VIDIOC_ENUM_FMT lists none; "zero-steps", the
    /// ranges of frame sizes and intervals have steps of 0; "inverted-controls", VIDIOC_QUERYCTRL answers each
    /// control's minimum above its maximum, the two swapped, with a step of 0; "exposure-start-stamps", each frame is
    /// stamped at the start of its exposure, a frame interval before it was whole, and flagged so
    /// (V4L2_BUF_FLAG_TSTAMP_SRC_SOE), as uvcvideo stamps them, where otherwise it is stamped when it was whole, as
    /// most drivers do; "unknown-stamps", it tells no clock of its stamps (V4L2_BUF_FLAG_TIMESTAMP_UNKNOWN) and
    /// stamps each frame 0; "copied-stamps", it tells them copied (V4L2_BUF_FLAG_TIMESTAMP_COPY), each frame stamped
    /// with what the program gave with its buffer as it queued it, as the video core copies it; "no-buffers",
    /// VIDIOC_REQBUFS succeeds with none; "source-events", it takes a subscription to V4L2_EVENT_SOURCE_CHANGE, which
    /// uvcvideo refuses as it sends none; "whole-buffers", VIDIOC_REQBUFS makes each buffer as long as an uncompressed
    /// frame of the camera's largest size, and each frame is told with its buffer's whole length as its bytes used;
    /// "multiplanar", the node tells and answers the multiplanar API alone (V4L2_CAP_VIDEO_CAPTURE_MPLANE), and refuses
    /// every call of the single-planar buffer type with EINVAL; "read-write-only", it offers read() alone, without
    /// V4L2_CAP_STREAMING, and has no streaming calls (ENOTTY); "memory-to-memory", it tells itself a codec of the old
    /// kind, a capture and an output queue on one node; "write-only-controls", "grabbed-controls", "inactive-exposure",
    /// "volatile-exposure", "coarse-steps" and "integer-menu", it tells its controls so (see docs/simulator.md).
    QStringList driverQuirks;
    /// Of the machine: the bytes a second that the USB bus has room for beside its other devices, in millions; 0 for
    /// as many as a stream asks. A stream that needs more is refused at VIDIOC_STREAMON with ENOSPC, as the host
    /// controller refuses the driver the bandwidth.
    int busRoomMBps = 0;
    /// The most buffers that VIDIOC_REQBUFS gives, as the video core gives fewer than asked when the memory for them
    /// runs short; 0 for its own limit.
    int mostBuffers = 0;
    /// How many milliseconds apart the camera sends its frames at its largest size, the one rate that it lists there,
    /// as a camera whose largest frames fill the bus for seconds; 0 for the rates of the other sizes.
    int largestSizeIntervalMs = 0;
    /// The first frames of each stream that come dark, as from a camera that sets its exposure anew at each start; of
    /// the uncompressed formats alone.
    int warmUpFrames = 0;
    /// Each of the camera's formats lists sizes of its own: YUYV the largest alone, MJPEG the others, as a camera whose
    /// large frames come uncompressed. Otherwise MJPEG, YUYV and NV12 come in every size.
    bool formatsBySize = false;
    /// The bytes that the driver leaves after each line of an uncompressed frame, as a driver that aligns its lines in
    /// memory does: `bytesperline` is that much more than the line's own bytes, and `sizeimage` holds the lines so.
    int linePadding = 0;

    static constexpr auto fields()
    {
        return std::tuple{Field{"address", &BusDevice::address},
                          Field{"device", &BusDevice::deviceDescriptor},
                          Field{"configuration", &BusDevice::configuration},
                          Field{"strings", &BusDevice::strings},
                          Field{"port", &BusDevice::port},
                          Field{"videoNode", &BusDevice::hasVideoNode},
                          Field{"unplugWakesDequeue", &BusDevice::unplugWakesDequeue},
                          Field{"nodeOpenMs", &BusDevice::nodeOpenMs},
                          Field{"webcamPort", &BusDevice::webcamPort},
                          Field{"webcamNodeNumber", &BusDevice::webcamNodeNumber},
                          Field{"metadataNode", &BusDevice::hasMetadataNode},
                          Field{"frameSizeType", &BusDevice::frameSizeType},
                          Field{"videoNodeNumber", &BusDevice::videoNodeNumber},
                          Field{"driverBinding", &BusDevice::driverBinding},
                          Field{"videoNodeDenied", &BusDevice::videoNodeDenied},
                          Field{"videoNodeBusy", &BusDevice::videoNodeBusy},
                          Field{"videoNodeWithoutDescriptor", &BusDevice::videoNodeWithoutDescriptor},
                          Field{"callsInterrupted", &BusDevice::callsInterrupted},
                          Field{"toldIntervalNumerator", &BusDevice::toldIntervalNumerator},
                          Field{"toldIntervalDenominator", &BusDevice::toldIntervalDenominator},
                          Field{"toldFormat", &BusDevice::toldFormat},
                          Field{"driverQuirks", &BusDevice::driverQuirks},
                          Field{"busRoomMBps", &BusDevice::busRoomMBps},
                          Field{"mostBuffers", &BusDevice::mostBuffers},
                          Field{"largestSizeIntervalMs", &BusDevice::largestSizeIntervalMs},
                          Field{"warmUpFrames", &BusDevice::warmUpFrames},
                          Field{"formatsBySize", &BusDevice::formatsBySize},
                          Field{"linePadding", &BusDevice::linePadding}};
    }
};
inline constexpr Method<BusDevice()> kEnumerate{"enumerate"};

struct ControlTransfer {
    int requestType = 0;
    int request = 0;
    int value = 0;
    int index = 0;
    int length = 0;
    /// Empty for a read.
    QByteArray data;

    bool isRead() const { return requestType & 0x80; }

    static constexpr auto fields()
    {
        using T = ControlTransfer;
        return std::tuple{Field{"type", &T::requestType}, Field{"request", &T::request}, Field{"value", &T::value},
                          Field{"index", &T::index},      Field{"length", &T::length},   Field{"data", &T::data}};
    }
};

struct BusReply {
    int status = 0;
    /// A read request's bytes as one packet, or an endpoint's payloads.
    QList<QByteArray> packets;
    /// How long a request takes, or how long until the endpoint has more. The device itself never sleeps.
    int waitMs = 0;

    static constexpr auto fields()
    {
        return std::tuple{Field{"status", &BusReply::status}, Field{"packets", &BusReply::packets},
                          Field{"waitMs", &BusReply::waitMs}};
    }
};
inline constexpr Method<BusReply(int address, ControlTransfer)> kControl{"control"};
inline constexpr Method<BusReply(int address, int endpoint)> kReadEndpoint{"readEndpoint"};

/// What the kernel would do about an interface.
enum class InterfaceStep { Claim, Release, DetachDriver, AttachDriver, AskDriverActive, SelectSetting };
inline constexpr Method<int(int address, InterfaceStep, int interface, int setting)> kInterface{"interface"};

/// How the driver's stream ends while the camera stays, as uvcvideo gives up a stream whose USB transfer failed: in
/// either way the buffers that were queued come back marked as errors, and no frame comes until the stream is stopped
/// and started again.
enum class StreamBreak {
    None,
    /// The queue is in error: a poll of the node says POLLERR, and VIDIOC_DQBUF and VIDIOC_QBUF fail with EIO.
    Error,
    /// Without a word: the buffers queued again wait on.
    Silence,
};

/// The same device as the system's video driver presents it to `simulator/libv4l2/`: whole frames in a pixel format of
/// V4L2's naming, and the driver's controls. Statuses are libusb's error codes; "no device" tells that it was
/// unplugged, or that the driver has let go of it since the node was opened.
struct CameraFrame {
    int status = 0;
    /// Empty while the first picture is being rendered: ask again a little later.
    QByteArray bytes;
    /// Taken by the take-photo request on the video-control interface.
    bool isStill = false;
    /// How long after it is asked for the camera sends it.
    int waitMs = 0;
    /// In place of this frame, the stream ends so.
    StreamBreak breaks = StreamBreak::None;
    /// Its payloads carried no byte of picture: the driver returns the buffer with nothing used.
    bool isEmpty = false;
    /// The driver tells more bytes used than its buffer holds, as a faulty one may.
    bool toldOverlong = false;
    /// From this frame on, for so long, the program finds none of the frames that the driver fills, and then all of
    /// them at once.
    int holdMs = 0;
    /// The driver stamps it so many milliseconds after it filled it, or before where negative, as by a clock set
    /// forward or back.
    int stampOffsetMs = 0;
    /// The driver counts its frames anew from this one, which has the number 0, as one that starts its count again
    /// after it has recovered from a fault of its own.
    bool countsAnew = false;
    /// In place of this frame, the source of the driver's stream changes its size, as a capture bridge's may: see the
    /// fault "source-change" of the simulator.
    bool sourceChanges = false;
    /// The size that such a source sends from then on.
    int sourceWidth = 0;
    int sourceHeight = 0;
    /// The device went while this frame was on its way: it comes marked as an error with the bytes that came, and the
    /// driver goes on as at a disconnect.
    bool unplugged = false;

    static constexpr auto fields()
    {
        return std::tuple{Field{"status", &CameraFrame::status},
                          Field{"bytes", &CameraFrame::bytes},
                          Field{"still", &CameraFrame::isStill},
                          Field{"waitMs", &CameraFrame::waitMs},
                          Field{"breaks", &CameraFrame::breaks},
                          Field{"empty", &CameraFrame::isEmpty},
                          Field{"overlong", &CameraFrame::toldOverlong},
                          Field{"holdMs", &CameraFrame::holdMs},
                          Field{"stampOffset", &CameraFrame::stampOffsetMs},
                          Field{"countsAnew", &CameraFrame::countsAnew},
                          Field{"sourceChanges", &CameraFrame::sourceChanges},
                          Field{"sourceWidth", &CameraFrame::sourceWidth},
                          Field{"sourceHeight", &CameraFrame::sourceHeight},
                          Field{"unplugged", &CameraFrame::unplugged}};
    }
};
/// The frame size and pixel format that the device agrees to in the driver's probe of a stream: those asked for,
/// unless it answers with another frame or format of its descriptors, which the driver then takes.
struct ProbedFrame {
    int width = 0;
    int height = 0;
    quint32 pixelFormat = 0;

    static constexpr auto fields()
    {
        return std::tuple{Field{"width", &ProbedFrame::width}, Field{"height", &ProbedFrame::height},
                          Field{"pixelFormat", &ProbedFrame::pixelFormat}};
    }
};
inline constexpr Method<ProbedFrame(int address, int driverBinding, quint32 pixelFormat, int width, int height)>
    kCameraProbe{"cameraProbe"};

inline constexpr Method<CameraFrame(int address, int driverBinding, quint32 pixelFormat, int width, int height)>
    kCameraFrame{"cameraFrame"};

/// The width and height that the camera's source has kept since it changed its size, which the driver lists alone
/// then, as a capture bridge's does: see the fault "source-change keep". Both 0 for the camera's own sizes.
using SourceSize = std::tuple<int, int, int, int>;
inline constexpr Method<SourceSize(int address, int driverBinding)> kCameraSource{"cameraSource"};

/// A call of a program on the camera's node, by the number of its ioctl (`_IOC_NR`), or `kMapCall` for the mmap of a
/// buffer, which the video core answers with ENODEV once the driver has let go of the device: the `errno` that it is
/// answered with before the driver looks at it, ENODEV where the node's device has gone, else 0, or the error of a
/// fault. The device may be unplugged just as the call is made.
/// With it, how many milliseconds the driver takes before it answers, as one that waits for the camera in vain.
/// `onMainThread` where the program's main thread makes the call, which a driver may hold for seconds.
using DriverCallReply = std::tuple<int, int>;
inline constexpr Method<DriverCallReply(int address, int driverBinding, int call, bool onMainThread)> kDriverCall{
    "driverCall"};
inline constexpr int kMapCall = 256;

/// What a VIDIOC_DQBUF hands the program in place of the next buffer filled, as a faulty driver might.
enum class HandedBuffer {
    /// The next one filled.
    Filled,
    /// The one that it handed last, again, as it was, with its bytes and its sequence number.
    Again,
    /// A number beyond those of the buffers that it gave, while the one filled goes back to its queue.
    Foreign,
    /// Where several wait, the one filled last, ahead of those filled before it.
    Newest,
    /// None: the call fails with EIO, and the one filled next is taken out of the queue all the same, unnamed, as the
    /// V4L2 interface allows a driver on an error of its own.
    Lost,
};
/// Where the buffer that the driver handed last is as the program asks for the next: for a fault's `selector`.
enum HandedLast {
    /// Given back to the driver and waiting in its queue, unfilled: handed again, it is the only buffer that the
    /// program finds, those filled meanwhile coming with the camera's next frame.
    kHandedLastQueued = 1,
    /// Still the program's.
    kHandedLastHeld = 2,
    /// Filled again, or none handed since the stream started.
    kHandedLastElsewhere = 3,
};
inline constexpr Method<HandedBuffer(int address, int driverBinding, int handedLast)> kHandedBuffer{"handedBuffer"};

/// A request on the video-control interface that the video driver makes, which holds that interface: for the query of
/// an extension unit and for a control that a program has mapped. The driver's checks have been made.
inline constexpr Method<BusReply(int address, int driverBinding, ControlTransfer)> kDriverRequest{"driverRequest"};

/// A V4L2 control: set when `set` is true. Gives the status and the value that the control holds afterwards.
using CameraControlReply = std::tuple<int, int>;
inline constexpr Method<CameraControlReply(int address, int driverBinding, quint32 control, bool set, int value)>
    kCameraControl{"cameraControl"};

/// An open of a node that is there, which the driver powers the camera up for: logged as `open /dev/video0`, followed
/// by ` on the main thread` when the program's main thread made it, whose window stands still meanwhile.
/// What an open of the camera's node does with the right to configure and stream it, which the driver grants to one
/// open at a time, of whatever program: asks whether it holds it, takes it unless another holds it, or lets it go.
enum class StreamingRight {
    Held,
    Take,
    LetGo,
};
/// Answers whether the open, which is the connection that asks, holds the right afterwards. The simulator lets go of
/// the right of a connection that closes, as the kernel of a file handle that its program closes or leaves as it ends.
inline constexpr Method<bool(int address, int driverBinding, StreamingRight)> kStreamingRight{"streamingRight"};
inline constexpr Method<bool(QString path, bool onMainThread)> kNodeOpened{"nodeOpened"};

/// A VIDIOC_STREAMON of an open of the node that the driver took: logged as `stream on /dev/video0`.
inline constexpr Method<bool(QString path)> kStreamStarted{"streamStarted"};
/// A VIDIOC_STREAMON that the bus had no room for: logged as `no room for stream on /dev/video0: NV12 1536x1152 at 15
/// fps`, with what was asked for.
inline constexpr Method<bool(QString path, QString stream)> kStreamRefused{"streamRefused"};
/// A VIDIOC_STREAMON of a stream that asks the camera for more bytes in each of the bus's intervals than the fastest
/// setting of its streaming interface carries: logged as `no setting fast enough for stream on /dev/video0: NV12
/// 1536x1152 at 15 fps`.
inline constexpr Method<bool(QString path, QString stream)> kStreamTooFast{"streamTooFast"};

} // namespace skrim::sim
