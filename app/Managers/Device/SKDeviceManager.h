#pragma once

#include "app/Managers/Device/camera/CaptureDevice.h"
#include "platform/UsbHotPlug.h"
#include "platform/WorkQueue.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace skrim {

/// "usb_attached" and "usb_removed": a USB device came or went.
struct UsbNotice {
    /// "Bus 001 Device 004", as the system lists it.
    QString deviceName;
    quint16 productId = 0;
    quint16 vendorId = 0;
    /// The port path, such as "1.2": the location that the camera's bus text ends in.
    QString modelId;
    /// The number of the bus that the ports are of.
    int bus = 0;
};

/// Watches the USB devices of the machine from the application's own process, for the road that streams the system's
/// camera. It announces every arrival and removal and, for the expected device, finds its camera. Main thread; the
/// watch runs on a thread of its own, and so does the search for a camera, as each open of a node can take long.
class SKDeviceManager : public QObject {
    Q_OBJECT

public:
    /// The ids of the device that is expected: asked at each arrival and removal.
    using ExpectedIds = std::function<std::pair<int, int>()>;

    explicit SKDeviceManager(ExpectedIds expected);
    ~SKDeviceManager() override;

    /// What a look for a device's camera found.
    struct CameraLookup {
        std::optional<CaptureDevice> camera;
        /// Without a camera: a node that may be the camera's, and that the kernel did not let this user open.
        QString refusedNode;
        /// Without a camera: a node that may be the camera's, whose driver refused its open as busy.
        QString busyNode;
        /// Without a camera: a node that may be the camera's, which this process had no descriptor left to open.
        QString unopenedNode;
    };
    /// Why a node that may be the camera's could not be opened.
    enum class HeldNode { Refused, Busy, Unopened };
    /// The camera of the device with these ids on the USB port `MID` ("1.2") of `bus`, or nothing. It opens every video
    /// node of the machine, which wakes each camera: not on the main thread.
    static std::optional<CaptureDevice> isVideoDeviceWithVID(int VID, int PID, const QString& MID, int bus);
    static CameraLookup lookForVideoDevice(int VID, int PID, const QString& MID, int bus);
    /// As `lookForVideoDevice`, where another program held the camera's node at `heldNode` at the last look, or the
    /// kernel did not let this user open it: while it still does, that node alone is opened, not every camera of the
    /// machine. A refused open is refused before the driver is asked, and wakes no camera.
    static CameraLookup lookAgainAtHeldNode(const QString& heldNode, int VID, int PID, const QString& MID, int bus);
    /// Whether a video node that could not be opened may be the camera of `device`: sysfs places it there, or it is no
    /// character device of the system, as a stand-in for the driver, of which sysfs can tell nothing.
    static bool mayBeCameraOf(const QString& nodePath, const UsbPlace& device, const QString& sysfsRoot = "/sys");
    /// Whether a camera's node, which sysfs places at `nodePlace` or does not place, and whose bus text is `busText`,
    /// is that of the USB device at `device`.
    static bool isCameraOf(const std::optional<UsbPlace>& nodePlace, const QString& busText, const UsbPlace& device);
    /// The USB port that a camera's bus text names: "10.2" of "usb-0000:00:14.0-10.2".
    static QString portOf(const QString& uniqueID);

    /// The model id text of a location: a zero among its first two characters is dropped.
    static QString modelIdOf(const QString& location);
    /// How long after the arrival of the expected device its camera is looked for: 2 s when this application expects
    /// the maker's vendor id, 3 s for a device of the partner firm's list, else none.
    static std::chrono::milliseconds attachDelay(int expectedVendorId, int vendorId, int productId);

    /// Looks for the camera of `device` again, as after its arrival, but at once: its driver has let go of its node,
    /// as it does when the device is reset, while the device stays. A camera found comes as `usbVideoAttached`; the
    /// search ends, as after an arrival, once it is found, once the device goes from its port, or after ten seconds.
    void lookForCameraAgain(const UsbPlace& device);
    /// Tells the camera of `device` as one whose node at `heldNode` another program holds, as a search that ends there
    /// does, and looks at that node until it is let go or the device goes: another program has opened it since the
    /// camera was found, and its driver lets one program open a camera at a time. So too with `HeldNode::Unopened`,
    /// for a node that this process had no descriptor left to open.
    void watchHeldCamera(const UsbPlace& device, const QString& heldNode, HeldNode held);

signals:
    void usbAttached(const skrim::UsbNotice& notice);
    void usbRemoved(const skrim::UsbNotice& notice);
    /// The expected device's camera is there. `usbDevice` is the device on its bus, at its whole port path.
    void usbVideoAttached(const QString& name, quint16 productId, quint16 vendorId, const QString& modelId,
                          const skrim::CaptureDevice& device, const skrim::UsbPlace& usbDevice);
    void usbVideoRemoved(const QString& name, quint16 productId, quint16 vendorId, const QString& modelId);
    /// The expected device is there, but the kernel did not let this user open the node that may be its camera's, to
    /// the end of the search: the user is not in the group that the node belongs to, another user's session has it at
    /// the seat, or a sandbox keeps the program from it. The camera is looked for on at that node, until it is found or
    /// its device goes.
    void usbVideoRefused(const QString& nodePath);
    /// The expected device is there, but the driver refused the open of the node that may be its camera's as busy, to
    /// the end of the search, as one that another program has open: the camera is looked for on, until it is found or
    /// its device goes.
    void usbVideoBusy(const QString& nodePath);
    /// The expected device is there, but this process had no descriptor left to open the node that may be its
    /// camera's, as one that has as many files open as its limit lets it: the camera is looked for on at that node,
    /// until it is found or its device goes.
    void usbVideoUnopened(const QString& nodePath);

private:
    void usbDeviceAttachedNotification(const UsbNotice& notice);
    void usbDeviceRemovedNotification(const UsbNotice& notice);
    /// Looks for the camera of the device of `notice` until it is there, the expected device has gone from its port
    /// once more than `since` times, or `deadline` has passed.
    void lookForCamera(const UsbNotice& notice, int since, QDeadlineTimer deadline);
    void cameraLookedFor(const UsbNotice& notice, int since, QDeadlineTimer deadline, const CameraLookup& lookup);
    /// Looks a second from now for the camera of the device of `notice`, whose node at `heldNode` could not be opened
    /// as `held` tells, until it can or the device has gone from its port once more than `since` times.
    void lookForHeldCamera(const UsbNotice& notice, int since, const QString& heldNode, HeldNode held);

    /// On the watch's thread.
    void onEvent(const UsbHotPlug::Event& event);

    const QPointer<QObject> self_{this};
    const ExpectedIds expected_;
    /// Removals of the expected device by port: a camera is looked for only until the next from its port.
    QHash<QString, int> removalsOnPort_;
    std::unique_ptr<UsbHotPlug> watch_;
    /// Looks for cameras, one search at a time.
    WorkQueue cameraSearch_{"cameraSearch"};
};

} // namespace skrim
