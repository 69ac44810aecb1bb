#include "tests/support/Sandbox.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace skrim::test {

TempDir::TempDir()
{
    std::string name = fs::temp_directory_path() / "skrim-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

PrivateHome::PrivateHome()
{
    if (getenv(kInParentsHome))
        return;
    const fs::path& root = root_.emplace().path();
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_STATE_HOME", "state"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, name] : folders) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        setenv(variable, folder.c_str(), 1);
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (root / "no-bus").string()).c_str(), 1);
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$@\" >> \"$HOME/handed-to-the-desktop\"\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin.string() + ':' + getenv("PATH")).c_str(), 1);
    setenv("SKRIM_HELPER_SOCKET", (root / "no-helper").c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const char* variable : {"LANGUAGE", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        unsetenv(variable);
}

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display and writes its number to the pipe once it is ready.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const std::string readyFd = std::to_string(ready[1]);
    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", "1920x1200x24", "-dpi", "96", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ready[1]);
    std::string number;
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

VirtualDisplay::~VirtualDisplay()
{
    // The server notes a SIGTERM and ends once it next wakes. One that comes after its last look and before it waits
    // for its clients is noted too late for that wait, which with no client left lasts until a timer of its own,
    // minutes away. So it is asked again until it has ended: a request that finds it waiting wakes it.
    constexpr auto kAskAgain = std::chrono::milliseconds(100);
    for (;;) {
        kill(server_, SIGTERM);
        const auto next = std::chrono::steady_clock::now() + kAskAgain;
        do {
            const pid_t ended = waitpid(server_, nullptr, WNOHANG);
            if (ended == server_ || (ended < 0 && errno != EINTR))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < next);
    }
}

fs::path buildDirectory()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace skrim::test
