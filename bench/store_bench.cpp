// What adding a page to a long list costs the main thread: naming, listing, both journal snapshots and publishing.

#include "app/Common/Foundation/AppFolders.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "tests/app/Managers/FileManager/Captures.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>

using namespace skrim;

namespace {

constexpr int kListedPages = 2000;
constexpr int kAddedPages = 15;

ImageModels longList(const QString& folder)
{
    ImageModels entries;
    for (int number = 1; number <= kListedPages; ++number) {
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

} // namespace

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    const double floorMs = bench::floorMs(sim::encodeJpeg(sim::renderFrame({})));

    test::connectScanner();
    SKFileManager store(test::copyingProcessor);
    store.imageList().setEntries(longList(store.targetFolder().userSelectedDirectory()));

    std::vector<double> times;
    for (int i = 0; i < kAddedPages; ++i) {
        const ImageModelPtr page = test::capture(i);
        times.push_back(mainThreadMsOf(store, [&] {
            store.addNewImageModel(page);
            store.appendingXPCQueueWithModel(page);
        }));
    }
    bench::report("store.floor_ms", floorMs);
    bench::report("store.add_page_main_thread_ms", bench::median(times));
    bench::report("store.add_page_main_thread_floors", bench::median(times) / floorMs);
    bench::report("store.insert_before_2000_pages_ms",
                  bench::elapsedMs([&] { store.insertNewImageModel(test::capture(1), 0, false); }));
}
