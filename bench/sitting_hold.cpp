#include "bench/sitting_hold.h"

#include "bench/soak_child.h"
#include "tests/support/QtSupport.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace skrim::sitting {

using namespace std::chrono_literals;

namespace {

/// The process's state ("T" while it is stopped), where it has not ended; empty otherwise. A name alone does not tell
/// it from another that took its id since: a service of another run of the application, or of a test beside, has it.
QByteArray stateOf(const test::HeldProcess& service)
{
    if (service.hasEnded())
        return {};
    const QByteArray stat = test::fileBytes(QString("/proc/%1/stat").arg(service.pid()));
    const qsizetype close = stat.lastIndexOf(')');
    return close < 0 || service.hasEnded() ? QByteArray() : stat.mid(close + 2, 1);
}

} // namespace

HeldServices::HeldServices(pid_t application) : application_(application)
{
    holdNew();
}

void HeldServices::holdNew()
{
    for (const auto& [service, command] : soak::childrenOf(application_)) {
        const auto isHeld = [&service](const auto& held) { return held.first.pid() == service.pid(); };
        if (command != "Rastra2" || std::ranges::any_of(held_, isHeld))
            continue;
        service.signal(SIGSTOP);
        held_.emplace_back(service, command);
    }
}

HeldServices::~HeldServices()
{
    for (const auto& [service, command] : held_)
        if (stateOf(service) == "T")
            service.signal(SIGKILL);
}

void HeldServices::release()
{
    for (const auto& [service, command] : held_)
        if (stateOf(service) == "T")
            service.signal(SIGCONT);
}

void HeldServices::kill()
{
    for (const auto& [service, command] : held_)
        service.signal(SIGKILL);
}

int HeldServices::leftBehind()
{
    int left = 0;
    for (const auto& [service, command] : held_) {
        if (test::waitUntil([&service] { return service.hasEnded(); }, 5s))
            continue;
        ++left;
        const QByteArray state = stateOf(service);
        std::fprintf(stderr, "sitting: the held %s %d outlived the application's quit, in state %s <- fault\n",
                     qPrintable(command), service.pid(), state.constData());
        service.signal(SIGKILL);
    }
    return left;
}

void endSession(pid_t application)
{
    ::kill(application, SIGTERM);
    ::kill(application, SIGHUP);
}

} // namespace skrim::sitting
