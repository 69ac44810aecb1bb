#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace skrim;

namespace {

constexpr const char* kRelaunched = "relaunched";
constexpr const char* kUnrunnable = "unrunnable";
constexpr const char* kOlder = "older";

/// The descriptors of `path` that a program started by this one would be given.
int inheritable(const char* path)
{
    struct stat lock = {};
    if (stat(path, &lock) != 0)
        return -1;
    int count = 0;
    for (int fd = 0; fd < 1024; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        struct stat file = {};
        count += flags >= 0 && !(flags & FD_CLOEXEC) && fstat(fd, &file) == 0 && file.st_dev == lock.st_dev &&
                 file.st_ino == lock.st_ino;
    }
    return count;
}

void say(const char* text, int value)
{
    std::printf("%s %d\n", text, value);
    std::fflush(stdout);
}

bool waitForLine()
{
    char line[16];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

} // namespace

/// `PATH relaunch` takes the lock on PATH and runs itself again in place, as the application relaunches. `PATH
/// relaunched`, so run or started as such, says that it started, takes the lock once told to (the application builds
/// its application object first), says what it holds and what it would hand to a program of its own, and ends at the
/// end of its input. `PATH unrunnable` takes the lock, fails to run a program that is not there and says what it holds
/// and would hand on then, as the application does before it says that it could not start again. `PATH relaunch
/// PROGRAM` runs PROGRAM in its place, as after a package upgrade, as `PATH older`: a build that looks for no lock
/// handed on, which says that it started and takes the lock at once.
int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (std::strcmp(argv[2], kUnrunnable) == 0) {
        // The very file that runs, as the relaunch finds it, but no longer runnable: the lock is handed on, and the
        // exec fails all the same.
        say("taken", instance_lock::take(path));
        chmod(argv[0], S_IRUSR | S_IWUSR);
        instance_lock::handOnAtExec(QString::fromLocal8Bit(argv[0]));
        char* again[] = {argv[0], nullptr};
        execv(argv[0], again);
        instance_lock::keepAfterFailedExec();
        say("inheritable", inheritable(argv[1]));
        say("variable", std::getenv("SKRIM_INSTANCE_LOCK_FD") != nullptr);
        while (waitForLine()) {
        }
        return 0;
    }
    if (std::strcmp(argv[2], kOlder) == 0) {
        say("started", 1);
        unsetenv("SKRIM_INSTANCE_LOCK_FD");
        say("taken", instance_lock::take(path));
        while (waitForLine()) {
        }
        return 0;
    }
    if (std::strcmp(argv[2], kRelaunched) != 0) {
        // After an upgrade, the program at the path is another file, and here one that knows no lock handed on.
        char* const program = argc > 3 ? argv[3] : argv[0];
        say("taken", instance_lock::take(path));
        instance_lock::handOnAtExec(QString::fromLocal8Bit(program));
        char* again[] = {program, argv[1], const_cast<char*>(argc > 3 ? kOlder : kRelaunched), nullptr};
        execv(program, again);
        return 1;
    }
    say("started", 1);
    if (!waitForLine())
        return 1;
    say("taken", instance_lock::take(path));
    say("inheritable", inheritable(argv[1]));
    say("variable", std::getenv("SKRIM_INSTANCE_LOCK_FD") != nullptr);
    while (waitForLine()) {
    }
    return 0;
}
