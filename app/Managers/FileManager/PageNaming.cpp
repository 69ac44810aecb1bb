#include "app/Managers/FileManager/PageNaming.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace skrim {
namespace {

/// Which paths are held, by a file or by an entry. The first paths asked about are looked for along the entries, as a
/// new page asks about one or two: a set of every listed path, made for each page added, was some half of what naming
/// a page took the main thread in a long book. A longer run of them, as for renaming many pages, makes the sets.
class HeldPaths {
public:
    HeldPaths(const ImageModels& list, const ImageModels& moving) : list_(list), moving_(moving) {}

    bool contains(const QString& path)
    {
        const QFileInfo file(path);
        return isListed(path) || (!isVacated(path) && (file.exists() || file.isSymLink()));
    }

private:
    static constexpr int kPathsLookedForAlong = 8;

    static bool anyHolds(const ImageModels& entries, const QString& path, bool finishedOnly = false)
    {
        return std::ranges::any_of(entries, [&](const ImageModelPtr& entry) {
            return entry->filePath == path && !(finishedOnly && entry->isUnfinished());
        });
    }

    bool isListed(const QString& path)
    {
        if (!sets_ && ++pathsAsked_ > kPathsLookedForAlong)
            sets_ = makeSets();
        return sets_ ? sets_->listed.contains(path) : anyHolds(list_, path) && !anyHolds(moving_, path);
    }

    bool isVacated(const QString& path) const
    {
        return sets_ ? sets_->vacated.contains(path) : anyHolds(moving_, path, true);
    }

    struct Sets {
        QSet<QString> listed;
        QSet<QString> vacated;
    };

    Sets makeSets() const
    {
        Sets sets;
        sets.listed.reserve(list_.size());
        for (const ImageModelPtr& entry : list_)
            sets.listed.insert(entry->filePath);
        for (const ImageModelPtr& entry : moving_) {
            sets.listed.remove(entry->filePath);
            if (!entry->isUnfinished())
                sets.vacated.insert(entry->filePath);
        }
        return sets;
    }

    const ImageModels list_;
    const ImageModels moving_;
    int pathsAsked_ = 0;
    std::optional<Sets> sets_;
};

SKNameRule ruleOf(const ImageModelPtr& entry)
{
    return entry && entry->nameRule ? *entry->nameRule : SKNameRule();
}

/// A page that follows a recording must not be named like one.
SKNameRule forPages(SKNameRule rule)
{
    if (!QStringList{"jpg", "jpeg"}.contains(rule.extension, Qt::CaseInsensitive))
        rule.extension = SKNameRule().extension;
    return rule;
}

SKNameRule ruleAfter(const ImageModelPtr& entry)
{
    SKNameRule rule = ruleOf(entry);
    if (entry && entry->nameRule)
        rule.stepOn();
    return rule;
}

/// The same prefix, extension and width, or a counter that has outgrown that width.
bool isOfSeries(const SKNameRule& listed, const SKNameRule& series)
{
    const bool outgrown = listed.suffix.size() > series.digit.toInt() && !listed.suffix.startsWith(u'0');
    return listed.isSameRule(series) && (listed.digit == series.digit || outgrown);
}

/// A series whose counter ran past the largest that a name can take goes on under a prefix of its own: the series'
/// prefix, then for each time that it ran out the counter that did not fit, of 19 digits, and "_".
bool continuesSeries(const SKNameRule& listed, const SKNameRule& series)
{
    if (!listed.prefix.startsWith(series.prefix) || !listed.prefix.endsWith(u'_') || listed.prefix == series.prefix ||
        listed.extension != series.extension)
        return false;
    constexpr qsizetype kRunOutDigits = 19;
    const QStringView counters = QStringView(listed.prefix).sliced(series.prefix.size()).chopped(1);
    return std::ranges::all_of(counters.split(u'_'), [](QStringView counter) {
        return counter.size() == kRunOutDigits && std::ranges::all_of(counter, [](QChar c) { return c.isDigit(); });
    });
}

/// One step lower, if the numbering has a gap there.
SKNameRule ruleBefore(const ImageModelPtr& entry, const ImageModelPtr& predecessor)
{
    const SKNameRule own = ruleOf(entry);
    SKNameRule lower = own;
    lower.previousFileName();
    const bool noGap = predecessor && predecessor->nameRule && lower.isSameRule(*predecessor->nameRule) &&
                       predecessor->nameRule->counter() >= lower.counter();
    return noGap ? own : lower;
}

} // namespace

void PageName::giveTo(SKImageModel& entry) const
{
    entry.setFilePath(path);
    entry.nameRule = rule;
}

bool ownsFile(const SKImageModel& entry)
{
    return !entry.isUnfinished() && QFileInfo::exists(entry.filePath);
}

PageNaming::PageNaming(ImageModels list, QString folder) : list_(std::move(list)), folder_(std::move(folder)) {}

QList<PageName> PageNaming::freeNames(SKNameRule rule, qsizetype count, const ImageModels& moving) const
{
    HeldPaths held(list_, moving);
    QList<PageName> names;
    for (; names.size() < count; rule.stepOn()) {
        if (rule.buildCurrentFileName().isEmpty()) {
            logWarning("not a file name, so the default rule applies: %@", rule.description());
            rule = {};
        }
        rule.suffix = rule.paddedCounter();
        const QString path = folder_ + u'/' + rule.buildCurrentFileName();
        if (!held.contains(path) && std::ranges::find(names, path, &PageName::path) == names.end())
            names.append({path, rule});
    }
    return names;
}

Placement PageNaming::added(qsizetype count, const SKNameRule* chosenRule) const
{
    const auto at = [&](qsizetype row, const SKNameRule& rule) {
        return Placement{row, freeNames(forPages(rule), count)};
    };

    const ImageModelPtr last = list_.value(list_.size() - 1);
    if (!chosenRule || (last && last->nameRule && last->nameRule->isNewSameRule(*chosenRule)))
        return at(list_.size(), ruleAfter(last));

    SKNameRule rule = *chosenRule;
    for (qsizetype row = list_.size() - 1; row >= 0; --row) {
        const std::optional<SKNameRule>& listed = list_[row]->nameRule;
        // Behind the pages of the series that its counter ran into, not among them.
        if (listed && continuesSeries(*listed, rule))
            return at(row + 1, ruleAfter(list_[row]));
        if (listed && isOfSeries(*listed, rule)) {
            rule.nextFileNameWithLastModel(*list_[row]);
            return at(row + 1, rule);
        }
    }
    return at(list_.size(), rule);
}

Placement PageNaming::addedByTime(const ImageModels& pages) const
{
    const QString& barName = pages.front()->barName;
    const QString base = !barName.isEmpty() && isPlainFileName(barName + "L_1000.jpg")
                             ? barName
                             : "IMG_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss_zzz");
    HeldPaths held(list_, {});
    Placement placement{.row = list_.size()};
    for (const ImageModelPtr& page : pages) {
        const QString stem = folder_ + u'/' + base + (pages.size() == 1 ? "" : page->isLeftHalf() ? "L" : "R");
        QString path = stem + ".jpg";
        for (int copy = 2; held.contains(path); ++copy)
            path = formatText("%@_%d.jpg", stem, copy);
        placement.names.append({path, SKNameRule::getNameRuleFromName(QFileInfo(path).fileName())});
    }
    return placement;
}

Placement PageNaming::inserted(qsizetype count, qsizetype index, bool append) const
{
    const ImageModelPtr anchor = list_.value(index);
    if (!anchor)
        return index < 0 ? Placement{0, freeNames({}, count)} : added(count, nullptr);

    const SKNameRule rule = forPages(append ? ruleAfter(anchor) : ruleBefore(anchor, list_.value(index - 1)));
    const qsizetype row = append ? index + 1 : index;
    ImageModels run;
    for (qsizetype next = row;
         next < list_.size() && list_[next]->nameRule &&
         (rule.isSameRule(*list_[next]->nameRule) || continuesSeries(*list_[next]->nameRule, rule));
         ++next)
        run << list_[next];

    const QList<PageName> names = freeNames(rule, count + run.size(), run);
    Placement placement{row, names.first(count)};
    for (qsizetype i = 0; i < run.size(); ++i)
        placement.renamings.append({run[i], names[count + i]});
    return placement;
}

} // namespace skrim
