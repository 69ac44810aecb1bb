#pragma once

#include "protocol/SKDeviceHelperProtocol.h"
#include "tests/support/Simulator.h"

#include <mutex>

namespace skrim::test {

inline constexpr int kVendorId = 0x04FC;
inline constexpr int kProductId = 0x6333;
inline const SimulatorOptions kQuick{.scene = "empty", .stillSize = {320, 240}};

/// A bare client of the helper that keeps what it is sent.
class HelperClient {
public:
    struct Received {
        QList<bool> presence;
        int frameCount = 0;
        QByteArray lastFrame;
        QList<Shot> shots;
        QByteArray lastPage;
        QByteArray lastLaser;
        QByteArray sound;
        std::tuple<int, int, int> soundFormat;
    };

    explicit HelperClient(const QString& socketPath, std::chrono::milliseconds timePerPair = {});

    /// Throws when no reply comes.
    template <class Result, class... Args>
    Result call(Method<Result(helper::Authorization, Args...)> method, const std::type_identity_t<Args>&... arguments)
    {
        return channel_.call(method, authorization, arguments...).value();
    }

    int connect() { return call(helper::kConnectDevice, kVendorId, kProductId).code; }
    /// Connects, starts the stream and waits for a frame.
    [[nodiscard]] bool stream(QSize size = {1536, 1152});
    /// A vendor packet, filled up with zeros to `length`.
    int set(int selector, const char* hex, int length = 0);
    helper::DataReply get(int selector, int length);
    int takePhoto() { return set(10, "7A 10 A9 00 A7"); }

    Received received() const;
    [[nodiscard]] bool waitForShots(qsizetype count) const;
    [[nodiscard]] bool waitForFrames(int more) const;
    Channel& channel() { return channel_; }

    helper::Authorization authorization = QByteArray(helper::kAuthorizationBytes, 'a');

private:
    mutable std::mutex mutex_;
    Received received_;
    Channel channel_;
};

void expectEveryCommandRefused(HelperClient& client, helper::AuthorizationError error);

/// While `owner` streams, `intruder` tries everything and neither gets nor changes a thing.
void expectShutOut(HelperClient& intruder, helper::AuthorizationError error, HelperClient& owner, Simulator& simulator);

} // namespace skrim::test
