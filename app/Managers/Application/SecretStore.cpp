#include "app/Managers/Application/SecretStore.h"

#include "app/Managers/Application/SKApplication.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <map>
#include <vector>

namespace skrim::SecretStore {
namespace {

/// What this run has read or written.
std::map<Secret, QString> known;

/// The writes and removals that the store has not yet answered, and who waits for them.
int pendingWrites = 0;
std::vector<std::function<void()>> writeWaiters;

void writeEnded()
{
    if (--pendingWrites == 0)
        for (const auto& waiter : std::exchange(writeWaiters, {}))
            waiter();
}

/// The job starts from the event loop and deletes itself; one that the program's end overtakes goes with the
/// application object.
template <class Job>
Job* startJob(Secret secret)
{
    auto* job = new Job(SKApplication::appBundleID(), qApp);
    job->setKey(secret == Secret::Token ? "Token" : "Passwd");
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            logInfo("The secret store is not available for %@: %@", job->key(), job->errorString());
    });
    job->start();
    return job;
}

} // namespace

void write(Secret secret, const QString& value)
{
    known[secret] = value;
    QKeychain::Job* job = nullptr;
    if (value.isEmpty()) {
        job = startJob<QKeychain::DeletePasswordJob>(secret);
    } else {
        auto* writing = startJob<QKeychain::WritePasswordJob>(secret);
        writing->setTextData(value);
        job = writing;
    }
    ++pendingWrites;
    QObject::connect(job, &QKeychain::Job::finished, &writeEnded);
}

void whenWritten(QObject* context, std::chrono::milliseconds limit, std::function<void()> done)
{
    if (pendingWrites == 0)
        return postToMainThread(context, std::move(done));
    // Whichever comes first, the last answer or the time limit, lets `done` run.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    const QPointer guard(context);
    writeWaiters.push_back([once, guard] {
        if (guard && *once)
            std::exchange(*once, {})();
    });
    QTimer::singleShot(limit, context, [once] {
        if (!*once)
            return;
        logWarning("the secret store has not answered %d writes; they may be lost", pendingWrites);
        std::exchange(*once, {})();
    });
}

void read(Secret secret, QObject* context, std::function<void(const QString&)> done)
{
    if (known.contains(secret))
        return postToMainThread(context, [secret, done = std::move(done)] { done(known[secret]); });

    auto* job = startJob<QKeychain::ReadPasswordJob>(secret);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, secret, done = std::move(done)] {
        // A value that was written in the meantime is the newer one.
        done(known.try_emplace(secret, job->textData()).first->second);
    });
}

} // namespace skrim::SecretStore
