#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "bench/support/Bench.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>

// A book scanned hands-free through all the real programs, timed from each pair's arrival to its pages on the disk.
using namespace skrim;

namespace {

constexpr int kSpreads = 7;
constexpr int kStillPixels = 4608 * 3456;
/// Lets the simulator finish drawing the next pages, which a real scanner costs the computer nothing for.
constexpr int kRestFrames = 45;
constexpr int kLimitMs = 60000;

struct Figures {
    std::vector<double> pairToPagesMs, floorMs, longestHoldMs;
    double busyMs = 0;
    qsizetype framesWhileBusy = 0;
};

template <class Sender, class Signal>
void runUntil(Sender& sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(&sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLimitMs, &loop, [&] { loop.exit(1); });
    if (loop.exec() != 0)
        throw std::runtime_error("the spread was not scanned");
}

void scanSpread(test::ScanningApp& app, Figures& figures)
{
    app.waitForFrames(kRestFrames);
    app.scanner.run("turn");
    runUntil(SKUVCManager::sharedUVCManager(), &SKUVCManager::pendingReceviedPictures);

    QElapsedTimer sinceArrival, sinceTick;
    sinceArrival.start();
    sinceTick.start();
    qint64 longestHoldMs = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.callOnTimeout([&] { longestHoldMs = std::max(longestHoldMs, sinceTick.restart()); });
    tick.start(2);
    const QSignalSpy drawn(test::findShown<SKOpenGLView>(), &SKOpenGLView::frameDrawn);
    runUntil(SKFileManager::sharedFileManager(), &SKFileManager::processingCompleted);

    figures.pairToPagesMs.push_back(double(sinceArrival.elapsed()));
    figures.busyMs += figures.pairToPagesMs.back();
    figures.framesWhileBusy += drawn.size();
    figures.longestHoldMs.push_back(double(longestHoldMs));
    const QByteArray still = test::fileBytes(app.entries().back()->originalImagePath);
    figures.floorMs.push_back(bench::floorMs({reinterpret_cast<const uchar*>(still.data()), size_t(still.size())}));
}

} // namespace

int main(int argc, char** argv)
{
    const test::PrivateHome home;
    const test::VirtualDisplay display;
    const QApplication application(argc, argv);
    test::ScanningApp app(
        {.scanner = {.scene = "cots"}, .method = SKImageProcessingMethod::FacingPages, .resolution = kStillPixels});
    app.scan(); // Starts the page service.
    test::click("autoScanButton");

    Figures figures;
    for (int spread = 0; spread < kSpreads; ++spread)
        scanSpread(app, figures);

    bench::report("scanning.floor_ms", bench::median(figures.floorMs));
    bench::report("scanning.pair_to_pages_ms", bench::median(figures.pairToPagesMs));
    bench::report("scanning.pair_to_pages_floors",
                  bench::median(figures.pairToPagesMs) / bench::median(figures.floorMs));
    bench::report("scanning.preview_frames_per_s", 1000 * double(figures.framesWhileBusy) / figures.busyMs);
    bench::report("scanning.longest_main_thread_hold_ms", std::ranges::max(figures.longestHoldMs));
    bench::report("scanning.application_peak_mb", bench::peakResidentMb());
}
