#include "skcv_scan/edge_dewarp/edge_extraction.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/cut/PageCorners.h"
#include "skcv_scan/cut/page_detectors.h"
#include "skcv_scan/edge_dewarp/border_edge_curves.h"
#include "skcv_scan/edge_dewarp/border_finder.h"
#include "skcv_scan/edge_dewarp/contour_network.h"
#include "skcv_scan/edge_dewarp/edge_refinement.h"

#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <array>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

const cv::Size kWorkingSize(2400, 1800);
constexpr int kFallbackCurvePoints = 100;
constexpr int kFallbackControlPoints = 8;

enum class Failure { None = 0, EdgeMissing = 1, ControlPointsMissing = 2, SpineMissing = 3 };

/// The seven records and lists of the network's maps, by channel.
struct Traced {
    std::array<NormPolyCurve, kContourMapCount> records;
    std::array<Points, 4> edges; ///< Left top, right top, left bottom, right bottom.
    Points left_side;
    Points spine;
    Points right_side;

    NormPolyCurve& record(ContourMap map) { return records[static_cast<std::size_t>(map)]; }
    Points& edge(ContourMap map) { return edges[static_cast<std::size_t>(map)]; }
};

cv::Mat& map_of(std::vector<cv::Mat>& maps, ContourMap map)
{
    return maps[static_cast<std::size_t>(map)];
}

void scale(Points& points, cv::Point2f factor)
{
    for (cv::Point2f& point : points) {
        point.x *= factor.x;
        point.y *= factor.y;
    }
}

void trace_maps(std::vector<cv::Mat>& maps, Traced& traced)
{
    for (const ContourMap map :
         {ContourMap::LeftTop, ContourMap::RightTop, ContourMap::LeftBottom, ContourMap::RightBottom})
        trace_page_edge(map_of(maps, map), traced.record(map), traced.edge(map));
    trace_page_side(map_of(maps, ContourMap::LeftSide), traced.record(ContourMap::LeftSide), traced.left_side, true,
                    traced.edge(ContourMap::LeftTop), traced.edge(ContourMap::LeftBottom));
    trace_page_side(map_of(maps, ContourMap::RightSide), traced.record(ContourMap::RightSide), traced.right_side, false,
                    traced.edge(ContourMap::RightTop), traced.edge(ContourMap::RightBottom));
    select_spine_line(map_of(maps, ContourMap::Spine), traced.record(ContourMap::LeftSide),
                      traced.record(ContourMap::RightSide), traced.record(ContourMap::Spine), traced.spine);
}

void clip_and_extend(Traced& traced)
{
    const NormPolyCurve& left = traced.record(ContourMap::LeftSide);
    const NormPolyCurve& spine = traced.record(ContourMap::Spine);
    const NormPolyCurve& right = traced.record(ContourMap::RightSide);
    clip_edge_to_sides(traced.edge(ContourMap::LeftTop), left, spine);
    clip_edge_to_sides(traced.edge(ContourMap::LeftBottom), left, spine);
    clip_edge_to_sides(traced.edge(ContourMap::RightTop), spine, right);
    clip_edge_to_sides(traced.edge(ContourMap::RightBottom), spine, right);

    constexpr int kLastFrameColumn = kContourFramePx - 1;
    for (const auto& [left_edge, right_edge] : {std::pair{ContourMap::LeftTop, ContourMap::RightTop},
                                                std::pair{ContourMap::LeftBottom, ContourMap::RightBottom}}) {
        extend_edge_to_spine(traced.edge(left_edge), traced.record(left_edge), spine,
                             spine_extension_limit(traced.edge(right_edge), true, kLastFrameColumn), true);
        extend_edge_to_spine(traced.edge(right_edge), traced.record(right_edge), spine,
                             spine_extension_limit(traced.edge(left_edge), false, kLastFrameColumn), false);
    }
}

Traced traced_spread(std::vector<cv::Mat>& maps)
{
    Traced traced;
    trace_maps(maps, traced);
    clip_and_extend(traced);
    return traced;
}

void refine(const cv::Mat& working, std::vector<cv::Mat>& maps, Traced& traced)
{
    cv::Mat grey;
    cv::cvtColor(working, grey, cv::COLOR_BGR2GRAY);
    cv::Mat gradient;
    cv::Sobel(grey, gradient, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_DEFAULT);
    for (const auto& [map, is_top, is_left] :
         {std::tuple{ContourMap::LeftTop, true, true}, std::tuple{ContourMap::RightTop, true, false},
          std::tuple{ContourMap::LeftBottom, false, true}, std::tuple{ContourMap::RightBottom, false, false}})
        refine_edge_by_gradient(gradient, map_of(maps, map), working.cols, working.rows, traced.edge(map), is_top,
                                is_left);
}

Points ends_of(const Points& points)
{
    if (points.empty())
        return {};
    if (points.size() == 1)
        return {points.front()};
    return {points.front(), points.back()};
}

/// Moves the spine's ends onto the rows where the top and the bottom edges meet it.
void move_spine_ends(Points& center_line, const Points& left_top, const Points& right_top, const Points& left_bottom,
                     const Points& right_bottom)
{
    if (center_line.size() < 2)
        return;
    Points swapped{{center_line[0].y, center_line[0].x}, {center_line[1].y, center_line[1].x}};
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(swapped, coeffs, mean, std_dev, 2);
    if (!cv::checkRange(coeffs))
        return;
    swapped[0].x = (left_top.back().y + right_top.front().y) * 0.5f;
    swapped[1].x = (left_bottom.back().y + right_bottom.front().y) * 0.5f;
    polyval_normalized(coeffs, swapped, 2, mean, std_dev);
    center_line = {{swapped[0].y, swapped[0].x}, {swapped[1].y, swapped[1].x}};
}

Failure pick_all_control_points(const EdgeCurves& curves, Points& left_line, Points& center_line, Points& right_line,
                                EdgeCurves& control_points)
{
    Points right_top = curves[0];
    Points right_bottom = curves[1];
    Points left_top = curves[2];
    Points left_bottom = curves[3];
    const ControlPointBudgets budgets =
        spread_control_point_budgets(left_top, right_top, left_bottom, right_bottom,
                                     {left_top.size(), right_top.size(), left_bottom.size(), right_bottom.size()});

    control_points.resize(4);
    int status = pick_control_points(right_top, control_points[0], budgets.right_top);
    status |= pick_control_points(right_bottom, control_points[1], budgets.right_bottom);
    status |= pick_control_points(left_top, control_points[2], budgets.left_top);
    status |= pick_control_points(left_bottom, control_points[3], budgets.left_bottom);
    if (status != 0)
        return Failure::EdgeMissing;
    if (std::ranges::any_of(control_points, &Points::empty))
        return Failure::ControlPointsMissing;

    left_line = {left_top.front(), left_bottom.front()};
    right_line = {right_top.back(), right_bottom.back()};
    move_spine_ends(center_line, left_top, right_top, left_bottom, right_bottom);
    return Failure::None;
}

void log_fallback(int status)
{
    LOG(ERROR) << "Failed in skcv_v2::DewarpPrepare::primary_prepare! Use single page for final result! " << status;
}

Points ends_of(const cv::Vec4f& line)
{
    return {{line[0], line[1]}, {line[2], line[3]}};
}

/// The line-segment mode: the border finder's raw edges and lines made into curves and control points.
int extract_by_lines(cv::Mat& image, Points& left_line, Points& center_line, Points& right_line, EdgeCurves& curves,
                     EdgeCurves& control_points, bool straighten_image)
{
    PageEdgeCache cache;
    PageBorderState state{cache};
    std::array<Points, 4> edges; // left top, right top, left bottom, right bottom
    cv::Vec4f spine;
    cv::Vec4f left;
    cv::Vec4f right;
    float angle = 0;
    int status = detect_page_border_by_lines(state, image, edges[0], edges[1], edges[2], edges[3], spine, left, right,
                                             angle, straighten_image);
    if (status == 0) {
        for (Points& edge : edges)
            std::sort(edge.begin(), edge.end(), less_x);
        status = build_edge_curves(image, edges[0], edges[1], edges[2], edges[3], spine, left, right, control_points);
    }
    if (status != 0) {
        // A frame without a spread (a blank one) or an edge that runs out: one page, as in the network mode.
        log_fallback(status);
        single_page_edges(image, left_line, center_line, right_line, curves, control_points);
        return 0;
    }
    left_line = ends_of(left);
    right_line = ends_of(right);
    center_line = ends_of(spine);
    curves = {edges[1], edges[3], edges[0], edges[2]};
    return 0;
}

} // namespace

void single_page_edges(const cv::Mat& image, Points& left_line, Points& center_line, Points& right_line,
                       EdgeCurves& curves, EdgeCurves& control_points)
{
    // The page search of the cut, with its detection area and its outside library when they are set.
    const PageCorners page = find_pages(image, {}).front();
    const cv::Point2f middle_top = (page.top_left + page.top_right) * 0.5f;
    const cv::Point2f middle_bottom = (page.bottom_left + page.bottom_right) * 0.5f;
    left_line = {page.top_left, page.bottom_left};
    right_line = {page.top_right, page.bottom_right};
    center_line = {middle_top, middle_bottom};

    const std::array<std::pair<cv::Point2f, cv::Point2f>, 4> segments{{{middle_top, page.top_right},
                                                                       {middle_bottom, page.bottom_right},
                                                                       {page.top_left, middle_top},
                                                                       {page.bottom_left, middle_bottom}}};
    curves.assign(4, {});
    control_points.resize(4);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        interpolate_points(segments[i].first, segments[i].second, curves[i], kFallbackCurvePoints);
        interpolate_points(segments[i].first, segments[i].second, control_points[i], kFallbackControlPoints);
    }
}

std::array<Points, 4> trace_spread_edges(std::vector<cv::Mat>& maps)
{
    return traced_spread(maps).edges;
}

int a3_edge_extract(cv::Mat& image, Points& left_line, Points& center_line, Points& right_line, EdgeCurves& curves,
                    EdgeCurves& control_points, bool straighten_image, bool use_model, bool want_control_points)
{
    if (!use_model)
        return extract_by_lines(image, left_line, center_line, right_line, curves, control_points, straighten_image);
    cv::Mat working;
    cv::resize(image, working, kWorkingSize, 0, 0, cv::INTER_LINEAR);
    const cv::Point2f to_input(static_cast<float>(image.cols) / static_cast<float>(working.cols),
                               static_cast<float>(image.rows) / static_cast<float>(working.rows));
    const cv::Point2f to_working(static_cast<float>(working.cols) * (1.f / kContourFramePx),
                                 static_cast<float>(working.rows) * (1.f / kContourFramePx));

    std::vector<cv::Mat> maps;
    run_contour_network(image, maps);
    Traced traced = traced_spread(maps);

    for (Points* points : {&traced.edges[0], &traced.edges[1], &traced.edges[2], &traced.edges[3], &traced.left_side,
                           &traced.spine, &traced.right_side})
        scale(*points, to_working);
    refine(working, maps, traced);

    Failure failure = Failure::None;
    curves.clear();
    for (const ContourMap map :
         {ContourMap::RightTop, ContourMap::RightBottom, ContourMap::LeftTop, ContourMap::LeftBottom}) {
        Points& edge = traced.edge(map);
        scale(edge, to_input);
        if (edge.size() < 2 && failure == Failure::None)
            failure = Failure::EdgeMissing;
        curves.push_back(edge);
    }
    for (Points* points : {&traced.left_side, &traced.spine, &traced.right_side})
        scale(*points, to_input);
    center_line = ends_of(traced.spine);
    // Both callers read the spine's two ends, and the pages are split there.
    if (failure == Failure::None && center_line.size() < 2)
        failure = Failure::SpineMissing;

    if (failure == Failure::None && !want_control_points) {
        left_line = ends_of(traced.left_side);
        right_line = ends_of(traced.right_side);
        control_points = curves;
    }
    if (failure == Failure::None && want_control_points)
        failure = pick_all_control_points(curves, left_line, center_line, right_line, control_points);
    if (failure != Failure::None) {
        log_fallback(static_cast<int>(failure));
        single_page_edges(image, left_line, center_line, right_line, curves, control_points);
    }
    return 0;
}

} // namespace skcv
