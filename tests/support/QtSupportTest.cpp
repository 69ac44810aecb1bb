#include "tests/support/QtSupport.h"

#include <linux/sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace skrim::test {
namespace {

/// A child that waits for its end, under the id given where that is free, as one that takes an id that has come round
/// again; -1 with errno where it could not be made so (EPERM without the right to choose an id).
pid_t childWaiting(pid_t id = 0)
{
    pid_t ids[] = {id};
    clone_args arguments{};
    arguments.exit_signal = SIGCHLD;
    if (id > 0) {
        arguments.set_tid = reinterpret_cast<std::uintptr_t>(ids);
        arguments.set_tid_size = 1;
    }
    const auto child = pid_t(syscall(SYS_clone3, &arguments, sizeof arguments));
    if (child == 0) {
        pause();
        _exit(0);
    }
    return child;
}

void end(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// A service that had ended was killed by its id after a wait for it, and so was whatever had taken that id meanwhile:
// here a stopped process that took it, as the helper of a test beside may. Held, the one that ended is told as ended,
// and a signal reaches no other.
TEST(HeldProcess, ReachesNoProcessThatHasTakenTheIdOfOneThatEnded)
{
    const pid_t first = childWaiting();
    ASSERT_GT(first, 0);
    const std::optional<unsigned long long> firstStart = startTicksOf(first);
    const HeldProcess held(first, firstStart);
    ASSERT_EQ(held.pid(), first);
    EXPECT_FALSE(held.hasEnded());
    end(first);
    EXPECT_TRUE(held.hasEnded());
    // Past the clock's tick, which the starts are told in.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const pid_t next = childWaiting(first);
    if (next < 0 && errno == EPERM)
        GTEST_SKIP() << "no right to give a process the id of its choice";
    ASSERT_EQ(next, first) << "the id was taken again before the test could";
    ASSERT_EQ(kill(next, SIGSTOP), 0);
    EXPECT_FALSE(hasEnded(first)) << "by its id, the one that ended seems to run on";
    EXPECT_TRUE(held.hasEnded());
    EXPECT_FALSE(held.signal(SIGKILL));
    EXPECT_FALSE(HeldProcess(next, firstStart).signal(SIGKILL)) << "a start of another";
    int status = 0;
    EXPECT_EQ(waitpid(next, &status, WUNTRACED), next);
    EXPECT_TRUE(WIFSTOPPED(status)) << "the process that took the id was killed";
    end(next);
}

TEST(HeldProcess, SignalsTheProcessThatItHolds)
{
    const pid_t child = childWaiting();
    ASSERT_GT(child, 0);
    const HeldProcess held(child);
    EXPECT_TRUE(held.signal(SIGKILL));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(held.hasEnded());
    EXPECT_TRUE(HeldProcess().hasEnded());
    EXPECT_FALSE(HeldProcess().signal(0));
}

} // namespace
} // namespace skrim::test
