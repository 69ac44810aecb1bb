#include "app/Managers/FileManager/PageBatch.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/FileManager/BatchRecord.h"
#include "app/Managers/FileManager/SKFileManager.h"

#include <atomic>

namespace skrim {
namespace {

enum class Outcome { Done, Failed, LeftAlone };

/// Counts the pages of one batch as they come in, in any order. Main thread.
class Tally {
public:
    Tally(ImageModels entries, BatchListener listener)
        : entries_(std::move(entries)), listener_(std::move(listener)), context_(listener_.context)
    {
        if (entries_.isEmpty())
            postToMainThread(context_, [done = listener_.done] { done({}); });
        else if (!listener_.title.isEmpty())
            beginBatchRecord(listener_.title, entries_);
    }

    void count(const ImageModelPtr& entry, Outcome outcome, const Status& status = {})
    {
        ++countedCount_;
        if (outcome != Outcome::LeftAlone) {
            ++doneCount_;
            if (outcome == Outcome::Failed)
                failed_.insert(entry.get(), status);
            if (context_ && listener_.rate)
                listener_.rate(doneCount_);
        }
        if (countedCount_ < entries_.size())
            return;
        if (!listener_.title.isEmpty())
            endBatchRecord();
        if (!context_)
            return;
        FailedPages failed;
        for (const ImageModelPtr& page : std::as_const(entries_)) {
            if (const auto found = failed_.constFind(page.get()); found != failed_.cend())
                failed.append({page, *found});
        }
        listener_.done(failed);
    }

    const BatchStop& stop() const { return listener_.stop; }

private:
    ImageModels entries_;
    const BatchListener listener_;
    const QPointer<QObject> context_;
    QHash<const SKImageModel*, Status> failed_;
    qsizetype doneCount_ = 0;
    qsizetype countedCount_ = 0;
};

void start(const ImageModelPtr& entry, const PageOperation& operation, const std::shared_ptr<Tally>& tally)
{
    SKFileManager& store = SKFileManager::sharedFileManager();
    const BatchStop stop = tally->stop();
    if (!operation.make) {
        return postToMainThread(&store,
                                [=] { tally->count(entry, stop.isStopped() ? Outcome::LeftAlone : Outcome::Done); });
    }

    // Asked when the page's turn comes, so that a stop leaves every page alone that is not begun by then.
    const auto isLeftAlone = std::make_shared<std::atomic_bool>(false);
    auto make = [stop, isLeftAlone, make = operation.make](SKImageModel& copy, PageSource& source) {
        if (!stop.isStopped())
            return make(copy, source);
        *isLeftAlone = true;
        source.isUnchanged = true;
        return Status();
    };
    // The maker is not held here: its scratch file is to go as soon as the page is through.
    store.editing().saveModel(entry, std::move(make), &store, [=, &store, keep = operation.keep](const Status& status) {
        if (*isLeftAlone)
            return tally->count(entry, Outcome::LeftAlone);
        if (status && keep) {
            keep(*entry);
            emit store.imageList().entryChanged(entry);
        }
        tally->count(entry, status ? Outcome::Done : Outcome::Failed, status);
    });
}

} // namespace

void changeImageModels(const QList<PageChange>& changes, const BatchListener& listener)
{
    ImageModels entries;
    for (const PageChange& change : changes)
        entries << change.entry;
    const auto tally = std::make_shared<Tally>(entries, listener);
    for (const PageChange& change : changes)
        start(change.entry, change.operation, tally);
}

void blankPageDetectionWithImageModels(const ImageModels& entries, const BatchListener& listener,
                                       std::function<void(const ImageModels&)> result)
{
    const auto blank = std::make_shared<ImageModels>();
    BatchListener reporting = listener;
    reporting.done = [=, result = std::move(result)](const FailedPages& failed) {
        result(*blank);
        listener.done(failed);
    };
    const auto tally = std::make_shared<Tally>(entries, reporting);
    SKFileManager& store = SKFileManager::sharedFileManager();
    // The pages are counted with the store as the context, so that the batch runs to its end whoever listens.
    for (const ImageModelPtr& entry : entries) {
        store.appendToRastraQueue([=, &store, path = entry->filePath] {
            const bool isReadable = readJpegHeader(path).has_value();
            const int answer = isReadable ? RastraClient::serviceClient().dectBlankPage(path) : RastraClient::kNoReply;
            postToMainThread(&store, [=] {
                if (answer == rastra::kBlankPage)
                    *blank << entry;
                if (answer != RastraClient::kNoReply)
                    tally->count(entry, Outcome::Done);
                else
                    tally->count(entry, Outcome::Failed, isReadable ? serviceStopped() : unreadablePage());
            });
        });
    }
}

Status unreadablePage()
{
    return Status::failure(localized("无法读取图像。"));
}

} // namespace skrim
