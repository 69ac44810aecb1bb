#include "platform/ServiceProcess.h"
#include "protocol/LexioProtocol.h"

#include <QThread>

#include <unistd.h>

/// A recognition service that ends its first job twice and then answers a cancel that no one sent, as one that has lost
/// track of its jobs would, and fails its second job's recognition, naming the job's file.
/// With SKRIM_TEST_LEXIO_LEAVES set, it ends each job once and then itself, as one that dies right after its job.
int main()
{
    using namespace skrim::lexio;
    skrim::Channel channel(skrim::ServiceProcess::inheritedSocket());
    int jobs = 0;
    const auto show = [&](Code code, const QString& message = {}) {
        channel.send(SKOCRProtocol::kShowMessage, code, message);
    };
    const bool leaves = qEnvironmentVariableIsSet("SKRIM_TEST_LEXIO_LEAVES");
    channel.handle(LexioProtocol::kAddTaskWithFilePaths, [&](const Job& job) {
        show(Code::Initializing);
        if (leaves) {
            show(Code::Unloading);
            show(Code::Ended);
            // Once they have gone out.
            QThread::msleep(300);
            _exit(0);
        }
        if (++jobs == 2)
            show(Code::StepFailed, Failure{Failure::Step::Recognize, job.savePath}.message());
        show(Code::Unloading);
        show(Code::Ended);
        if (jobs == 1) {
            show(Code::Ended);
            show(Code::Cancelled);
        }
    });
    channel.start();
    channel.waitUntilClosed();
}
