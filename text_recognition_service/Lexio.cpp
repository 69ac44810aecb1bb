#include "text_recognition_service/Lexio.h"

#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "text_recognition_service/RecognitionJob.h"

#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <thread>

namespace skrim::lexio {
namespace {

/// The application hands over one job at a time and waits for its end or its cancel before it sends the next, so that
/// no more than one job or answer to a cancel waits here. A peer that sends more would have the service hold every job
/// it sends, list of pages and all, and is hung up on, as one that sends too much.
constexpr size_t kMostWaitingTasks = 4;

/// The signal that ended a worker whose channel has closed; 0 where it exited, or is still there after a moment.
/// It stays to be reaped.
int signalThatEnded(pid_t worker)
{
    constexpr auto kTimeToEnd = std::chrono::milliseconds(300);
    const auto deadline = std::chrono::steady_clock::now() + kTimeToEnd;
    siginfo_t ended{};
    while (waitid(P_PID, id_t(worker), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool isSignalled = ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED;
    return ended.si_pid == worker && isSignalled ? ended.si_status : 0;
}

/// A worker leaves at once when it is cancelled before it writes its document. One that has not left by then is
/// stopped, or too busy to read its channel, and the cancel's answer, and every job after it, would wait for it.
constexpr auto kTimeToLeave = std::chrono::seconds(2);

} // namespace

Lexio::Lexio(UniqueFd socket) : channel_(std::move(socket))
{
    channel_.handle(LexioProtocol::kAddTaskWithFilePaths, [this](const Job& job) { addTaskWithFilePaths(job); });
    channel_.handle(LexioProtocol::kCancelCurrentOCR, [this] { cancelCurrentOCR(); });
}

void Lexio::serve()
{
    channel_.start();
    channel_.waitUntilClosed();
    cancelWorker();
    // A worker that is stopped never takes the cancel, and the job would wait for it for good; where the application
    // has died, which ends neither of them, both would stay behind. It is ended as the application ends its services.
    ServiceProcess::endAll();
}

void Lexio::addTaskWithFilePaths(const Job& job)
{
    if (!job.logFilePath.isEmpty() && job.logFilePath != logFilePath())
        startLogFile(job.logFilePath);
    const std::scoped_lock lock(mutex_);
    post([this, job, cancelled = cancel_.get_token()] { runInWorker(job, cancelled); });
}

void Lexio::cancelCurrentOCR()
{
    cancelWorker();
    post([this] { channel_.send(SKOCRProtocol::kShowMessage, Code::Cancelled, kCancelledText); });
}

void Lexio::post(WorkQueue::Task task)
{
    if (jobs_.tryPost(std::move(task), kMostWaitingTasks))
        return;
    logError("text recognition: more than %d jobs and cancels would wait; closing", int(kMostWaitingTasks));
    channel_.close();
}

/// Also the jobs that wait, which were asked for before the cancel.
void Lexio::cancelWorker()
{
    const std::scoped_lock lock(mutex_);
    std::exchange(cancel_, {}).request_stop();
    if (worker_ && !std::exchange(isWorkerCancelled_, true)) {
        workerCancelledAt_ = std::chrono::steady_clock::now();
        worker_->channel().send(LexioProtocol::kCancelCurrentOCR);
    }
}

/// Once the worker has told that it writes its document, the cancel waits for the job's end. A worker that the system
/// holds even once it is killed, as one that waits on a disk that does not answer, keeps its end of the channel open,
/// and is given up.
void Lexio::waitForWorker(ServiceProcess& worker, const std::atomic<bool>& isWriting)
{
    std::optional<std::chrono::steady_clock::time_point> killedAt;
    while (!worker.channel().waitUntilClosed(std::chrono::milliseconds(kTimeToLeave) / 4)) {
        const std::scoped_lock lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (!isWorkerCancelled_ || isWriting || now - workerCancelledAt_ < kTimeToLeave)
            continue;
        if (!killedAt) {
            logError("text recognition: the worker %d has not left within %d s of its cancel; killing it", worker.pid(),
                     int(std::chrono::seconds(kTimeToLeave).count()));
            kill(worker.pid(), SIGKILL);
            killedAt = now;
        } else if (now - *killedAt > kTimeToLeave) {
            logError("text recognition: the worker %d holds its channel although it was killed; leaving it",
                     worker.pid());
            worker.channel().close();
        }
    }
}

void Lexio::runInWorker(const Job& job, const std::stop_token& cancelled)
{
    std::atomic<bool> hasEnded = false;
    std::atomic<bool> isWriting = false;
    std::atomic<Code> lastCode = Code::Ended;
    auto worker = std::make_unique<ServiceProcess>(programPath(kProgramName), QStringList{kWorkerArgument});
    Channel& link = worker->channel();
    link.handle(SKOCRProtocol::kShowMessage,
                [this, &link, &hasEnded, &isWriting, &lastCode](Code code, const QString& message) {
                    channel_.send(SKOCRProtocol::kShowMessage, code, message);
                    lastCode = code;
                    if (code == Code::Exporting || code == Code::Ended)
                        isWriting = true;
                    if (code == Code::Ended) {
                        hasEnded = true;
                        link.close();
                    }
                });
    link.start();
    {
        const std::scoped_lock lock(mutex_);
        if (cancelled.stop_requested())
            return;
        worker_ = worker.get();
        isWorkerCancelled_ = false;
    }
    link.send(LexioProtocol::kAddTaskWithFilePaths, job);
    waitForWorker(*worker, isWriting);
    bool wasCancelled = false;
    {
        const std::scoped_lock lock(mutex_);
        worker_ = nullptr;
        wasCancelled = isWorkerCancelled_;
    }
    const bool abortedWhileLoading =
        !hasEnded && !wasCancelled && lastCode == Code::Initializing && signalThatEnded(worker->pid()) == SIGABRT;
    worker.reset();
    if (hasEnded)
        return;
    if (wasCancelled) {
        // What it had begun to write, such as the pages it had read so far.
        if (!job.savePath.isEmpty())
            removeStaleTemporaryFiles(QFileInfo(job.savePath).path());
        return;
    }
    if (abortedWhileLoading) {
        // Between its start and its first page the worker loads the languages, and the engine aborts the process where
        // a language's file is damaged inside, rather than fail the load. Every job in that language would end so, and
        // the user is to be told which language to install again, not to try again.
        logError("text recognition for %@: the worker ended while it loaded %@", job.savePath,
                 job.languages.join(", "));
        channel_.send(SKOCRProtocol::kShowMessage, Code::StepFailed,
                      Failure{Failure::Step::LoadLanguage, job.languages.join(", ")}.message());
        channel_.send(SKOCRProtocol::kShowMessage, Code::Unloading, kUnloadingText);
        channel_.send(SKOCRProtocol::kShowMessage, Code::Ended, kEndedText);
        return;
    }
    // As when the service itself dies: the application fails the task, and starts a new service for the next one.
    logError("text recognition for %@: the worker has ended unexpectedly", job.savePath);
    channel_.close();
}

RecognitionWorker::RecognitionWorker(UniqueFd socket) : channel_(std::move(socket))
{
    channel_.handle(LexioProtocol::kAddTaskWithFilePaths,
                    [this](const Job& job) { job_.post([this, job] { run(job); }); });
    channel_.handle(LexioProtocol::kCancelCurrentOCR, [this] { cancel(); });
}

void RecognitionWorker::serve()
{
    channel_.start();
    channel_.waitUntilClosed();
    leave();
}

void RecognitionWorker::run(const Job& job)
{
    if (!job.logFilePath.isEmpty())
        startLogFile(job.logFilePath);
    {
        const std::scoped_lock lock(mutex_);
        folder_ = job.savePath.isEmpty() ? QString() : QFileInfo(job.savePath).path();
    }
    runRecognitionJob(job, cancel_.get_token(), [this](Code code, const QString& message) { show(code, message); });
    // A job cancelled while it wrote a document that then could not be written ends without `Ended`, for which
    // `Lexio` would wait, and the cancel with it.
    bool hasEnded = false;
    {
        const std::scoped_lock lock(mutex_);
        hasEnded = hasEnded_;
    }
    if (!hasEnded)
        channel_.close();
}

/// The job tells `Exporting` only once it has seen no cancel, and then writes its document: from then on a cancel waits
/// for the job's end, as in the place of `Ended` it would find an older document half replaced.
void RecognitionWorker::show(Code code, const QString& message)
{
    if (code == Code::Exporting || code == Code::Ended) {
        const std::scoped_lock lock(mutex_);
        isWriting_ = true;
        hasEnded_ = code == Code::Ended;
    }
    channel_.send(SKOCRProtocol::kShowMessage, code, message);
}

void RecognitionWorker::cancel()
{
    const std::scoped_lock lock(mutex_);
    cancel_.request_stop();
    // Everything the job holds, its engines above all, goes with the process.
    if (!isWriting_)
        _exit(0);
}

/// Where `Lexio` has gone before the job's end, the application has failed the job, or is gone itself, and may have
/// swept the folder while this process was still there: nobody waits for the document, which would replace an older
/// one that the application said was untouched.
void RecognitionWorker::leave()
{
    const std::scoped_lock lock(mutex_);
    if (hasEnded_)
        return;
    removeOwnTemporaryFiles(folder_);
    _exit(0);
}

} // namespace skrim::lexio
