#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Common/RastraClient/RastraClient.h"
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
#include <optional>

// A book scanned hands-free through all the real programs, timed from each pair's arrival to its pages on the disk,
// and from the application's request for the shot to the pair listed and to its pages on the disk; what each thread
// of the application takes of the processor for a spread, and for each second between spreads, and what the live image
// service, which looks at every frame for a turn, and the device helper, which sends every frame, take meanwhile.
// And what drawing a live frame by the painter costs the main thread, with the frame decoded into 32-bit pixels or
// packed ones converted at the paint.
using namespace skrim;

namespace {

constexpr int kSpreads = 7;
constexpr int kStillPixels = 4608 * 3456;
/// Lets the simulator finish drawing the next pages, which a real scanner costs the computer nothing for.
constexpr int kRestFrames = 45;
/// Of the rest: those before the application is taken to be idle.
constexpr int kSettlingFrames = 15;
/// As the scanning screen's strip of pages asks for its thumbnails.
constexpr QSize kThumbnailRoom(112, 128);
constexpr int kLimitMs = 60000;

/// The application's processor time by the name of the thread; the threads that ended meanwhile, as each page's
/// staging thread does, under "ended".
using CpuMsByThread = std::map<std::string, std::vector<double>>;

struct Figures {
    std::vector<double> pairToPagesMs, floorMs, longestHoldMs;
    /// From the application's request for the shot to the pair's entries in the list, and to its pages on the disk.
    std::vector<double> captureToListedMs, captureToSavedMs;
    /// The main thread's longest time without turning to its events, from the request for the shot to the pages on
    /// the disk.
    std::vector<double> longestStallMs;
    /// The spreads' originals and the service's files of their pages, for the floors once the sitting is over: measured
    /// in its midst, a floor would hold up the main thread, and the pages' thumbnails with it.
    QStringList stills;
    std::vector<QStringList> workFiles;
    double busyMs = 0, busyMainThreadCpuMs = 0;
    qsizetype framesWhileBusy = 0;
    /// From a pair's arrival to its pages listed.
    CpuMsByThread cpuMsByThread;
    /// Between spreads, with only the live picture and the turn detector at work: for each second.
    CpuMsByThread idleCpuMsPerSByThread;
    /// The live image service's processor time, all its threads, for a spread and for each second between spreads.
    std::vector<double> liveServiceSpreadCpuMs, liveServiceIdleCpuMsPerS;
    /// The same of the device helper, which sends every frame and the pair.
    std::vector<double> helperSpreadCpuMs, helperIdleCpuMsPerS;
};

/// The processor time that two other processes take.
struct OtherProcesses {
    std::vector<double>& liveService;
    std::vector<double>& helper;
};

/// What each thread of the application had of the processor while `busy` ran, or, `perSecond`, for each second of it.
/// `others` get the live image service's and the helper's, all the threads of each together.
void addCpuByThread(CpuMsByThread& figures, OtherProcesses others, pid_t helper, const std::function<void()>& busy,
                    bool perSecond = false)
{
    const pid_t service = RastraClient::serviceClient().manager2().pid();
    if (service == 0)
        throw std::runtime_error("the live image service is not running");
    const std::map<std::string, double> before = bench::threadCpuMsByName();
    const double totalBefore = bench::cpuMs();
    const double serviceBefore = bench::cpuMs(service);
    const double helperBefore = bench::cpuMs(helper);
    QElapsedTimer busyFor;
    busyFor.start();
    busy();
    const double divisor = perSecond ? double(busyFor.nsecsElapsed()) / 1e9 : 1;
    if (RastraClient::serviceClient().manager2().pid() != service)
        throw std::runtime_error("the live image service was started again");
    others.liveService.push_back((bench::cpuMs(service) - serviceBefore) / divisor);
    others.helper.push_back((bench::cpuMs(helper) - helperBefore) / divisor);
    const double total = bench::cpuMs() - totalBefore;
    double live = 0;
    for (const auto& [name, ms] : bench::threadCpuMsByName()) {
        const auto earlier = before.find(name);
        const double spent = ms - (earlier == before.end() ? 0 : earlier->second);
        figures[name].push_back(spent / divisor);
        live += spent;
    }
    figures["ended"].push_back((total - live) / divisor);
    figures["all"].push_back(total / divisor);
}

/// Times the main thread's turns to its events while it lives: the longest time between two.
class StallWatch {
public:
    StallWatch()
    {
        sinceTick_.start();
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.callOnTimeout([this] { longestMs_ = std::max(longestMs_, sinceTick_.restart()); });
        tick_.start(2);
    }

    double longestMs() const { return double(std::max(longestMs_, sinceTick_.elapsed())); }

private:
    QTimer tick_;
    QElapsedTimer sinceTick_;
    qint64 longestMs_ = 0;
};

void report(const std::string& prefix, const CpuMsByThread& figures)
{
    // Names with spaces, as some threads have, would break the line's two fields.
    for (const auto& [name, times] : figures) {
        if (bench::median(times) < 0.05)
            continue;
        std::string field = name;
        std::ranges::replace(field, ' ', '_');
        bench::report(prefix + field, bench::median(times));
    }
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
    // The last spread's thumbnails come first.
    app.waitForFrames(kSettlingFrames);
    const pid_t helper = app.scanner.helperPid();
    addCpuByThread(
        figures.idleCpuMsPerSByThread, {figures.liveServiceIdleCpuMsPerS, figures.helperIdleCpuMsPerS}, helper,
        [&] { app.waitForFrames(kRestFrames - kSettlingFrames); }, true);

    QElapsedTimer sinceCapture;
    std::optional<StallWatch> stalls;
    std::optional<double> listedMs;
    const qsizetype listedBefore = app.entries().size();
    const QObject context;
    QObject::connect(&SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &context, [&] {
        sinceCapture.start();
        stalls.emplace();
    });
    QObject::connect(&SKFileManager::sharedFileManager().imageList(), &DocumentList::changed, &context, [&] {
        if (!listedMs && sinceCapture.isValid() && app.entries().size() > listedBefore)
            listedMs = double(sinceCapture.elapsed());
    });
    app.scanner.run("turn");
    runUntil(SKUVCManager::sharedUVCManager(), &SKUVCManager::pendingReceviedPictures);

    QElapsedTimer sinceArrival;
    sinceArrival.start();
    const StallWatch holds;
    const QSignalSpy drawn(test::findShown<SKOpenGLView>(), &SKOpenGLView::frameDrawn);
    const double cpuBefore = test::threadCpuMs();
    addCpuByThread(figures.cpuMsByThread, {figures.liveServiceSpreadCpuMs, figures.helperSpreadCpuMs}, helper,
                   [] { runUntil(SKFileManager::sharedFileManager(), &SKFileManager::processingCompleted); });
    figures.busyMainThreadCpuMs += test::threadCpuMs() - cpuBefore;

    figures.pairToPagesMs.push_back(double(sinceArrival.elapsed()));
    figures.busyMs += figures.pairToPagesMs.back();
    figures.framesWhileBusy += drawn.size();
    figures.longestHoldMs.push_back(holds.longestMs());
    if (!sinceCapture.isValid() || !listedMs)
        throw std::runtime_error("the spread was not asked for by a turn, or not listed");
    figures.captureToSavedMs.push_back(double(sinceCapture.elapsed()));
    figures.captureToListedMs.push_back(*listedMs);
    figures.longestStallMs.push_back(stalls->longestMs());
    figures.stills << app.entries().back()->originalImagePath;
    figures.workFiles.push_back({});
    for (const ImageModelPtr& page : app.entries().mid(listedBefore))
        figures.workFiles.back() << page->workPath;
}

/// What the Parts ask of the application for each spread, on one thread: the pages decoded from the service's files
/// and encoded at the setting's quality, as they are staged, and the still decoded for its thumbnail, as the strip
/// shows it while its pages are made. Set against the staging threads' and the thumbnails' processor time, they tell
/// what either does beyond it.
void reportFloorsOfTheApplication(const Figures& figures, int compressionQuality)
{
    const double quality = compressionQuality * 0.75 / 100;
    std::vector<double> staging, thumbnail;
    for (size_t spread = 0; spread < figures.workFiles.size(); ++spread) {
        double stagingMs = 0;
        for (const QString& work : figures.workFiles[spread]) {
            const QByteArray jpeg = test::fileBytes(work);
            stagingMs += bench::medianMs([&] { std::ignore = encodeJpeg(decodeJpeg(jpeg), quality); });
        }
        staging.push_back(figures.cpuMsByThread.at("ended")[spread] / stagingMs);
        const QString still = figures.stills[qsizetype(spread)];
        const double stillMs = bench::medianMs([&] { std::ignore = loadImage(still, kThumbnailRoom); });
        thumbnail.push_back(figures.cpuMsByThread.at("thumbnails")[spread] / stillMs);
    }
    bench::report("scanning.staging_cpu_to_decoding_and_encoding_the_pages", bench::median(staging));
    bench::report("scanning.thumbnails_cpu_to_decoding_the_still_for_its_thumbnail", bench::median(thumbnail));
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
    // The picture and the page-turn detection's reduced frame, of one decoding against two.
    const bench::Turns shared = bench::inTurns(
        9,
        [&] {
            return bench::elapsedMs([&] { std::ignore = toPainted.decodeBoth(jpeg, SharedDecoding::kLeastWidthPx); });
        },
        [&] {
            return bench::elapsedMs([&] {
                std::ignore = toPainted.decode(jpeg);
                std::ignore = toPacked.decodeReduced(jpeg, SharedDecoding::kLeastWidthPx);
            });
        });
    bench::report("scanning.frame_decoded_once_for_the_painter_and_the_turns_ms", shared.measured);
    bench::report("scanning.frame_decoded_twice_for_the_painter_and_the_turns_ms", shared.against);
    bench::report("scanning.frame_decoded_once_to_twice", shared.ratio);
    // What halving the frame for the detection adds to its decoding, in the painter's pixels and packed, as a view
    // that draws by shaders has them.
    for (auto [decoder, name] : {std::pair(&toPainted, "for_the_painter"), std::pair(&toPacked, "packed")}) {
        const bench::Turns halved = bench::inTurns(
            9,
            [&] {
                return bench::elapsedMs(
                    [&] { std::ignore = decoder->decodeBoth(jpeg, SharedDecoding::kLeastWidthPx); });
            },
            [&] { return bench::elapsedMs([&] { std::ignore = decoder->decode(jpeg); }); });
        bench::report(std::string("scanning.frame_decoded_") + name + "_and_halved_to_alone", halved.ratio);
    }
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
    for (const QString& still : std::as_const(figures.stills)) {
        const QByteArray jpeg = test::fileBytes(still);
        figures.floorMs.push_back(bench::floorMs({reinterpret_cast<const uchar*>(jpeg.data()), size_t(jpeg.size())}));
    }

    bench::report("scanning.floor_ms", bench::median(figures.floorMs));
    bench::report("scanning.pair_to_pages_ms", bench::median(figures.pairToPagesMs));
    bench::report("scanning.pair_to_pages_floors",
                  bench::median(figures.pairToPagesMs) / bench::median(figures.floorMs));
    bench::report("scanning.capture_to_pair_listed_ms", bench::median(figures.captureToListedMs));
    bench::report("scanning.capture_to_pages_saved_ms", bench::median(figures.captureToSavedMs));
    bench::report("scanning.preview_frames_per_s", 1000 * double(figures.framesWhileBusy) / figures.busyMs);
    bench::report("scanning.longest_main_thread_hold_ms", std::ranges::max(figures.longestHoldMs));
    bench::report("scanning.spread_longest_main_thread_stall_ms", std::ranges::max(figures.longestStallMs));
    bench::report("scanning.spread_median_longest_main_thread_stall_ms", bench::median(figures.longestStallMs));
    // The main thread's processor time while the pages are made, the preview running, for each second of it.
    bench::report("scanning.main_thread_cpu_ms_per_s_while_busy", 1000 * figures.busyMainThreadCpuMs / figures.busyMs);
    bench::report("scanning.application_peak_mb", bench::peakResidentMb());
    report("scanning.spread_cpu_ms_of_thread_", figures.cpuMsByThread);
    report("scanning.idle_cpu_ms_per_s_of_thread_", figures.idleCpuMsPerSByThread);
    bench::report("scanning.spread_cpu_ms_of_the_live_service", bench::median(figures.liveServiceSpreadCpuMs));
    bench::report("scanning.idle_cpu_ms_per_s_of_the_live_service", bench::median(figures.liveServiceIdleCpuMsPerS));
    bench::report("scanning.spread_cpu_ms_of_the_helper", bench::median(figures.helperSpreadCpuMs));
    bench::report("scanning.idle_cpu_ms_per_s_of_the_helper", bench::median(figures.helperIdleCpuMsPerS));
    reportFloorsOfTheApplication(figures, app.settings.compressionQuality());
    reportPainting(test::findShown<SKOpenGLView>()->shownFrame().size);
}
