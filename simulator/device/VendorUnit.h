#pragma once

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
        Faults& faults;
        VideoStream& video;
        std::function<void()> takePhoto;
        std::function<void()> restart;
    };

    explicit VendorUnit(Wiring wiring);

    [[nodiscard]] bool set(int selector, const QByteArray& packet);
    /// Nothing for a read that the device does not know.
    [[nodiscard]] std::optional<QByteArray> get(int selector, int length);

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
    bool buzzerOn_ = true;
    bool autoExposure_ = true;
    bool serialNumberAsked_ = false;
    bool calibrationLengthAsked_ = false;
    qsizetype calibrationOffset_ = 0;
};

} // namespace skrim::sim
