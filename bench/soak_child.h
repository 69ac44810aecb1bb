#pragma once

#include "tests/support/QtSupport.h"

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace skrim::soak {

/// The seed that the environment variable names, or a new one, told on standard error after the area's name, with how
/// to repeat the run.
unsigned seedOf(const char* variable, const char* area);

/// The entry that the benches driving the application share: started as the application's child, runs the
/// application; otherwise runs `drive` in a home of its own, on a virtual display, under a Qt core application, with
/// the draws of the seed that `seedVariable` names.
int runDriver(int argc, char** argv, const char* seedVariable, const char* area,
              const std::function<void(std::mt19937&)>& drive);

/// What a bench that drives the application counts wrong among the pages that it lists and that are on the disk.
struct PageFaults {
    int lost = 0;
    int doubledByName = 0;
    int doubledByContent = 0;
    int doubledByNumber = 0;
    int listedWithoutFile = 0;
};

/// Files that a bench drops among the pages begin so: a pipe, a link to a device, a huge file under a picture's name.
inline constexpr char kDroppedPrefix[] = "dropped-";

/// The files under `folder` and its folders, links and dropped files left out: the pages that a bench counts on the
/// disk.
QStringList filesUnder(const QString& folder);

/// How many of `files` hold the same bytes as one before them.
int doubledByContent(const QStringList& files);

/// The services that a process started, each held as found, by their program's name: one that ends is reaped by the
/// application, or by whoever takes it as an orphan once the application is killed, and its id may be another
/// program's by the time that the bench signals it.
std::vector<std::pair<test::HeldProcess, QString>> childrenOf(pid_t parent);

/// The wall clock of the programs that the bench starts, which it can set, through the library that fakes it; their
/// steady clocks go on as before, as when a clock is set.
class FakeClock {
public:
    FakeClock();

    /// Into the environment that the programs are started with. False, changing nothing, without the library.
    bool fakeIn(QProcessEnvironment& environment) const;
    /// Seconds from the true time: a negative number puts the clock back.
    void setOffset(long seconds) const;

private:
    const QString file_;
};

/// The application under test, in a child process of the bench: the bench's own program, started with `mode`, which
/// runs `runApplication`. Killed when it goes.
class Child {
public:
    Child(const QString& mode, const QProcessEnvironment& environment);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_t(process_.processId()); }
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }

    /// The next line that the application said, without its mark, if one comes within the time.
    std::optional<QString> nextLine(std::chrono::milliseconds wait);

    /// A command to the driver: "language de".
    void order(const QByteArray& command) { process_.write(command + '\n'); }

    /// Asks the driver to quit, and kills the application if it has not ended within a minute.
    void quit();
    void kill();

private:
    std::optional<QString> readRest();

    QProcess process_;
};

} // namespace skrim::soak
