#include "platform/ServiceProcess.h"
#include "protocol/LexioProtocol.h"

/// A recognition service that ends its first job twice and then answers a cancel that no one sent, as one that has lost
/// track of its jobs would, and fails its second job's recognition, naming the job's file.
int main()
{
    using namespace skrim::lexio;
    skrim::Channel channel(skrim::ServiceProcess::inheritedSocket());
    int jobs = 0;
    const auto show = [&](Code code, const QString& message = {}) {
        channel.send(SKOCRProtocol::kShowMessage, code, message);
    };
    channel.handle(LexioProtocol::kAddTaskWithFilePaths, [&](const Job& job) {
        show(Code::Initializing);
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
