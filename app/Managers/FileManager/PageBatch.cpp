#include "app/Managers/FileManager/PageBatch.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegHeader.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/FileManager/SKFileManager.h"

#include <atomic>

namespace skrim {
namespace {

/// Counts the pages of one batch as they come in, in any order. Main thread.
class Tally {
public:
    Tally(ImageModels entries, BatchListener listener)
        : entries_(std::move(entries)), listener_(std::move(listener)), context_(listener_.context)
    {
        if (entries_.isEmpty())
            postToMainThread(context_, [done = listener_.done] { done({}); });
    }

    void count(const ImageModelPtr& entry, bool succeeded)
    {
        ++doneCount_;
        if (!succeeded)
            failed_ << entry.get();
        if (context_ && listener_.rate)
            listener_.rate(doneCount_);
        if (context_ && doneCount_ == entries_.size()) {
            entries_.removeIf([this](const ImageModelPtr& page) { return !failed_.contains(page.get()); });
            listener_.done(entries_);
        }
    }

private:
    ImageModels entries_;
    const BatchListener listener_;
    const QPointer<QObject> context_;
    QSet<const SKImageModel*> failed_;
    qsizetype doneCount_ = 0;
};

void start(const ImageModelPtr& entry, const PageOperation& operation, const std::shared_ptr<Tally>& tally)
{
    SKFileManager& store = SKFileManager::sharedFileManager();
    if (!operation.make)
        return postToMainThread(&store, [=] { tally->count(entry, true); });

    // The maker is not held here: its scratch file is to go as soon as the page is through.
    store.editing().saveModel(entry, operation.make, &store, [=, &store, keep = operation.keep](const Status& status) {
        if (status && keep) {
            keep(*entry);
            emit store.imageList().entryChanged(entry);
        }
        tally->count(entry, bool(status));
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
    reporting.done = [=, result = std::move(result)](const ImageModels& failed) {
        result(*blank);
        listener.done(failed);
    };
    const auto tally = std::make_shared<Tally>(entries, reporting);
    const auto isWanted = std::make_shared<std::atomic_bool>(true);
    QObject::connect(listener.context, &QObject::destroyed, [isWanted] { *isWanted = false; });

    for (const ImageModelPtr& entry : entries) {
        SKFileManager::sharedFileManager().appendToRastraQueue(
            [=, path = entry->filePath, context = QPointer(listener.context)] {
                if (!*isWanted)
                    return;
                const int answer =
                    readJpegHeader(path) ? RastraClient::serviceClient().dectBlankPage(path) : RastraClient::kNoReply;
                postToMainThread(context, [=] {
                    if (answer == rastra::kBlankPage)
                        *blank << entry;
                    tally->count(entry, answer != RastraClient::kNoReply);
                });
            });
    }
}

Status unreadablePage()
{
    return Status::failure(localized("无法读取图像。"));
}

} // namespace skrim
