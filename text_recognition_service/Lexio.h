#pragma once

#include "platform/ServiceProcess.h"
#include "platform/WorkQueue.h"
#include "protocol/LexioProtocol.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stop_token>

namespace skrim::lexio {

/// The argument that starts the program as `RecognitionWorker`.
inline constexpr char kWorkerArgument[] = "--worker";

/// The service's end of the protocol. Jobs run one at a time, each in a `RecognitionWorker` process of its own, whose
/// messages it passes on: the engine looks for a cancel only while it reads words, and not while it finds the lines of
/// a page, which on a large page of noise takes it over half a minute. A cancel ends the worker, and the service goes
/// on.
class Lexio {
public:
    explicit Lexio(UniqueFd socket);

    /// Returns when the application has gone, or a worker has died of itself, which the application then sees as the
    /// service's death. A job that is still running is cancelled.
    void serve();

private:
    void addTaskWithFilePaths(const Job& job);
    void cancelCurrentOCR();
    /// Hangs up on a peer that has more jobs and cancels waiting than the application ever has.
    void post(WorkQueue::Task task);
    void runInWorker(const Job& job, const std::stop_token& cancelled);
    void cancelWorker();
    void waitForWorker(ServiceProcess& worker, const std::atomic<bool>& isWriting);

    Channel channel_;
    std::mutex mutex_;
    std::stop_source cancel_;          ///< Of the jobs posted since the last cancel.
    ServiceProcess* worker_ = nullptr; ///< Of the running job.
    bool isWorkerCancelled_ = false;
    std::chrono::steady_clock::time_point workerCancelledAt_;
    WorkQueue jobs_{"job"};
};

/// Runs one job for `Lexio`, and ends as soon as it is cancelled, unless it has begun to write its document, which it
/// then finishes, so that no cancel leaves an older document half replaced.
class RecognitionWorker {
public:
    explicit RecognitionWorker(UniqueFd socket);

    /// Returns when the job has ended; ends the process when `Lexio` has gone before that.
    void serve();

private:
    void run(const Job& job);
    void show(Code code, const QString& message);
    void cancel();
    void leave();

    Channel channel_;
    std::mutex mutex_;
    std::stop_source cancel_;
    QString folder_;         ///< Where the job writes.
    bool isWriting_ = false; ///< The job's document is being written, or the job has ended.
    bool hasEnded_ = false;
    WorkQueue job_{"job"};
};

} // namespace skrim::lexio
