#include "skcv_scan/api_v2/skcv_edge_dewarp.h"

#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/cut/book_center_line.h"
#include "skcv_scan/edge_dewarp/edge_extraction.h"
#include "skcv_scan/edge_dewarp/edge_info_unfolding.h"
#include "skcv_scan/edge_dewarp/edge_unfolding.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;
using PointSets = DewarpInfoExtractParamsCV::PointSets;

constexpr const char* kEdgeFileTag = "dewarp_by_edge_a3.sourcefile";
constexpr const char* kGuidesFileTag = "dewarp.sourcefile";
constexpr int kContoursNotFound = -304;

struct FlatSpread {
    cv::Mat image;
    int split_column = 0;
};

/// The two halves side by side, the right one starting a column before the middle.
FlatSpread unflattened(const cv::Mat& image)
{
    const int half = image.cols / 2;
    cv::Mat joined;
    cv::hconcat(image.colRange(0, half), image.colRange(half - 1, 2 * half - 1), joined);
    return {joined, half};
}

FlatSpread joined(const cv::Mat& left, const cv::Mat& right)
{
    const int height = std::max(left.rows, right.rows);
    cv::Mat left_page;
    cv::Mat right_page;
    cv::resize(left, left_page, {left.cols, height}, 0, 0, cv::INTER_LINEAR);
    cv::resize(right, right_page, {right.cols, height}, 0, 0, cv::INTER_LINEAR);
    cv::Mat spread;
    cv::hconcat(left_page, right_page, spread);
    return {spread, left_page.cols};
}

void finish(FlatSpread spread, cv::Mat& out, _DewarpParams& params)
{
    out = spread.image;
    params.out_height = out.rows;
    params.out_width = out.cols;
    params.split_column = spread.split_column;
    apply_color_mode(out, params.color_mode);
    params.out_channels = out.channels();
}

void remove_fingers_if_asked(cv::Mat& image, const _DewarpParams& params)
{
    if (params.finger_type != SKCV_FingerType::Default)
        remove_finger(image, image, params.finger_type);
}

Points ends_of(const cv::Vec4f& line)
{
    return {{line[0], line[1]}, {line[2], line[3]}};
}

cv::Vec4f line_of(const Points& points)
{
    CV_Assert(points.size() >= 2);
    return {points[0].x, points[0].y, points[1].x, points[1].y};
}

} // namespace

void dewarp_by_edge_a3(cv::Mat& image, cv::Mat& out, _DewarpParams& params)
{
    run_entry_point({"dewarp_by_edge_a3 mat interface", kEdgeFileTag, 653}, [&] {
        check_image(image, "dewarp_by_edge_a3", 600);
        // A spread is halved, also where no edge is found; one column has no halves.
        if (image.cols < 2)
            throw SKCV_Exception(cv::Error::StsBadSize, "a spread of one column cannot be halved", "dewarp_by_edge_a3",
                                 kEdgeFileTag, 600);
        remove_fingers_if_asked(image, params);
        Points left_line;
        Points center_line;
        Points right_line;
        EdgeCurves curves;
        EdgeCurves control_points;
        if (a3_edge_extract(image, left_line, center_line, right_line, curves, control_points, true, true, false) != 0)
            return finish(unflattened(image), out, params);
        cv::Mat left;
        cv::Mat right;
        const int unfolded =
            unfold_pages_by_edge_curves(image, left, right, left_line, center_line, right_line, curves, control_points);
        finish(unfolded == 0 ? joined(left, right) : unflattened(image), out, params);
    });
}

void dewarp_by_edge_a3(unsigned char* image, unsigned char*& out, _DewarpParams& params)
{
    run_entry_point({"dewarp_by_edge_a3 data buffer interface", kEdgeFileTag, 682}, [&] {
        cv::Mat spread = image_from_buffer(image, params);
        cv::Mat flat;
        dewarp_by_edge_a3(spread, flat, params);
        imwrite(out, params.out_width, params.out_height, params.out_channels, flat, params.row_padded);
    });
}

void dewarp_by_edge_a3(std::string image_path, std::string out_path, _DewarpParams& params)
{
    run_entry_point({"dewarp_by_edge_a3 data path interface", kEdgeFileTag, 709}, [&] {
        cv::Mat spread;
        read_image_file(image_path, spread);
        cv::Mat flat;
        dewarp_by_edge_a3(spread, flat, params);
        write_image_file(out_path, flat);
    });
}

void edge_info_extract(cv::Mat& image, DewarpInfoExtractParamsCV& guides)
{
    run_entry_point({"edge_info_extract mat interface", kGuidesFileTag, 760}, [&] {
        check_image(image, "edge_info_extract", 730);
        Points left_line;
        Points center_line;
        Points right_line;
        EdgeCurves curves;
        EdgeCurves control_points;
        if (a3_edge_extract(image, left_line, center_line, right_line, curves, control_points, true, true, true) != 0)
            throw SKCV_Exception(kContoursNotFound, "DetectContours failed!", "edge_info_extract", kGuidesFileTag, 739);
        if (curves.size() != 4 || control_points.size() != 4)
            cv::error(cv::Error::StsAssert, "curves.size() == 4", "edge_info_extract", kGuidesFileTag, 742);
        guides.leftLine = line_of(left_line);
        guides.rightLine = line_of(right_line);
        guides.centerLine = line_of(center_line);
        guides.leftPageLaserControlPtss = {control_points[2], control_points[3]};
        guides.rightPageLaserControlPtss = {control_points[0], control_points[1]};
        guides.leftPageLaserCurvePtss = {curves[2], curves[3]};
        guides.rightPageLaserCurvePtss = {curves[0], curves[1]};
    });
}

void dewarp_by_egde_info(cv::Mat& image, cv::Mat& out, _DewarpParams& params, DewarpInfoExtractParamsCV& guides)
{
    run_entry_point({"dewarp_by_egde_info mat interface", kGuidesFileTag, 845}, [&] {
        check_image(image, "dewarp_by_egde_info", 790);
        remove_fingers_if_asked(image, params);
        if (guides.leftPageLaserControlPtss.size() != 2)
            cv::error(cv::Error::StsAssert, "edgeExtParams.leftPageLaserControlPtss.size() == 2", "dewarp_by_egde_info",
                      kGuidesFileTag, 802);
        if (guides.rightPageLaserControlPtss.size() != 2)
            cv::error(cv::Error::StsAssert, "edgeExtParams.rightPageLaserControlPtss.size() == 2",
                      "dewarp_by_egde_info", kGuidesFileTag, 803);
        PointSets control_sets{guides.rightPageLaserControlPtss[0], guides.rightPageLaserControlPtss[1],
                               guides.leftPageLaserControlPtss[0], guides.leftPageLaserControlPtss[1]};
        sort_curves_by_x(control_sets);
        PointSets curves(4);
        for (std::size_t i = 0; i < control_sets.size(); ++i) {
            if (!are_pixel_positions(control_sets[i]))
                cv::error(cv::Error::StsAssert, "curves[i].size() > 0", "dewarp_by_egde_info", kGuidesFileTag, 813);
            get_spline_curve(control_sets[i], curves[i]);
            if (curves[i].empty())
                cv::error(cv::Error::StsAssert, "curves[i].size() > 0", "dewarp_by_egde_info", kGuidesFileTag, 813);
        }
        cv::Mat left;
        cv::Mat right;
        const int unfolded = unfold_pages_by_edge_info(image, left, right, ends_of(guides.leftLine),
                                                       ends_of(guides.centerLine), ends_of(guides.rightLine), curves);
        finish(unfolded == 0 ? joined(left, right) : unflattened(image), out, params);
    });
}

void dewarp_by_egde_info(cv::Mat& image, cv::Mat& out, _DewarpParams& params, const std::vector<cv::Vec4f>& lines,
                         const PointSets& left_control_points, const PointSets& right_control_points,
                         const PointSets& left_curves, const PointSets& right_curves)
{
    if (lines.size() != 3) {
        out = image;
        return;
    }
    DewarpInfoExtractParamsCV guides{lines[1],    lines[0],    lines[2], left_control_points, right_control_points,
                                     left_curves, right_curves};
    dewarp_by_egde_info(image, out, params, guides);
}

void detect_book_center_line_in_half_page_mode(cv::Mat& image, cv::Vec4f& line)
{
    constexpr const char* kFunction = "detect_book_center_line_in_half_page_mode";
    run_entry_point({"detect_book_center_line_in_half_page_mode mat interface", kGuidesFileTag, 1109}, [&] {
        if (image.empty())
            throw SKCV_Exception(-12, "Bad image data!", kFunction, "skcv_innerfile", 1076);
        if (image.type() != CV_8UC3)
            throw SKCV_Exception(-17, "Bad image depth!", kFunction, "skcv_innerfile", 1076);
        std::ignore = detect_center_line_in_half_page(image, line);
    });
}

} // namespace skcv
