#include "app/Managers/Device/SKDeviceManager.h"

#include "app/Managers/Application/SKApplication.h"
#include "platform/FormatText.h"
#include "platform/Log.h"
#include "protocol/UsbIds.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>

namespace skrim {
namespace {

// The system announces the camera of a new USB device a little later: those of the maker's modules and of the partner
// firm's take longest.
constexpr std::chrono::milliseconds kMakerCameraDelay{2000};
constexpr std::chrono::milliseconds kPartnerCameraDelay{3000};
/// How long after that the camera's video node is looked for, and how often. The kernel's video driver and udev make
/// it within a second or so, more on a busy machine.
constexpr std::chrono::milliseconds kCameraNodeWait{10'000};
constexpr std::chrono::milliseconds kCameraNodeLookInterval{200};
/// Between two looks for a camera whose node another program holds, or that refuses this user, until it is let go.
constexpr std::chrono::milliseconds kHeldCameraLookInterval{1000};

UsbNotice noticeOf(const UsbHotPlug::Event& event)
{
    QStringList path;
    for (const uint8_t port : event.ports)
        path += QString::number(port);
    return UsbNotice{formatText("Bus %03d Device %03d", event.bus, event.address), event.productId, event.vendorId,
                     path.join(u'.'), event.bus};
}

/// A device that stays on the bus, as it was found there.
UsbNotice noticeOf(const UsbPlace& device)
{
    return UsbNotice{.deviceName = formatText("Bus %03d Port %@", device.bus, device.portPath),
                     .productId = device.productId,
                     .vendorId = device.vendorId,
                     .modelId = device.portPath,
                     .bus = device.bus};
}

void logNotice(const char* heading, const UsbNotice& notice)
{
    logInfo(heading);
    logInfo("\tName:\t\t%@\n", notice.deviceName);
    logInfo("\tLocation:\t\t%@\n", notice.modelId);
    logInfo("\tidProduct:\t0x%x\n", notice.productId);
    logInfo("\tidVendor:\t0x%x\n", notice.vendorId);
}

} // namespace

SKDeviceManager::SKDeviceManager(ExpectedIds expected) : expected_(std::move(expected))
{
    connect(this, &SKDeviceManager::usbAttached, this, &SKDeviceManager::usbDeviceAttachedNotification);
    connect(this, &SKDeviceManager::usbRemoved, this, &SKDeviceManager::usbDeviceRemovedNotification);
    // The devices that are there already are told first, as arrivals.
    watch_ = std::make_unique<UsbHotPlug>([this](const UsbHotPlug::Event& event) { onEvent(event); }, true);
}

SKDeviceManager::~SKDeviceManager() = default;

void SKDeviceManager::onEvent(const UsbHotPlug::Event& event)
{
    const UsbNotice notice = noticeOf(event);
    logNotice(event.arrived ? "\t-----USB Attached-----\t\n" : "\t-----USB Removed-----\t\n", notice);
    postToMainThread(self_, [this, notice, arrived = event.arrived] {
        if (arrived)
            emit usbAttached(notice);
        else
            emit usbRemoved(notice);
    });
}

QString SKDeviceManager::modelIdOf(const QString& location)
{
    QString text = location;
    for (int index = std::min<int>(1, int(text.size()) - 1); index >= 0; --index)
        if (text[index] == u'0')
            text.remove(index, 1);
    return text;
}

std::optional<CaptureDevice> SKDeviceManager::isVideoDeviceWithVID(int VID, int PID, const QString& MID, int bus)
{
    return lookForVideoDevice(VID, PID, MID, bus).camera;
}

SKDeviceManager::CameraLookup SKDeviceManager::lookForVideoDevice(int VID, int PID, const QString& MID, int bus)
{
    const UsbPlace device{bus, MID, quint16(VID), quint16(PID)};
    QStringList refused, busy, unopened;
    const QList<CaptureDevice> devices = CaptureDevice::devices("/sys", &refused, &busy, &unopened);
    logDebug("video device: %ld", devices.size());
    // Of a device's nodes, one that can be streamed first.
    for (const bool streams : {true, false})
        for (const CaptureDevice& camera : devices)
            if (camera.streams() == streams && isCameraOf(camera.usbPlace(), camera.uniqueID(), device))
                return {.camera = camera};
    const auto mayBeIts = [&](const QStringList& paths) {
        const auto found =
            std::ranges::find_if(paths, [&](const QString& path) { return mayBeCameraOf(path, device); });
        return found == paths.end() ? QString() : *found;
    };
    return {.refusedNode = mayBeIts(refused), .busyNode = mayBeIts(busy), .unopenedNode = mayBeIts(unopened)};
}

SKDeviceManager::CameraLookup SKDeviceManager::lookAgainAtHeldNode(const QString& heldNode, int VID, int PID,
                                                                   const QString& MID, int bus)
{
    int openError = 0;
    if (!CaptureDevice::atPath(heldNode, &openError)) {
        if (openError == EBUSY)
            return {.busyNode = heldNode};
        if (openError == EACCES || openError == EPERM)
            return {.refusedNode = heldNode};
        if (openError == EMFILE || openError == ENFILE)
            return {.unopenedNode = heldNode};
    }
    return lookForVideoDevice(VID, PID, MID, bus);
}

bool SKDeviceManager::mayBeCameraOf(const QString& nodePath, const UsbPlace& device, const QString& sysfsRoot)
{
    struct stat status {};
    if (stat(nodePath.toLocal8Bit().constData(), &status) != 0 || !S_ISCHR(status.st_mode))
        return true;
    return usbPlaceOfNode(sysfsRoot, status.st_rdev) == device;
}

bool SKDeviceManager::isCameraOf(const std::optional<UsbPlace>& nodePlace, const QString& busText,
                                 const UsbPlace& device)
{
    // The bus text names the controller and the port path, not the bus: a camera on the same port of the controller's
    // other root hub has the same. Only sysfs tells them apart, and it has the ids too.
    if (nodePlace)
        return *nodePlace == device;
    return portOf(busText) == device.portPath;
}

QString SKDeviceManager::portOf(const QString& uniqueID)
{
    // The controller's name may hold dashes of its own; the port path has none.
    return uniqueID.section(u'-', -1);
}

void SKDeviceManager::usbDeviceAttachedNotification(const UsbNotice& notice)
{
    const auto [VID, PID] = expected_();
    logInfo("Device(%@) Attached: vonder id: 0x%0x, productId: 0x%0x || vonder id: 0x%0lx, productId: 0x%0lx",
            notice.deviceName, notice.vendorId, notice.productId, VID, PID);
    if (notice.vendorId != VID || notice.productId != PID)
        return;
    const std::chrono::milliseconds delay = attachDelay(VID, notice.vendorId, notice.productId);
    // A coarse timer may end up to a twentieth early, and the camera is announced only after the whole wait.
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, notice, since = removalsOnPort_.value(notice.modelId)] {
        lookForCamera(notice, since, QDeadlineTimer(kCameraNodeWait));
    });
}

void SKDeviceManager::lookForCameraAgain(const UsbPlace& device)
{
    const UsbNotice notice = noticeOf(device);
    lookForCamera(notice, removalsOnPort_.value(notice.modelId), QDeadlineTimer(kCameraNodeWait));
}

void SKDeviceManager::watchHeldCamera(const UsbPlace& device, const QString& heldNode, HeldNode held)
{
    const UsbNotice notice = noticeOf(device);
    if (held == HeldNode::Unopened)
        emit usbVideoUnopened(heldNode);
    else
        emit usbVideoBusy(heldNode);
    lookForHeldCamera(notice, removalsOnPort_.value(notice.modelId), heldNode, held);
}

void SKDeviceManager::lookForCamera(const UsbNotice& notice, int since, QDeadlineTimer deadline)
{
    if (since != removalsOnPort_.value(notice.modelId))
        return;
    // A driver powers each camera up to open its node, and may take a good part of a second over it.
    cameraSearch_.run(
        this,
        // The camera is looked for on the whole port path: the model id text has lost the zero of a port such as 10.
        [notice] { return lookForVideoDevice(notice.vendorId, notice.productId, notice.modelId, notice.bus); },
        [this, notice, since, deadline](const CameraLookup& lookup) {
            cameraLookedFor(notice, since, deadline, lookup);
        });
}

void SKDeviceManager::cameraLookedFor(const UsbNotice& notice, int since, QDeadlineTimer deadline,
                                      const CameraLookup& lookup)
{
    // The device went from its port while its camera was looked for.
    if (since != removalsOnPort_.value(notice.modelId))
        return;
    if (const std::optional<CaptureDevice>& device = lookup.camera)
        return emit usbVideoAttached(device->localizedName(), notice.productId, notice.vendorId,
                                     modelIdOf(notice.modelId), *device,
                                     UsbPlace{notice.bus, notice.modelId, notice.vendorId, notice.productId});
    // The system tells of the device before udev has made the node of its camera and let this user open it: a node
    // that refuses at first is no answer yet.
    if (deadline.hasExpired() && !lookup.refusedNode.isEmpty()) {
        logWarning("the camera of the device on port %@ may not be opened: %@ refuses this user", notice.modelId,
                   lookup.refusedNode);
        emit usbVideoRefused(lookup.refusedNode);
        // udev gives the node back to this user's session as it becomes the seat's active one again: the camera is
        // found then, without a replug.
        return lookForHeldCamera(notice, since, lookup.refusedNode, HeldNode::Refused);
    }
    // A driver that lets one program open a camera at a time has given it to another: it is the user's to close that
    // program, and the camera is found once it has, without a replug.
    if (deadline.hasExpired() && !lookup.busyNode.isEmpty()) {
        logWarning("the camera of the device on port %@ may be %@, which another program holds", notice.modelId,
                   lookup.busyNode);
        emit usbVideoBusy(lookup.busyNode);
        return lookForHeldCamera(notice, since, lookup.busyNode, HeldNode::Busy);
    }
    // Waiting tells nothing more of a process that has no descriptor left: it is told at once, and the node is looked
    // at until one is free, as a busy one until it is let go. Taken for a node that never came, the search ended, and
    // the scanner stayed told as not connected until it was plugged in again.
    if (!lookup.unopenedNode.isEmpty()) {
        logWarning("the camera of the device on port %@ may be %@, which this process has no descriptor left to open",
                   notice.modelId, lookup.unopenedNode);
        emit usbVideoUnopened(lookup.unopenedNode);
        return lookForHeldCamera(notice, since, lookup.unopenedNode, HeldNode::Unopened);
    }
    if (deadline.hasExpired())
        return logWarning("the camera of the device on port %@ did not appear", notice.modelId);
    QTimer::singleShot(kCameraNodeLookInterval, this,
                       [this, notice, since, deadline] { lookForCamera(notice, since, deadline); });
}

void SKDeviceManager::lookForHeldCamera(const UsbNotice& notice, int since, const QString& heldNode, HeldNode held)
{
    QTimer::singleShot(kHeldCameraLookInterval, this, [this, notice, since, heldNode, held] {
        if (since != removalsOnPort_.value(notice.modelId))
            return;
        cameraSearch_.run(
            this,
            [notice, heldNode] {
                return lookAgainAtHeldNode(heldNode, notice.vendorId, notice.productId, notice.modelId, notice.bus);
            },
            [this, notice, since, heldNode, held](const CameraLookup& lookup) {
                const bool foundNothing = !lookup.camera;
                // Held or refused still: looked at again in silence, as the user has been told.
                const bool stillHeld = held == HeldNode::Busy
                                           ? lookup.busyNode == heldNode && lookup.refusedNode.isEmpty()
                                       : held == HeldNode::Unopened ? lookup.unopenedNode == heldNode
                                                                    : lookup.refusedNode == heldNode;
                if (since == removalsOnPort_.value(notice.modelId) && foundNothing && stillHeld)
                    return lookForHeldCamera(notice, since, heldNode, held);
                // The node has gone while the device stays, as a driver lets go of a device that is reset and binds
                // to it again under a new node, which may come seconds later: it is looked for as after an arrival.
                if (foundNothing && lookup.busyNode.isEmpty() && lookup.refusedNode.isEmpty() &&
                    lookup.unopenedNode.isEmpty())
                    return lookForCamera(notice, since, QDeadlineTimer(kCameraNodeWait));
                cameraLookedFor(notice, since, QDeadlineTimer(std::chrono::milliseconds(0)), lookup);
            });
    });
}

std::chrono::milliseconds SKDeviceManager::attachDelay(int expectedVendorId, int vendorId, int productId)
{
    std::chrono::milliseconds delay{0};
    if (expectedVendorId == kMakerVendorId) {
        logDebug("wait uvc device attached ...");
        delay = kMakerCameraDelay;
    }
    if (SKApplication::isHaldorDeviceVonder(vendorId, productId))
        delay = kPartnerCameraDelay;
    return delay;
}

void SKDeviceManager::usbDeviceRemovedNotification(const UsbNotice& notice)
{
    const auto [VID, PID] = expected_();
    logInfo("Device(%@) removed: vonder id: 0x%0x, productId: 0x%0x || vonder id: 0x%0lx, productId: 0x%0lx",
            notice.deviceName, notice.vendorId, notice.productId, VID, PID);
    if (notice.vendorId != VID || notice.productId != PID)
        return;
    // Another device of the same model may be looked for on another port.
    ++removalsOnPort_[notice.modelId];
    emit usbVideoRemoved(notice.deviceName, notice.productId, notice.vendorId, modelIdOf(notice.modelId));
}

} // namespace skrim
