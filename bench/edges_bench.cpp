// Flattening a 4608 x 3456 still of a book without laser lines by its page edges: the stages, and the whole as a
// multiple of one JPEG decode plus encode of that still.

#include "bench/support/Bench.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_edge_dewarp.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/edge_dewarp/contour_network.h"
#include "skcv_scan/edge_dewarp/edge_extraction.h"
#include "skcv_scan/edge_dewarp/edge_unfolding.h"
#include "tests/support/Sandbox.h"

#include <glog/logging.h>

namespace {

using namespace skrim;
using namespace skcv;

void stage(const std::string& name, const std::function<void()>& work)
{
    bench::report("edges." + name + "_ms", bench::medianMs(work));
}

} // namespace

int main()
{
    FLAGS_minloglevel = google::GLOG_WARNING;
    set_model_directory(test::buildDirectory() / "share/skrim-scanner/models/");
    cv::Mat still = sim::renderFrame(sim::Scene{.tiltDeg = 2});

    const double floorMs = bench::floorMs(sim::encodeJpeg(still));
    bench::report("edges.first_run_ms", bench::elapsedMs([&] {
                      cv::Mat flat;
                      _DewarpParams params;
                      dewarp_by_edge_a3(still, flat, params);
                  }));
    const double wholeMs = bench::medianMs([&] {
        cv::Mat flat;
        _DewarpParams params;
        dewarp_by_edge_a3(still, flat, params);
    });
    bench::report("edges.floor_ms", floorMs);
    bench::report("edges.whole_ms", wholeMs);
    bench::report("edges.whole_floors", wholeMs / floorMs);
    bench::report("edges.peak_mb", bench::peakResidentMb());

    std::vector<cv::Mat> maps;
    stage("network", [&] { run_contour_network(still, maps); });
    std::vector<cv::Point2f> left, centre, right;
    EdgeCurves curves, controls;
    stage("extraction", [&] {
        controls.clear();
        std::ignore = a3_edge_extract(still, left, centre, right, curves, controls, true, true, false);
    });
    stage("unfolding", [&] {
        EdgeCurves copy = curves;
        cv::Mat left_page, right_page;
        std::ignore = unfold_pages_by_edge_curves(still, left_page, right_page, left, centre, right, copy, controls);
    });
}
