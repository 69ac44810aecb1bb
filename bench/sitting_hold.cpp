#include "bench/sitting_hold.h"

#include "bench/soak_child.h"
#include "tests/support/QtSupport.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace skrim::sitting {

using namespace std::chrono_literals;

namespace {

/// The process's state ("T" while it is stopped), where it is still the service of that name and not another that took
/// its number since; empty otherwise.
QByteArray stateOf(pid_t service, const QString& command)
{
    const QByteArray stat = test::fileBytes(QString("/proc/%1/stat").arg(service));
    const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    if (open < 0 || close < open || stat.mid(open + 1, close - open - 1) != command.toUtf8())
        return {};
    return stat.mid(close + 2, 1);
}

} // namespace

HeldServices::HeldServices(pid_t application) : application_(application)
{
    holdNew();
}

void HeldServices::holdNew()
{
    for (const auto& [service, command] : soak::childrenOf(application_)) {
        if (command != "Rastra2" || std::ranges::find(held_, service, &std::pair<pid_t, QString>::first) != held_.end())
            continue;
        ::kill(service, SIGSTOP);
        held_.emplace_back(service, command);
    }
}

HeldServices::~HeldServices()
{
    for (const auto& [service, command] : held_)
        if (stateOf(service, command) == "T")
            ::kill(service, SIGKILL);
}

void HeldServices::release()
{
    for (const auto& [service, command] : held_)
        if (stateOf(service, command) == "T")
            ::kill(service, SIGCONT);
}

void HeldServices::kill()
{
    for (const auto& [service, command] : held_)
        if (!stateOf(service, command).isEmpty())
            ::kill(service, SIGKILL);
}

int HeldServices::leftBehind()
{
    int left = 0;
    for (const auto& [service, command] : held_) {
        if (test::waitUntil([service] { return test::hasEnded(service); }, 5s))
            continue;
        ++left;
        const QByteArray state = stateOf(service, command);
        std::fprintf(stderr, "sitting: the held %s %d outlived the application's quit, in state %s <- fault\n",
                     qPrintable(command), service, state.constData());
        if (!state.isEmpty())
            ::kill(service, SIGKILL);
    }
    return left;
}

void endSession(pid_t application)
{
    ::kill(application, SIGTERM);
    ::kill(application, SIGHUP);
}

} // namespace skrim::sitting
