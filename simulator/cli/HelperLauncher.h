#pragma once

#include "platform/UniqueFd.h"

#include <QProcess>
#include <QSocketNotifier>

#include <atomic>
#include <mutex>

namespace skrim::sim {

/// Does for the simulator's helper what systemd does for the real one: holds its socket, and starts it whenever a
/// client waits there and it is not running. Lives on the main thread.
class HelperLauncher {
public:
    HelperLauncher(UniqueFd listener, const QString& logFolder);
    ~HelperLauncher();

    /// 0 while no helper runs. Any thread.
    pid_t helperPid() const { return pid_; }
    /// Kills the helper that runs, if one does. Any thread: by a descriptor of the process, not its id, which the main
    /// thread may have reaped it from meanwhile, and another program's process may have taken.
    void killHelper();
    /// From its next start the helper asks polkit, on the system bus that the environment names, as the installed one
    /// does; or it serves only the user who runs it, which it does at first. Any thread.
    void setAsksPolkit(bool asks) { asksPolkit_ = asks; }

private:
    void startHelper();
    void helperEnded();

    UniqueFd listener_;
    QSocketNotifier clientWaits_;
    QProcess helper_;
    std::atomic<pid_t> pid_ = 0;
    std::mutex heldMutex_;
    /// A pidfd of the helper while it runs.
    UniqueFd held_;
    QString logFolder_;
    std::atomic<bool> asksPolkit_ = false;
};

} // namespace skrim::sim
