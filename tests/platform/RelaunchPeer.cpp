#include "platform/ServiceProcess.h"
#include "tests/platform/ChannelPeer.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace skrim;
using namespace skrim::test;

namespace {

constexpr const char* kRelaunched = "--relaunched";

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

} // namespace

/// Starts two services and runs itself again, as the application relaunches; the new program then tells how many
/// children it has that it never started, once those that are still running have had time to end.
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
    if (argc < 2)
        return 2;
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
