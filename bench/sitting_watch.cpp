#include "bench/sitting_watch.h"

#include "bench/soak_child.h"
#include "bench/support/Bench.h"
#include "tests/support/QtSupport.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace skrim::sitting {
namespace {

/// Samples after which a program counts as warmed up: its caches filled, its pools started.
constexpr int kWarmSamples = 5;

/// Those of this sitting's simulator, which runs in a child process of this one.
std::vector<pid_t> helpers()
{
    const auto parentOf = [](pid_t process) {
        const QByteArray stat = test::fileBytes(QString("/proc/%1/stat").arg(process));
        return pid_t(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toInt());
    };
    std::vector<pid_t> found;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        const pid_t process = pid_t(name.toInt());
        const QString command = QString::fromUtf8(test::fileBytes("/proc/" + name + "/cmdline")).section(u'\0', 0, 0);
        if (process > 0 && command.endsWith("/skrim-sim-helper") && parentOf(parentOf(process)) == getpid())
            found.push_back(process);
    }
    return found;
}

int openFiles(pid_t process)
{
    const QDir folder(QString("/proc/%1/fd").arg(process));
    return folder.exists() ? int(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()) : -1;
}

} // namespace

void Watch::sample(pid_t application, int run)
{
    see(QString("application, run %1").arg(run), application);
    std::map<QString, int> seen;
    for (const auto& [service, command] : soak::childrenOf(application))
        see(QString("%1 %2, run %3").arg(command).arg(++seen[command]).arg(run), service.pid());
    // The device helper outlives the application's starts, and is started again only after it dies.
    for (const pid_t helper : helpers())
        see(QString("helper %1").arg(helper), helper);
}

void Watch::report() const
{
    for (const auto& [name, usage] : usages_)
        std::fprintf(stderr,
                     "sitting: %s: %d samples; %.0f MB at first, %.0f warmed up, %.0f at last, %.0f at most; %d "
                     "open files at first, %d warmed up, %d at last, %d at most\n",
                     qPrintable(name), usage.samples, usage.firstMb, usage.warmMb, usage.lastMb, usage.mostMb,
                     usage.firstFiles, usage.warmFiles, usage.lastFiles, usage.mostFiles);
}

std::pair<double, int> Watch::mostGrowth() const
{
    double mb = 0;
    int files = 0;
    for (const auto& [name, usage] : usages_) {
        if (usage.warmMb < 0)
            continue;
        mb = std::max(mb, usage.lastMb - usage.warmMb);
        files = std::max(files, usage.lastFiles - usage.warmFiles);
    }
    return {mb, files};
}

double residentMbIfThere(pid_t process)
{
    try {
        return bench::residentMb(process);
    } catch (const std::runtime_error&) {
        return -1;
    }
}

void Watch::see(const QString& name, pid_t process)
{
    const double mb = residentMbIfThere(process);
    const int files = openFiles(process);
    if (mb <= 0 || files < 0)
        return;
    Usage& usage = usages_[name];
    if (usage.firstMb < 0) {
        usage.firstMb = mb;
        usage.firstFiles = files;
    }
    if (++usage.samples == kWarmSamples) {
        usage.warmMb = mb;
        usage.warmFiles = files;
    }
    usage.lastMb = mb;
    usage.lastFiles = files;
    usage.mostMb = std::max(usage.mostMb, mb);
    usage.mostFiles = std::max(usage.mostFiles, files);
}

} // namespace skrim::sitting
