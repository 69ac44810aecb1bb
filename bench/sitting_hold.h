#pragma once

#include "tests/support/QtSupport.h"

#include <QString>

#include <sys/types.h>
#include <utility>
#include <vector>

namespace skrim::sitting {

/// The application's image services held, as a machine under load or a page that the engine cannot finish holds them:
/// each stopped with SIGSTOP, found among the application's children and held, and let go on only if released,
/// as a machine that catches up; else the application's quit is to end them, stopped as they are, as it does on a
/// user's machine. Whatever is left once the application has ended is told and killed. For the sitting's thread alone.
class HeldServices {
public:
    /// Stops each image service of `application`.
    explicit HeldServices(pid_t application);
    /// Kills those still there.
    ~HeldServices();
    HeldServices(const HeldServices&) = delete;
    HeldServices& operator=(const HeldServices&) = delete;

    /// Stops each image service that the application has started since, as it starts one for the first page that
    /// needs it, where none ran yet.
    void holdNew();

    /// How many were stopped.
    int count() const { return int(held_.size()); }

    /// Lets those still stopped go on (SIGCONT).
    void release();

    /// Kills those still there (SIGKILL), as a service that crashes on the page: what they were making fails.
    void kill();

    /// Once the application has ended: those of them that have not ended within a few seconds, each told on standard
    /// error with its state, and killed.
    int leftBehind();

private:
    pid_t application_;
    std::vector<std::pair<test::HeldProcess, QString>> held_;
};

/// The end of the desktop session as the application meets it: SIGTERM, as the session's manager asks a program to
/// end, and SIGHUP right after it, as the session's scope sends.
void endSession(pid_t application);

} // namespace skrim::sitting
