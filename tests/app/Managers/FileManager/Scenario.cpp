// Scans, inserts, renames, re-scans and deletes in the folder given, until its nth file operation kills it or fails:
//   store_scenario <folder> kill|fail|full <n>
// "full" fails that operation and every later one that needs space. The output says what may be relied on:
// "+n" page n is safe, "?n" it may or may not exist, "-n" it is gone, and last the number of operations.

#include "tests/app/Managers/FileManager/Captures.h"

#include <QCoreApplication>

#include <csignal>

using namespace skrim;
using namespace skrim::test;

namespace {

void say(char sign, const QList<int>& numbers)
{
    for (const int number : numbers)
        std::printf("%c%d\n", sign, number);
    std::fflush(stdout);
}

class Scenario {
public:
    explicit Scenario(const QString& folder)
    {
        QObject::connect(&store_, &SKFileManager::failed, [this](const QString& message) {
            journalFailed_ = journalFailed_ || message.contains("_pro.json") || message.contains("/home:");
        });
        store_.targetFolder().setUserSelectedDirectory(folder);
    }

    void run()
    {
        take(spread(1), {1, 2}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        take(capture(3), {3}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        take(capture(5), {5}, [&](const ImageModelPtr& entry) { store_.insertNewImageModel(entry, 0, false); });
        waitUntilIdle(store_);
        tradeNames(0, 3);
        rescanPair(1, {1, 2}, 7);
        remove(3, 3);
        take(capture(9), {9}, [&](const ImageModelPtr& entry) { store_.addNewImageModel(entry); });
        waitUntilIdle(store_);
    }

private:
    ImageModelPtr row(qsizetype index) { return store_.imageList().at(index); }

    /// False when the user has been warned that the journal is not being kept.
    bool journaled()
    {
        bool written = false;
        store_.whenJournaled(&store_, [&] { written = true; });
        return waitUntil([&] { return written; }) && !journalFailed_;
    }

    void take(const ImageModelPtr& entry, const QList<int>& numbers,
              const std::function<void(const ImageModelPtr&)>& list)
    {
        say('?', numbers);
        list(entry);
        store_.appendingXPCQueueWithModel(entry);
        if (journaled())
            say('+', numbers);
    }

    void tradeNames(qsizetype a, qsizetype b)
    {
        const PageName nameA{row(a)->filePath, row(a)->nameRule}, nameB{row(b)->filePath, row(b)->nameRule};
        std::ignore = store_.renameImageModels({{row(a), nameB}, {row(b), nameA}});
    }

    void rescanPair(qsizetype index, const QList<int>& oldNumbers, int number)
    {
        const ImageModelPtr rescan = spread(number);
        if (!store_.replaceNewImageModel(rescan, index))
            std::abort();
        store_.appendingXPCQueueWithModel(rescan);
        waitUntilIdle(store_);
        say('?', oldNumbers + QList{number, number + 1});
        if (store_.commitRescan(rescan) && journaled()) {
            say('-', oldNumbers);
            say('+', {number, number + 1});
        }
    }

    void remove(qsizetype index, int number)
    {
        say('?', {number});
        if (store_.deleteImageModel(row(index), false) && journaled())
            say('-', {number});
    }

    bool journalFailed_ = false;
    SKFileManager store_{copyingProcessor};
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString fault = arguments.value(2);
    const int faultyOperation = arguments.value(3).toInt();

    connectScanner();
    std::ignore = spread(1); // Stores the default settings, which are not the subject here.
    std::ignore = SKApplication::sharedApplication().compressionQuality();
    std::atomic<int> count = 0;
    {
        Scenario scenario(arguments.value(1));
        setFileFaultHook([&](FileOperation operation, const QString&) {
            const int number = count++;
            if (number == faultyOperation && fault == "kill")
                std::raise(SIGKILL);
            const bool staysFull = fault == "full" && number > faultyOperation && operation == FileOperation::Write;
            return number == faultyOperation || staysFull ? ENOSPC : 0;
        });
        scenario.run();
    }
    setFileFaultHook({});
    say('=', {count});
}
