#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <linux/videodev2.h>

#include <memory>
#include <optional>
#include <sys/types.h>

namespace skrim {

class VideoNode;

/// A frame rate range of a format: the driver's discrete intervals are ranges of one rate.
struct FrameRateRange {
    double minFrameRate = 0;
    double maxFrameRate = 0;
    /// Of the lowest rate, as the driver gives it: `numerator / denominator` seconds.
    quint32 numerator = 0;
    quint32 denominator = 1;

    double maxFrameDuration() const { return denominator ? double(numerator) / denominator : 0; }
    bool operator==(const FrameRateRange&) const = default;
};

/// The frame sizes of a format that the driver gives as one range, stepwise or continuous, rather than one by one: each
/// whose width and height lie within their ends, a whole number of steps from the smallest. A step of 0, as a faulty
/// driver may tell, is one of a pixel. Empty where the driver lists its sizes one by one.
struct FrameSizeRange {
    QSize smallest;
    QSize largest;
    QSize step{1, 1};

    /// As the driver tells it, each length at most 65535, as no frame is larger.
    static FrameSizeRange of(const v4l2_frmsize_stepwise& range);
    bool isEmpty() const { return largest.isEmpty(); }
    bool holds(QSize size) const;
    /// Of a width or a height, the first on the range's steps at or above `length`, else the last that it holds.
    static int onStepAtOrAbove(int length, int least, int most, int step);
    /// The largest size that it holds: its ends, where they are on its steps.
    QSize largestHeld() const;
    /// The sizes that it holds of which a picture of `pixelFormat` can be: of YUYV, whose pixels come in pairs that
    /// share their colour, those of even widths; of NV12, whose colour is of 2 x 2 pixels, of even widths and heights;
    /// of the others, all. Empty where it holds none: a range of odd steps from an odd end holds every other one.
    FrameSizeRange validFor(quint32 pixelFormat) const;
    bool operator==(const FrameSizeRange&) const = default;
};

/// One pixel format at one frame size, as the driver offers it.
struct CaptureDeviceFormat {
    /// V4L2's four-character code.
    quint32 mediaSubtype = 0;
    /// Empty for a format of a range that holds none of the sizes asked for.
    QSize dimensions;
    QList<FrameRateRange> videoSupportedFrameRateRanges;
    /// Of a format whose sizes the driver gives as a range: the range, of which `dimensions` is one.
    FrameSizeRange sizeRange;

    /// "MJPG 1536x1152", for the log; of a range alone "MJPG 320x240 to 3072x1728, steps of 8x8".
    QString description() const;
    bool operator==(const CaptureDeviceFormat&) const = default;
};

/// The limits of a control of the driver.
struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    int defaultValue = 0;
    /// The driver refuses to set it, as uvcvideo one whose GET_INFO says that the camera cannot set it.
    bool readOnly = false;
    /// The driver refuses to read it, as uvcvideo one whose GET_INFO says that the camera cannot be asked for it.
    bool writeOnly = false;
    /// Another holds it for now, as a driver may while the camera streams: a write is refused as busy.
    bool grabbed = false;
};

/// The rates that the driver lists for `pixelFormat` at `size`, as `CaptureDevice::formats` gives them, asked of an
/// open node.
QList<FrameRateRange> frameRateRanges(const VideoNode& node, quint32 pixelFormat, QSize size);

/// A USB device as the kernel places it: on its bus, at the ports from the root hub down, with its ids.
struct UsbPlace {
    int bus = 0;
    /// "2.3"
    QString portPath;
    quint16 vendorId = 0;
    quint16 productId = 0;

    bool operator==(const UsbPlace&) const = default;
};

/// The USB device one of whose interfaces has the character device `device`, as the kernel's sysfs mounted at
/// `sysfsRoot` tells it; nothing for a device that is no USB interface's, or that sysfs does not know. Any thread.
std::optional<UsbPlace> usbPlaceOfNode(const QString& sysfsRoot, dev_t device);

/// The paths of the video nodes to look at, in the order of their numbers: those that the kernel's sysfs mounted at
/// `sysfsRoot` lists, as a machine with many capture devices or loopback nodes numbers them beyond 63, and
/// /dev/video0 to /dev/video63 also where it does not list them. Opens none. Any thread.
QStringList videoNodePaths(const QString& sysfsRoot = "/sys");

/// A camera of the system's video driver, reached through libv4l2. Copies describe the same node. Each question opens
/// the node afresh, unless it is kept open.
class CaptureDevice {
public:
    /// The video capture nodes that answer now, of `videoNodePaths`: those of cameras, whether or not they can be
    /// streamed here (`streams`), without the nodes of metadata, outputs and codecs. `refused`, when given, gets the
    /// paths of those that the kernel did not let this user open (EACCES or EPERM); `busy` those whose driver refused
    /// the open as busy (EBUSY), as one that lets one program open a camera at a time while another has it;
    /// `unopened` those that this process had no descriptor left to open (EMFILE, ENFILE).
    static QList<CaptureDevice> devices(const QString& sysfsRoot = "/sys", QStringList* refused = nullptr,
                                        QStringList* busy = nullptr, QStringList* unopened = nullptr);
    /// The node at `path`, when it is a camera's video capture node that answers. `openError`, when given, gets the
    /// `errno` of an open that failed, else 0.
    static std::optional<CaptureDevice> atPath(const QString& path, int* openError = nullptr);
    /// The camera's node that `node`, opened at `path`, is, when it is a camera's video capture node that answers.
    static std::optional<CaptureDevice> ofNode(const VideoNode& node, const QString& path);
    /// The names of the video nodes, in the order of their numbers, as the kernel's sysfs mounted at `sysfsRoot` tells
    /// them without opening any, which would wake each camera. A driver names a node as it names its card: what
    /// `localizedName` answers of a camera of the USB video driver. Any thread.
    static QStringList nodeNames(const QString& sysfsRoot = "/sys");

    QString path() const { return path_; }
    /// Whether the node offers what the stream needs, as its driver tells it (`V4L2_CAP_DEVICE_CAPS`): single-planar
    /// video capture in memory-mapped buffers. A node of the multiplanar API alone, or of read() alone, is a camera
    /// all the same, whose controls answer, but the stream cannot be had of it.
    bool streams() const { return streams_; }
    /// The node's own capabilities, as the driver tells them.
    quint32 capabilities() const { return capabilities_; }
    QString localizedName() const { return name_; }
    /// The driver's bus text, such as "usb-0000:00:14.0-1.2": it names the USB port that the camera sits on, and the
    /// controller rather than the bus, which the two root hubs of one controller share.
    QString uniqueID() const { return busInfo_; }
    /// The USB device of the node, as sysfs tells it; nothing where the system does not.
    const std::optional<UsbPlace>& usbPlace() const { return usbPlace_; }
    /// In the driver's order: formats, then their sizes. Of a format whose sizes the driver gives as a range, stepwise
    /// or continuous, rather than one by one, those of `sizesInRanges` that the range holds and the format can have
    /// (`FrameSizeRange::validFor`), in their order, or the range alone, without a size or rates, where it holds none
    /// of them.
    QList<CaptureDeviceFormat> formats(const QList<QSize>& sizesInRanges = {}) const;

    /// Keeps the node open for this object and the copies made of it from now on, so that their questions go through
    /// one open: a driver may power the camera up at each open, and take a good part of a second over it. False when
    /// it cannot be opened; the questions then open it each.
    bool keepOpen();

    /// Whether the driver refuses this program the setting of the camera's format as busy, as uvcvideo does while
    /// another open configures or streams it: asked through an open of its own, closed again at once, as the driver
    /// keeps that right for the open that set the format. False also where the node cannot be opened or asked.
    bool isConfiguredByAnotherOpen() const;

    /// Sets a control of the driver, and answers the value that the driver set, which it may have rounded to the
    /// control's steps or kept within its limits; nothing, with `errno` set, when the camera does not have it or
    /// refuses the value, which it is asked again where it refuses it for a moment. The value of an integer menu is
    /// one of its items, and the nearest is set.
    std::optional<int> setControl(quint32 id, int value) const;
    /// Read once, nothing with `errno` set where it fails: a caller that asks again judges each try, as the camera
    /// control does whether the camera answered it.
    std::optional<int> control(quint32 id) const;
    bool hasControl(quint32 id) const;
    /// Nothing when the camera does not have the control, with `errno` set; read once, as `control`. Of an integer
    /// menu, the limits and default of its items.
    std::optional<ControlRange> controlRange(quint32 id) const;

    /// A request of the USB Video Class to a control of an extension unit, which the driver makes for the caller: the
    /// only way to one while the driver holds the video-control interface. `data` holds exactly the control's length,
    /// or 1 for GET_INFO and 2 for GET_LEN, and a read fills it. False when the driver or the device refuses.
    bool queryExtensionUnit(int unit, int selector, int request, QByteArray& data) const;
    /// Makes the signed control `selector` of `bits` bits of the camera terminal the driver's control `id`, named
    /// `name`. True also when it is so already, as the driver keeps a mapping until the device goes.
    bool mapCameraTerminalControl(quint32 id, const char* name, int selector, int bits) const;

    bool operator==(const CaptureDevice& other) const { return path_ == other.path_ && busInfo_ == other.busInfo_; }
    /// Whether `other`, found at a node, is the same camera: on the same bus and ports, as its driver tells them and,
    /// where the system tells it of both, as sysfs places them. A number that the kernel has freed may be another
    /// camera's by the time that it is opened again.
    bool isSameCameraAs(const CaptureDevice& other) const
    {
        return busInfo_ == other.busInfo_ && (!usbPlace_ || !other.usbPlace_ || *usbPlace_ == *other.usbPlace_);
    }

private:
    /// The node kept open, else one opened for the caller.
    std::shared_ptr<const VideoNode> node() const;

    QString path_;
    QString name_;
    QString busInfo_;
    std::optional<UsbPlace> usbPlace_;
    bool streams_ = false;
    quint32 capabilities_ = 0;
    std::shared_ptr<const VideoNode> openNode_;
};

} // namespace skrim
