#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace skrim::test {
namespace {

/// The display server notes a SIGTERM and ends once it next wakes, so that one which comes just before it waits for
/// its clients is missed until a timer of its own, minutes later. Here a server that misses the first: the display
/// still ends with it, and soon.
TEST(VirtualDisplay, EndsAServerThatMissesTheFirstRequestToEnd)
{
    const TempDir folder;
    const std::string server = folder.file("Xvfb");
    // It is told to write the number of its display to the file descriptor after -displayfd.
    std::ofstream(server) << "#!/bin/sh\n"
                             "asked=0\n"
                             "trap 'asked=$((asked + 1)); [ $asked -lt 2 ] || exit 0' TERM\n"
                             "eval \"echo 99 >&$2\"\n"
                             "while :; do sleep 0.01; done\n";
    std::filesystem::permissions(server, std::filesystem::perms::owner_all);

    // In a process of its own, which is ended if the display does not end.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("PATH", (folder.path().string() + ':' + getenv("PATH")).c_str(), 1);
        bool named = false;
        {
            const VirtualDisplay display;
            named = std::string(getenv("DISPLAY")) == ":99";
        }
        _exit(named ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        // Its server then gets a second SIGTERM as its parent dies.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "the display did not end in 10 s";
    }
    ASSERT_EQ(ended, child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the display was not :99";
}

} // namespace
} // namespace skrim::test
