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
    /// A read of the state is on its way: the next waits for it, as a slow control would have reads pile up on the
    /// commands' queue, ahead of the shots and the shutter polls, and go on after the run.
    bool asking_ = false;
    /// Counts the runs, so that the answer of a read made for an earlier one ends no later one.
    int runs_ = 0;
};

} // namespace skrim
