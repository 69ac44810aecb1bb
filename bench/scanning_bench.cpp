#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/Device/camera/FramePipeline.h"
#include "app/Managers/Device/camera/SKMJPEGDecoder.h"
#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <map>

// A book scanned hands-free through all the real programs, timed from each pair's arrival to its pages on the disk.
// And what drawing a live frame by the painter costs the main thread, with the frame decoded into 32-bit pixels or
// packed ones converted at the paint.
using namespace skrim;

namespace {

constexpr int kSpreads = 7;
constexpr int kStillPixels = 4608 * 3456;
/// Lets the simulator finish drawing the next pages, which a real scanner costs the computer nothing for.
constexpr int kRestFrames = 45;
constexpr int kLimitMs = 60000;

struct Figures {
    std::vector<double> pairToPagesMs, floorMs, longestHoldMs;
    double busyMs = 0, busyMainThreadCpuMs = 0;
    qsizetype framesWhileBusy = 0;
    /// The application's processor time from a pair's arrival to its pages listed, by the name of the thread; the
    /// threads that ended within it, as each page's staging thread does, under "ended".
    std::map<std::string, std::vector<double>> cpuMsByThread;
};

/// What each thread of the application had of the processor while `busy` ran.
void addCpuByThread(Figures& figures, const std::function<void()>& busy)
{
    const std::map<std::string, double> before = bench::threadCpuMsByName();
    const double totalBefore = bench::cpuMs();
    busy();
    const double total = bench::cpuMs() - totalBefore;
    double live = 0;
    for (const auto& [name, ms] : bench::threadCpuMsByName()) {
        const auto earlier = before.find(name);
        const double spent = ms - (earlier == before.end() ? 0 : earlier->second);
        figures.cpuMsByThread[name].push_back(spent);
        live += spent;
    }
    figures.cpuMsByThread["ended"].push_back(total - live);
    figures.cpuMsByThread["all"].push_back(total);
}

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
    const double cpuBefore = test::threadCpuMs();
    addCpuByThread(figures, [] { runUntil(SKFileManager::sharedFileManager(), &SKFileManager::processingCompleted); });
    figures.busyMainThreadCpuMs += test::threadCpuMs() - cpuBefore;

    figures.pairToPagesMs.push_back(double(sinceArrival.elapsed()));
    figures.busyMs += figures.pairToPagesMs.back();
    figures.framesWhileBusy += drawn.size();
    figures.longestHoldMs.push_back(double(longestHoldMs));
    const QByteArray still = test::fileBytes(app.entries().back()->originalImagePath);
    figures.floorMs.push_back(bench::floorMs({reinterpret_cast<const uchar*>(still.data()), size_t(still.size())}));
}

/// Frames of the stream's size from the pipeline, as the session hands them to the view, in the painter's pixels or
/// packed.
std::vector<VideoFrame> decodedFrames(QSize streamSize, bool painted)
{
    FramePipeline pipeline;
    std::vector<VideoFrame> frames;
    QObject::connect(&pipeline, &FramePipeline::decoded, [&](const VideoFrame& frame) { frames.push_back(frame); });
    pipeline.start(streamSize, painted);
    constexpr int kSkipped = 3, kFrames = 2;
    for (int page = 0; page < kSkipped + kFrames; ++page) {
        const std::vector<unsigned char> jpeg =
            sim::encodeJpeg(sim::renderFrame({.page = 2 + 2 * page}, {streamSize.width(), streamSize.height()}));
        pipeline.push(QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())));
        const size_t expected = size_t(std::max(0, page - kSkipped + 1));
        QElapsedTimer waited;
        waited.start();
        while (frames.size() < expected && waited.elapsed() < kLimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (frames.size() < expected)
            throw std::runtime_error("the frame was not decoded");
    }
    pipeline.stop();
    return frames;
}

/// The main thread's milliseconds for a new frame in the view and its paint, the median of `kPaints`.
double paintMs(SKOpenGLView& view, const std::vector<VideoFrame>& frames)
{
    constexpr int kPaints = 15;
    std::vector<double> times;
    for (int paint = 0; paint < kPaints; ++paint) {
        times.push_back(bench::elapsedMs([&] {
            view.setImageBuffer(frames[size_t(paint) % frames.size()]);
            view.startRenderWithInterval(15);
            view.repaint();
        }));
        view.stopRender();
    }
    return bench::median(times);
}

void reportPainting(QSize streamSize)
{
    const std::vector<VideoFrame> painted = decodedFrames(streamSize, true);
    const std::vector<VideoFrame> unpainted = decodedFrames(streamSize, false);
    SKOpenGLView view(nullptr, RenderPath::Painter);
    view.resize(1024, 768);
    view.show();
    if (!test::waitUntil([&] { return view.windowHandle() && view.windowHandle()->isExposed(); }))
        throw std::runtime_error("the view did not come on screen");
    const bench::Turns turns = bench::inTurns(
        9, [&] { return paintMs(view, painted); }, [&] { return paintMs(view, unpainted); });
    bench::report("scanning.painter_frame_main_thread_ms", turns.measured);
    bench::report("scanning.painter_frame_main_thread_ms_converting_at_the_paint", turns.against);
    bench::report("scanning.painter_frame_main_thread_to_converting_at_the_paint", turns.ratio);
    // Either way the view shows the same picture.
    int differing = 0;
    for (size_t frame = 0; frame < painted.size(); ++frame) {
        QImage shown[2];
        for (const int way : {0, 1}) {
            view.setImageBuffer((way ? painted : unpainted)[frame]);
            view.startRenderWithInterval(15);
            shown[way] = view.grab().toImage();
            view.stopRender();
        }
        differing += shown[0] != shown[1];
    }
    bench::report("scanning.painter_pictures_differing_by_the_way_of_their_pixels", differing);
    // What the decoding thread takes for a frame, and what a frame holds, either way.
    const std::vector<unsigned char> live =
        sim::encodeJpeg(sim::renderFrame({}, {streamSize.width(), streamSize.height()}));
    const QByteArray jpeg(reinterpret_cast<const char*>(live.data()), qsizetype(live.size()));
    SKMJPEGDecoder toPainted(streamSize, true), toPacked(streamSize, false);
    const bench::Turns decoded = bench::inTurns(
        9, [&] { return bench::elapsedMs([&] { std::ignore = toPainted.decode(jpeg); }); },
        [&] { return bench::elapsedMs([&] { std::ignore = toPacked.decode(jpeg); }); });
    bench::report("scanning.frame_decoded_for_the_painter_ms", decoded.measured);
    bench::report("scanning.frame_decoded_packed_ms", decoded.against);
    bench::report("scanning.frame_decoded_for_the_painter_to_packed", decoded.ratio);
    bench::report("scanning.frame_mb_for_the_painter", double(painted.front().painted.sizeInBytes()) / (1 << 20));
    bench::report("scanning.frame_mb_packed", double(unpainted.front().rgb.size()) / (1 << 20));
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
    // The main thread's processor time while the pages are made, the preview running, for each second of it.
    bench::report("scanning.main_thread_cpu_ms_per_s_while_busy", 1000 * figures.busyMainThreadCpuMs / figures.busyMs);
    bench::report("scanning.application_peak_mb", bench::peakResidentMb());
    // Names with spaces, as some threads have, would break the line's two fields.
    for (const auto& [name, times] : figures.cpuMsByThread) {
        if (bench::median(times) < 0.05)
            continue;
        std::string field = name;
        std::ranges::replace(field, ' ', '_');
        bench::report("scanning.spread_cpu_ms_of_thread_" + field, bench::median(times));
    }
    reportPainting(test::findShown<SKOpenGLView>()->shownFrame().size);
}
