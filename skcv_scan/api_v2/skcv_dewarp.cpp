#include "skcv_scan/api_v2/skcv_dewarp.h"

#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/LaserDewarperV2.h"
#include "skcv_scan/dewarp/LaserExtractor.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/work_frame.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <future>
#include <optional>

namespace skcv {
namespace {

using PointSets = DewarpInfoExtractParamsCV::PointSets;

constexpr const char* kLaserFileTag = "dewarp_by_laser.sourcefile";
constexpr const char* kGuidesFileTag = "dewarp.sourcefile";

CalibrateParam g_calibrateParam;
std::optional<LaserDewarperV2> g_laserDewarper; ///< Present exactly while a calibration counts as loaded.

LaserDewarperV2& build_dewarper(cv::Size image_size)
{
    return g_laserDewarper.emplace(g_calibrateParam, image_size, cv::Size(kWorkWidth, kWorkHeight));
}

LaserDewarperV2& dewarper_for(cv::Size image_size)
{
    const bool fits = g_laserDewarper && g_laserDewarper->image_size() == image_size;
    return fits ? *g_laserDewarper : build_dewarper(image_size);
}

void require_calibration(const char* function, int line)
{
    if (!g_laserDewarper)
        throw SKCV_Exception(kLaserConfigNotLoaded, "laser not loaded!", function, "innerfile", line);
}

/// What extraction finds besides the control points.
struct FoundLines {
    cv::Vec4f center_line;
    std::vector<CurveLine> left;
    std::vector<CurveLine> right;
};

FoundLines find_lines(const cv::Mat& image, const cv::Mat& laser, const cv::Vec4f& guide,
                      DewarpInfoExtractParamsCV& guides)
{
    CurvePoints ends;
    if (guide[0] != 0)
        ends = {{guide[0], guide[1]}, {guide[2], guide[3]}};
    FoundLines found;
    LaserExtractor().run(image, laser, ends, guides.leftPageLaserControlPtss, guides.rightPageLaserControlPtss,
                         found.left, found.right);
    found.center_line = {ends[0].x, ends[0].y, ends[1].x, ends[1].y};
    return found;
}

CurvePoints across_both_pages(CurvePoints left, const CurvePoints& right)
{
    left.insert(left.end(), right.begin(), right.end());
    sort_curve_by_x(left);
    return left;
}

/// Sorts each set of control points and appends its curve to the set of the same index.
void append_curves(PointSets& control_sets, PointSets& curves, void (*make_curve)(CurvePoints, CurvePoints&))
{
    sort_curves_by_x(control_sets);
    curves.resize(control_sets.size());
    for (std::size_t i = 0; i < control_sets.size(); ++i)
        make_curve(control_sets[i], curves[i]);
}

/// One page's dense curves through control points that a user may have put anywhere.
PointSets edited_curves(PointSets& control_sets)
{
    constexpr const char* kFunction = "dewarp_by_laser_info";
    require_usable_lines(control_sets.size() == kLaserLineCount, "laser curves size must be 3!", kFunction, __LINE__);
    require_usable_lines(std::ranges::all_of(control_sets, are_pixel_positions),
                         "a control point lies outside the frame", kFunction, __LINE__);
    PointSets curves;
    append_curves(control_sets, curves, get_spline_curve);
    require_usable_lines(std::ranges::none_of(curves, &CurvePoints::empty), "a laser curve lacks two points", kFunction,
                         __LINE__);
    return curves;
}

void keep_half_page(cv::Mat& spread, _DewarpParams& params)
{
    if (params.half_page == HalfPage::Left)
        spread = spread.colRange(0, params.split_column);
    else if (params.half_page == HalfPage::Right)
        spread = spread.colRange(params.split_column, spread.cols);
    else
        return;
    params.split_column = 0;
}

/// The still's finger repairs, on a thread of its own. The still itself is only read, and stays as it was. Unlike the
/// flattening by page edges, the laser forms remove fingers for every type, the default one (as cots) included.
std::future<FingerRepairs> finger_repairs_beside(const cv::Mat& image, SKCV_FingerType type)
{
    return std::async(std::launch::async, [still = cv::Mat(image), type]() mutable {
        FingerRepairs repairs = finger_repairs(still, type);
        // The caller may put the repairs into the still's own pixels once this header is gone.
        still.release();
        return repairs;
    });
}

/// `image` is the still without fingers.
void flatten(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params, const PointSets& curves,
             std::vector<cv::Vec4f> lines)
{
    LaserDewarperV2& dewarper = dewarper_for(image.size());

    cfg::set_param("_dewarp_cut_width_extend_margin_i_", params.extend_width);
    cfg::set_param("_dewarp_cut_height_extend_margin_i_", params.extend_height);
    dewarper.run(image, laser, out, curves, lines);

    params.split_column = static_cast<int>(lines[LaserDewarperV2::kCenterLine][0]);
    keep_half_page(out, params);
    params.out_width = out.cols;
    params.out_height = out.rows;
    apply_color_mode(out, params.color_mode);
    params.out_channels = out.channels();
}

} // namespace

void load_laser_config(const char* path, int width, int height)
{
    read_calibration(path, g_calibrateParam);
    build_dewarper({width, height});
}

void release_laser_config()
{
    g_laserDewarper.reset();
}

void dewarp_by_laser(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params)
{
    run_entry_point({"dewarp_by_laser mat interface", kLaserFileTag, 307}, [&] {
        constexpr const char* kFunction = "dewarp_by_laser";
        check_image(image, kFunction, 180);
        check_image(laser, kFunction, 181);
        if (!cfg::read_param("_laser_dewarp_ignore_cfg", false))
            require_calibration(kFunction, 185);

        trace(2, kFunction, 215);
        // The lines are found on the still as it was taken, while the fingers are taken out of it.
        std::future<FingerRepairs> repairs = finger_repairs_beside(image, params.finger_type);
        DewarpInfoExtractParamsCV unused_control_points;
        const FoundLines found = find_lines(image, laser, params.guide_center_line, unused_control_points);
        trace(2, kFunction, 225);

        PointSets curves;
        for (std::size_t i = 0; i < kLaserLineCount; ++i)
            curves.push_back(across_both_pages(found.left[i].m_line, found.right[i].m_line));
        // The search has done with the still, so a repair may go into its pixels.
        image = with_finger_repairs(image, repairs.get());
        flatten(image, laser, out, params, curves, {cv::Vec4f(), found.center_line, cv::Vec4f()});
    });
}

void dewarp_by_laser(unsigned char* image, unsigned char* laser, unsigned char*& out, _DewarpParams& params)
{
    run_entry_point({"dewarp_by_laser data buffer interface", kLaserFileTag, 351}, [&] {
        cv::Mat page = image_from_buffer(image, params);
        cv::Mat laser_frame;
        imread(laser, params.laser_width, params.laser_height, laser_frame, 3, params.row_padded, params.bgr_order);
        cv::Mat flat;
        dewarp_by_laser(page, laser_frame, flat, params);
        imwrite(out, params.out_width, params.out_height, params.out_channels, flat, params.row_padded);
    });
}

void dewarp_by_laser(const std::string& image_path, const std::string& laser_path, const std::string& out_path,
                     _DewarpParams& params)
{
    run_entry_point({"dewarp_by_laser file path interface", kLaserFileTag, 381}, [&] {
        cv::Mat page;
        cv::Mat laser_frame;
        read_image_file(image_path, page);
        read_image_file(laser_path, laser_frame);
        cv::Mat flat;
        dewarp_by_laser(page, laser_frame, flat, params);
        write_image_file(out_path, flat);
    });
}

void laser_info_extract(const cv::Mat& image, const cv::Mat& laser, DewarpInfoExtractParamsCV& guides,
                        const _DewarpParams& params)
{
    run_entry_point({"laser_info_extract mat interface", kGuidesFileTag, 457}, [&] {
        check_image(image, "laser_info_extract", 402);
        check_image(laser, "laser_info_extract", 403);
        guides.centerLine = find_lines(image, laser, params.guide_center_line, guides).center_line;
        guides.leftLine = guides.rightLine = cv::Vec4f();
        append_curves(guides.leftPageLaserControlPtss, guides.leftPageLaserCurvePtss, get_curve_by_ctrl_ps);
        append_curves(guides.rightPageLaserControlPtss, guides.rightPageLaserCurvePtss, get_curve_by_ctrl_ps);
    });
}

void dewarp_by_laser_info(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params,
                          DewarpInfoExtractParamsCV& guides)
{
    run_entry_point({"dewarp_by_laser_info mat interface", kGuidesFileTag, 575}, [&] {
        require_calibration("dewarp_by_laser_info", 484);
        // A grey or deeper still would otherwise fail deep in the finger search, saying nothing of it. One with an
        // alpha channel is flattened as without it, as this form always has, so it is let through.
        check_image(image, "dewarp_by_laser_info", 484, image.channels() == 4 ? 4 : 3);
        guides.leftPageLaserCurvePtss = edited_curves(guides.leftPageLaserControlPtss);
        guides.rightPageLaserCurvePtss = edited_curves(guides.rightPageLaserControlPtss);

        PointSets curves;
        for (std::size_t i = 0; i < kLaserLineCount; ++i)
            curves.push_back(across_both_pages(guides.leftPageLaserCurvePtss[i], guides.rightPageLaserCurvePtss[i]));
        image = with_finger_repairs(image, finger_repairs(image, params.finger_type));
        flatten(image, laser, out, params, curves, {guides.leftLine, guides.centerLine, guides.rightLine});
    });
}

void dewarp_by_laser_info(cv::Mat& image, cv::Mat& laser, cv::Mat& out, _DewarpParams& params,
                          const std::vector<cv::Vec4f>& lines, const PointSets& left_control_points,
                          const PointSets& right_control_points, const PointSets& left_curves,
                          const PointSets& right_curves)
{
    if (lines.size() != LaserDewarperV2::kGuideLineCount) {
        out = image;
        return;
    }
    DewarpInfoExtractParamsCV guides{lines[LaserDewarperV2::kCenterLine],
                                     lines[LaserDewarperV2::kLeftLine],
                                     lines[LaserDewarperV2::kRightLine],
                                     left_control_points,
                                     right_control_points,
                                     left_curves,
                                     right_curves};
    dewarp_by_laser_info(image, laser, out, params, guides);
}

} // namespace skcv
