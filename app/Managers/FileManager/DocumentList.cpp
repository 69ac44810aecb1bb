#include "app/Managers/FileManager/DocumentList.h"

#include <QFileInfo>

#include <cstring>

namespace skrim {
namespace {

/// Runs of digits compare by their value.
bool comesFirstNaturally(const QString& a, const QString& b)
{
    return strverscmp(a.toUtf8().constData(), b.toUtf8().constData()) < 0;
}

bool comesFirst(const ImageModelPtr& a, const ImageModelPtr& b)
{
    const bool aFollows = checkFileNameRuleWithModel(*a), bFollows = checkFileNameRuleWithModel(*b);
    if (aFollows != bFollows)
        return bFollows;
    if (!aFollows)
        return comesFirstNaturally(a->fileName, b->fileName);

    // A folder lists its files in any order, so the name settles what is left.
    const auto key = [](const SKImageModel& entry) {
        const SKNameRule& rule = *entry.nameRule;
        return std::tuple<const QString&, qsizetype, const QString&, const QString&>(rule.prefix, rule.suffix.size(),
                                                                                     rule.suffix, entry.fileName);
    };
    return key(*a) < key(*b);
}

} // namespace

qsizetype DocumentList::selectedCount() const
{
    return std::ranges::count(entries_, true, &SKImageModel::isSelect);
}

void DocumentList::previewRowRecompute()
{
    const auto marked = std::ranges::find(std::as_const(entries_), true, &SKImageModel::isPreview);
    previewRow = isEmpty() ? -1 : marked == entries_.cend() ? 0 : marked - entries_.cbegin();
    if (const ImageModelPtr entry = at(previewRow))
        entry->isPreview = true;
}

void DocumentList::setEntries(ImageModels entries)
{
    entries_ = std::move(entries);
    previewRow = std::min(previewRow, size() - 1);
    emit changed();
}

void DocumentList::insert(qsizetype row, const ImageModels& entries)
{
    if (previewRow >= row) // It stays on its entry: a re-scan replaces the page in that row.
        previewRow += entries.size();
    for (const ImageModelPtr& entry : entries)
        entries_.insert(row++, entry);
    emit changed();
}

void DocumentList::replace(qsizetype row, const ImageModelPtr& entry)
{
    entries_[row] = entry;
    emit changed();
}

void DocumentList::remove(const ImageModelPtr& entry)
{
    const qsizetype row = indexOf(entry);
    if (row < 0)
        return;
    entry->loosenPair();
    if (previewRow >= row)
        previewRow = previewRow == row ? -1 : previewRow - 1;
    entries_.removeAt(row);
    emit changed();
}

void DocumentList::keepAvailableFiles()
{
    ImageModels available;
    for (const ImageModelPtr& entry : std::as_const(entries_)) {
        if (entry->isPreview)
            previewRow = available.size();
        if (entry->isUnfinished() || QFileInfo::exists(entry->filePath))
            available << entry;
        else
            entry->loosenPair(); // Or correcting its partner would write the file again.
    }
    if (available.size() < size())
        return setEntries(std::move(available));

    if (!at(previewRow))
        previewRow = isEmpty() ? -1 : 0;
    if (const ImageModelPtr entry = at(previewRow))
        entry->isPreview = entry->isReload = true;
}

bool checkFileNameRuleWithModel(const SKImageModel& entry)
{
    const std::optional<SKNameRule>& rule = entry.nameRule;
    return rule && !rule->suffix.isEmpty() && rule->prefix.size() + rule->suffix.size() == entry.imageName().size();
}

void reorderFileList(ImageModels& entries)
{
    std::stable_sort(entries.begin(), entries.end(), comesFirst);
}

} // namespace skrim
