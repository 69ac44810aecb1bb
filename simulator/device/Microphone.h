#pragma once

#include "simulator/SimulatorProtocol.h"

namespace skrim::sim {

/// A tone of 440 Hz in real time: 48000 Hz, stereo, 16 bits, in packets of a millisecond.
class Microphone {
public:
    void setRunning(bool running);

    /// What has been played since the last read, in whole transfers.
    BusReply read();

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> startedAt_;
    qint64 packetsSent_ = 0;
};

} // namespace skrim::sim
