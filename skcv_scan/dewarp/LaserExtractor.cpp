#include "skcv_scan/dewarp/LaserExtractor.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/dewarp/LaserExtractorV2.h"
#include "skcv_scan/dewarp/center_line.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/laser_curves.h"
#include "skcv_scan/dewarp/merged_curves.h"
#include "skcv_scan/dewarp/smooth_curves.h"
#include "skcv_scan/dewarp/work_frame.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <glog/logging.h>

namespace skcv {
namespace {

constexpr int kRegionClosingRadius = 2;
constexpr int kNoHint = -1;

struct LaserMasks {
    cv::Mat blurred_frame;
    cv::Mat local;
    cv::Mat global;
};

LaserMasks find_masks(cv::Mat image, const cv::Mat& laser)
{
    trace(3, "run", 1288, "get_global_local_laser_mask_gpu before");
    const LaserExtractorV2 extractor{.use_blur = true, .resize_scale = 1, .min_region_size = 3};
    LaserMasks masks{at_work_size(laser)};
    if (laser_mask_use_umat)
        extractor.get_global_local_laser_mask_umat(image, masks.blurred_frame, masks.local, masks.global);
    else
        extractor.get_global_local_laser_mask(image, masks.blurred_frame, masks.local, masks.global);
    trace(3, "run", 1301, "get_global_local_laser_mask_gpu after");
    return masks;
}

int gutter_hint(const CurvePoints& guide)
{
    if (guide.size() != 2)
        return kNoHint;
    LOG(INFO) << "[INFO] using guided center line.";
    require_usable_lines(are_pixel_positions(guide), "the guide line lies outside the frame", "run", __LINE__);
    return static_cast<int>((guide[0].x + guide[1].x) / 2);
}

void append_control_points(std::vector<CurveLine>& curves, std::vector<CurvePoints>& sets)
{
    for (CurveLine& curve : curves)
        get_ctrl_ps(curve, sets.emplace_back());
}

} // namespace

void LaserExtractor::run(const cv::Mat& image, const cv::Mat& laser, CurvePoints& center_line,
                         std::vector<CurvePoints>& left_control_points, std::vector<CurvePoints>& right_control_points,
                         std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves) const
{
    run_entry_point({"LaserExtractor::run", "laser_ext.sourcefile", 1416}, [&] {
        const LaserMasks masks = find_masks(image, laser);
        const int hint = gutter_hint(center_line);
        PageRegion region;
        get_page_region(masks.blurred_frame, region, kRegionClosingRadius, hint, 0);

        std::vector<CurveLine> left;
        std::vector<CurveLine> right;
        const int centre_column = get_left_right_laser_curves(masks.global, masks.local, region, left, right, hint);
        std::vector<CurveLine> merged;
        get_full_merged_curves(left, right, merged);
        get_center_line(merged, {centre_column, kWorkCentreRow}, center_line);

        get_smooth_curves(center_line, merged, left_curves, right_curves);
        append_control_points(left_curves, left_control_points);
        append_control_points(right_curves, right_control_points);
    });
}

} // namespace skcv
