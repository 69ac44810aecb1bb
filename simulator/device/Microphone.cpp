#include "simulator/device/Microphone.h"

#include "simulator/device/Descriptors.h"

#include <numbers>

namespace skrim::sim {
namespace {

constexpr int kPacketsPerRead = 10;
constexpr int kSamplesPerPacket = kSampleRate / 1000;
constexpr double kToneHz = 440;
constexpr double kAmplitude = 8000;

QByteArray tonePacket(qint64 number)
{
    QByteArray packet;
    for (int index = 0; index < kSamplesPerPacket; ++index) {
        const double seconds = double(number * kSamplesPerPacket + index) / kSampleRate;
        const auto sample = qint16(kAmplitude * std::sin(2 * std::numbers::pi * kToneHz * seconds));
        packet += littleEndian(quint16(sample), 2).repeated(2);
    }
    return packet;
}

} // namespace

void Microphone::setRunning(bool running)
{
    startedAt_ = running ? std::optional(Clock::now()) : std::nullopt;
    packetsSent_ = 0;
}

BusReply Microphone::read()
{
    BusReply reply{.waitMs = kPacketsPerRead};
    if (!startedAt_)
        return reply;
    const qint64 played = (Clock::now() - *startedAt_) / std::chrono::milliseconds(1);
    for (const qint64 due = played - played % kPacketsPerRead; packetsSent_ < due; ++packetsSent_)
        reply.packets += tonePacket(packetsSent_);
    return reply;
}

} // namespace skrim::sim
