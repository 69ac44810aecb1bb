#include "simulator/cli/HelperLauncher.h"

#include "platform/Installation.h"

#include <QTimer>
#include <fcntl.h>
#include <sys/pidfd.h>
#include <sys/prctl.h>

#include <csignal>

namespace skrim::sim {
namespace {

constexpr int kActivationFd = 3;
constexpr std::chrono::milliseconds kRestartDelay{100};
constexpr int kTimeToEndMs = 2000;

} // namespace

HelperLauncher::HelperLauncher(UniqueFd listener, const QString& logFolder)
    : listener_(std::move(listener)), clientWaits_(listener_.get(), QSocketNotifier::Read), logFolder_(logFolder)
{
    helper_.setProgram("/bin/sh");
    helper_.setProcessChannelMode(QProcess::ForwardedChannels);
    helper_.setChildProcessModifier([socket = listener_.get()] {
        dup2(socket, kActivationFd);
        fcntl(kActivationFd, F_SETFD, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    QObject::connect(&clientWaits_, &QSocketNotifier::activated, [this] { startHelper(); });
    QObject::connect(&helper_, &QProcess::finished, &clientWaits_, [this] { helperEnded(); });
}

HelperLauncher::~HelperLauncher()
{
    helper_.disconnect();
    if (helper_.state() == QProcess::NotRunning)
        return;
    helper_.terminate();
    helper_.waitForFinished(kTimeToEndMs);
}

void HelperLauncher::startHelper()
{
    clientWaits_.setEnabled(false);
    // Socket activation names the process that is meant, and only a shell that becomes that process knows its id.
    QStringList arguments{"-c",           R"(LISTEN_FDS=1 LISTEN_PID=$$ exec "$@")",
                          "sh",           programPath("skrim-sim-helper"),
                          "--log-folder", logFolder_};
    if (!asksPolkit_)
        arguments << "--own-user";
    helper_.setArguments(arguments);
    helper_.start();
    const auto pid = pid_t(helper_.processId());
    const std::lock_guard lock(heldMutex_);
    held_ = UniqueFd(pid > 0 ? pidfd_open(pid, 0) : -1);
    pid_ = pid;
}

void HelperLauncher::killHelper()
{
    const std::lock_guard lock(heldMutex_);
    if (held_)
        pidfd_send_signal(held_.get(), SIGKILL, nullptr, 0);
}

void HelperLauncher::helperEnded()
{
    const std::lock_guard lock(heldMutex_);
    held_ = UniqueFd();
    pid_ = 0;
    QTimer::singleShot(kRestartDelay, &clientWaits_, [this] { clientWaits_.setEnabled(true); });
}

} // namespace skrim::sim
