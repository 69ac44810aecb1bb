#include "platform/ServiceProcess.h"
#include "tests/platform/ChannelPeer.h"

#include <QDir>
#include <QFile>

#include <sys/ptrace.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace skrim;
using namespace skrim::test;

namespace {

constexpr const char* kRelaunched = "--relaunched";
constexpr const char* kRelaunchedReaping = "--relaunched-reaping";

/// The states of this process's children: 'Z' for one that has ended and waits to be reaped.
QByteArray statesOfChildren()
{
    QByteArray states;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...", where the name may hold anything.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid())
            states += fields[0];
    }
    return states;
}

/// A tracer of `service` that never waits for it, so that the system holds it once it is killed, as while it waits on
/// a disk that does not answer, for `seconds`; 0 where this process may not trace another.
pid_t holdOnceKilled(pid_t service, int seconds)
{
    const pid_t tracer = fork();
    if (tracer == 0) {
        if (ptrace(PTRACE_SEIZE, service, nullptr, nullptr) != 0)
            _exit(1);
        sleep(unsigned(seconds));
        _exit(0);
    }
    const QByteArray traced = QStringLiteral("TracerPid:\t%1\n").arg(tracer).toUtf8();
    for (int wait = 0; wait < 250; ++wait) {
        QFile status(QStringLiteral("/proc/%1/status").arg(service));
        if (status.open(QIODevice::ReadOnly) && status.readAll().contains(traced))
            return tracer;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

} // namespace

/// With "held", starts one service that the system holds once it is killed and runs itself again; the new program,
/// which reaps what it inherited as the application does at its start, tells how many children are left once the
/// service can end.
/// Otherwise starts two services and runs itself again, as the application relaunches; the new program then tells how
/// many children it has that it never started, once those that are still running have had time to end.
int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kRelaunched) == 0) {
        QByteArray states = statesOfChildren();
        for (int wait = 0; wait < 100 && states.count('Z') < states.size(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            states = statesOfChildren();
        }
        std::printf("children left %d\n", int(states.size()));
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], kRelaunchedReaping) == 0) {
        ServiceProcess::reapInherited();
        QByteArray states = statesOfChildren();
        for (int wait = 0; wait < 500 && !states.isEmpty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            states = statesOfChildren();
        }
        std::printf("children left %d\n", int(states.size()));
        return 0;
    }
    if (argc < 2)
        return 2;
    if (argc > 2 && std::strcmp(argv[2], "held") == 0) {
        auto* process = new ServiceProcess(QString::fromLocal8Bit(argv[1]));
        process->channel().start();
        const bool isReady = process->channel().call(kEcho, "ready") == "ready";
        // Long enough to outlast the wait for it at the exec.
        if (!isReady || holdOnceKilled(process->pid(), 4) == 0) {
            std::printf("not held\n");
            return 0;
        }
        std::printf("services 1\n");
        std::fflush(stdout);
        ServiceProcess::endAll();
        char* again[] = {argv[0], const_cast<char*>(kRelaunchedReaping), nullptr};
        execv(argv[0], again);
        return 1;
    }
    int started = 0;
    for (int service = 0; service < 2; ++service) {
        // Held until the exec, as the application holds its services.
        auto* process = new ServiceProcess(QString::fromLocal8Bit(argv[1]));
        process->channel().start();
        started += process->channel().call(kEcho, "ready") == "ready";
    }
    std::printf("services %d\n", started);
    std::fflush(stdout);
    ServiceProcess::endAll();
    char* again[] = {argv[0], const_cast<char*>(kRelaunched), nullptr};
    execv(argv[0], again);
    return 1;
}
