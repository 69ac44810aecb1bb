#pragma once

#include "simulator/SimulatorProtocol.h"
#include "simulator/device/Descriptors.h"
#include "simulator/device/DeskCamera.h"
#include "simulator/device/Faults.h"

namespace skrim::sim {

/// The streaming interface: probe and commit, and frames cut into payloads, with the still pairs among them.
class VideoStream {
public:
    /// A still pair as it left the device.
    struct Shot {
        int number = 0;
        /// The number printed on the first page that it shows.
        int firstPage = 0;
        QByteArray page;
        QByteArray laser;
    };

    VideoStream(VideoTransport transport, DeskCamera& camera, Faults& faults,
                std::function<void(const Shot&)> shotSent);

    /// A request to the interface; nothing for a stall.
    std::optional<QByteArray> control(const ControlTransfer& transfer);
    [[nodiscard]] bool selectSetting(int setting);
    void stop();

    bool isRunning() const;
    QSize frameSize() const { return frameSize_; }

    /// The pair goes out once it is rendered.
    void takePhoto(int shotNumber, QSize stillSize);
    /// The two byte counts of the oldest pair that is not acknowledged; zeros without one.
    QByteArray pendingSizes() const;
    void acknowledge();

    /// The payloads that are due. A status of "no device" tells that the plug was pulled in mid-frame.
    BusReply read();

private:
    using Clock = std::chrono::steady_clock;

    struct Capture {
        int number;
        int firstPage;
        std::shared_ptr<const Rendering> stills;
        /// Not sent before then, where the pair comes late.
        Clock::time_point notBefore;
    };

    QByteArray negotiated(QByteArray wish) const;
    void sendPair(const Capture& capture, BusReply& reply);
    void sendStill(const QByteArray& jpeg, BusReply& reply);
    void sendFrame(QByteArray jpeg, bool isStill, BusReply& reply);

    const VideoTransport transport_;
    DeskCamera& camera_;
    Faults& faults_;
    std::function<void(const Shot&)> shotSent_;

    QByteArray probe_;
    bool committed_ = false;
    int setting_ = 0;
    QSize frameSize_;
    Clock::duration frameInterval_{};
    Clock::time_point nextFrameAt_;
    bool frameId_ = false;

    std::deque<Capture> captures_;
    std::deque<QByteArray> unacknowledged_;
    /// A laser frame held back by `late-laser`, and when it goes. Video frames go on meanwhile, and no other still.
    std::optional<std::pair<QByteArray, Clock::time_point>> lateLaser_;
    /// `stream-stops` struck: nothing more comes, stills included, until the stream is started again.
    bool silent_ = false;
};

} // namespace skrim::sim
