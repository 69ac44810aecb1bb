#include "app/Common/Foundation/ArrivingStills.h"

#include <QDir>
#include <QHash>

#include <ctime>
#include <mutex>

namespace skrim::arrivingStills {
namespace {

std::mutex mutex;
QHash<QString, QDateTime> arriving; // By clean path; few at a time.

} // namespace

QDateTime fileClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return QDateTime::fromMSecsSinceEpoch(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000);
}

void arrive(const QString& still)
{
    const QDateTime now = fileClockNow();
    const std::scoped_lock lock(mutex);
    arriving.insert(QDir::cleanPath(still), now);
}

void settle(const QString& still)
{
    const std::scoped_lock lock(mutex);
    arriving.remove(QDir::cleanPath(still));
}

std::optional<QDateTime> oldest()
{
    const std::scoped_lock lock(mutex);
    std::optional<QDateTime> oldest;
    for (const QDateTime& since : std::as_const(arriving))
        oldest = oldest ? std::min(*oldest, since) : since;
    return oldest;
}

} // namespace skrim::arrivingStills
