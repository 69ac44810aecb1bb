// The image service as the application meets it: through the client, the channel and the real processes.
// An argument sets the number of pages of the endurance run.

#include "app/Common/RastraClient/RastraClient.h"
#include "bench/support/Bench.h"
#include "platform/ChannelMessage.h"
#include "platform/Installation.h"
#include "platform/SafeFile.h"
#include "simulator/scene/SceneFiles.h"
#include "tests/image_service/SceneJob.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Sandbox.h"

#include <QFileInfo>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

using namespace skrim;
using bench::report;

namespace {

constexpr int kTimedRuns = 7;
constexpr int kEndurancePages = 200;

PageParamModel jobOn(const char* scene, const std::filesystem::path& parent, SKImageProcessingMethod method)
{
    const std::filesystem::path folder = parent / scene;
    sim::writeSceneFiles(sim::sceneNamed(scene).value(), folder);
    return test::sceneJob(folder, method);
}

/// Falling back to the unprocessed still would be quick, and would pass for speed.
void process(RastraClient& client, const PageParamModel& job)
{
    const auto reply = client.pageProcessDispatch(job);
    const bool fellBack = QFile::exists(QFileInfo(job.laserImage).path() + "/original_error.jpg");
    if (!reply || fellBack || (!job.cutPage && reply->pageRectPoints.isEmpty()))
        throw std::runtime_error("the page job failed");
}

/// Floor and job take turns, so that both meet the same load; the figure is the median of the rounds' ratios.
void reportAgainstFloor(const std::string& name, RastraClient& client, const PageParamModel& job)
{
    const QByteArray still = readFile(job.originalImage).value();
    process(client, job);
    const bench::Turns turns = bench::inTurns(
        kTimedRuns, [&] { return bench::elapsedMs([&] { process(client, job); }); },
        [&] {
            return bench::floorMs({reinterpret_cast<const uchar*>(still.data()), size_t(still.size())});
        });
    report("service." + name + "_floor_ms", turns.against);
    report("service." + name + "_ms", turns.measured);
    report("service." + name + "_floors", turns.ratio);
}

/// The processor time of a spread on all the cores that the service may use, against its processor time on one. The
/// elapsed time on one core would count the other work that shares that core, and flatter the figure under load. The
/// two services take turns, a spread each, so that both meet the same load as it comes and goes, and the figure is the
/// median of the turns' ratios; since on a busy machine the processor time of one spread on one core may differ from
/// the next by two fifths, there are more turns than the times above have.
void reportProcessorToOneCore(RastraClient& client, const PageParamModel& spread, const std::filesystem::path& folder,
                              const QString& laserData)
{
    constexpr int kTurns = 15;
    std::optional<RastraClient> alone;
    {
        const bench::OneCore oneCore;
        alone.emplace(programPath(rastra::kProgramName), resourcePath("models/"),
                      QString::fromStdString(folder / "log_one_core"));
        alone->loadLaserConfig(laserData, sim::kStillSize.width, sim::kStillSize.height);
        process(*alone, spread);
    }
    // The service on all cores has been idle meanwhile, long enough to give memory back.
    process(client, spread);
    const auto processorMsOf = [&](RastraClient& service) {
        const double before = bench::cpuMs(service.manager().pid());
        process(service, spread);
        return bench::cpuMs(service.manager().pid()) - before;
    };
    std::vector<double> oneCoreTimes;
    const bench::Turns turns = bench::inTurns(
        kTurns, [&] { return processorMsOf(client); },
        [&] {
            double ms = 0;
            oneCoreTimes.push_back(bench::elapsedMs([&] { ms = processorMsOf(*alone); }));
            return ms;
        });
    report("service.spread_one_core_ms", bench::median(oneCoreTimes));
    report("service.spread_one_core_cpu_ms", turns.against);
    report("service.spread_cpu_ms", turns.measured);
    report("service.spread_cpu_to_one_core", turns.ratio);
}

/// The service's processor time while it waits for the next job, its pools warm from the jobs before: a worker that
/// keeps looking for work shows here as a share of one core.
void reportIdleProcessor(RastraClient& client)
{
    constexpr auto kIdle = std::chrono::seconds(10);
    const double before = bench::cpuMs(client.manager().pid());
    std::this_thread::sleep_for(kIdle);
    const double idleMs = bench::cpuMs(client.manager().pid()) - before;
    report("service.idle_cpu_percent", 100 * idleMs / std::chrono::duration<double, std::milli>(kIdle).count());
}

std::vector<QByteArray> framesOfAPageTurn(cv::Size size = sim::kLaserFrameSize)
{
    std::vector<QByteArray> frames;
    sim::Scene scene;
    for (int i = 0; i < 24; ++i) {
        scene.noiseSeed = i;
        scene.turnProgress = std::min(i / 12.0, 1.0);
        cv::Mat rgb;
        cv::cvtColor(sim::renderFrame(scene, size), rgb, cv::COLOR_BGR2RGB);
        frames.emplace_back(rgb.ptr<char>(), qsizetype(rgb.total() * rgb.elemSize()));
    }
    return frames;
}

/// The live service's processor time for a page-turn frame as the application sends one, the stream's halved in RGB,
/// where it does nothing else: the median of rounds of a turn's frames.
void reportPageTurnFrameCpu(RastraClient& client)
{
    constexpr int kRounds = 9;
    const cv::Size size(sim::kLaserFrameSize.width / 2, sim::kLaserFrameSize.height / 2);
    const auto frames = framesOfAPageTurn(size);
    const auto detect = [&](const QByteArray& frame, int forceInit) {
        if (client.pageTurningDetectorWork(frame, forceInit, size.width, size.height, 0) == rastra::kPageTurnFailed)
            throw std::runtime_error("page-turn detection failed");
    };
    detect(frames.front(), 1);
    std::vector<double> perFrame;
    for (int round = 0; round < kRounds; ++round) {
        const double before = bench::cpuMs(client.manager2().pid());
        for (const QByteArray& frame : frames)
            detect(frame, 0);
        perFrame.push_back((bench::cpuMs(client.manager2().pid()) - before) / double(frames.size()));
    }
    report("service.page_turn_frame_cpu_ms", bench::median(perFrame));
}

void reportPageTurnsWhileBusy(RastraClient& client, const PageParamModel& job)
{
    constexpr int kFrames = 120;
    const auto frames = framesOfAPageTurn();
    const auto detect = [&](int i) {
        const auto [width, height] = sim::kLaserFrameSize;
        if (client.pageTurningDetectorWork(frames[i % frames.size()], 0, width, height, 0) == rastra::kPageTurnFailed)
            throw std::runtime_error("page-turn detection failed");
    };
    detect(0);
    const std::jthread pages([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            process(client, job);
    });
    const double ms = bench::elapsedMs([&] {
        for (int i = 0; i < kFrames; ++i)
            detect(i);
    });
    report("service.page_turn_while_busy_fps", kFrames * 1000 / ms);
}

/// The page service killed in the middle of spreads on three threads, as a crash ends it: how long another caller
/// waits for the client while the next call starts a new service (the median of the kills' longest waits; a lock that
/// nobody holds takes microseconds), and what the first spread on the new service takes against one on a warm service.
void reportRestart(RastraClient& client, const PageParamModel& spread)
{
    constexpr int kKills = 5;
    constexpr int kCallers = 3;
    process(client, spread);
    const double warmMs = bench::medianMs([&] { process(client, spread); }, 3);
    std::atomic<double> longestWaitMs = 0;
    const std::jthread other([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const double ms = bench::elapsedMs([&] { (void)client.manager().pid(); });
            longestWaitMs = std::max(longestWaitMs.load(), ms);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<double> longestWaits;
    std::vector<double> firstSpreads;
    for (int round = 0; round < kKills; ++round) {
        longestWaitMs = 0;
        {
            std::vector<std::jthread> callers;
            for (int caller = 0; caller < kCallers; ++caller)
                callers.emplace_back([&] { (void)client.pageProcessDispatch(spread); });
            std::this_thread::sleep_for(std::chrono::milliseconds(int(warmMs / 3)));
            // By a hold: a caller that finds the service gone reaps it, and its id may be another program's at once.
            test::HeldProcess(client.manager().pid()).signal(SIGKILL);
        }
        firstSpreads.push_back(bench::elapsedMs([&] { process(client, spread); }));
        longestWaits.push_back(longestWaitMs);
    }
    report("service.restart_longest_wait_ms", bench::median(longestWaits));
    report("service.restart_first_spread_to_warm", bench::median(firstSpreads) / warmMs);
}

void reportMemory(RastraClient& client, const PageParamModel& spread, const PageParamModel& sheet, int pages)
{
    std::vector<double> residentMb;
    for (int page = 0; page < pages; ++page) {
        process(client, page % 2 == 0 ? spread : sheet);
        residentMb.push_back(bench::residentMb(client.manager().pid()));
    }
    const auto quarter = std::ssize(residentMb) / 4;
    report("service.peak_mb", bench::peakResidentMb(client.manager().pid()));
    report("service.growth_mb", bench::median({residentMb.end() - quarter, residentMb.end()}) -
                                    bench::median({residentMb.begin(), residentMb.begin() + quarter}));
}

/// A live frame too large for the channel, refused by the client, against one encoding of its request, in turns: the
/// channel refuses it as its encoding passes the limit, without copying the frame, so a ratio far below 1.
void reportRefusedFrame(RastraClient& client)
{
    constexpr int kWidth = 8192;
    constexpr int kHeight = Channel::kMaxMessageBytes / kWidth / 3;
    const QByteArray frame(Channel::kMaxMessageBytes, 'x');
    const bench::Turns turns = bench::inTurns(
        kTimedRuns,
        [&] {
            return bench::elapsedMs([&] {
                if (client.detectSinglePagePoints(frame, kWidth, kHeight))
                    throw std::runtime_error("a frame too large for the channel was answered");
            });
        },
        [&] {
            return bench::elapsedMs([&] {
                const ChannelMessage request{ChannelMessage::Kind::Call, 1, rastra::kDetectSinglePagePoints.name,
                                             toWire(std::tuple(frame, kWidth, kHeight))};
                std::ignore = request.encode();
            });
        });
    report("service.refused_frame_ms", turns.measured);
    report("service.refused_frame_one_encoding_ms", turns.against);
    report("service.refused_frame_to_one_encoding", turns.ratio);
}

} // namespace

int main(int argc, char** argv)
{
    const test::TempDir folder;
    RastraClient client(programPath(rastra::kProgramName), resourcePath("models/"),
                        QString::fromStdString(folder.file("log")));

    PageParamModel spread = jobOn("cots", folder.path(), SKImageProcessingMethod::FacingPages);
    spread.curedMethod = 1;
    spread.cutPage = true;
    PageParamModel sheet = jobOn("sheet", folder.path(), SKImageProcessingMethod::FlatSinglePage);
    sheet.isRepair = true;
    client.loadLaserConfig(QString::fromStdString(folder.file("cots/laser.data")), sim::kStillSize.width,
                           sim::kStillSize.height);

    reportAgainstFloor("spread", client, spread);
    reportAgainstFloor("flat_page", client, sheet);
    reportIdleProcessor(client);
    reportPageTurnFrameCpu(client);
    reportProcessorToOneCore(client, spread, folder.path(), QString::fromStdString(folder.file("cots/laser.data")));
    reportPageTurnsWhileBusy(client, spread);
    reportRefusedFrame(client);
    reportRestart(client, spread);
    reportMemory(client, spread, sheet, argc > 1 ? std::max(4, std::atoi(argv[1])) : kEndurancePages);
}
