#pragma once

#include "simulator/device/CameraFunction.h"
#include "simulator/device/Microphone.h"
#include "simulator/device/VendorUnit.h"
#include "simulator/device/VideoStream.h"

#include <bitset>

namespace skrim::sim {

struct ScannerOptions {
    int deviceType = 65;
    QString scene = "book";
    VideoTransport transport = VideoTransport::Bulk;
    int calibrationVersion = 2;
    /// When valid, stills have this size whatever the host asks for. Small ones keep tests quick.
    QSize stillSize;
    /// The page turns by itself after each shot.
    bool turnsItself = false;
    bool pluggedIn = true;
    /// That of the camera modules of the device's maker is one the host waits for after each attach.
    int vendorId = kScannerVendorId;
    /// The port of the root hub that the device is plugged into.
    int port = 1;
    /// Image files shown in place of the first numbered pages, in their order.
    QStringList pictures;
    /// Of the firmware that the device runs at first.
    QDate firmwareDate{2024, 1, 15};
    /// The version text of the camera module's image processor: one that begins with "Kex" focuses by unit 9.
    QString ispVersion = "ZN-ISP 2.4.1";
    /// How long after each plugging in the camera's video node can be opened.
    std::chrono::milliseconds videoNodeDelay{0};
    /// The video driver wakes a VIDIOC_DQBUF that waits when the device goes (see `BusDevice`).
    bool unplugWakesDequeue = true;
    /// How long an open of a camera's node takes (see `BusDevice`).
    std::chrono::milliseconds nodeOpenDelay{0};
    /// Another camera of the machine on this root port; 0 for none.
    int webcamPort = 0;
    /// The camera's metadata node beside its video node.
    bool hasMetadataNode = false;
    /// V4L2_FRMSIZE_TYPE_DISCRETE, _STEPWISE or _CONTINUOUS.
    int frameSizeType = 1;
    /// The number of the camera's video node at first, /dev/videoN: a machine with many capture devices or loopback
    /// nodes numbers a new one high.
    int videoNodeNumber = 0;
    /// See `BusDevice::busRoomMBps`.
    int busRoomMBps = 0;
    /// See `BusDevice::mostBuffers`.
    int mostBuffers = 0;
    /// See `BusDevice::largestSizeIntervalMs`.
    int largestSizeIntervalMs = 0;
    /// See `BusDevice::warmUpFrames`.
    int warmUpFrames = 0;
    /// See `BusDevice::formatsBySize`.
    bool formatsBySize = false;
    /// See `BusDevice::linePadding`.
    int linePadding = 0;
    /// The system camera's MJPEG frames keep half the chroma across and all of it down (4:2:2), as most cameras send
    /// them, in place of half each way.
    bool mjpeg422 = false;
};

/// The simulated device with its desk, as the host's USB stack and the person at the desk meet it.
/// Any thread may call, and no call waits.
class Scanner {
public:
    static constexpr int kHighestDeviceType = 249;

    explicit Scanner(ScannerOptions options);

    // The cable: see SimulatorProtocol.h.
    BusDevice enumerate();
    BusReply control(int address, const ControlTransfer& transfer);
    BusReply driverRequest(int address, int driverBinding, const ControlTransfer& transfer);
    BusReply readEndpoint(int address, int endpoint);
    int changeInterface(int address, InterfaceStep step, int interface, int setting);
    CameraFrame cameraFrame(int address, int driverBinding, quint32 pixelFormat, int width, int height);
    ProbedFrame cameraProbe(int address, int driverBinding, quint32 pixelFormat, int width, int height);
    SourceSize cameraSource(int address, int driverBinding);
    DriverCallReply driverCall(int address, int driverBinding, int call, bool onMainThread);
    HandedBuffer handedBuffer(int address, int driverBinding, int handedLast);
    CameraControlReply cameraControl(int address, int driverBinding, quint32 control, bool set, int value);
    bool nodeOpened(const QString& path, bool onMainThread);
    /// Of an open that `nodeOpened` told of, as the program closes it or ends.
    void nodeClosed(const QString& path);
    bool streamStarted(const QString& path);
    bool streamRefused(const QString& path, const QString& stream);
    bool streamTooFast(const QString& path, const QString& stream);

    /// A command of `skrim-sim`.
    CommandResult command(const QStringList& words);

private:
    using Clock = std::chrono::steady_clock;

    /// All that is forgotten when the plug is pulled.
    struct Powered {
        explicit Powered(Scanner& scanner);

        VideoStream video;
        VendorUnit vendorUnit;
        Microphone microphone;
        CameraFunction camera;
        std::bitset<kAudioStreamingInterface + 1> driverDetached;
    };

    // These need the lock.
    bool answersAt(int address);
    /// Through the video driver's node of the binding `driverBinding`.
    bool cameraAnswersAt(int address, int driverBinding);
    /// The video driver lets go of the device and binds to it again, as after a USB reset: the device stays on the
    /// bus, and its camera comes back at another node.
    /// As a USB reset: the driver binds to the camera again under the next free number; where `taken`, the machine's
    /// other camera takes the number that it had, as one bound at that moment.
    void resetCamera(bool taken);
    void runTimedEvents();
    void plug();
    void unplug();
    void takePhoto();
    void shotSent(const VideoStream::Shot& shot);
    QSize stillSize() const;
    /// `route` begins the line of the log.
    BusReply answer(const ControlTransfer& transfer, const QString& route);
    std::optional<QByteArray> dispatch(const ControlTransfer& transfer);
    int selectSetting(int interface, int setting);
    bool act(const QString& name, const QStringList& arguments);
    bool changeType(int deviceType);
    std::optional<QByteArray> report(const QString& name) const;
    void record(const QString& line);

    std::mutex mutex_;
    ScannerOptions options_;
    const QByteArray calibration_;
    DeskCamera camera_;
    Faults faults_;
    FirmwareUpdate firmware_;

    std::optional<Powered> powered_;
    int address_ = 0;
    Clock::time_point pluggedAt_;
    /// Since the driver last bound to the device: its node comes a while after.
    Clock::time_point boundAt_;
    int driverBinding_ = 0;
    int videoNodeNumber_ = 0;
    /// The opens of each node number that programs hold: the kernel gives the number of a node whose device has gone
    /// to a new one only once the last is closed.
    std::map<int, int> heldNodes_;
    /// See `BusDevice::webcamNodeNumber`.
    int webcamNodeNumber_ = 2;
    /// `node-access denied`: see `BusDevice::videoNodeDenied`.
    bool videoNodeDenied_ = false;
    /// `node-access busy`: see `BusDevice::videoNodeBusy`.
    bool videoNodeBusy_ = false;
    /// `node-access no-descriptor`: see `BusDevice::videoNodeWithoutDescriptor`.
    bool videoNodeWithoutDescriptor_ = false;
    /// `interrupted-calls on` or `N`: see `BusDevice::callsInterrupted`.
    int callsInterrupted_ = 0;
    /// `told-interval N/D`: see `BusDevice::toldIntervalNumerator`.
    std::pair<int, int> toldInterval_{-1, 1};
    /// `told-format OPTION…`: see `BusDevice::toldFormat`.
    QStringList toldFormat_;
    /// Of a source that changed its size and keeps it, until the device is plugged in again.
    std::optional<QSize> keptSourceSize_;
    /// Listed beside it, as by a bridge's scaler; empty for none.
    QSize keptAlsoListed_;
    /// `driver-quirks NAME…`: see `BusDevice::driverQuirks`.
    QStringList driverQuirks_;
    int shotCount_ = 0;
    /// `count-anew ms=N`: how far the stamps of the frames have gone back since, in all.
    int stampsBackMs_ = 0;
    std::optional<Clock::time_point> turnAt_;
    std::optional<Clock::time_point> leaveAt_;
    std::optional<Clock::time_point> returnAt_;

    QStringList log_;
    QStringList shots_;
};

} // namespace skrim::sim
