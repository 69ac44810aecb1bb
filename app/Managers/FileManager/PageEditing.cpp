#include "app/Managers/FileManager/PageEditing.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageDpi.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QThread>

#include <cerrno>

namespace skrim {
namespace {

/// Each thread holds a page or two decoded, of up to 190 MB each.
constexpr int kMaxThreads = 3;

/// The page as its file is to be written again. A front that is rewritten takes no back from then on, or the file is
/// not replaced (`prepareRewrite`), and its file says so for a restore that finds it without a journal.
SKImageModel rewritten(const SKImageModel& entry)
{
    SKImageModel page = entry;
    page.hasBack = page.hasBack || page.isFrontSide();
    return page;
}

/// The bytes that a front's file once had, which say from now on that it takes no back, as any rewrite of it does.
QByteArray takingNoBack(const QByteArray& bytes)
{
    const std::optional<JpegHeader> header = parseJpegHeader(bytes);
    std::optional<PageIdentity> identity =
        header ? PageIdentity::fromUserComment(header->metadata.userComment) : std::nullopt;
    if (!identity || identity->UUID.isEmpty() || identity->takesNoBack)
        return bytes;
    identity->takesNoBack = true;
    const QByteArray marked = withUserComment(bytes, identity->toUserComment());
    return marked.isEmpty() ? bytes : marked;
}

/// A correction's outputs: where the service writes each, and where it belongs if the correction is kept.
class ScratchOutputs {
public:
    explicit ScratchOutputs(PageParamModel& request)
    {
        for (QString* output : request.outputs()) {
            if (output->isEmpty())
                continue;
            if (!scratchOf_.contains(*output))
                scratchOf_.insert(*output, appRandomResetPath());
            *output = scratchOf_[*output];
        }
    }

    ~ScratchOutputs()
    {
        for (const QString& scratch : std::as_const(scratchOf_))
            QFile::remove(scratch);
    }

    QString scratchOf(const QString& output) const { return scratchOf_.value(output); }

    void restorePaths(PageParamModel& reply) const
    {
        for (QString* output : reply.outputs())
            *output = scratchOf_.key(*output);
    }

    void keep() const
    {
        for (const auto& [output, scratch] : scratchOf_.asKeyValueRange()) {
            if (!QFileInfo::exists(scratch))
                continue;
            // The pages are in place, so all that can come of a failure is a later colour change from the older work.
            if (Status kept = removeFile(output); !kept || !(kept = moveFile(scratch, output, FolderFlush::Later)))
                logError("cannot keep a corrected work file: %@", kept.reason());
        }
    }

private:
    QHash<QString, QString> scratchOf_;
};

Status correct(const PageProcessor& processor, PageParamModel& request, std::optional<QSize> calibrationSize)
{
    request.horizontalExtendPixel = request.verticalExtendPixel = 0;
    const bool flattensByHand =
        request.processMode == SKImageProcessingMethod::FacingPages && request.isAssist && calibrationSize;
    if (Status processed = processPage(processor, request, calibrationSize); !processed)
        return processed;
    // The service then writes the page unflattened, and says so only by having no split column.
    if (flattensByHand && request.middleLine == 0)
        return Status::failure(localized("无法按这些线展平页面。"));
    if (!QFileInfo::exists(request.cutPage ? request.colorModeOut1 : request.colorModeOut))
        return Status::failure(localized("无法读取图像。"));
    return {};
}

struct Correction {
    Status status;
    PageParamModel reply;
    std::vector<StagedPage> pages;
};

} // namespace

Status awaitingItsBack(QString reason)
{
    return Status::failure(std::move(reason), EBUSY);
}

bool isAwaitingItsBack(const Status& status)
{
    return !status && status.errorNumber() == EBUSY;
}

PageEditing::PageEditing(DocumentList& list, PageProcessor processor, PlanRecorder record, BeforeRewrite beforeRewrite)
    : list_(list), processor_(std::move(processor)), record_(std::move(record)),
      beforeRewrite_(std::move(beforeRewrite)), pool_("editing", std::min(QThread::idealThreadCount(), kMaxThreads))
{
}

PageEditing::Done PageEditing::counted(QObject* context, Done done)
{
    ++pendingCount_;
    return [this, context = QPointer(context), done = std::move(done)](const Status& status) {
        --pendingCount_;
        if (!status)
            logError("a page was not rewritten: %@", status.reason());
        if (context && done)
            done(status);
    };
}

void PageEditing::saveModel(const ImageModelPtr& entry, const PageSource& source, QObject* context, Done done)
{
    const auto make = [source](SKImageModel&, PageSource& made) {
        made = source;
        return Status();
    };
    saveModel(entry, make, context, std::move(done));
}

void PageEditing::saveModel(const ImageModelPtr& entry, PageMaker make, QObject* context, Done done)
{
    const int quality = SKApplication::sharedApplication().compressionQuality();
    const auto stage = [copy = rewritten(*entry), make = std::move(make), quality]() mutable -> StagedPage {
        try {
            PageSource source;
            const Status made = make(copy, source);
            if (made && source.isUnchanged)
                return {};
            return made ? stagePage(copy, source, quality) : StagedPage{made};
        } catch (const std::exception& error) {
            return {Status::failure(error.what())};
        }
    };
    pool_.run(this, stage, [this, entry, done = counted(context, std::move(done))](const StagedPage& staged) {
        done(staged.status && !staged.file ? Status() : publish(entry, staged));
    });
}

void PageEditing::restoreFile(const ImageModelPtr& entry, const QByteArray& bytes, QObject* context, Done done)
{
    const auto stage = [path = entry->filePath, bytes, isFront = entry->isFrontSide()] {
        return stageBytes(path, isFront ? takingNoBack(bytes) : bytes);
    };
    pool_.run(this, stage, [this, entry, done = counted(context, std::move(done))](const StagedPage& staged) {
        // The old file may still name a partner that has been deleted since.
        const SKScannerImageType type = entry->scannerImageType;
        const Status published = publish(entry, staged);
        entry->scannerImageType = type;
        done(published);
    });
}

void PageEditing::assistWithModel(const ImageModelPtr& entry, PageParamModel request, bool isPreview, QObject* context,
                                  Done done)
{
    const ImageModels targets = isPreview           ? ImageModels()
                                : entry->isOfPair() ? pagesOfCapture(entry)
                                                    : ImageModels{entry};
    const auto scratch = isPreview ? nullptr : std::make_shared<const ScratchOutputs>(request);
    std::vector<SKImageModel> copies;
    for (const ImageModelPtr& page : targets)
        copies.emplace_back(rewritten(*page)).imageColorMode = entry->imageColorMode;

    const auto work = [this, request, scratch, copies, calibrationSize = calibrationSizeOf(*entry),
                       quality = SKApplication::sharedApplication().compressionQuality()] {
        Correction correction{.reply = request};
        correction.status = correct(processor_, correction.reply, calibrationSize);
        for (size_t i = 0; correction.status && i < copies.size(); ++i) {
            SKImageModel page = copies[i];
            takeUnfilteredDpi(page);
            correction.pages.push_back(stagePage(page, {.file = scratch->scratchOf(page.workPath)}, quality));
            correction.status = correction.pages.back().status;
        }
        return correction;
    };
    pool_.run(this, work, [=, this, done = counted(context, std::move(done))](Correction correction) {
        Status& status = correction.status;
        if (status && !targets.isEmpty())
            status = publishAll(targets, correction.pages);
        if (status && scratch) {
            scratch->keep();
            scratch->restorePaths(correction.reply);
        }
        if (status)
            entry->paramModel = correction.reply;
        for (qsizetype i = 0; status && i < targets.size(); ++i) {
            targets[i]->paramModel = correction.reply;
            targets[i]->pageRectPoints = request.pageRectPoints;
            targets[i]->imageColorMode = entry->imageColorMode;
        }
        done(status);
    });
}

Status PageEditing::publish(const ImageModelPtr& entry, const StagedPage& staged)
{
    return publishAll({entry}, std::span(&staged, 1));
}

Status PageEditing::publishAll(const ImageModels& entries, std::span<const StagedPage> pages)
{
    std::vector<SKImageModel*> targets;
    std::vector<std::function<void()>> undos;
    // A page whose file stays as it was keeps what it was ready for.
    const auto undoFrom = [&](size_t first) {
        for (size_t i = first; i < undos.size(); ++i) {
            if (undos[i])
                undos[i]();
        }
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ImageModelPtr& entry = entries[i];
        // The name of a page that has left the list, or that has no file yet, may be another file's by now.
        const bool nameIsTaken = std::ranges::any_of(list_.entries(), [&](const ImageModelPtr& listed) {
            return listed != entry && listed->filePath == entry->filePath;
        });
        if (pages[size_t(i)].status && (entry->filePath.isEmpty() || entry->isUnfinished() || nameIsTaken)) {
            undoFrom(0);
            return Status::failure(localized("无法读取图像。"));
        }
        RewriteReadiness ready = pages[size_t(i)].status && beforeRewrite_ ? beforeRewrite_(entry) : RewriteReadiness();
        if (!ready.status) {
            undoFrom(0);
            return ready.status;
        }
        undos.push_back(std::move(ready.undoIfNotReplaced));
        targets.push_back(entry.get());
    }
    // Should the run end while the pages are replaced, the next start puts back the old files that are still aside. A
    // journal that cannot be written leaves only that undone, as a page whose file has gone does.
    const auto logIfFailed = [](const Status& recorded) {
        if (!recorded)
            logError("journaling replaced pages: %@", recorded.reason());
    };
    const ReplacementJournal journal{
        .begin =
            [&](const QStringList& asidePaths) {
                FilePlan plan;
                for (qsizetype i = 0; i < entries.size(); ++i) {
                    const QString& aside = asidePaths.value(i);
                    const qsizetype row = list_.indexOf(entries[i]);
                    if (aside.isEmpty() || row < 0)
                        return Status();
                    plan.putBacks.append({row, aside, entries[i]->filePath, true});
                }
                logIfFailed(record_(plan));
                return Status();
            },
        .end = [&] { logIfFailed(record_({})); },
    };
    const bool isPair = entries.size() > 1 && record_;
    const PublishedPages published = publishPages(targets, pages, FolderFlush::Later, isPair ? &journal : nullptr);
    undoFrom(published.count);
    for (qsizetype i = 0; i < qsizetype(published.count); ++i) {
        keepDpi(*entries[i]);
        emit pageRewritten(entries[i]);
        emit list_.entryChanged(entries[i]);
    }
    return published.status;
}

} // namespace skrim
