#include "text_recognition_service/Lexio.h"

#include "platform/Log.h"
#include "text_recognition_service/RecognitionJob.h"

namespace skrim::lexio {

Lexio::Lexio(UniqueFd socket) : channel_(std::move(socket))
{
    channel_.handle(LexioProtocol::kAddTaskWithFilePaths, [this](const Job& job) { addTaskWithFilePaths(job); });
    channel_.handle(LexioProtocol::kCancelCurrentOCR, [this] { cancelCurrentOCR(); });
}

void Lexio::serve()
{
    channel_.start();
    channel_.waitUntilClosed();
    cancel_.request_stop();
}

void Lexio::addTaskWithFilePaths(const Job& job)
{
    if (!job.logFilePath.isEmpty() && job.logFilePath != logFilePath())
        startLogFile(job.logFilePath);
    jobs_.post([this, job, cancelled = cancel_.get_token()] {
        runRecognitionJob(job, cancelled, [this](Code code, const QString& message) {
            channel_.send(SKOCRProtocol::kShowMessage, code, message);
        });
    });
}

void Lexio::cancelCurrentOCR()
{
    std::exchange(cancel_, {}).request_stop();
    jobs_.post([this] { channel_.send(SKOCRProtocol::kShowMessage, Code::Cancelled, kCancelledText); });
}

} // namespace skrim::lexio
