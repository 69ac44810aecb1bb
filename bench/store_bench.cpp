// What adding a page to a long list costs the main thread: naming, listing, both journal snapshots and publishing. And
// what the flushes that make a page safe from a power cut cost: how many a page takes, and what one takes on this disk.

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "app/Managers/FileManager/TaskJournal.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <future>
#include <map>

using namespace skrim;

namespace {

constexpr int kListedPages = 2000;
/// The longest list that a page is added to along the book.
constexpr int kLongestList = 5000;
constexpr int kAddedPages = 15;

ImageModels longList(const QString& folder)
{
    ImageModels entries;
    for (int number = 1; number <= kLongestList; ++number) {
        const QString path = formatText("%@/image%05d.jpg", folder, number);
        test::makeFile(path, test::numberedJpeg(1));
        entries << SKImageModel::initWithPath(path);
    }
    return entries;
}

/// The time inside the calls and inside the event loop, but not the waiting in between.
double mainThreadMsOf(SKFileManager& store, const std::function<void()>& calls)
{
    double total = bench::elapsedMs(calls);
    bool journaled = false;
    while (!journaled) {
        const bool wasIdle = store.isIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        total += bench::elapsedMs([] { QCoreApplication::processEvents(); });
        if (!wasIdle && store.isIdle())
            store.whenJournaled(&store, [&] { journaled = true; });
    }
    return total;
}

/// A page's bytes published as the store does, with its flushes, or written and renamed without any.
double publishMs(const QString& folder, const QByteArray& page, bool flushes)
{
    static int count = 0;
    const QString path = formatText("%@/published%05d.jpg", folder, ++count);
    return bench::elapsedMs([&] {
        if (flushes) {
            if (!writeFile(path, page, IfExists::Fail))
                std::abort();
            return;
        }
        QFile file(path + ".part");
        if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.rename(path))
            std::abort();
    });
}

/// The two pages of a spread staged side by side from their work files, each on a thread of its own, as the queue
/// stages them: by `stage`, or by the whole picture decoded and encoded.
double spreadStagedMs(const std::vector<SKImageModel>& pages, bool whole)
{
    return bench::elapsedMs([&] {
        std::vector<std::future<StagedPage>> staging;
        for (const SKImageModel& page : pages)
            staging.push_back(std::async(std::launch::async, [&page, whole] {
                return whole ? stageBytes(page.filePath, encodeJpeg(pixelsOfPage(page, {}), kDefaultJpegQuality))
                             : stagePage(page, {}, 100);
            }));
        for (std::future<StagedPage>& page : staging)
            if (!page.get().status)
                std::abort();
    });
}

/// The halves of a still as the service leaves them in the work folder, and the pages that are made of them.
std::vector<SKImageModel> spreadOfWorkFiles(const QString& folder, const QImage& still)
{
    std::vector<SKImageModel> pages;
    for (const int half : {0, 1}) {
        SKImageModel page;
        page.workPath = formatText("%@/work%d.jpg", appHomeDirectory(), half);
        page.filePath = formatText("%@/staged%d.jpg", folder, half);
        page.UUID = "01234567-89AB-CDEF-0123-456789ABCDEF";
        const QImage pixels = still.copy(half * still.width() / 2, 0, still.width() / 2, still.height());
        if (!writeFile(page.workPath, encodeJpeg(pixels), IfExists::Replace))
            std::abort();
        pages.push_back(page);
    }
    return pages;
}

/// A page added to a list of 50, 300, 600, 2000 and 5000 pages, the lengths in turns so that the machine's load falls
/// alike on each: from the capture to both journals on the disk, and the main thread's share. The first page of each
/// turn is not counted: the journal keeps the text of the pages it wrote last, and the list has just been set.
void reportAlongTheBook(SKFileManager& store, const ImageModels& listed)
{
    constexpr int kRounds = 5, kPagesPerRound = 3;
    constexpr qsizetype kLengths[] = {50, 300, 600, 2000, kLongestList};
    std::map<qsizetype, std::vector<double>> wallTimes, mainThreadTimes;
    // Captures of their own numbers, after those above.
    int number = 1000;
    for (int round = 0; round < kRounds; ++round) {
        for (const qsizetype length : kLengths) {
            store.imageList().setEntries(listed.mid(0, length));
            for (int page = 0; page <= kPagesPerRound; ++page) {
                const ImageModelPtr capture = test::capture(++number);
                QElapsedTimer wall;
                wall.start();
                const double mainThreadMs = mainThreadMsOf(store, [&] {
                    store.addNewImageModel(capture);
                    store.appendingXPCQueueWithModel(capture);
                });
                if (page == 0)
                    continue;
                wallTimes[length].push_back(double(wall.nsecsElapsed()) / 1e6);
                mainThreadTimes[length].push_back(mainThreadMs);
            }
        }
    }
    for (const qsizetype length : kLengths) {
        bench::report(formatText("store.page_to_journaled_ms_with_%d_pages", int(length)).toStdString(),
                      bench::median(wallTimes[length]));
        bench::report(formatText("store.add_page_main_thread_ms_with_%d_pages", int(length)).toStdString(),
                      bench::median(mainThreadTimes[length]));
    }
    bench::report("store.page_to_journaled_600_to_50_pages",
                  bench::median(wallTimes[600]) / bench::median(wallTimes[50]));
    // A straight line would make each of these the ratio of the lengths, 3.33 and 2.5, less the part that does not
    // grow with the list.
    bench::report("store.page_to_journaled_2000_to_600_pages",
                  bench::median(wallTimes[2000]) / bench::median(wallTimes[600]));
    bench::report("store.page_to_journaled_5000_to_2000_pages",
                  bench::median(wallTimes[kLongestList]) / bench::median(wallTimes[2000]));
}

/// The journal's thread looking for the pages of a snapshot that it has the text of, as the snapshot's copies of the
/// entries share their texts and lists with those of the snapshot before: each record compared by its shared bytes
/// where it has them, against by its values, in turns. Of 1000 pages, one changed.
void reportRecordsCompared(const ImageModels& listed)
{
    QList<SKImageStoreModel> known, copies;
    for (const ImageModelPtr& entry : listed.mid(0, 1000)) {
        known << *entry;
        copies << *entry;
    }
    copies[500].contrast += 1;
    int same = 0;
    const bench::Turns compared = bench::inTurns(
        15,
        [&] {
            return bench::elapsedMs([&] {
                for (qsizetype row = 0; row < known.size(); ++row)
                    same += holdsTheSame(known[row], copies[row]);
            });
        },
        [&] {
            return bench::elapsedMs([&] {
                for (qsizetype row = 0; row < known.size(); ++row)
                    same += known[row] == copies[row];
            });
        });
    if (same != 2 * 15 * 999)
        std::abort();
    bench::report("store.journal_records_compared_by_bytes_ms_with_1000_pages", compared.measured);
    bench::report("store.journal_records_compared_by_value_ms_with_1000_pages", compared.against);
    bench::report("store.journal_records_compared_by_bytes_to_by_value", compared.ratio);
}

/// A page added to the longest list once the store knows the stills of the captures that such a book is made of, a
/// pair for each spread, all of which each journal names. The list's lengths above come with few stills.
void reportWithTheStillsOfTheBook(SKFileManager& store, const ImageModels& listed)
{
    constexpr int kPages = 7;
    store.imageList().setEntries(listed);
    for (int capture = 1; capture <= kLongestList / 2; ++capture)
        if (!store.giveUpStillPair(formatText("%@/skrim_book_%05d_o.jpg", appHomeDirectory(), capture)))
            std::abort();
    QCoreApplication::processEvents();
    store.waitUntilJournaled();
    std::vector<double> times;
    for (int page = 0; page <= kPages; ++page) {
        const ImageModelPtr capture = test::capture(2000 + page);
        const double ms = mainThreadMsOf(store, [&] {
            store.addNewImageModel(capture);
            store.appendingXPCQueueWithModel(capture);
        });
        if (page > 0)
            times.push_back(ms);
    }
    bench::report(
        formatText("store.add_page_main_thread_ms_with_%d_pages_and_%d_stills", kLongestList, kLongestList / 2)
            .toStdString(),
        bench::median(times));
}

} // namespace

/// A journal that a faulty disk or a foreign writer filled with many different records of one page, each of them
/// twice, read at two sizes: the time to drop the repeated records grows with their count (a ratio near 4 for four
/// times as many), where comparing each with all the others of its file took more than 7 minutes for 200,000.
void reportJournalsOfManyRecordsOfOnePage(const QByteArray& listJournal)
{
    const auto readMs = [&](int records) {
        const QByteArray bytes = test::journalOfManyRecordsOfOnePage(listJournal, records);
        return bench::medianMs([&] { std::ignore = SKBackupListModel::parse(bytes); }, 3);
    };
    constexpr int kRecords = 10'000;
    const double fewMs = readMs(kRecords);
    const double manyMs = readMs(4 * kRecords);
    bench::report("store.read_journal_of_10000_records_of_one_page_ms", fewMs);
    bench::report("store.read_journal_of_40000_records_of_one_page_ms", manyMs);
    bench::report("store.read_journal_of_four_times_the_records", manyMs / fewMs);
}

/// From the start to the list of the restore queued again, and from there to all its pages made.
struct RestoreTimes {
    double placeMs = 0;
    double makeMs = 0;
};

/// In an event loop, as the application's main thread runs: the waits of the tests, which look now and then, would have
/// each page's turns on the main thread wait for their next look.
void runUntilIdle(SKFileManager& store)
{
    QEventLoop loop;
    whenIdle(
        &loop, [&] { return store.isIdle(); }, [&] { store.whenJournaled(&loop, [&] { loop.quit(); }); });
    loop.exec();
}

/// How the restored pages are made, if they are.
enum class Making {
    None,
    /// By copying their stills, each with its flushes and journals, as the store makes them.
    Grouped,
    /// The same, with each page's staging behind the journal of the page before it, as the store had it: the processor
    /// waits for the journal to have all that was handed in, as the store waited after the processing.
    EachBehindTheJournalBefore,
};

/// Captures inserted behind one page in a burst, each while all those before it were still on their way, whose journals
/// a crash took: the start puts each in its place from its capture record, behind those that it follows. The time from
/// the start to the list queued again, before any page is made, at two counts. Each record names all the captures
/// before it, so that the records grow with the square of the count (19 MB for 1000): the start read each of them five
/// times, 0.6 to 1.2 s for 1000, and reads the captures that they follow once now. With `making`, the pages are then
/// made, and that is timed too.
RestoreTimes placeInsertsMs(int count, Making making = Making::None)
{
    const QString folder = QDir::homePath() + "/inserts";
    if (!QDir(folder).removeRecursively() || !emptyFolder(appHomeDirectory()) || !makeFolder(folder))
        std::abort();
    const QString run = "skrim_" + QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
    const auto captureOfRun = [&](int number) {
        const QString prefix = formatText("%@_%d", run, number);
        const QString still = appHomeDirectory() + u'/' + prefix + "_o.jpg";
        test::makeFile(still, test::numberedJpeg(number % 200));
        return SKImageModel::initWithFiles(still, still, prefix, SKImageProcessingMethod::FlatSinglePage,
                                           SKImageColorMode::Color, ImageCutType::LeftPageFirst);
    };
    QStringList order;
    {
        SKFileManager crashed(test::copyingProcessor);
        crashed.targetFolder().setUserSelectedDirectory(folder);
        const ImageModelPtr page = captureOfRun(1);
        crashed.addNewImageModel(page);
        crashed.appendingXPCQueueWithModel(page);
        test::waitUntilIdle(crashed);
        order << page->originalImagePath;
        InsertPlace behind{page->UUID, page->filePath, true};
        for (int number = 2; number <= count + 1; ++number) {
            const ImageModelPtr inserted = captureOfRun(number);
            QList<SKImageStoreModel> entries;
            for (const ImageModelPtr& entry : keptPagesOf(inserted))
                entries << *entry;
            if (!writeCaptureRecord(entries, folder, {}, behind))
                std::abort();
            behind.follows << inserted->UUID;
            order << inserted->originalImagePath;
        }
    }
    SKFileManager* restored = nullptr;
    const std::map<Making, PageProcessor> processors{
        {Making::None, [](const PageParamModel&, std::optional<QSize>) { return std::nullopt; }},
        {Making::Grouped, test::copyingProcessor},
        {Making::EachBehindTheJournalBefore, [&](const PageParamModel& request, std::optional<QSize> size) {
             std::optional<PageParamModel> reply = test::copyingProcessor(request, size);
             restored->waitUntilJournaled();
             return reply;
         }}};
    RestoreTimes times;
    times.placeMs = bench::elapsedMs([&] {
        restored = new SKFileManager(processors.at(making));
        restored->loadBeforeTask();
    });
    if (making != Making::None)
        times.makeMs = bench::elapsedMs([&] { runUntilIdle(*restored); });
    QStringList listed;
    std::ranges::transform(restored->imageList().entries(), std::back_inserter(listed),
                           &SKImageModel::originalImagePath);
    restored->cancelProcessingImageTasks();
    delete restored;
    if (listed != order) {
        std::fprintf(stderr, "the inserts are out of order\n%s\n", qPrintable(listed.mid(0, 8).join(u' ')));
        std::abort();
    }
    return times;
}

/// The pages of 1000 restored inserts are then made: each is staged once the journal on the disk names it, and those
/// made while a journal is written go into the next one together; against each page staged behind the journal of the
/// page before it, as it was, in turns.
void reportInsertsBehindOnePage()
{
    const double fewMs = placeInsertsMs(250).placeMs;
    std::vector<double> placeTimes;
    const bench::Turns made = bench::inTurns(
        3,
        [&] {
            const RestoreTimes many = placeInsertsMs(1000, Making::Grouped);
            placeTimes.push_back(many.placeMs);
            return many.makeMs;
        },
        [] { return placeInsertsMs(1000, Making::EachBehindTheJournalBefore).makeMs; });
    const double manyMs = bench::median(placeTimes);
    bench::report("store.place_250_inserts_behind_one_page_ms", fewMs);
    bench::report("store.place_1000_inserts_behind_one_page_ms", manyMs);
    bench::report("store.place_four_times_the_inserts", manyMs / fewMs);
    bench::report("store.make_1000_restored_inserts_ms", made.measured);
    bench::report("store.make_a_restored_insert_ms", made.measured / 1000);
    bench::report("store.make_1000_restored_inserts_each_behind_the_journal_before_ms", made.against);
    bench::report("store.make_restored_inserts_grouped_to_each_behind_the_journal_before", made.ratio);
}

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    const double floorMs = bench::floorMs(sim::encodeJpeg(sim::renderFrame({})));

    test::connectScanner();
    SKFileManager store(test::copyingProcessor);
    const ImageModels listed = longList(store.targetFolder().userSelectedDirectory());
    store.imageList().setEntries(listed.mid(0, kListedPages));

    std::atomic<int> fileFlushes = 0, folderFlushes = 0;
    setFileFaultHook([&](FileOperation operation, const QString&) {
        fileFlushes += operation == FileOperation::Flush;
        folderFlushes += operation == FileOperation::FlushFolder;
        return 0;
    });
    std::vector<double> times, wallTimes;
    for (int i = 0; i < kAddedPages; ++i) {
        const ImageModelPtr page = test::capture(i);
        QElapsedTimer wall;
        wall.start();
        times.push_back(mainThreadMsOf(store, [&] {
            store.addNewImageModel(page);
            store.appendingXPCQueueWithModel(page);
        }));
        wallTimes.push_back(double(wall.nsecsElapsed()) / 1e6);
    }
    setFileFaultHook({});
    bench::report("store.floor_ms", floorMs);
    // Of the still and its laser image, the page, and the journals that follow it.
    bench::report("store.file_flushes_per_page", double(fileFlushes) / kAddedPages);
    bench::report("store.folder_flushes_per_page", double(folderFlushes) / kAddedPages);
    // From the capture to both journals on the disk, which hold every page of the list.
    bench::report("store.page_to_journaled_ms", bench::median(wallTimes));
    bench::report("store.journal_bytes", double(QFileInfo(appHomeDirectory() + "/after_pro.json").size()));
    bench::report("store.add_page_main_thread_ms", bench::median(times));
    bench::report("store.add_page_main_thread_floors", bench::median(times) / floorMs);
    bench::report("store.insert_before_2000_pages_ms",
                  bench::elapsedMs([&] { store.insertNewImageModel(test::capture(1), 0, false); }));
    reportAlongTheBook(store, listed);
    reportRecordsCompared(listed);

    // A page of a real still's size, on the disk of the home folder.
    const std::vector<unsigned char> still = sim::encodeJpeg(sim::renderFrame({}));
    const QByteArray page(reinterpret_cast<const char*>(still.data()), qsizetype(still.size()));
    const QString folder = store.targetFolder().userSelectedDirectory();
    std::vector<double> flushed, unflushed;
    for (int i = 0; i < kAddedPages; ++i) {
        flushed.push_back(publishMs(folder, page, true));
        unflushed.push_back(publishMs(folder, page, false));
    }
    bench::report("store.page_bytes", double(page.size()));
    bench::report("store.publish_page_flushed_ms", bench::median(flushed));
    bench::report("store.publish_page_unflushed_ms", bench::median(unflushed));
    bench::report("store.flush_folder_ms", bench::medianMs([&] { std::ignore = flushFolder(folder); }, kAddedPages));

    // A spread's pages staged from their work files, against the same decoded whole and encoded, in turns: the same
    // bytes either way.
    const std::vector<SKImageModel> halves =
        spreadOfWorkFiles(folder, decodeJpeg(QByteArray(page.constData(), page.size())));
    const bench::Turns staged = bench::inTurns(
        9, [&] { return spreadStagedMs(halves, false); }, [&] { return spreadStagedMs(halves, true); });
    bench::report("store.stage_spread_ms", staged.measured);
    bench::report("store.stage_spread_whole_pictures_ms", staged.against);
    bench::report("store.stage_spread_to_whole_pictures", staged.ratio);
    // Grey pages of the service's colour files, which take the road of whole pictures.
    std::vector<SKImageModel> greyHalves = halves;
    for (SKImageModel& page : greyHalves)
        page.imageColorMode = SKImageColorMode::Gray;
    std::vector<double> greyTimes;
    for (int i = 0; i < 9; ++i)
        greyTimes.push_back(spreadStagedMs(greyHalves, false));
    bench::report("store.stage_grey_spread_of_colour_files_ms", bench::median(greyTimes));

    // A journal of the list's size, as it is replaced twice for each page.
    const QByteArray journal = readFile(appHomeDirectory() + "/after_pro.json").value_or(QByteArray());
    flushed.clear();
    unflushed.clear();
    for (int i = 0; i < kAddedPages; ++i) {
        flushed.push_back(publishMs(appHomeDirectory(), journal, true));
        unflushed.push_back(publishMs(appHomeDirectory(), journal, false));
    }
    bench::report("store.publish_journal_flushed_ms", bench::median(flushed));
    bench::report("store.publish_journal_unflushed_ms", bench::median(unflushed));
    reportWithTheStillsOfTheBook(store, listed);
    reportJournalsOfManyRecordsOfOnePage(journal);
    reportInsertsBehindOnePage();
}
