// The running instance's window under second starts that call it as fast as they can, as a launcher that repeats, or
// another program of the user's that does: how late its event loop comes round (one turn in a hundred), and how many of
// the calls of a real second start among them are answered, against the same without the flood.

#include "bench/support/Bench.h"
#include "platform/InstanceCall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <thread>
#include <vector>

using namespace skrim;
using namespace std::chrono_literals;

namespace {

constexpr int kFlooders = 6;
constexpr auto kRound = 3s;
constexpr auto kTick = 5ms;
/// As a second start tries again while the instance does not answer.
constexpr auto kCallAgainAfter = 50ms;

/// Connects to `path` again and again until killed; holds up to a few hundred of the connections where `holds`, as
/// callers that connect and say nothing.
[[noreturn]] void flood(const QByteArray& path, bool holds)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(path, address.sun_path);
    std::vector<int> held;
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !holds) {
            close(fd);
            continue;
        }
        held.push_back(fd);
        if (held.size() > 200) {
            close(held.front());
            held.erase(held.begin());
        }
    }
}

struct Round {
    double gapMs = 0; ///< The 99th percentile of the gaps between ticks.
    double answeredShare = 0;
};

/// `floodPath` takes the flood: the listener's socket, or one that nobody answers, which loads the machine as much.
Round round(const QString& socketPath, const QString& floodPath, int flooders, bool holds)
{
    std::vector<pid_t> children;
    for (int child = 0; child < flooders; ++child)
        if (const pid_t pid = fork(); pid == 0)
            flood(QFile::encodeName(floodPath), holds);
        else
            children.push_back(pid);

    auto last = std::chrono::steady_clock::now();
    std::vector<double> gapsMs;
    QTimer tick;
    tick.setInterval(kTick);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        gapsMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    tick.start();
    std::atomic<bool> done = false;
    std::future<std::pair<int, int>> calls = std::async(std::launch::async, [&] {
        int answered = 0;
        int made = 0;
        while (!done) {
            ++made;
            answered += instance_call::callForward(socketPath, {}, 5s).has_value();
            std::this_thread::sleep_for(kCallAgainAfter);
        }
        return std::pair(answered, made);
    });
    // The application's own loop, which deletes what is let go, as a loop of processEvents would not.
    QEventLoop loop;
    QTimer::singleShot(kRound, &loop, [&] { done = true; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done && calls.wait_for(0s) == std::future_status::ready)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    for (const pid_t child : children) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    const auto [answered, made] = calls.get();
    // The worst gaps of a loaded machine are its scheduler's; one in a hundred is the loop's.
    std::ranges::sort(gapsMs);
    const double gapMs = gapsMs.empty() ? 0 : gapsMs[gapsMs.size() * 99 / 100];
    return {gapMs, made ? double(answered) / made : 0};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString socketPath = folder.filePath("instance.socket");
    int broughtForward = 0;
    const instance_call::Listener listener(socketPath, [&](const instance_call::Launch&) {
        ++broughtForward;
        return instance_call::Answer::CameForward;
    });
    if (!listener.isListening())
        return 1;

    // Takes no call, so that its queue is full as the listener's is under the flood.
    const QString elsewhere = folder.filePath("elsewhere.socket");
    sockaddr_un address{.sun_family = AF_UNIX};
    std::ranges::copy(QFile::encodeName(elsewhere), address.sun_path);
    const int unanswered = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(unanswered, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(unanswered, 8) != 0)
        return 1;

    const Round idle = round(socketPath, socketPath, 0, false);
    const Round loaded = round(socketPath, elsewhere, kFlooders, false);
    const Round flooded = round(socketPath, socketPath, kFlooders, false);
    const Round held = round(socketPath, socketPath, kFlooders, true);
    bench::report("instance.event_gap_p99_ms_idle", idle.gapMs);
    bench::report("instance.event_gap_p99_ms_with_a_flood_elsewhere", loaded.gapMs);
    bench::report("instance.event_gap_p99_ms_under_a_flood_of_callers", flooded.gapMs);
    bench::report("instance.event_gap_p99_ms_under_callers_that_hang", held.gapMs);
    bench::report("instance.event_gap_p99_under_a_flood_to_a_flood_elsewhere", flooded.gapMs / loaded.gapMs);
    bench::report("instance.second_starts_answered_share_with_a_flood_elsewhere", loaded.answeredShare);
    bench::report("instance.second_starts_answered_share_under_a_flood", flooded.answeredShare);
    bench::report("instance.second_starts_answered_share_under_callers_that_hang", held.answeredShare);
    bench::report("instance.brought_forward", broughtForward);
    return 0;
}
