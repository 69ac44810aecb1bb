#pragma once

#include <QTimer>

namespace skrim {

class SKCommand;

/// Whether the camera is a Kex module. It may ask the device, so call it on the commands' queue.
bool isKexModule(SKCommand& command);

/// Focuses the camera. Only a Kex module says when it has finished, so only there is a run ever under way. Main thread.
class FocusRun : public QObject {
    Q_OBJECT

public:
    explicit FocusRun(SKCommand& command, std::chrono::milliseconds pollInterval = std::chrono::milliseconds(500));

    void start();
    /// Stops waiting for the device.
    void stop();
    bool isRunning() const { return poll_.isActive(); }

signals:
    void runningChanged(bool running);

private:
    void askStatus();

    SKCommand& command_;
    QTimer poll_;
};

} // namespace skrim
