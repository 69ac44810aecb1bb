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

QString stillRunName(const QString& second, qint64 place, const QString& word)
{
    QString name = QString("skrim_%1_r%2").arg(second).arg(place);
    if (!word.isEmpty())
        name += u'_' + word;
    return name;
}

std::optional<qint64> placeOfStillRun(const QString& run)
{
    static const QRegularExpression kPlaced("^skrim_[^_]*_r([1-9]\\d{0,18})(_[A-Z0-9]{8})?$");
    const QRegularExpressionMatch match = kPlaced.match(run);
    bool isNumber = false;
    const qint64 place = match.hasMatch() ? match.captured(1).toLongLong(&isNumber) : 0;
    return isNumber && place <= kLastPlace ? std::optional(place) : std::nullopt;
}

QString stillRunOfFile(const QString& fileName)
{
    static const QRegularExpression kStill("^(.+)_\\d+_(o\\.jpg|l\\.jpg|c\\.json)$");
    return kStill.match(fileName).captured(1);
}

qint64 nextStillRunPlace()
{
    qint64 highest = 0;
    for (const QString& name :
         QDir(appHomeDirectory())
             .entryList({"*_o.jpg", "*_l.jpg", "*_c.json"}, QDir::AllEntries | QDir::Hidden | QDir::System))
        highest = std::max(highest, placeOfStillRun(stillRunOfFile(name)).value_or(0));
    return highest + 1;
}

} // namespace skrim
