// The page repairs on a 4608 x 3456 still, each as a multiple of one JPEG decode plus encode of that still.

#include "bench/support/Bench.h"
#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_optional.h"

#include <opencv2/imgproc.hpp>

#include <string>

namespace {

using namespace skrim;

/// A page of text that fills the still, slightly askew, with black wedges at its sides and two punched holes.
cv::Mat damagedPage()
{
    cv::Mat page;
    cv::hconcat(sim::renderPage(4).picture, sim::renderPage(5).picture, page);
    cv::resize(page, page, sim::kStillSize);
    const cv::Scalar black = cv::Scalar::all(20);
    for (const int y : {1200, 2200})
        cv::circle(page, {130, y}, 40, black, cv::FILLED);
    cv::warpAffine(page.clone(), page, cv::getRotationMatrix2D(cv::Point(page.size() / 2), 1.5, 1), page.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, black);
    return page;
}

} // namespace

int main()
{
    const cv::Mat page = damagedPage();
    const double floorMs = bench::floorMs(sim::encodeJpeg(page));
    bench::report("repair.floor_ms", floorMs);

    const auto measure = [&](const std::string& name, const cv::Mat& input,
                             const std::function<void(cv::Mat&)>& repair) {
        std::vector<double> runsMs;
        for (int run = 0; run < 3; ++run) {
            cv::Mat image = input.clone();
            runsMs.push_back(bench::elapsedMs([&] { repair(image); }));
        }
        bench::report("repair." + name + "_floors", bench::median(runsMs) / floorMs);
    };
    const auto removeFingers = [](cv::Mat& image) { skcv::remove_finger(image, image, skcv::SKCV_FingerType::Cot); };
    measure("no_fingers", page, removeFingers);
    measure("two_cots", sim::renderFrame(*sim::sceneNamed("cots")), removeFingers);
    measure("background", page, [](cv::Mat& image) { skcv::page_filling_black_background(image, image); });
    measure("edges", page, [](cv::Mat& image) {
        skcv::page_filling_black_egde(image, image, skcv::SKCV_EdgeSensitivity::Auto, 0.1f, 0.2f);
    });
    measure("holes", page, [](cv::Mat& image) { skcv::page_filling_black_hole(image, image, 20, 120, 12); });
    // Sizes beyond the page cost what the page does.
    measure("holes_up_to_1e7_px", page,
            [](cv::Mat& image) { skcv::page_filling_black_hole(image, image, 20, 10'000'000, 12); });
    measure("deskew", page, [](cv::Mat& image) { skcv::deskew_page_by_text_line(image, 5, 1, 0, 0); });

    cv::Mat preview = sim::renderFrame({}, sim::kLaserFrameSize);
    skcv::init_page_turning(preview, skcv::ScanDeviceType::Type0);
    measure("page_turn_frame", preview, [](cv::Mat& frame) { std::ignore = skcv::has_detect_page_turning(frame); });
    bench::report("repair.peak_mb", bench::peakResidentMb());
}
