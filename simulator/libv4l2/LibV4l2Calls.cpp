// The calls of libv4l2 that the system-camera road makes, answered as the UVC driver would answer them for the
// simulated scanner's camera function. Buffers are shared memory, mapped by the caller as it would map the driver's.

#include "platform/Socket.h"
#include "simulator/SimulatorProtocol.h"
#include "simulator/device/CameraFunction.h"
#include "simulator/device/Descriptors.h"
#include "simulator/libv4l2/Formats.h"
#include "simulator/libv4l2/StandardControls.h"
#include "simulator/libv4l2/UnitControls.h"

#include <QScopeGuard>
#include <dlfcn.h>
#include <libusb-1.0/libusb.h>
#include <libv4l2.h>
#include <linux/uvcvideo.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace skrim::sim;
using namespace std::chrono_literals;

namespace {

/// Of each node, followed by its number: the scanner's camera has /dev/video0 until the driver binds to it again.
constexpr char kNodePathStart[] = "/dev/video";
/// Of the scanner's camera, as uvcvideo makes one beside each video node.
constexpr char kMetadataPath[] = "/dev/video1";
/// Of another camera of the machine.
constexpr quint32 kMaxBuffers = 8;
constexpr auto kRenderingRetry = 20ms;
constexpr quint32 kIntervalDenominator = 10'000'000;
/// How long a VIDIOC_DQBUF that the unplugging has left asleep sleeps, so that a program that waits for it ends.
constexpr auto kForsakenDequeue = 10s;
/// From a streaming device's going to the end of its node: the USB core kills the stream's transfers, whose end with an
/// error has uvcvideo cancel its queue, each buffer queued coming back marked as an error, those queued meanwhile at
/// once; only then does the video core unregister the node, and every call fails with ENODEV.
constexpr auto kUnplugWindow = 200ms;
/// How long uvcvideo waits for the device's answer to a request to one of its controls.
constexpr std::chrono::milliseconds kControlTimeout = 5s;
/// The microframes of a high-speed bus, in each of which an isochronous endpoint carries its packets.
constexpr double kBusIntervalsPerSecond = 8000;

using Clock = std::chrono::steady_clock;

struct Buffer {
    int memory = -1;
    size_t length = 0;
    void* own = MAP_FAILED;
    bool queued = false;
    v4l2_buffer last{};
    /// The stamp that the program gave with the buffer as it queued it, which a driver of copied stamps hands back.
    timeval queuedStamp{};
};

int failure(int error)
{
    errno = error;
    return -1;
}

/// Whether a call that a signal may interrupt is interrupted this time: each is, `inARow` times, and then answered
/// when the program makes it once more.
bool interruptedNow(int inARow)
{
    thread_local int interrupted = 0;
    if (interrupted < inARow) {
        ++interrupted;
        return true;
    }
    interrupted = 0;
    return false;
}

/// What a faulty or unusual driver tells of the format in place of what it set: see `BusDevice::toldFormat`.
struct ToldFormat {
    std::optional<quint32> pixelFormat;
    std::optional<QSize> size;
    std::optional<quint32> field;
    std::optional<quint32> bytesPerLine;
    std::optional<quint32> sizeImage;

    static ToldFormat of(const QStringList& options)
    {
        ToldFormat told;
        for (const QString& option : options) {
            const QString name = option.section(u'=', 0, 0), value = option.section(u'=', 1);
            if (name == "format" && value.size() == 4)
                told.pixelFormat =
                    v4l2_fourcc(value[0].toLatin1(), value[1].toLatin1(), value[2].toLatin1(), value[3].toLatin1());
            else if (name == "size")
                told.size = QSize(value.section(u'x', 0, 0).toInt(), value.section(u'x', 1).toInt());
            else if (name == "field")
                told.field = value.toUInt();
            else if (name == "bytesperline")
                told.bytesPerLine = value.toUInt();
            else if (name == "sizeimage")
                told.sizeImage = value.toUInt();
        }
        return told;
    }

    void tell(v4l2_pix_format& format) const
    {
        format.pixelformat = pixelFormat.value_or(format.pixelformat);
        if (size) {
            format.width = quint32(size->width());
            format.height = quint32(size->height());
        }
        format.field = field.value_or(format.field);
        format.bytesperline = bytesPerLine.value_or(format.bytesperline);
        format.sizeimage = sizeImage.value_or(format.sizeimage);
    }
};

/// The driver's bus text of a camera on `port` of the root hub of bus 1, where libusb reports the device.
const char* busTextOf(int port)
{
    thread_local QByteArray text;
    text = "usb-0000:00:00.0-" + QByteArray::number(port);
    return text.constData();
}

/// A node that is no video node of the scanner: its metadata node, or the node of another camera, which answers what
/// a program asks to find out what it is, and streams nothing.
struct OtherNode {
    QByteArray name;
    int port = 0;
    bool isMetadata = false;

    int ioctl(unsigned long request, void* argument) const
    {
        if (request != VIDIOC_QUERYCAP)
            return isMetadata ? failure(EINVAL) : failure(ENOTTY);
        auto& capability = *static_cast<v4l2_capability*>(argument);
        capability = {};
        std::strncpy(reinterpret_cast<char*>(capability.driver), "uvcvideo", sizeof capability.driver - 1);
        std::strncpy(reinterpret_cast<char*>(capability.card), name.constData(), sizeof capability.card - 1);
        std::strncpy(reinterpret_cast<char*>(capability.bus_info), busTextOf(port), sizeof capability.bus_info - 1);
        capability.version = 6 << 16 | 1 << 8;
        // The device's capabilities are those of all its nodes; this node's own say what it is.
        capability.device_caps = (isMetadata ? V4L2_CAP_META_CAPTURE : V4L2_CAP_VIDEO_CAPTURE) | V4L2_CAP_STREAMING |
                                 V4L2_CAP_EXT_PIX_FORMAT;
        capability.capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING |
                                  V4L2_CAP_EXT_PIX_FORMAT | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
};

/// Darkens the picture of an uncompressed frame to the black of its luma, as the first frames of a camera that sets
/// its exposure at the start of a stream: every luma byte of YUYV, the luma plane of NV12.
void darken(uint8_t* bytes, size_t used, const v4l2_pix_format& format)
{
    constexpr uint8_t kBlack = 16;
    if (format.pixelformat == V4L2_PIX_FMT_YUYV)
        for (size_t index = 0; index < used; index += 2)
            bytes[index] = kBlack;
    else if (format.pixelformat == V4L2_PIX_FMT_NV12)
        std::memset(bytes, kBlack, std::min<size_t>(used, size_t(format.width) * format.height));
}

/// The offset that `v4l2_mmap` takes for a buffer: its index in pages.
off_t offsetOf(quint32 index)
{
    return off_t(index) * sysconf(_SC_PAGESIZE);
}

/// What the driver tells the caller of a request that the device did not answer whole.
int errorOf(int status)
{
    switch (status) {
    case LIBUSB_ERROR_NO_DEVICE:
        return ENODEV;
    case LIBUSB_ERROR_TIMEOUT:
        return ETIMEDOUT;
    default:
        return EPIPE;
    }
}

/// The most bytes that the fastest setting of the camera's streaming interface carries in one of the bus's intervals,
/// as the descriptors of its isochronous endpoints tell it: the packet's size times the packets of an interval, which
/// bits 11 and 12 of wMaxPacketSize add. 0 for a camera that streams by bulk transfers, which have no such bound.
int largestIsochronousPayload(const QByteArray& configuration)
{
    int largest = 0;
    int interface = -1;
    for (qsizetype at = 0; at + 2 <= configuration.size();) {
        const auto byte = [&](qsizetype offset) { return int(uint8_t(configuration[at + offset])); };
        const int length = byte(0);
        if (length < 2 || at + length > configuration.size())
            break;
        if (byte(1) == LIBUSB_DT_INTERFACE && length >= 3)
            interface = byte(2);
        if (byte(1) == LIBUSB_DT_ENDPOINT && length >= 7 && interface == kVideoStreamingInterface &&
            (byte(3) & 3) == LIBUSB_TRANSFER_TYPE_ISOCHRONOUS) {
            const int packet = byte(4) | byte(5) << 8;
            largest = std::max(largest, (packet & 0x7FF) * (1 + ((packet >> 11) & 3)));
        }
        at += length;
    }
    return largest;
}

/// Logs an open of a node that is there.
void tellOpened(skrim::Channel& cable, const char* path)
{
    // The main thread of a process has the process's id.
    (void)cable.call(kNodeOpened, QString::fromLocal8Bit(path), gettid() == getpid());
}

/// One open of the camera. Any thread may call; a DQBUF waits without the lock, so others may stop it. While it
/// streams, a thread of its own fills the queued buffers at the frame rate, as the driver does. A `poll` of the node is
/// answered by `pollMask`, as the video core answers it, and wakes when what it answers changes. The thread keeps the
/// open alive, and a stop does not wait for the frame that it is fetching, as the driver's does not.
/// The opens of this program that stream the camera: its driver holds its controls while any does, as one that grabs
/// them, whichever open asks.
std::atomic<int> streamingOpens = 0;

class Camera : public std::enable_shared_from_this<Camera> {
public:
    /// The device that is plugged in now, when its camera's node is at `path`; else `address` is 0.
    Camera(skrim::UniqueFd socket, const char* path, bool nonBlocking)
        : cable_(std::move(socket)), path_(QString::fromLocal8Bit(path)), nonBlocking_(nonBlocking)
    {
        cable_.start();
        const BusDevice device = cable_.call(kEnumerate).value_or(BusDevice());
        const QByteArray node = kNodePathStart + QByteArray::number(device.videoNodeNumber);
        address_ = device.hasVideoNode && node == path ? device.address : 0;
        binding_ = device.driverBinding;
        unplugWakesDequeue_ = device.unplugWakesDequeue;
        lineup_ = {device.frameSizeType, device.formatsBySize, device.linePadding};
        controls_ = StandardControls(device.driverQuirks);
        callsInterrupted_ = device.callsInterrupted;
        tellsInterval_ = device.toldIntervalNumerator >= 0;
        toldFormat_ = ToldFormat::of(device.toldFormat);
        listsNoFormats_ = device.driverQuirks.contains("no-formats");
        tellsZeroSteps_ = device.driverQuirks.contains("zero-steps");
        stampsExposureStart_ = device.driverQuirks.contains("exposure-start-stamps");
        stampClock_ = device.driverQuirks.contains("unknown-stamps")  ? V4L2_BUF_FLAG_TIMESTAMP_UNKNOWN
                      : device.driverQuirks.contains("copied-stamps") ? V4L2_BUF_FLAG_TIMESTAMP_COPY
                                                                      : V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
        tellsWholeBuffers_ = device.driverQuirks.contains("whole-buffers");
        sendsSourceEvents_ = device.driverQuirks.contains("source-events");
        kind_ = device.driverQuirks.contains("multiplanar")        ? NodeKind::Multiplanar
                : device.driverQuirks.contains("read-write-only")  ? NodeKind::ReadWriteOnly
                : device.driverQuirks.contains("memory-to-memory") ? NodeKind::MemoryToMemory
                                                                   : NodeKind::SinglePlanar;
        toldInterval_ = {quint32(std::max(device.toldIntervalNumerator, 0)),
                         quint32(std::max(device.toldIntervalDenominator, 0))};
        openDelay_ = std::chrono::milliseconds(device.nodeOpenMs);
        busRoomBytesPerSecond_ = double(device.busRoomMBps) * 1e6;
        largestPayload_ = largestIsochronousPayload(device.configuration);
        mostBuffers_ = device.driverQuirks.contains("no-buffers") ? 0
                       : device.mostBuffers > 0                   ? quint32(device.mostBuffers)
                                                                  : kMaxBuffers;
        largestSizeInterval_ = quint32(device.largestSizeIntervalMs) * (kIntervalDenominator / 1000);
        warmUpFrames_ = quint32(device.warmUpFrames);
        // Each simulator is a bus of its own, whose addresses start again from the first; what the driver learnt of a
        // device it forgets when it lets go of it.
        units_.emplace(
            qEnvironmentVariable(kFolderVariable) + u'/' + QString::number(address_) + u'.' + QString::number(binding_),
            device.configuration, [this](int request, int unit, int selector, const QByteArray& data, int length) {
                return driverRequest(request, unit, selector, data, length);
            });
        format_.pixelformat = V4L2_PIX_FMT_MJPEG;
        format_.width = kFrameSizes[0].width();
        format_.height = kFrameSizes[0].height();
        format_ = fitted(format_, lineup_);
    }

    ~Camera()
    {
        if (streaming_)
            --streamingOpens;
        freeBuffers();
        dismissPrivileges();
    }

    int address() const { return address_; }
    /// How many times in a row a signal interrupts each call that it may interrupt: see `interruptedNow`.
    int callsInterrupted() const { return callsInterrupted_; }
    void tellOpened(const char* path) { ::tellOpened(cable_, path); }
    std::chrono::milliseconds openDelay() const { return openDelay_; }
    /// What the video core's poll of the node answers to one that asks for `events`: POLLERR while the stream is
    /// off, its queue in error or no buffer has been queued since the buffers were made or the stream stopped, else
    /// POLLIN while a filled buffer waits; POLLPRI beside while an event waits; POLLERR, POLLHUP and POLLPRI once the
    /// device has gone, whatever was asked.
    short pollMask(short events);
    /// Adds or removes the eventfd of a poll that waits: each change of what `pollMask` answers makes it readable.
    void watchPolls(int wake, bool on);

    int ioctl(unsigned long request, void* argument);
    void* map(void* start, size_t length, int protection, int flags, int64_t offset);
    /// Lets the device go to another open.
    void dismissPrivileges();

private:
    /// Whether this open may configure and stream the device; `acquire` takes the right when no other has it.
    bool hasPrivileges(bool acquire);
    int queryCapabilities(v4l2_capability& capability);
    int enumerateFormat(v4l2_fmtdesc& description);
    int enumerateSize(v4l2_frmsizeenum& size);
    int enumerateInterval(v4l2_frmivalenum& interval);
    int setFormat(v4l2_format& format, bool apply);
    int streamParameters(v4l2_streamparm& parameters, bool apply);
    int requestBuffers(v4l2_requestbuffers& request);
    int queryBuffer(v4l2_buffer& buffer);
    /// Under the lock: whether the buffer is filled and waits to be dequeued.
    bool isFilled(quint32 index) const;
    int queueBuffer(v4l2_buffer& buffer);
    int dequeueBuffer(v4l2_buffer& buffer);
    int stream(bool on);
    int subscribe(const v4l2_event_subscription& subscription, bool on);
    int dequeueEvent(v4l2_event& event);
    /// Under the lock: tells a source change to a program that subscribed to it, whose poll of the node then says
    /// POLLPRI until it has dequeued the event, a poll that waits already too. As the video core keeps one event of a
    /// subscription to source changes for each open, a change told while one waits is merged into it.
    void tellSourceChange();
    /// Under the lock: the event that waits is gone, dequeued or unsubscribed from, and the node says POLLPRI no more.
    void withdrawEvent();
    /// Under the lock: the bytes a second that the stream of the format set asks the bus for, at the interval set, and
    /// what it is for the log.
    std::pair<double, QString> busRoomAskedFor() const;
    /// Under the lock: the interval at which the camera sends its frames, in units of `kIntervalDenominator`: the one
    /// of its largest size, where it lists one of its own, else the one set.
    quint32 frameInterval() const;
    /// What the driver lists now: the camera's own lineup, or the one size that a source which changed its size has
    /// kept, asked of the device at each call, as a driver that lists what its source sends.
    Lineup lineup();
    /// The one interval that the camera lists at `size`, or 0 where it lists those of every size.
    quint32 ownIntervalAt(QSize size) const;
    int queryControl(v4l2_queryctrl& query);
    int control(v4l2_control& control, bool set);
    /// Whether the camera's exposure is set by hand, as the driver asks it where its controls depend on that.
    bool exposureSetByHand();
    /// Whether an open of this program streams the camera.
    static bool streams();
    /// The bytes that a request to the device moved, or nothing with `errno` set.
    std::optional<QByteArray> driverRequest(int request, int unit, int selector, const QByteArray& data, int length);

    /// The driver's side of the `stream`th stream, on a thread of its own.
    void fill(quint64 stream);
    /// Under the lock, from the stream's thread, which then ends. As uvcvideo's cancel of its queue: the buffers
    /// queued come back marked as errors, and nothing fills those queued later.
    void breakStream(StreamBreak how);
    void stopFilling();
    /// Under the lock: the buffer, which the driver had, comes back marked as an error, without a frame.
    void handBackAsError(quint32 index);
    /// Under the lock: what `pollMask` answers may have changed; the polls that wait look again.
    void wakePolls();
    void freeBuffers();
    bool deviceGone(int status);
    /// ENODEV where the device has gone, as the video core finds before it answers any call on the node, or the error
    /// that a fault answers the call with, else 0: the call is `kDriverCall`'s.
    int callError(int call);
    /// What `callError` answers while the node of a device that has gone stays.
    static int whileDisconnecting(int call);

    skrim::Channel cable_;
    const QString path_;
    int address_ = 0;
    int binding_ = 0;
    const bool nonBlocking_;
    int callsInterrupted_ = 0;
    /// What VIDIOC_G_PARM tells: see `BusDevice::toldIntervalNumerator`.
    v4l2_fract toldInterval_{};
    bool tellsInterval_ = false;
    /// What VIDIOC_G_FMT and VIDIOC_S_FMT tell in place of what the driver set, `format_`, in which the camera sends.
    ToldFormat toldFormat_;
    /// What it lists amiss: see `BusDevice::driverQuirks`.
    bool listsNoFormats_ = false;
    bool tellsZeroSteps_ = false;
    bool stampsExposureStart_ = false;
    /// The clock that it tells its frames stamped by: "unknown-stamps" none, each stamped 0, and "copied-stamps" the
    /// program's own, each with the stamp that the program gave with its buffer, as the video core copies it.
    quint32 stampClock_ = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
    /// Makes each buffer as long as the largest frame of the camera, and tells its whole length as each frame's bytes
    /// used.
    bool tellsWholeBuffers_ = false;
    bool sendsSourceEvents_ = false;
    /// The kind of node that it tells in its capabilities, and answers as.
    enum class NodeKind { SinglePlanar, Multiplanar, ReadWriteOnly, MemoryToMemory };
    NodeKind kind_ = NodeKind::SinglePlanar;
    std::optional<UnitControls> units_;
    StandardControls controls_;

    std::mutex mutex_;
    std::condition_variable changed_;
    v4l2_pix_format format_{};
    quint32 interval_ = kFrameIntervals[0];
    std::vector<Buffer> buffers_;
    /// Queued by the program, waiting to be filled.
    std::deque<quint32> queue_;
    /// Filled, waiting to be dequeued.
    std::deque<quint32> done_;
    /// Filled while the program finds none, until `heldUntil_`; then done all at once.
    std::deque<quint32> held_;
    Clock::time_point heldUntil_;
    /// The index of the buffer that the program dequeued last, and what it was told of it.
    quint32 lastHanded_ = kMaxBuffers;
    v4l2_buffer handedAs_{};
    bool streaming_ = false;
    bool gone_ = false;
    /// The device has gone while it streamed, and the node stays for `kUnplugWindow`: see `deviceGone`.
    bool disconnecting_ = false;
    /// The stream's queue is in error, as the video core's after a failure of the driver, until the stream stops.
    bool queueError_ = false;
    /// No buffer has been queued since the buffers were made or the stream stopped.
    bool waitingForBuffers_ = true;
    /// The eventfds of the polls of the node that wait.
    std::vector<int> pollWakes_;
    /// Whether a DQBUF that waits when the device goes wakes, or sleeps on as Linux 6.1's driver can leave it.
    bool unplugWakesDequeue_ = true;
    /// What the camera itself lists; see `lineup`.
    Lineup lineup_;
    std::chrono::milliseconds openDelay_{0};
    /// 0 for as much as a stream asks.
    double busRoomBytesPerSecond_ = 0;
    /// Of an interval of the bus, in the fastest setting of the streaming interface: see `largestIsochronousPayload`.
    int largestPayload_ = 0;
    quint32 mostBuffers_ = kMaxBuffers;
    /// Of the frames of the largest size, which the camera lists alone there; 0 where it lists the rates of the others.
    quint32 largestSizeInterval_ = 0;
    /// The first frames of each stream that come dark.
    quint32 warmUpFrames_ = 0;
    /// The size that the source sends since it changed, until the format is set again; the buffers stay those of the
    /// format set, and the driver tells frames of their length.
    std::optional<QSize> sourceSize_;
    bool subscribedToSourceChange_ = false;
    std::optional<v4l2_event> event_;
    /// Of the next event told to this open, as the video core counts them, those merged too.
    quint32 eventSequence_ = 0;
    quint32 sequence_ = 0;
    Clock::time_point nextFrameAt_;
    /// Counts the streams, so that the thread of an earlier one leaves a later one alone.
    quint64 streams_ = 0;
};

int Camera::ioctl(unsigned long request, void* argument)
{
    if (interruptedNow(callsInterrupted_))
        return failure(EINTR);
    if (const int error = callError(int(_IOC_NR(request))))
        return failure(error);
    // Configuring takes the device for this open, if no other open holds it; streaming needs it held by this one.
    const bool configures = request == VIDIOC_S_FMT || request == VIDIOC_S_PARM || request == VIDIOC_REQBUFS;
    const bool streams = request == VIDIOC_QUERYBUF || request == VIDIOC_QBUF || request == VIDIOC_DQBUF ||
                         request == VIDIOC_STREAMON || request == VIDIOC_STREAMOFF;
    if ((configures || streams) && !hasPrivileges(configures))
        return failure(EBUSY);
    // A driver of the multiplanar API alone refuses every buffer type of the single-planar one, and the video core has
    // no streaming calls for a driver that offers read() alone.
    const bool typed = request == VIDIOC_ENUM_FMT || request == VIDIOC_G_FMT || request == VIDIOC_S_FMT ||
                       request == VIDIOC_TRY_FMT || request == VIDIOC_G_PARM || request == VIDIOC_S_PARM ||
                       request == VIDIOC_REQBUFS || streams;
    if (kind_ == NodeKind::Multiplanar && typed)
        return failure(EINVAL);
    if (kind_ == NodeKind::ReadWriteOnly && (request == VIDIOC_REQBUFS || streams))
        return failure(ENOTTY);
    switch (request) {
    case VIDIOC_QUERYCAP:
        return queryCapabilities(*static_cast<v4l2_capability*>(argument));
    case VIDIOC_ENUM_FMT:
        return enumerateFormat(*static_cast<v4l2_fmtdesc*>(argument));
    case VIDIOC_ENUM_FRAMESIZES:
        return enumerateSize(*static_cast<v4l2_frmsizeenum*>(argument));
    case VIDIOC_ENUM_FRAMEINTERVALS:
        return enumerateInterval(*static_cast<v4l2_frmivalenum*>(argument));
    case VIDIOC_G_FMT:
    case VIDIOC_TRY_FMT:
    case VIDIOC_S_FMT: {
        auto& format = *static_cast<v4l2_format*>(argument);
        if (request == VIDIOC_G_FMT) {
            if (format.type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
                return failure(EINVAL);
            const std::lock_guard lock(mutex_);
            format.fmt.pix = format_;
            toldFormat_.tell(format.fmt.pix);
            return 0;
        }
        const int result = setFormat(format, request == VIDIOC_S_FMT);
        if (result == 0)
            toldFormat_.tell(format.fmt.pix);
        return result;
    }
    case VIDIOC_G_PARM:
    case VIDIOC_S_PARM:
        return streamParameters(*static_cast<v4l2_streamparm*>(argument), request == VIDIOC_S_PARM);
    case VIDIOC_REQBUFS:
        return requestBuffers(*static_cast<v4l2_requestbuffers*>(argument));
    case VIDIOC_QUERYBUF:
        return queryBuffer(*static_cast<v4l2_buffer*>(argument));
    case VIDIOC_QBUF:
        return queueBuffer(*static_cast<v4l2_buffer*>(argument));
    case VIDIOC_DQBUF:
        return dequeueBuffer(*static_cast<v4l2_buffer*>(argument));
    case VIDIOC_STREAMON:
    case VIDIOC_STREAMOFF:
        if (*static_cast<int*>(argument) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return failure(EINVAL);
        return stream(request == VIDIOC_STREAMON);
    case VIDIOC_SUBSCRIBE_EVENT:
    case VIDIOC_UNSUBSCRIBE_EVENT:
        return subscribe(*static_cast<const v4l2_event_subscription*>(argument), request == VIDIOC_SUBSCRIBE_EVENT);
    case VIDIOC_DQEVENT:
        return dequeueEvent(*static_cast<v4l2_event*>(argument));
    case VIDIOC_QUERYCTRL:
        return queryControl(*static_cast<v4l2_queryctrl*>(argument));
    case VIDIOC_QUERYMENU:
        return controls_.queryMenu(*static_cast<v4l2_querymenu*>(argument));
    case VIDIOC_G_CTRL:
    case VIDIOC_S_CTRL:
        return control(*static_cast<v4l2_control*>(argument), request == VIDIOC_S_CTRL);
    case UVCIOC_CTRL_QUERY:
        return units_->query(*static_cast<uvc_xu_control_query*>(argument));
    case UVCIOC_CTRL_MAP:
        return units_->map(*static_cast<const uvc_xu_control_mapping*>(argument));
    default:
        return failure(ENOTTY);
    }
}

// The driver grants the right to one file handle at a time, of whatever program; the simulator keeps it for the
// connection of each open, and lets it go when the connection closes, as when a program ends.
bool Camera::hasPrivileges(bool acquire)
{
    return cable_.call(kStreamingRight, address_, binding_, acquire ? StreamingRight::Take : StreamingRight::Held)
        .value_or(false);
}

void Camera::dismissPrivileges()
{
    (void)cable_.call(kStreamingRight, address_, binding_, StreamingRight::LetGo);
}

int Camera::queryCapabilities(v4l2_capability& capability)
{
    const BusDevice device = cable_.call(kEnumerate).value_or(BusDevice());
    {
        const std::lock_guard lock(mutex_);
        if (deviceGone(device.address == address_ && device.driverBinding == binding_ ? LIBUSB_SUCCESS
                                                                                      : LIBUSB_ERROR_NO_DEVICE) ||
            disconnecting_)
            return failure(ENODEV);
    }
    capability = {};
    std::strncpy(reinterpret_cast<char*>(capability.driver), "uvcvideo", sizeof capability.driver - 1);
    std::strncpy(reinterpret_cast<char*>(capability.card), qPrintable(device.strings.value(1)),
                 sizeof capability.card - 1);
    std::strncpy(reinterpret_cast<char*>(capability.bus_info), busTextOf(device.port), sizeof capability.bus_info - 1);
    capability.version = 6 << 16 | 1 << 8;
    // A codec of the old kind tells its two queues as capture and output.
    switch (kind_) {
    case NodeKind::SinglePlanar:
        capability.device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
        break;
    case NodeKind::Multiplanar:
        capability.device_caps = V4L2_CAP_VIDEO_CAPTURE_MPLANE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
        break;
    case NodeKind::ReadWriteOnly:
        capability.device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_READWRITE | V4L2_CAP_EXT_PIX_FORMAT;
        break;
    case NodeKind::MemoryToMemory:
        capability.device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING;
        break;
    }
    capability.capabilities = capability.device_caps | V4L2_CAP_DEVICE_CAPS;
    return 0;
}

int Camera::enumerateFormat(v4l2_fmtdesc& description)
{
    const QList<quint32> formats = listsNoFormats_ ? QList<quint32>() : formatsOf(lineup());
    if (description.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || description.index >= quint32(formats.size()))
        return failure(EINVAL);
    const quint32 index = description.index;
    description = {.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    description.pixelformat = formats[index];
    const char* name = "YUYV 4:2:2";
    if (description.pixelformat == V4L2_PIX_FMT_MJPEG) {
        description.flags = V4L2_FMT_FLAG_COMPRESSED;
        name = "Motion-JPEG";
    } else if (description.pixelformat == V4L2_PIX_FMT_NV12) {
        name = "Y/UV 4:2:0";
    }
    std::strncpy(reinterpret_cast<char*>(description.description), name, sizeof description.description - 1);
    return 0;
}

int Camera::enumerateSize(v4l2_frmsizeenum& size)
{
    const Lineup lineup = this->lineup();
    if (!hasFormat(size.pixel_format, lineup))
        return failure(EINVAL);
    // A range is one entry, at index 0.
    if (lineup.frameSizeType != V4L2_FRMSIZE_TYPE_DISCRETE) {
        if (size.index != 0)
            return failure(EINVAL);
        size.type = quint32(lineup.frameSizeType);
        size.stepwise = sizeRangeOf(lineup);
        if (tellsZeroSteps_)
            size.stepwise.step_width = size.stepwise.step_height = 0;
        return 0;
    }
    const QList<QSize> sizes = discreteSizesOf(size.pixel_format, lineup);
    if (size.index >= quint32(sizes.size()))
        return failure(EINVAL);
    size.type = V4L2_FRMSIZE_TYPE_DISCRETE;
    size.discrete = {quint32(sizes[size.index].width()), quint32(sizes[size.index].height())};
    return 0;
}

int Camera::enumerateInterval(v4l2_frmivalenum& interval)
{
    const Lineup lineup = this->lineup();
    if (!hasFormat(interval.pixel_format, lineup) ||
        !hasSize(QSize(int(interval.width), int(interval.height)), interval.pixel_format, lineup))
        return failure(EINVAL);
    // A camera of ranged sizes gives its rates as a range too, from the fastest to the slowest.
    if (lineup.frameSizeType != V4L2_FRMSIZE_TYPE_DISCRETE) {
        if (interval.index != 0)
            return failure(EINVAL);
        const auto [fastest, slowest] = std::ranges::minmax(kFrameIntervals);
        interval.type = quint32(lineup.frameSizeType);
        interval.stepwise = {
            {fastest, kIntervalDenominator},
            {slowest, kIntervalDenominator},
            {lineup.frameSizeType == V4L2_FRMSIZE_TYPE_CONTINUOUS ? 1 : slowest - fastest, kIntervalDenominator}};
        if (tellsZeroSteps_)
            interval.stepwise.step.numerator = 0;
        return 0;
    }
    if (const quint32 own = ownIntervalAt(QSize(int(interval.width), int(interval.height)))) {
        if (interval.index != 0)
            return failure(EINVAL);
        interval.type = V4L2_FRMIVAL_TYPE_DISCRETE;
        interval.discrete = {own, kIntervalDenominator};
        return 0;
    }
    if (interval.index >= kFrameIntervals.size())
        return failure(EINVAL);
    interval.type = V4L2_FRMIVAL_TYPE_DISCRETE;
    interval.discrete = {kFrameIntervals[interval.index], kIntervalDenominator};
    return 0;
}

Lineup Camera::lineup()
{
    const auto [width, height, alsoWidth, alsoHeight] =
        cable_.call(kCameraSource, address_, binding_).value_or(SourceSize{0, 0, 0, 0});
    if (width <= 0 || height <= 0)
        return lineup_;
    // A bridge's scaler that gives its source's picture at any size up to the source's.
    if (lineup_.frameSizeType != V4L2_FRMSIZE_TYPE_DISCRETE) {
        Lineup bounded = lineup_;
        bounded.largestInRange = QSize(width, height);
        return bounded;
    }
    QList<QSize> sizes{{width, height}};
    if (alsoWidth > 0 && alsoHeight > 0)
        sizes += QSize(alsoWidth, alsoHeight);
    return {.frameSizeType = V4L2_FRMSIZE_TYPE_DISCRETE, .linePadding = lineup_.linePadding, .sourceSizes = sizes};
}

quint32 Camera::ownIntervalAt(QSize size) const
{
    return lineup_.frameSizeType == V4L2_FRMSIZE_TYPE_DISCRETE && size == kFrameSizes.back() ? largestSizeInterval_ : 0;
}

quint32 Camera::frameInterval() const
{
    const quint32 own = ownIntervalAt(QSize(int(format_.width), int(format_.height)));
    return own ? own : interval_;
}

int Camera::setFormat(v4l2_format& format, bool apply)
{
    if (format.type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return failure(EINVAL);
    const Lineup lineup = this->lineup();
    format.fmt.pix = fitted(format.fmt.pix, lineup);
    if (!apply)
        return 0;
    {
        const std::lock_guard lock(mutex_);
        if (!buffers_.empty())
            return failure(EBUSY);
        sourceSize_.reset();
    }
    // uvcvideo agrees the stream with the device, and takes the frame that the device answers with.
    const ProbedFrame probed =
        cable_
            .call(kCameraProbe, address_, binding_, format.fmt.pix.pixelformat, int(format.fmt.pix.width),
                  int(format.fmt.pix.height))
            .value_or(ProbedFrame{int(format.fmt.pix.width), int(format.fmt.pix.height), format.fmt.pix.pixelformat});
    v4l2_pix_format agreed = format.fmt.pix;
    agreed.width = quint32(probed.width);
    agreed.height = quint32(probed.height);
    agreed.pixelformat = probed.pixelFormat;
    format.fmt.pix = fitted(agreed, lineup);
    const std::lock_guard lock(mutex_);
    if (!buffers_.empty())
        return failure(EBUSY);
    format_ = format.fmt.pix;
    return 0;
}

int Camera::streamParameters(v4l2_streamparm& parameters, bool apply)
{
    if (parameters.type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return failure(EINVAL);
    v4l2_fract& perFrame = parameters.parm.capture.timeperframe;
    const std::lock_guard lock(mutex_);
    // uvcvideo agrees the rate with the camera before the stream starts, and refuses to change it while it runs.
    if (apply && streaming_)
        return failure(EBUSY);
    if (apply && perFrame.denominator > 0) {
        const double wish = double(perFrame.numerator) * kIntervalDenominator / perFrame.denominator;
        const auto [fastest, slowest] = std::ranges::minmax(kFrameIntervals);
        interval_ = lineup_.frameSizeType != V4L2_FRMSIZE_TYPE_DISCRETE
                        ? quint32(std::clamp(std::lround(wish), long(fastest), long(slowest)))
                        : *std::ranges::min_element(kFrameIntervals, {},
                                                    [wish](quint32 interval) { return std::abs(interval - wish); });
    }
    parameters.parm.capture = {.capability = V4L2_CAP_TIMEPERFRAME,
                               .timeperframe = {frameInterval(), kIntervalDenominator}};
    if (tellsInterval_)
        parameters.parm.capture.timeperframe = toldInterval_;
    return 0;
}

int Camera::requestBuffers(v4l2_requestbuffers& request)
{
    if (request.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || request.memory != V4L2_MEMORY_MMAP)
        return failure(EINVAL);
    const std::lock_guard lock(mutex_);
    if (streaming_)
        return failure(EBUSY);
    freeBuffers();
    // The video core gives fewer buffers than asked where the memory for them runs short.
    request.count = std::min(request.count, mostBuffers_);
    if (request.count == 0)
        dismissPrivileges();
    for (quint32 index = 0; index < request.count; ++index) {
        Buffer& buffer = buffers_.emplace_back();
        // The video core makes them as long as the driver tells its frames to be; a driver may make them once for the
        // largest frame of any format, as uncompressed at its largest size.
        buffer.length = toldFormat_.sizeImage.value_or(format_.sizeimage);
        if (tellsWholeBuffers_)
            buffer.length =
                std::max<size_t>(buffer.length, size_t(kFrameSizes.back().width()) * kFrameSizes.back().height() * 2);
        buffer.memory = memfd_create("frame", MFD_CLOEXEC);
        if (buffer.memory < 0 || ftruncate(buffer.memory, off_t(buffer.length)) != 0 ||
            (buffer.own = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, buffer.memory, 0)) ==
                MAP_FAILED) {
            freeBuffers();
            return failure(ENOMEM);
        }
    }
    // As the video core, which leaves a buffer given up to the program that still maps it, until it unmaps it.
    request.capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP | V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS;
    waitingForBuffers_ = true;
    wakePolls();
    return 0;
}

void Camera::freeBuffers()
{
    for (Buffer& buffer : buffers_) {
        if (buffer.own != MAP_FAILED)
            munmap(buffer.own, buffer.length);
        if (buffer.memory >= 0)
            close(buffer.memory);
    }
    buffers_.clear();
    queue_.clear();
    done_.clear();
    held_.clear();
    wakePolls();
}

void* Camera::map(void* start, size_t length, int protection, int flags, int64_t offset)
{
    if (const int error = callError(kMapCall)) {
        errno = error;
        return MAP_FAILED;
    }
    const std::lock_guard lock(mutex_);
    for (quint32 index = 0; index < buffers_.size(); ++index)
        if (offsetOf(index) == offset && length <= buffers_[index].length)
            return mmap(start, length, protection, flags, buffers_[index].memory, 0);
    errno = EINVAL;
    return MAP_FAILED;
}

int Camera::queryBuffer(v4l2_buffer& buffer)
{
    const std::lock_guard lock(mutex_);
    if (buffer.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer.index >= buffers_.size())
        return failure(EINVAL);
    const Buffer& held = buffers_[buffer.index];
    buffer = held.last;
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = quint32(&held - buffers_.data());
    buffer.length = quint32(held.length);
    buffer.m.offset = quint32(offsetOf(buffer.index));
    // As the video core tells a buffer's state: with the driver, filled and waiting to be dequeued, or the program's.
    buffer.flags = held.queued ? V4L2_BUF_FLAG_QUEUED : 0;
    if (isFilled(buffer.index))
        buffer.flags |= V4L2_BUF_FLAG_DONE | (held.last.flags & V4L2_BUF_FLAG_ERROR);
    return 0;
}

bool Camera::isFilled(quint32 index) const
{
    return std::ranges::find(done_, index) != done_.end() || std::ranges::find(held_, index) != held_.end();
}

int Camera::queueBuffer(v4l2_buffer& buffer)
{
    const std::lock_guard lock(mutex_);
    if (queueError_)
        return failure(EIO);
    if (buffer.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer.memory != V4L2_MEMORY_MMAP ||
        buffer.index >= buffers_.size() || buffers_[buffer.index].queued || isFilled(buffer.index))
        return failure(EINVAL);
    buffer.flags = V4L2_BUF_FLAG_QUEUED;
    // uvcvideo hands a buffer queued to a queue that it has cancelled for a device that has gone back at once.
    if (disconnecting_) {
        handBackAsError(buffer.index);
        waitingForBuffers_ = false;
        wakePolls();
        changed_.notify_all();
        return 0;
    }
    buffers_[buffer.index].queued = true;
    buffers_[buffer.index].queuedStamp = buffer.timestamp;
    queue_.push_back(buffer.index);
    waitingForBuffers_ = false;
    wakePolls();
    changed_.notify_all();
    return 0;
}

int Camera::dequeueBuffer(v4l2_buffer& buffer)
{
    std::unique_lock lock(mutex_);
    if (buffer.type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer.memory != V4L2_MEMORY_MMAP)
        return failure(EINVAL);
    const auto ready = [this] {
        return !streaming_ || queueError_ || !done_.empty() || (gone_ && unplugWakesDequeue_);
    };
    if (nonBlocking_ && !ready())
        return failure(EAGAIN);
    changed_.wait(lock, [&] { return ready() || gone_; });
    // Linux 6.1's driver can leave the call asleep when the device goes; only a test's patience ends it.
    if (!ready())
        changed_.wait_for(lock, kForsakenDequeue, ready);
    // The video core tells of a queue in error before it looks for a filled buffer.
    if (streaming_ && queueError_ && !gone_)
        return failure(EIO);
    if (!streaming_ || done_.empty())
        return failure(gone_ ? ENODEV : EINVAL);
    const int handedLast = lastHanded_ >= buffers_.size() || isFilled(lastHanded_) ? kHandedLastElsewhere
                           : buffers_[lastHanded_].queued                          ? kHandedLastQueued
                                                                                   : kHandedLastHeld;
    // Only the program dequeues, so the buffer filled stays there meanwhile.
    lock.unlock();
    const HandedBuffer handed =
        cable_.call(kHandedBuffer, address_, binding_, handedLast).value_or(HandedBuffer::Filled);
    lock.lock();
    if (!streaming_ || done_.empty())
        return failure(gone_ ? ENODEV : EINVAL);
    if (handed == HandedBuffer::Again && lastHanded_ < buffers_.size()) {
        // Taken out of its queue once more, unfilled, as it was when it was handed.
        Buffer& again = buffers_[lastHanded_];
        const bool wasQueued = std::exchange(again.queued, false);
        if (wasQueued)
            std::erase(queue_, lastHanded_);
        std::erase(done_, lastHanded_);
        std::erase(held_, lastHanded_);
        // One given back comes in place of those filled since, which the program finds with the camera's next frame:
        // it is the only buffer that it finds, as from a driver that tells of a filled buffer and hands an old one.
        if ((wasQueued || handedLast == kHandedLastQueued) && !done_.empty()) {
            held_.insert(held_.begin(), done_.begin(), done_.end());
            done_.clear();
            heldUntil_ = std::max(heldUntil_, nextFrameAt_);
        }
        wakePolls();
        buffer = handedAs_;
        return 0;
    }
    Buffer& held = buffers_[handed == HandedBuffer::Newest ? done_.back() : done_.front()];
    if (handed == HandedBuffer::Newest)
        done_.pop_back();
    else
        done_.pop_front();
    wakePolls();
    // Out of the queue, and the program's from now on, though it is not told which.
    if (handed == HandedBuffer::Lost)
        return failure(EIO);
    buffer = held.last;
    if (handed == HandedBuffer::Foreign) {
        // The driver fills it again, and the program gets a number that it never mapped.
        held.queued = true;
        queue_.push_back(held.last.index);
        buffer.index = quint32(buffers_.size()) + 3;
        return 0;
    }
    lastHanded_ = held.last.index;
    handedAs_ = held.last;
    return 0;
}

void Camera::fill(quint64 stream)
{
    std::unique_lock lock(mutex_);
    const auto stopped = [this, stream] { return !streaming_ || gone_ || disconnecting_ || stream != streams_; };
    while (!stopped()) {
        const Clock::time_point wakeAt = held_.empty() ? nextFrameAt_ : std::min(nextFrameAt_, heldUntil_);
        if (changed_.wait_until(lock, wakeAt, stopped))
            break;
        // As a program held up for so long finds them once it runs again: all at once, each stamped when it was
        // filled.
        if (!held_.empty() && Clock::now() >= heldUntil_) {
            done_.insert(done_.end(), held_.begin(), held_.end());
            held_.clear();
            wakePolls();
            changed_.notify_all();
        }
        if (Clock::now() < nextFrameAt_)
            continue;
        // The camera sends at its rate whether or not a buffer waits: the driver drops a frame that finds none queued,
        // and counts it, as uvcvideo counts each frame that it sees.
        if (queue_.empty()) {
            ++sequence_;
            nextFrameAt_ = std::max(nextFrameAt_ + std::chrono::microseconds(frameInterval() / 10), Clock::now());
            continue;
        }

        // The frames of a source that changed its size are laid out as the buffers' format.
        v4l2_pix_format format = format_;
        if (sourceSize_) {
            format.width = quint32(sourceSize_->width());
            format.height = quint32(sourceSize_->height());
            format.bytesperline = 0;
        }
        lock.unlock();
        const CameraFrame frame =
            cable_.call(kCameraFrame, address_, binding_, format.pixelformat, int(format.width), int(format.height))
                .value_or(CameraFrame{LIBUSB_ERROR_NO_DEVICE});
        lock.lock();
        if (deviceGone(frame.status) || stopped())
            break;
        if (frame.sourceChanges) {
            sourceSize_ = QSize(frame.sourceWidth, frame.sourceHeight);
            tellSourceChange();
        }
        if (frame.breaks != StreamBreak::None)
            return breakStream(frame.breaks);
        if (frame.sourceChanges) {
            nextFrameAt_ = std::max(nextFrameAt_ + std::chrono::microseconds(frameInterval() / 10), Clock::now());
            continue;
        }
        if (frame.waitMs > 0 && changed_.wait_for(lock, std::chrono::milliseconds(frame.waitMs), stopped))
            break;
        if (frame.holdMs > 0)
            heldUntil_ = Clock::now() + std::chrono::milliseconds(frame.holdMs);
        const bool holds = Clock::now() < heldUntil_;
        if (frame.bytes.isEmpty() && frame.status == LIBUSB_SUCCESS && !frame.isEmpty) {
            nextFrameAt_ = Clock::now() + kRenderingRetry;
            continue;
        }
        nextFrameAt_ = std::max(nextFrameAt_ + std::chrono::microseconds(frameInterval() / 10), Clock::now());
        if (queue_.empty()) {
            ++sequence_;
            continue;
        }

        if (frame.countsAnew)
            sequence_ = 0;
        Buffer& held = buffers_[queue_.front()];
        queue_.pop_front();
        held.queued = false;
        QByteArray bytes = frame.bytes;
        // Held frames of the uncompressed formats come dark, so that a picture of one can be told.
        if (sequence_ < warmUpFrames_ || holds)
            darken(reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()), format);
        bytes = laidOut(bytes, format);
        const size_t used = std::min(size_t(bytes.size()), held.length);
        std::memcpy(held.own, bytes.constData(), used);
        // uvcvideo marks a frame that overflows its buffer as an error, with the bytes that fitted.
        const bool overflows = size_t(bytes.size()) > held.length;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // A clock set back may give a time before the machine started, which V4L2's stamp cannot hold.
        const qint64 exposureUs = stampsExposureStart_ ? qint64(frameInterval()) / 10 : 0;
        const qint64 stampUs = std::max<qint64>(0, qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000 +
                                                       qint64(frame.stampOffsetMs) * 1000 - exposureUs);
        // A frame that the device did not send whole is returned marked, with the bytes that came, as the driver
        // returns it.
        const quint32 error = frame.status == LIBUSB_SUCCESS && !overflows ? 0 : V4L2_BUF_FLAG_ERROR;
        held.last = {.index = quint32(&held - buffers_.data()),
                     .type = V4L2_BUF_TYPE_VIDEO_CAPTURE,
                     .bytesused = frame.toldOverlong   ? std::numeric_limits<quint32>::max()
                                  : tellsWholeBuffers_ ? quint32(held.length)
                                  : sourceSize_ && format.pixelformat != V4L2_PIX_FMT_MJPEG
                                      ? quint32(std::min<size_t>(format_.sizeimage, held.length))
                                      : quint32(used),
                     .flags = V4L2_BUF_FLAG_DONE | stampClock_ |
                              (stampsExposureStart_ ? V4L2_BUF_FLAG_TSTAMP_SRC_SOE : V4L2_BUF_FLAG_TSTAMP_SRC_EOF) |
                              error,
                     .field = V4L2_FIELD_NONE,
                     .timestamp = stampClock_ == V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC
                                      ? timeval{stampUs / 1'000'000, stampUs % 1'000'000}
                                  : stampClock_ == V4L2_BUF_FLAG_TIMESTAMP_COPY ? held.queuedStamp
                                                                                : timeval{},
                     .sequence = sequence_++,
                     .memory = V4L2_MEMORY_MMAP,
                     .length = quint32(held.length)};
        held.last.m.offset = quint32(offsetOf(held.last.index));
        if (holds) {
            held_.push_back(held.last.index);
            continue;
        }
        done_.push_back(held.last.index);
        wakePolls();
        changed_.notify_all();
        if (frame.unplugged)
            deviceGone(LIBUSB_ERROR_NO_DEVICE);
    }
}

void Camera::handBackAsError(quint32 index)
{
    Buffer& held = buffers_[index];
    held.queued = false;
    held.last = {.index = index,
                 .type = V4L2_BUF_TYPE_VIDEO_CAPTURE,
                 .flags = V4L2_BUF_FLAG_DONE | V4L2_BUF_FLAG_ERROR | V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC,
                 .field = V4L2_FIELD_NONE,
                 .sequence = sequence_++,
                 .memory = V4L2_MEMORY_MMAP,
                 .length = quint32(held.length)};
    held.last.m.offset = quint32(offsetOf(index));
    done_.push_back(index);
}

void Camera::breakStream(StreamBreak how)
{
    for (const quint32 index : queue_)
        handBackAsError(index);
    queue_.clear();
    if (how == StreamBreak::Error) {
        queueError_ = true;
    }
    // Wakes a poll in progress, which holds what the descriptor was.
    wakePolls();
    changed_.notify_all();
}

int Camera::subscribe(const v4l2_event_subscription& subscription, bool on)
{
    if (!sendsSourceEvents_ || subscription.type != V4L2_EVENT_SOURCE_CHANGE)
        return failure(EINVAL);
    const std::lock_guard lock(mutex_);
    subscribedToSourceChange_ = on;
    // The video core drops the events of a subscription that ends.
    if (!on)
        withdrawEvent();
    return 0;
}

int Camera::dequeueEvent(v4l2_event& event)
{
    std::unique_lock lock(mutex_);
    // The video core answers ENOENT at once only to an open that does not block; others wait for an event.
    if (!nonBlocking_)
        changed_.wait(lock, [this] { return event_ || gone_; });
    if (gone_)
        return failure(ENODEV);
    if (!event_)
        return failure(ENOENT);
    event = *event_;
    event.pending = 0;
    withdrawEvent();
    return 0;
}

void Camera::withdrawEvent()
{
    event_.reset();
    wakePolls();
}

void Camera::tellSourceChange()
{
    if (!subscribedToSourceChange_)
        return;
    const bool waits = event_.has_value();
    v4l2_event& event = waits ? *event_ : event_.emplace();
    event.type = V4L2_EVENT_SOURCE_CHANGE;
    event.u.src_change.changes |= V4L2_EVENT_SRC_CH_RESOLUTION;
    event.sequence = eventSequence_++;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    event.timestamp = now;
    changed_.notify_all();
    // As the video core wakes a poll of the node that waits when an event is queued.
    wakePolls();
}

short Camera::pollMask(short events)
{
    const std::lock_guard lock(mutex_);
    if (gone_)
        return POLLERR | POLLHUP | POLLPRI;
    short mask = 0;
    // The queue answers only a poll that asks whether a buffer can be dequeued.
    if (events & (POLLIN | POLLRDNORM)) {
        if (!streaming_ || queueError_ || waitingForBuffers_)
            mask = POLLERR;
        else if (!done_.empty())
            mask = POLLIN | POLLRDNORM;
    }
    if (event_)
        mask |= POLLPRI;
    return mask;
}

void Camera::watchPolls(int wake, bool on)
{
    const std::lock_guard lock(mutex_);
    if (on)
        pollWakes_.push_back(wake);
    else
        std::erase(pollWakes_, wake);
}

void Camera::wakePolls()
{
    const uint64_t one = 1;
    for (const int wake : pollWakes_)
        (void)!write(wake, &one, sizeof one);
}

void Camera::stopFilling()
{
    const std::lock_guard lock(mutex_);
    if (std::exchange(streaming_, false))
        --streamingOpens;
    changed_.notify_all();
}

int Camera::stream(bool on)
{
    if (!on) {
        stopFilling();
        const std::lock_guard lock(mutex_);
        for (Buffer& buffer : buffers_)
            buffer.queued = false;
        queue_.clear();
        done_.clear();
        held_.clear();
        queueError_ = false;
        waitingForBuffers_ = true;
        wakePolls();
        return 0;
    }
    {
        std::unique_lock lock(mutex_);
        if (buffers_.empty())
            return failure(EINVAL);
        if (streaming_)
            return 0;
        // The driver selects the narrowest setting of the streaming interface that carries what the camera asks for
        // in an interval of the bus, and refuses the start with EIO where none does, as where a camera of USB 3 sits
        // on a port of USB 2 and offers the same streams.
        if (const auto [asked, stream] = busRoomAskedFor();
            largestPayload_ > 0 && asked / kBusIntervalsPerSecond > largestPayload_) {
            lock.unlock();
            (void)cable_.call(kStreamTooFast, path_, stream);
            return failure(EIO);
        }
        // The host controller reserves the bus's time for the whole stream when the driver selects the setting of the
        // streaming interface, which it does here, and refuses it when the bus has no room left.
        if (const auto [asked, stream] = busRoomAskedFor();
            busRoomBytesPerSecond_ > 0 && asked > busRoomBytesPerSecond_) {
            lock.unlock();
            (void)cable_.call(kStreamRefused, path_, stream);
            return failure(ENOSPC);
        }
    }
    (void)cable_.call(kStreamStarted, path_);
    const std::lock_guard lock(mutex_);
    if (streaming_)
        return 0;
    nextFrameAt_ = Clock::now();
    sequence_ = 0;
    lastHanded_ = kMaxBuffers;
    streaming_ = true;
    ++streamingOpens;
    wakePolls();
    std::thread([self = shared_from_this(), stream = ++streams_] { self->fill(stream); }).detach();
    return 0;
}

std::pair<double, QString> Camera::busRoomAskedFor() const
{
    const double framesPerSecond = double(kIntervalDenominator) / frameInterval();
    // A camera asks as much for each frame as an uncompressed frame holds, and for one of MJPEG as its largest may
    // hold, which is a quarter of its buffer.
    const double frameBytes = format_.sizeimage / (format_.pixelformat == V4L2_PIX_FMT_MJPEG ? 4.0 : 1.0);
    QString code;
    for (int shift = 0; shift < 32; shift += 8)
        code += QChar(char((format_.pixelformat >> shift) & 0xFF));
    return {frameBytes * framesPerSecond, QString("%1 %2x%3 at %4 fps")
                                              .arg(code)
                                              .arg(format_.width)
                                              .arg(format_.height)
                                              .arg(std::lround(framesPerSecond))};
}

bool Camera::exposureSetByHand()
{
    if (!controls_.asksForTheExposureMode())
        return true;
    const auto [status, mode] =
        cable_.call(kCameraControl, address_, binding_, quint32(V4L2_CID_EXPOSURE_AUTO), false, 0)
            .value_or(CameraControlReply{LIBUSB_ERROR_NO_DEVICE, 0});
    return status == LIBUSB_SUCCESS && mode == V4L2_EXPOSURE_MANUAL;
}

bool Camera::streams()
{
    return streamingOpens > 0;
}

int Camera::queryControl(v4l2_queryctrl& query)
{
    const std::optional<MappedControl> mapped = units_->mapped(query.id);
    const int result = mapped ? units_->queryMapped(*mapped, query) : StandardControls::queryAsItIs(query);
    if (result == 0)
        controls_.tell(query, streams(), exposureSetByHand());
    return result;
}

int Camera::control(v4l2_control& control, bool set)
{
    if (const std::optional<MappedControl> mapped = units_->mapped(control.id))
        return units_->mappedValue(*mapped, control, set);
    if (const int refused = controls_.refusal(control.id, set, streams(), exposureSetByHand()))
        return failure(refused);
    // The driver keeps a value within the limits and on the steps that it tells, and answers the one that it set.
    v4l2_queryctrl told{.id = control.id};
    int value = control.value;
    if (set && queryControl(told) == 0) {
        const std::optional<int> sent = controls_.toCamera(told, control.value);
        if (!sent)
            return -1;
        value = *sent;
    }
    const auto [status, answer] = cable_.call(kCameraControl, address_, binding_, control.id, set, value)
                                      .value_or(CameraControlReply{LIBUSB_ERROR_NO_DEVICE, 0});
    // The driver waits for the camera's answer as long as its timeout of a control request.
    if (status == LIBUSB_ERROR_TIMEOUT) {
        std::this_thread::sleep_for(kControlTimeout);
        return failure(ETIMEDOUT);
    }
    const std::lock_guard lock(mutex_);
    if (deviceGone(status))
        return failure(ENODEV);
    if (status != LIBUSB_SUCCESS)
        return failure(status == LIBUSB_ERROR_INVALID_PARAM ? ERANGE : EIO);
    control.value = set ? controls_.fromCamera(control.id, answer) : controls_.readBack(control.id, answer);
    return 0;
}

std::optional<QByteArray> Camera::driverRequest(int request, int unit, int selector, const QByteArray& data, int length)
{
    const bool isRead = request & 0x80;
    ControlTransfer transfer{int(LIBUSB_REQUEST_TYPE_CLASS) | int(LIBUSB_RECIPIENT_INTERFACE) |
                                 (isRead ? int(LIBUSB_ENDPOINT_IN) : 0),
                             request,
                             selector << 8,
                             unit << 8 | kVideoControlInterface,
                             length,
                             isRead ? QByteArray() : data};
    BusReply reply =
        cable_.call(kDriverRequest, address_, binding_, transfer).value_or(BusReply{LIBUSB_ERROR_NO_DEVICE});
    // The device takes its time over the answer; the driver waits for it as long as its timeout of a control request.
    std::this_thread::sleep_for(std::min(std::chrono::milliseconds(std::max(reply.waitMs, 0)), kControlTimeout));
    if (reply.waitMs > kControlTimeout.count())
        reply = {LIBUSB_ERROR_TIMEOUT};
    const std::lock_guard lock(mutex_);
    if (deviceGone(reply.status)) {
        errno = ENODEV;
        return std::nullopt;
    }
    const QByteArray moved = isRead ? reply.packets.value(0) : data;
    if (reply.status != LIBUSB_SUCCESS || moved.size() != length) {
        errno = errorOf(reply.status);
        return std::nullopt;
    }
    return moved;
}

/// Under the lock. Once gone, every call fails as the driver's do after a disconnect. A device that goes while it
/// streams leaves its node for `kUnplugWindow`, as the kernel does: the buffers queued come back marked as errors, and
/// so does each queued meanwhile, at once; a poll says POLLIN while one waits.
bool Camera::deviceGone(int status)
{
    if (status != LIBUSB_ERROR_NO_DEVICE || gone_ || disconnecting_)
        return gone_;
    if (streaming_) {
        disconnecting_ = true;
        for (const quint32 index : queue_)
            handBackAsError(index);
        queue_.clear();
        std::thread([self = shared_from_this()] {
            std::this_thread::sleep_for(kUnplugWindow);
            const std::lock_guard lock(self->mutex_);
            self->gone_ = true;
            self->changed_.notify_all();
            self->wakePolls();
        }).detach();
    } else {
        gone_ = true;
    }
    changed_.notify_all();
    wakePolls();
    return gone_;
}

int Camera::whileDisconnecting(int call)
{
    // The node is still there: the queue's calls reach the driver, which hands its buffers back; what asks the device
    // fails.
    return call == _IOC_NR(VIDIOC_QUERYBUF) || call == _IOC_NR(VIDIOC_QBUF) || call == _IOC_NR(VIDIOC_DQBUF) ||
                   call == _IOC_NR(VIDIOC_STREAMOFF)
               ? 0
               : ENODEV;
}

int Camera::callError(int call)
{
    {
        const std::lock_guard lock(mutex_);
        if (gone_)
            return ENODEV;
        if (disconnecting_)
            return whileDisconnecting(call);
    }
    const auto [error, waitMs] =
        cable_.call(kDriverCall, address_, binding_, call, gettid() == getpid()).value_or(DriverCallReply{ENODEV, 0});
    // The driver waited for the camera's answer in vain.
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    const std::lock_guard lock(mutex_);
    // The call during which the device goes fails, as the transfers of the device do.
    return deviceGone(error == ENODEV ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_SUCCESS) || error == ENODEV ? ENODEV : error;
}

std::mutex camerasMutex;
std::map<int, std::shared_ptr<Camera>> cameras;

std::shared_ptr<Camera> cameraOf(int fd)
{
    const std::lock_guard lock(camerasMutex);
    const auto found = cameras.find(fd);
    return found == cameras.end() ? nullptr : found->second;
}

std::map<int, OtherNode> otherNodes;

std::optional<OtherNode> otherNodeOf(int fd)
{
    const std::lock_guard lock(camerasMutex);
    const auto found = otherNodes.find(fd);
    return found == otherNodes.end() ? std::nullopt : std::optional(found->second);
}

/// The scanner's metadata node, while its video node is there, or the other camera's node.
int openOtherNode(const BusDevice& device, bool isMetadata)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(device.nodeOpenMs));
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const OtherNode node = isMetadata ? OtherNode{device.strings.value(1).toUtf8(), device.port, true}
                                      : OtherNode{"Integrated Camera", device.webcamPort, false};
    const std::lock_guard lock(camerasMutex);
    otherNodes[fd] = node;
    return fd;
}

using PollCall = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);

/// The C library's ppoll, which answers every descriptor but the camera's.
int systemPoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    static const auto call = reinterpret_cast<PollCall>(dlsym(RTLD_NEXT, "ppoll"));
    return call(fds, count, timeout, mask);
}

/// A poll of descriptors among which the program has the camera's: those are answered as the video core answers them,
/// `Camera::pollMask`, and the others by the system, and the poll sleeps until one of them has something to say.
int pollWithCameras(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    std::vector<std::shared_ptr<Camera>> opens(count);
    bool any = false;
    {
        const std::lock_guard lock(camerasMutex);
        if (!cameras.empty())
            for (nfds_t index = 0; index < count; ++index)
                if (const auto found = cameras.find(fds[index].fd); found != cameras.end()) {
                    opens[index] = found->second;
                    any = true;
                }
    }
    if (!any)
        return systemPoll(fds, count, timeout, mask);
    // A signal that comes while a poll waits ends it with EINTR, whatever its handler asks: the kernel never restarts
    // a poll.
    const auto interrupted =
        std::ranges::max(opens, {}, [](const auto& open) { return open ? open->callsInterrupted() : 0; });
    if (interrupted && interruptedNow(interrupted->callsInterrupted())) {
        errno = EINTR;
        return -1;
    }
    // Made readable by each change of what a camera's poll answers, so that one that waits looks again.
    thread_local const skrim::UniqueFd wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake) {
        errno = ENOMEM;
        return -1;
    }
    for (const auto& open : opens)
        if (open)
            open->watchPolls(wake.get(), true);
    const auto unwatched = qScopeGuard([&] {
        for (const auto& open : opens)
            if (open)
                open->watchPolls(wake.get(), false);
    });
    const std::optional<Clock::time_point> deadline =
        timeout ? std::optional(Clock::now() + std::chrono::seconds(timeout->tv_sec) +
                                std::chrono::nanoseconds(timeout->tv_nsec))
                : std::nullopt;
    std::vector<pollfd> asked(fds, fds + count);
    asked.push_back({.fd = wake.get(), .events = POLLIN, .revents = 0});
    for (nfds_t index = 0; index < count; ++index)
        if (opens[index])
            asked[index].fd = -1;
    while (true) {
        uint64_t woken = 0;
        (void)!read(wake.get(), &woken, sizeof woken);
        int ready = 0;
        for (nfds_t index = 0; index < count; ++index)
            if (opens[index]) {
                fds[index].revents =
                    short(opens[index]->pollMask(fds[index].events) & (fds[index].events | POLLERR | POLLHUP));
                ready += fds[index].revents != 0;
            }
        timespec left{};
        if (ready == 0 && deadline) {
            const auto remaining = std::max(*deadline - Clock::now(), Clock::duration::zero());
            left.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
            left.tv_nsec = (remaining - std::chrono::seconds(left.tv_sec)).count();
        }
        const int answered =
            systemPoll(asked.data(), nfds_t(asked.size()), ready > 0 || deadline ? &left : nullptr, mask);
        if (answered < 0)
            return -1;
        for (nfds_t index = 0; index < count; ++index)
            if (!opens[index]) {
                fds[index].revents = asked[index].revents;
                ready += fds[index].revents != 0;
            }
        // Woken by a change of a camera alone, it looks at the cameras again.
        if (ready > 0 || asked.back().revents == 0)
            return ready;
    }
}

} // namespace

extern "C" {

int v4l2_open(const char* file, int oflag, ...)
{
    if (std::strncmp(file, kNodePathStart, std::strlen(kNodePathStart)) != 0)
        return failure(ENOENT);
    const QString socketPath = qEnvironmentVariable(kFolderVariable) + kControlSocketName;
    // A process that has no descriptor left has the open of a node that is there refused so, as the kernel refuses it.
    const auto unreachable = [] { return failure(errno == EMFILE || errno == ENFILE ? errno : ENOENT); };
    skrim::UniqueFd socket = skrim::connectToSocket(socketPath);
    if (!socket)
        return unreachable();
    {
        skrim::Channel cable(std::move(socket));
        cable.start();
        const BusDevice device = cable.call(kEnumerate).value_or(BusDevice());
        const bool isMetadata =
            device.hasMetadataNode && device.address && device.hasVideoNode && std::strcmp(file, kMetadataPath) == 0;
        // udev gives both of the camera's nodes to the same group.
        const QByteArray videoNode = kNodePathStart + QByteArray::number(device.videoNodeNumber);
        if (device.videoNodeDenied && device.address && device.hasVideoNode && (isMetadata || videoNode == file))
            return failure(EACCES);
        if (device.videoNodeBusy && device.address && device.hasVideoNode && videoNode == file)
            return failure(EBUSY);
        if (device.videoNodeWithoutDescriptor && device.address && device.hasVideoNode && videoNode == file)
            return failure(EMFILE);
        if (device.address && device.hasVideoNode && videoNode == file && interruptedNow(device.callsInterrupted))
            return failure(EINTR);
        const QByteArray webcamNode = kNodePathStart + QByteArray::number(device.webcamNodeNumber);
        if (isMetadata || (device.webcamPort && webcamNode == file)) {
            tellOpened(cable, file);
            return openOtherNode(device, isMetadata);
        }
    }
    socket = skrim::connectToSocket(socketPath);
    if (!socket)
        return unreachable();
    auto camera = std::make_shared<Camera>(std::move(socket), file, oflag & O_NONBLOCK);
    // What it leaves of its cable to the simulator as it goes tells nothing of the open.
    const auto fails = [&camera](int error) {
        camera.reset();
        return failure(error);
    };
    // udev has taken the node of a device that has gone away.
    if (!camera->address())
        return fails(ENOENT);
    camera->tellOpened(file);
    // The driver powers the camera up before the open returns.
    std::this_thread::sleep_for(camera->openDelay());
    // A number of the process's own, as the device node would have, which a program may poll: `poll` answers for it.
    const int fd = eventfd(0, EFD_CLOEXEC);
    if (fd < 0)
        return fails(errno);
    const std::lock_guard lock(camerasMutex);
    cameras[fd] = std::move(camera);
    return fd;
}

int v4l2_close(int fd)
{
    std::shared_ptr<Camera> camera;
    {
        const std::lock_guard lock(camerasMutex);
        if (otherNodes.erase(fd) != 0)
            return close(fd);
        const auto found = cameras.find(fd);
        if (found == cameras.end())
            return failure(EBADF);
        camera = std::move(found->second);
        cameras.erase(found);
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    while (camera->ioctl(VIDIOC_STREAMOFF, &type) != 0 && errno == EINTR) {
    }
    camera->dismissPrivileges();
    return close(fd);
}

int v4l2_ioctl(int fd, unsigned long int request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (const std::optional<OtherNode> other = otherNodeOf(fd))
        return other->ioctl(request, argument);
    const std::shared_ptr<Camera> camera = cameraOf(fd);
    if (!camera)
        return failure(EBADF);
    return camera->ioctl(request, argument);
}

void* v4l2_mmap(void* start, size_t length, int prot, int flags, int fd, int64_t offset)
{
    const std::shared_ptr<Camera> camera = cameraOf(fd);
    if (!camera) {
        errno = EBADF;
        return MAP_FAILED;
    }
    return camera->map(start, length, prot, flags, offset);
}

int v4l2_munmap(void* start, size_t length)
{
    return munmap(start, length);
}

// A poll of the camera's node is the video core's, which the system cannot answer for the simulated driver: these
// stand in for the C library's, and leave every other descriptor to it.
int poll(pollfd* fds, nfds_t count, int timeout)
{
    const timespec wait{.tv_sec = timeout / 1000, .tv_nsec = long(timeout % 1000) * 1'000'000};
    return pollWithCameras(fds, count, timeout < 0 ? nullptr : &wait, nullptr);
}

int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    return pollWithCameras(fds, count, timeout, mask);
}

} // extern "C"
