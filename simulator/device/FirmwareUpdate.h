#pragma once

#include "simulator/device/Faults.h"

#include <QDate>

namespace skrim::sim {

quint32 crc32Of(const QByteArray& bytes);

/// The device's side of a firmware transfer, and the firmware that it runs.
class FirmwareUpdate {
public:
    static constexpr int kPacketBytes = 4096;

    /// Runs firmware of `date`; each update is a day later.
    explicit FirmwareUpdate(QDate date) : date_(date) {}

    enum class Outcome { Taken, Refused, Installed };

    [[nodiscard]] Outcome receive(const QByteArray& packet, Faults& faults);

    /// What a read gives: after the CRC packet, whether that fits the bytes received.
    QByteArray answer() const;

    QByteArray version() const;
    /// The file of the last confirmed transfer.
    const QByteArray& installed() const { return installed_; }

private:
    enum class State { Idle, Receiving, Received, CrcGood, CrcBad };

    Outcome receiveData(const QByteArray& packet);

    State state_ = State::Idle;
    QByteArray received_;
    QByteArray installed_;
    QDate date_;
    int updateCount_ = 0;
};

} // namespace skrim::sim
