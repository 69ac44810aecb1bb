#include "app/Managers/Application/SecretStore.h"

#include "app/Managers/Application/SKApplication.h"
#include "platform/Log.h"
#include "platform/WorkQueue.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

#include <map>

namespace skrim::SecretStore {
namespace {

/// What this run has read or written.
std::map<Secret, QString> known;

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
    if (value.isEmpty())
        startJob<QKeychain::DeletePasswordJob>(secret);
    else
        startJob<QKeychain::WritePasswordJob>(secret)->setTextData(value);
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
