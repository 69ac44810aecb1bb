#include "app/Managers/FileManager/Rescan.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/Log.h"

namespace skrim {
namespace {

void aimAt(SKImageModel& rescan, const ImageModelPtr& old)
{
    rescan.setFilePath(appResetDirectory() + u'/' + old->fileName);
    rescan.replaces = old;
}

/// Of a new pair, the half on the same side as the old page takes over its place in the preview.
void handOverPreviewState(const SKImageModel& old, const ImageModelPtr& page)
{
    const bool otherSide = page->isOfPair() && page->partner() && page->isLeftHalf() != old.isLeftHalf();
    old.copyPreviewStausTo(otherSide ? *page->partner() : *page);
}

/// Both pages of a pair are on the disk before the first takes its place, so that a full disk replaces neither.
Status stageCopies(const ImageModels& pages, QList<StagedPage>& copies)
{
    for (const ImageModelPtr& page : pages) {
        copies << stageCopy(page->filePath, folderOfPage(*page->replaces.lock()));
        if (!copies.back().status)
            return copies.back().status;
    }
    return {};
}

Status putInPlace(const StagedPage& copy, const SKImageModel& old, SKImageModel& rescan)
{
    const IfExists ifExists = old.isUnfinished() ? IfExists::Fail : IfExists::Replace;
    if (Status named = copy.file->commitAs(old.filePath, ifExists, FolderFlush::Later); !named)
        return named;
    if (const Status flushed = flushFolder(folderOfPage(old)); !flushed)
        logWarning("cannot flush the folder: %@", flushed.reason());
    return replaceFile(old, rescan); // Finds the file there, and hands over name and date.
}

} // namespace

bool canAutoRescanByReplace(const SKImageModel& rescan, const SKImageModel& old)
{
    return !rescan.isOfPair() || (old.isOfPair() && old.partner());
}

bool prepareRescan(const DocumentList& list, const ImageModelPtr& rescan, qsizetype index)
{
    const ImageModelPtr old = list.at(index);
    if (!old || !canAutoRescanByReplace(*rescan, *old))
        return false;
    if (!rescan->isOfPair()) {
        aimAt(*rescan, old);
        return true;
    }
    const qsizetype partnerIndex = list.indexOf(old->partner());
    if (partnerIndex < 0 || !rescan->partner())
        return false;
    aimAt(*rescan, list.at(std::min(index, partnerIndex)));
    aimAt(*rescan->partner(), list.at(std::max(index, partnerIndex)));
    return true;
}

bool prepareRescan(const DocumentList& list, const ImageModelPtr& rescan, qsizetype index, KeptPage kept)
{
    const ImageModelPtr old = list.at(index);
    const ImageModelPtr partner = rescan->partner();
    if (!old || !partner)
        return false;
    if (kept == KeptPage::WholeSpread) {
        rescan->loosenPair();
        rescan->scannerImageType = SKScannerImageType::WholeSpread;
        aimAt(*rescan, old);
        return true;
    }
    rescan->becomeLonePage();
    partner->becomeLonePage();
    aimAt(rescan->isLeftHalf() == (kept == KeptPage::Left) ? *rescan : *partner, old);
    return true;
}

Status commitRescan(DocumentList& list, const ImageModelPtr& rescan, const PlanRecorder& record)
{
    const ImageModels pages = pagesOfCapture(rescan);
    FilePlan plan;
    for (const ImageModelPtr& page : pages) {
        const qsizetype row = list.indexOf(page->replaces.lock());
        if (row < 0 || page->isUnfinished())
            return Status::failure(localized("重扫的页面未能处理。"));
        plan.replacements.append({row, *page});
    }

    QList<StagedPage> copies;
    if (Status staged = stageCopies(pages, copies); !staged)
        return staged;

    Status status = record(plan);
    ImageModels entries = list.entries();
    ImageModels notInPlace;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const qsizetype row = plan.replacements[i].row;
        const ImageModelPtr old = entries[row];
        if (status)
            status = putInPlace(copies[i], *old, *pages[i]);
        if (!status) {
            notInPlace << pages[i];
            continue;
        }
        handOverPreviewState(*old, pages[i]);
        old->loosenPair();
        if (old->isUnfinished())
            old->filePath.clear(); // It may wait in the queue, and must not become a second file.
        pages[i]->replaces.reset();
        entries[row] = pages[i];
    }
    // A page put in place stands alone beside the old page that stays. Where none is, the pair stays whole, to be put
    // in place again.
    if (notInPlace.size() < pages.size())
        std::ranges::for_each(notInPlace, &SKImageModel::loosenPair);
    list.setEntries(std::move(entries));
    if (const Status recorded = record({}); !recorded)
        logError("after a re-scan: %@", recorded.reason());
    return status;
}

} // namespace skrim
