#include "platform/HelperProgram.h"

#include <QProcess>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace skrim {

void endWithStarter(QProcess& process)
{
    // Runs in the child before exec, where only system calls are safe. The request outlives the exec.
    process.setChildProcessModifier([starter = getpid()] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != starter)
            _exit(127);
    });
}

} // namespace skrim
