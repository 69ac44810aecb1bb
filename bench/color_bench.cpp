// Every colour mode on a page of 4608 x 3456 pixels, or those named (color_bench neural_auto): its time against the
// JPEG floor, and the process's peak memory.

#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/nimbo_rvx/rvx_module.h"
#include "tests/support/Sandbox.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace {

using namespace skrim;
using skcv::ColorMode;

constexpr int kRuns = 3;

constexpr std::pair<const char*, ColorMode> kModes[] = {
    {"auto", ColorMode::Auto},
    {"default", ColorMode::Default},
    {"gray", ColorMode::Gray},
    {"gray_plain", ColorMode::GrayPlain},
    {"black_white", ColorMode::BlackWhite},
    {"black_white_otsu", ColorMode::BlackWhiteOtsu},
    {"halftone", ColorMode::Halftone},
    {"black_white_despeckled", ColorMode::BlackWhiteDespeckled},
    {"red_seal", ColorMode::RedSeal},
    {"blue_seal", ColorMode::BlueSeal},
    {"credential", ColorMode::Credential},
    {"ancient_book", ColorMode::AncientBook},
    {"cover", ColorMode::Cover},
    {"remove_light", ColorMode::RemoveLight},
    {"neural_auto", ColorMode::NeuralAuto},
    {"neural_black_white", ColorMode::NeuralBlackWhite},
};

/// The networks take as long with any weights: a library without trained ones is timed with zeros.
void provideNetworks()
{
    using skcv::rvx::EnhanceNet;
    for (const auto kind : {EnhanceNet::Kind::Colour, EnhanceNet::Kind::BlackWhite})
        if (!skcv::rvx_available(kind))
            skcv::rvx_use_weights(kind, std::vector<float>(EnhanceNet::weight_count(kind)));
}

/// Two pages side by side that fill a whole still, with sensor noise.
cv::Mat makePage()
{
    cv::Mat page;
    cv::hconcat(sim::renderPage(2).picture, sim::renderPage(3).picture, page);
    cv::resize(page, page, sim::kStillSize);
    cv::Mat noise(page.size(), page.type());
    cv::randu(noise, 0, 6);
    return page - noise;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double filterMs(const cv::Mat& page, ColorMode mode)
{
    cv::Mat work = page.clone();
    // The seal filter announces itself on standard output, where only figures belong.
    std::cout.setstate(std::ios::failbit);
    const double ms = bench::elapsedMs([&] { skcv::apply_color_mode(work, mode); });
    std::cout.clear();
    return ms;
}

/// The black-and-white network's processor time on all cores against its time on one: what the workers that wait
/// for the next of its many short loops burn. The same page both ways, so the ratio is also one per megapixel.
void reportNetworkCpuToOneCore(const cv::Mat& page)
{
    const auto cpuOfRuns = [&] {
        std::vector<double> times(kRuns);
        std::ranges::generate(times, [&] {
            const double before = bench::cpuMs();
            filterMs(page, ColorMode::NeuralBlackWhite);
            return bench::cpuMs() - before;
        });
        return bench::median(times);
    };
    const double allCoresMs = cpuOfRuns();
    const int threads = cv::getNumThreads();
    double oneCoreMs = 0;
    {
        const bench::OneCore oneCore;
        cv::setNumThreads(1);
        oneCoreMs = cpuOfRuns();
        cv::setNumThreads(threads);
    }
    const double megapixels = double(page.total()) / 1e6;
    bench::report("color.neural_black_white_cpu_ms_per_mp", allCoresMs / megapixels);
    bench::report("color.neural_black_white_one_core_cpu_ms_per_mp", oneCoreMs / megapixels);
    bench::report("color.neural_black_white_cpu_to_one_core", allCoresMs / oneCoreMs);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> named(argv + 1, argv + argc);
    skcv::set_model_directory(test::buildDirectory() / "share/skrim-scanner/models/");
    const cv::Mat page = makePage();
    provideNetworks();
    const double floorMs = bench::floorMs(sim::encodeJpeg(page));
    bench::report("color.floor_ms", floorMs);
    for (const auto& [name, mode] : kModes) {
        if (!named.empty() && std::ranges::count(named, name) == 0)
            continue;
        resetPeakMemory();
        std::vector<double> times(kRuns);
        std::ranges::generate(times, [&, mode = mode] { return filterMs(page, mode); });
        bench::report(std::string("color.") + name + "_x_floor", bench::median(times) / floorMs);
        bench::report(std::string("color.") + name + "_peak_mb", bench::peakResidentMb());
    }
    if (named.empty() || std::ranges::count(named, "neural_black_white") != 0)
        reportNetworkCpuToOneCore(page);
}
