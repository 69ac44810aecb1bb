#include "app/Common/Foundation/StillRuns.h"

#include "app/Common/Foundation/AppFolders.h"

#include <QDir>
#include <QRegularExpression>

#include <limits>

namespace skrim {
namespace {

/// Far beyond any number of runs: a name past it is no run's, and would only bring the places near their end.
constexpr qint64 kLastPlace = std::numeric_limits<qint64>::max() / 2;

} // namespace

QString stillRunName(const StillRunOrder& order, const QString& word)
{
    if (order.place == 0)
        return "skrim_" + order.second;
    return QString("skrim_%1_r%2_%3").arg(order.second).arg(order.place).arg(word);
}

std::optional<StillRunOrder> orderOfStillRun(const QString& run)
{
    static const QRegularExpression kRun("^skrim_(\\d{14})(?:_r([1-9]\\d{0,18}))?(?:_[A-Z0-9]{8})?$");
    const QRegularExpressionMatch match = kRun.match(run);
    if (!match.hasMatch())
        return std::nullopt;
    StillRunOrder order{match.captured(1)};
    if (const QString place = match.captured(2); !place.isEmpty()) {
        bool isNumber = false;
        order.place = place.toLongLong(&isNumber);
        // A place comes with a word only.
        if (!isNumber || order.place > kLastPlace || !run.sliced(match.capturedEnd(2)).startsWith(u'_'))
            return std::nullopt;
    }
    return order;
}

QString stillRunOfFile(const QString& fileName)
{
    static const QRegularExpression kStill("^(.+)_\\d+_(o\\.jpg|l\\.jpg|c\\.json)$");
    return kStill.match(fileName).captured(1);
}

StillRunOrder latestStillRunInHome()
{
    StillRunOrder latest;
    for (const QString& name :
         QDir(appHomeDirectory())
             .entryList({"*_o.jpg", "*_l.jpg", "*_c.json"}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (const std::optional<StillRunOrder> order = orderOfStillRun(stillRunOfFile(name))) {
            latest.second = std::max(latest.second, order->second);
            latest.place = std::max(latest.place, order->place);
        }
    }
    return latest;
}

} // namespace skrim
