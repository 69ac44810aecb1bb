// The stages of laser flattening on a 4608 x 3456 still of a slightly tilted book, and the whole as a multiple of one
// JPEG decode plus encode of that still.

#include "bench/support/Bench.h"
#include "simulator/scene/Calibration.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_dewarp.h"
#include "skcv_scan/dewarp/LaserDewarperV2.h"
#include "skcv_scan/dewarp/LaserExtractorV2.h"
#include "skcv_scan/dewarp/center_line.h"
#include "skcv_scan/dewarp/laser_curves.h"
#include "skcv_scan/dewarp/merged_curves.h"
#include "skcv_scan/dewarp/smooth_curves.h"
#include "tests/support/Sandbox.h"

#include <glog/logging.h>

#include <fstream>

namespace {

using namespace skrim;
using namespace skcv;

void stage(const std::string& name, const std::function<void()>& work)
{
    bench::report("laser." + name + "_ms", bench::medianMs(work));
}

struct Lines {
    CurvePoints gutter;
    std::vector<CurvePoints> curves;
};

Lines measureExtraction(const cv::Mat& still, const cv::Mat& laser)
{
    cv::Mat local, global;
    stage("masks", [&] {
        cv::Mat image = still, frame = laser;
        LaserExtractorV2().get_global_local_laser_mask(image, frame, local, global);
    });
    PageRegion region;
    stage("page_region", [&] { get_page_region(laser, region, 2, -1, 0); });

    std::vector<CurveLine> left, right, merged;
    int centre = 0;
    stage("follow_lines", [&] { centre = get_left_right_laser_curves(global, local, region, left, right, -1); });
    stage("merge", [&] {
        merged.clear();
        get_full_merged_curves(left, right, merged);
    });
    Lines lines;
    stage("center_line", [&] { get_center_line(merged, {centre, laser.rows / 2}, lines.gutter); });
    stage("smooth", [&] { get_smooth_curves(lines.gutter, merged, left, right); });

    for (std::size_t i = 0; i < left.size(); ++i) {
        CurvePoints& curve = lines.curves.emplace_back(left[i].m_line);
        curve.insert(curve.end(), right[i].m_line.begin(), right[i].m_line.end());
    }
    return lines;
}

void measureDewarper(const cv::Mat& still, const Lines& lines, const std::string& calibrationPath)
{
    CalibrateParam calibration;
    read_calibration(calibrationPath.c_str(), calibration);
    LaserDewarperV2 dewarper(calibration, still.size(), sim::kLaserFrameSize);
    const cv::Vec4f gutter(lines.gutter[0].x, lines.gutter[0].y, lines.gutter[1].x, lines.gutter[1].y);

    cv::Mat rotated, flat;
    stage("rotate", [&] { dewarper.get_rotated_src_and_curve(still, rotated, gutter, lines.curves); });
    stage("heights", [&] {
        dewarper.calculate_heights();
        dewarper.calculate_height_surface();
    });
    // This step moves the columns that it reads, so it runs once.
    bench::report("laser.maps_ms", bench::elapsedMs([&] { dewarper.calculate_uv_map_v1(); }));
    stage("remap", [&] { dewarper.dewarp_by_uvmap(rotated, flat); });
    stage("crop", [&] {
        cv::Mat page = flat;
        int left = 0, right = 0;
        dewarper.post_process(page, left, right);
    });
}

} // namespace

int main()
{
    FLAGS_minloglevel = google::GLOG_WARNING;
    const sim::Scene scene{.tiltDeg = 2};
    cv::Mat still = sim::renderFrame(scene);
    cv::Mat laser = sim::renderLaserFrame(scene);

    const test::TempDir folder;
    const std::string calibrationPath = folder.file("laser.data");
    const std::vector<unsigned char> calibration = sim::laserCalibration();
    std::ofstream(calibrationPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(calibration.data()), std::ssize(calibration));
    load_laser_config(calibrationPath.c_str(), still.cols, still.rows);

    const double floorMs = bench::floorMs(sim::encodeJpeg(still));
    const double wholeMs = bench::medianMs([&] {
        cv::Mat flat;
        _DewarpParams params;
        dewarp_by_laser(still, laser, flat, params);
    });
    bench::report("laser.floor_ms", floorMs);
    bench::report("laser.whole_ms", wholeMs);
    bench::report("laser.whole_floors", wholeMs / floorMs);
    bench::report("laser.peak_mb", bench::peakResidentMb());
    measureDewarper(still, measureExtraction(still, laser), calibrationPath);
}
