#pragma once

#include "tests/support/Sandbox.h"

#include <QSize>
#include <QStringList>

#include <memory>

namespace skrim {
class ServiceProcess;
}

namespace skrim::test {

struct SimulatorOptions {
    int type = 65;
    QString scene = "book";
    /// When valid, stills have this size whatever is asked for. Small ones keep a test quick.
    QSize stillSize;
    bool isochronous = false;
    int calibrationVersion = 2;
    bool turnsItself = false;
    bool pluggedIn = true;
    int vendorId = 0x04FC;
    /// The port of the root hub that the device is plugged into.
    int port = 1;
    /// Image files shown in place of the first pages of the scene.
    QStringList pictures;
    /// The system bus of a helper that asks polkit (`helper-access polkit`), when it is not the machine's.
    QString systemBus;
    /// Of the firmware that the device reports at first, as its version text carries it: "yyyy.MM.dd".
    QString firmwareDate = "2024.01.15";
    /// The version text of the camera module's image processor.
    QString ispVersion = "ZN-ISP 2.4.1";
    /// How long after each plugging in the camera's video node can be opened, as udev makes it after the device has
    /// been told of.
    int videoNodeDelayMs = 0;
    /// The video driver wakes a VIDIOC_DQBUF that waits for a frame when the device goes. Linux 6.1's may not.
    bool unplugWakesDequeue = true;
    /// How long an open of a camera's node takes, as a real driver powers the camera up first.
    int nodeOpenDelayMs = 0;
    /// Another camera of the machine, on this port of the root hub; 0 for none.
    int webcamPort = 0;
    /// The scanner's camera has a metadata node beside its video node, as uvcvideo gives it.
    bool metadataNode = false;
    /// How the camera tells its frame sizes and rates: "discrete", "stepwise" or "continuous".
    QString frameSizes = "discrete";
    /// The number of the camera's video node, /dev/videoN.
    int videoNode = 0;
    /// The bytes a second, in millions, that the USB bus has room for beside its other devices; 0 for enough.
    int busRoomMBps = 0;
    /// The most buffers that the driver gives a program; 0 for as many as it asks, up to 8.
    int mostBuffers = 0;
    /// The camera sends its frames of its largest size so many milliseconds apart, the one rate it lists for it; 0 for
    /// the rates of the other sizes.
    int largestSizeIntervalMs = 0;
    /// The first frames of each stream of the system's camera come dark, as it sets its exposure anew at each start.
    int warmUpFrames = 0;
    /// The camera lists YUYV alone at its largest size and MJPEG alone at the others.
    bool formatsBySize = false;
    /// The bytes that the camera's driver leaves after each line of an uncompressed frame, as one that aligns them.
    int linePadding = 0;
    /// The camera's MJPEG frames keep half the chroma across and all of it down (4:2:2), as most cameras send them.
    bool mjpeg422 = false;
};

/// A still pair, by the sizes and checksums of its page and its laser frame.
struct Shot {
    qsizetype pageBytes = 0;
    quint32 pageCrc = 0;
    qsizetype laserBytes = 0;
    quint32 laserCrc = 0;

    static Shot of(const QByteArray& page, const QByteArray& laser);
    bool operator==(const Shot&) const = default;
};

/// A running simulated scanner with the real helper above it (docs/simulator.md). It sets SKRIM_HELPER_SOCKET for this
/// process and its children. Any thread may call; what cannot be done throws.
class Simulator {
public:
    explicit Simulator(const SimulatorOptions& options = {});
    ~Simulator();

    /// A command of `skrim-sim`, such as "press" or "fault stall selector=21". Gives its output.
    QByteArray run(const QString& command);

    /// One line for each request and event: "SET 1/29 30: 00 B0", "GET 1/29 64", "shot 1".
    QStringList log();
    /// Every pair that the device has sent, as it was before any fault struck.
    QList<Shot> shots();
    QByteArray calibration() { return run("calibration"); }
    QByteArray firmware() { return run("firmware"); }
    /// 0 while no helper runs. It starts with the first connection.
    pid_t helperPid() { return run("helper-pid").trimmed().toInt(); }

    QString folder() const;
    QString helperSocket() const;

private:
    TempDir folder_;
    std::unique_ptr<ServiceProcess> process_;
};

} // namespace skrim::test
