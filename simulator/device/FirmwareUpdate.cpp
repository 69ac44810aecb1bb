#include "simulator/device/FirmwareUpdate.h"

#include <QDate>
#include <QtEndian>
#include <zlib.h>

namespace skrim::sim {
namespace {

// Byte 1 of a packet. Byte 0 will not do: in the last data packet it is half of a length.
enum Kind : char { Crc = 0x10, Start = 0x20, Data = 0x30, Rejection = 0x40, Confirmation = 0x50 };

constexpr int kDataHeaderBytes = 7;
constexpr int kFullPayloadBytes = FirmwareUpdate::kPacketBytes - kDataHeaderBytes;

bool startsWithHex(const QByteArray& packet, const char* hex)
{
    return packet.startsWith(QByteArray::fromHex(hex));
}

} // namespace

quint32 crc32Of(const QByteArray& bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size()));
}

FirmwareUpdate::Outcome FirmwareUpdate::receive(const QByteArray& packet, Faults& faults)
{
    if (packet[1] == Data)
        return receiveData(packet);

    if (packet[1] == Start && startsWithHex(packet, "30 20 00 01 0F F9 01")) {
        received_.clear();
        state_ = State::Receiving;
        return Outcome::Taken;
    }
    if (packet[1] == Crc && startsWithHex(packet, "7A 10 1F FF") && state_ != State::Idle) {
        const bool fits = qFromBigEndian<quint32>(packet.constData() + 4) == crc32Of(received_);
        state_ = fits && !faults.strikes(Fault::BadCrc) ? State::CrcGood : State::CrcBad;
        return Outcome::Taken;
    }
    if (packet[1] == Rejection && startsWithHex(packet, "7A 40 1F FF")) {
        state_ = State::Idle;
        return Outcome::Taken;
    }
    if (packet[1] == Confirmation && startsWithHex(packet, "7A 50 1F FF") && state_ == State::CrcGood) {
        installed_ = received_;
        ++updateCount_;
        state_ = State::Idle;
        return Outcome::Installed;
    }
    return Outcome::Refused;
}

FirmwareUpdate::Outcome FirmwareUpdate::receiveData(const QByteArray& packet)
{
    const bool isLast = packet[3] == 0;
    const int length = isLast ? uint8_t(packet[0]) | uint8_t(packet[2]) << 8 : kFullPayloadBytes;
    const bool wellFormed =
        isLast ? startsWithHex(packet.mid(4), "0F F9 01") : startsWithHex(packet, "00 30 00 01 0F F9 01");
    if (state_ != State::Receiving || !wellFormed || length < 1 || length > kFullPayloadBytes)
        return Outcome::Refused;
    received_ += packet.mid(kDataHeaderBytes, length);
    if (isLast)
        state_ = State::Received;
    return Outcome::Taken;
}

QByteArray FirmwareUpdate::answer() const
{
    return QByteArray::fromHex(state_ == State::CrcGood ? "7A 10 1F 30 40 FF" : "7A 10 1F 00 00 FF");
}

QByteArray FirmwareUpdate::version() const
{
    const QDate date = date_.addDays(updateCount_);
    return QStringLiteral("V1.0.%1 %2").arg(updateCount_).arg(date.toString("yyyy.MM.dd")).toLatin1();
}

} // namespace skrim::sim
