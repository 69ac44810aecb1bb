#pragma once

#include "simulator/device/Descriptors.h"
#include "simulator/device/FirmwareUpdate.h"

#include <QSize>

#include <functional>

namespace skrim::sim {

class VideoStream;

/// The commands of unit 1, and the settings that they change until the power goes.
///
/// The packets are spelled out here and shared with nobody, so that they check the application's: whatever is not
/// exactly a known packet is refused.
class VendorUnit {
public:
    /// What outlasts the power, and what the commands act on.
    struct Wiring {
        int deviceType;
        const QByteArray& calibration;
        FirmwareUpdate& firmware;
        const QString& ispVersion;
        Faults& faults;
        VideoStream& video;
        std::function<void()> takePhoto;
        std::function<void()> restart;
    };

    explicit VendorUnit(Wiring wiring);

    [[nodiscard]] bool set(int selector, const QByteArray& packet);
    /// Nothing for a read that the device does not know.
    [[nodiscard]] std::optional<QByteArray> get(int selector, int length);

    /// The extension units of the camera module: 9 its focus, version and button latch, 3 the button state of the
    /// other module type. GET_INFO answers that a known control can be read and set.
    [[nodiscard]] bool setExtension(int unit, int selector, const QByteArray& packet);
    [[nodiscard]] std::optional<QByteArray> getExtension(int unit, int selector, int length);
    [[nodiscard]] static bool hasControl(int unit, int selector);
    /// The length of a control of an extension unit; nothing for one that the device does not have.
    [[nodiscard]] static std::optional<int> extensionControlSize(int unit, int selector);

    /// A press of the armed button that the host finds by polling, as on the system's camera driver.
    void latchPress() { buttonLatched_ = true; }
    /// The mode that the Kex module reports on selector 22 of unit 9: 1 or 2 are what a device answers.
    void setAutoFocusMode(int mode) { autoFocusMode_ = mode; }

    bool isButtonArmed() const { return buttonArmed_; }
    QSize stillSize() const { return stillSize_; }

private:
    struct Command;
    static const std::vector<Command>& commands();

    bool setStillSize(const QByteArray& packet);
    bool receiveFirmware(const QByteArray& packet);
    std::optional<QByteArray> answer(int selector, int length);
    QByteArray serialNumber();
    QByteArray stillSizePacket() const;
    QByteArray nextCalibrationBlock(int length);

    Wiring wiring_;
    QSize stillSize_;
    bool interpolates_ = false;
    bool buttonArmed_ = false;
    bool buttonLatched_ = false;
    /// Polls left until a focus run ends; 0 when none runs.
    int focusPollsLeft_ = 0;
    int autoFocusMode_ = 1;
    bool buzzerOn_ = true;
    bool autoExposure_ = true;
    bool serialNumberAsked_ = false;
    bool calibrationLengthAsked_ = false;
    qsizetype calibrationOffset_ = 0;
};

} // namespace skrim::sim
