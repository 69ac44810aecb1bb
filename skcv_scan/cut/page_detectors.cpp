#include "skcv_scan/cut/page_detectors.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/line_detectors.h"
#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/base/rects.h"
#include "skcv_scan/cut/mobile_scan.h"
#include "skcv_scan/cut/ov_rect_cut.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <future>

namespace skcv {
namespace {

using Points = std::vector<cv::Point>;

constexpr int kMultiPageThreshold = 50;
constexpr float kMultiPageMinAreaFraction = 0.003f;

constexpr float kBorderRatio = 0.01f;

constexpr int kWorkWidthPx = 1920;
constexpr int kMinSegmentPx = 50;
constexpr int kMaxSegmentPx = 65535;
constexpr int kEdgeGradient = 60;
constexpr float kMaxRectAngleDifference = 3;
constexpr float kRefinementTolerance = 0.1f;

constexpr float kMaxSnapDistancePx = 30;
constexpr float kMaxSnapAngle = 1.3f;
constexpr float kMinSnapLengthRatio = 0.3f;

/// Pages whose tops are less than this apart are in one row.
constexpr int kRowTolerancePx = 100;

void append(std::vector<cv::Point2f>& corners, const PageCorners& page)
{
    std::ranges::copy(page.clockwise(), std::back_inserter(corners));
}

cv::Size2f scale_between(const cv::Mat& work, const cv::Mat& image)
{
    return {float(image.cols) / float(work.cols), float(image.rows) / float(work.rows)};
}

bool point_near_border(const cv::Point& point, const cv::Mat& image, float ratio)
{
    const auto near_end = [ratio](float position, float length) {
        return position < ratio * length || position > length - ratio * length;
    };
    return near_end(float(point.x), float(image.cols)) || near_end(float(point.y), float(image.rows));
}

/// Tests half of the far corner, not the centre, so only boxes at the top or the left are ever near.
bool rect_near_border(const cv::Rect& box, const cv::Mat& image)
{
    return point_near_border({(box.x + box.width) / 2, (box.y + box.height) / 2}, image, kBorderRatio);
}

bool segment_near_border(const cv::Vec4f& s, const cv::Mat& image)
{
    return point_near_border({static_cast<int>((s[0] + s[2]) / 2), static_cast<int>((s[1] + s[3]) / 2)}, image,
                             kBorderRatio);
}

cv::Mat smoothed_grey(const cv::Mat& image, cv::Size size, int median_px)
{
    cv::Mat work;
    cv::resize(image, work, size);
    work = in_row_bands(work, median_px / 2, [&](const cv::Mat& band) {
        cv::Mat smoothed;
        cv::medianBlur(band, smoothed, median_px);
        return smoothed;
    });
    cv::cvtColor(work, work, cv::COLOR_BGR2GRAY);
    return work;
}

cv::Mat gradient_of(const cv::Mat& grey)
{
    cv::Mat gradient;
    sobel_gradient_magnitude(grey, gradient, 0.5, 0.5);
    return gradient;
}

std::vector<Points> outer_contours(const cv::Mat& mask)
{
    std::vector<Points> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

std::optional<cv::RotatedRect> min_area_rect_of_points(const Points& points)
{
    return points.empty() ? std::nullopt : std::optional(cv::minAreaRect(points));
}

/// The contours whose boxes are over `min_box_area` and not near the border.
std::vector<Points> counted_contours(const cv::Mat& edges, int min_box_area)
{
    std::vector<Points> counted;
    for (Points& contour : outer_contours(edges)) {
        const cv::Rect box = cv::boundingRect(contour);
        if (box.area() > min_box_area && !rect_near_border(box, edges))
            counted.push_back(std::move(contour));
    }
    return counted;
}

std::optional<cv::RotatedRect> rect_around_contours(const std::vector<Points>& contours)
{
    Points points;
    for (const Points& contour : contours)
        points.insert(points.end(), contour.begin(), contour.end());
    return min_area_rect_of_points(points);
}

std::optional<cv::RotatedRect> rect_around_edges(const cv::Mat& edges, int min_box_area)
{
    return rect_around_contours(counted_contours(edges, min_box_area));
}

/// The contours whose boxes reach into `page`. A crumb or a knot in the desk is a contour of its own, well apart from
/// the page, and would pull the rectangle around all of them out to itself. Where none reaches in, `page` says
/// nothing of them, and all are kept.
std::vector<Points> contours_reaching(std::vector<Points> contours, const cv::RotatedRect& page)
{
    const auto apart = [&page](const Points& contour) {
        const cv::Rect2f box = cv::boundingRect(contour);
        std::vector<cv::Point2f> overlap;
        return cv::rotatedRectangleIntersection({(box.tl() + box.br()) / 2, box.size(), 0}, page, overlap) ==
               cv::INTERSECT_NONE;
    };
    if (!std::ranges::all_of(contours, apart))
        std::erase_if(contours, apart);
    return contours;
}

/// The page as its strong edges show it, leaving out those that lie apart from the page of the long segments.
cv::RotatedRect contour_page_rect(const cv::Mat& grey, std::vector<Points> contours,
                                  const std::optional<cv::RotatedRect>& by_segments)
{
    const cv::RotatedRect whole(cv::Point(grey.cols / 2, grey.rows / 2), grey.size(), 0);
    if (by_segments)
        contours = contours_reaching(std::move(contours), *by_segments);
    return rect_around_contours(contours).value_or(whole);
}

std::optional<cv::RotatedRect> rect_around_segments(const Segments& segments, const cv::Mat& grey)
{
    Points ends;
    for (const cv::Vec4f& s : segments) {
        if (segment_near_border(s, grey))
            continue;
        ends.emplace_back(static_cast<int>(s[0]), static_cast<int>(s[1]));
        ends.emplace_back(static_cast<int>(s[2]), static_cast<int>(s[3]));
    }
    return min_area_rect_of_points(ends);
}

/// A rectangle turned by 90 degrees is the same rectangle with its sides named the other way round, so one just off
/// upright on either side is as near to an upright one as it is turned.
float rect_angle_difference(const cv::RotatedRect& a, const cv::RotatedRect& b)
{
    const float turn = std::fmod(std::abs(a.angle - b.angle), 90.0f);
    return std::min(turn, 90 - turn);
}

/// A page seen at a slant is no rectangle, so a side follows the page's real edge where that lies close by.
cv::Vec4f snapped_side(const cv::Vec4f& side, const Segments& segments)
{
    int index = 0;
    float distance = FLT_MAX;
    nearest_segment(side, segments, index, distance);
    const bool fits = distance < kMaxSnapDistancePx && segment_angle_bounded(side, segments[index]) < kMaxSnapAngle &&
                      segment_length(segments[index]) / segment_length(side) > kMinSnapLengthRatio;
    return fits ? segments[index] : side;
}

FourSides find_sides(const cv::Mat& grey, int min_contour_area, bool prefer_segments)
{
    // The two searches only read the grey copy, so they run side by side.
    std::future<std::vector<Points>> contours = std::async(
        std::launch::async, [&] { return counted_contours(gradient_of(grey) > kEdgeGradient, min_contour_area); });
    const Segments segments = detect_lines_by_length(grey, kMinSegmentPx, kMaxSegmentPx);
    const std::optional<cv::RotatedRect> by_segments = rect_around_segments(segments, grey);
    const cv::RotatedRect by_contours = contour_page_rect(grey, contours.get(), by_segments);
    if (!by_segments)
        return sides_of(by_contours);

    const bool aligned = rect_angle_difference(*by_segments, by_contours) < kMaxRectAngleDifference;
    const bool preferred = prefer_segments || by_segments->size.area() > by_contours.size.area();
    FourSides sides = sides_of(aligned && preferred ? *by_segments : by_contours);
    for (cv::Vec4f& side : sides)
        side = snapped_side(side, segments);
    return sides;
}

/// Takes the corners of the rectangle search instead, if its page is of about the same size.
void refine_page_corners(const cv::Mat& image, PageCorners& page, float tolerance)
{
    constexpr float kWindowScale = 1.3f;
    const cv::Rect box = cv::boundingRect(page.clockwise());
    const cv::Rect window = scale_rect_in_image(image, box, kWindowScale, kWindowScale) & cv::Rect({}, image.size());
    std::vector<cv::Point2f> quad;
    if (window.empty() || rect_cut_detect_quad(RectCutContext(), image(window), quad, false) != 0 || quad.empty())
        return;

    const PageCorners refined = PageCorners::from_clockwise(quad).mapped({1, 1}, window.tl());
    const double area = cv::Size2d(box.size()).area();
    if (std::abs(cv::Size2d(cv::boundingRect(refined.clockwise()).size()).area() - area) < area * tolerance)
        page = refined;
}

cv::Size single_page_work_size(const cv::Mat& image)
{
    const float height = float(image.rows) * kWorkWidthPx / float(image.cols);
    if (!(height >= 1 && height < SHRT_MAX + 1))
        throw SKCV_Exception(cv::Error::StsBadArg, "image too narrow or too flat", "ov_detect_single_page_keypoints",
                             "innerfile", 0);
    return {kWorkWidthPx, static_cast<int>(height)};
}

/// Edges must be stronger near the picture's border, where the mat ends.
cv::Mat edges_favouring_centre(const cv::Mat& grey)
{
    constexpr float kBandRatio = 0.05f;
    constexpr int kBandGradient = 120;
    constexpr int kCentreGradient = 80;
    const cv::Size2f size = grey.size();
    const cv::Rect centre(int(size.width * kBandRatio), int(size.height * kBandRatio),
                          int(size.width - 2 * size.width * kBandRatio),
                          int(size.height - 2 * size.height * kBandRatio));
    const cv::Mat gradient = gradient_of(grey);
    cv::Mat edges = gradient > kBandGradient;
    cv::threshold(gradient(centre), edges(centre), kCentreGradient, 255, cv::THRESH_BINARY);
    return edges;
}

int top_of(const PageCorners& page)
{
    return cv::boundingRect(page.clockwise()).y;
}

/// Rows from the top, each from the left. A row takes the pages whose tops are near that of its first, so that any
/// two of it are near each other.
void sort_in_reading_order(std::vector<PageCorners>& pages)
{
    std::ranges::stable_sort(pages, {}, top_of);
    for (auto row = pages.begin(); row != pages.end();) {
        const auto row_end = std::ranges::lower_bound(row, pages.end(), top_of(*row) + kRowTolerancePx, {}, top_of);
        std::stable_sort(row, row_end, page_reading_order_less);
        row = row_end;
    }
}

} // namespace

bool page_reading_order_less(const PageCorners& a, const PageCorners& b)
{
    const cv::Rect box_a = cv::boundingRect(a.clockwise());
    const cv::Rect box_b = cv::boundingRect(b.clockwise());
    const auto [x_a, y_a] = cv::Point2f(box_a.tl());
    const auto [x_b, y_b] = cv::Point2f(box_b.tl());
    if (std::abs(y_a - y_b) < static_cast<float>(kRowTolerancePx))
        return x_a < x_b;
    return y_a < y_b;
}

int ov_detect_single_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int min_contour_area,
                                    bool refine_corners, int device_type)
{
    return run_entry_point({"ov_detect_single_page_keypoints", kCutFileTag, 634}, [&] {
        if (device_type == kContourOnlyDeviceType)
            return vurn_detect_single_page_keypoints(image, corners, 4);

        const cv::Mat grey = smoothed_grey(image, single_page_work_size(image), 5);
        const FourSides sides = find_sides(grey, min_contour_area, refine_corners);
        PageCorners page = assign_side_roles(sides).corners().mapped(scale_between(grey, image));
        if (refine_corners)
            refine_page_corners(image, page, kRefinementTolerance);
        append(corners, page);
        return 0;
    });
}

int vurn_detect_single_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int size_divisor)
{
    return run_entry_point({"vurn_detect_single_page_keypoints", kCutFileTag, 417}, [&] {
        const cv::Size smallest(1296, 972);
        constexpr int kMinBoxArea = 120;
        CV_Assert(size_divisor > 0);
        const cv::Size divided = image.size() / size_divisor;
        // A picture so thin that its divided copy is empty holds no page.
        if (divided.width >= smallest.width && divided.height == 0)
            return -1;
        const cv::Mat grey =
            smoothed_grey(image, divided.width >= smallest.width ? divided : smallest, size_divisor < 3 ? 5 : 3);

        const std::optional<cv::RotatedRect> rect = rect_around_edges(edges_favouring_centre(grey), kMinBoxArea);
        if (!rect)
            return -1;
        append(corners, assign_side_roles(sides_of(*rect)).corners().mapped(scale_between(grey, image)));
        return 0;
    });
}

int ov_detect_multi_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int threshold,
                                   float min_area_fraction)
{
    return run_entry_point({"ov_detect_multi_page_keypoints", kCutFileTag, 822}, [&] {
        constexpr int kReduction = 2;
        // A picture a pixel across halves to nothing, and holds no page.
        if (std::min(image.cols, image.rows) < kReduction)
            return 0;
        cv::Mat grey;
        cv::resize(image, grey, image.size() / kReduction);
        cv::cvtColor(grey, grey, cv::COLOR_BGR2GRAY);

        std::vector<PageCorners> pages;
        for (const Points& contour : outer_contours(grey > threshold)) {
            const cv::RotatedRect rect = cv::minAreaRect(contour);
            if (rect.size.area() > float(grey.total()) * min_area_fraction)
                pages.push_back(assign_side_roles(sides_of(rect)).corners().mapped({kReduction, kReduction}));
        }
        sort_in_reading_order(pages);
        for (const PageCorners& page : pages)
            append(corners, page);
        return 0;
    });
}

cv::Rect page_detection_area(const cv::Mat& image)
{
    const float x_min = cfg::read_param("__single_detect_area_xmin_f__", 0.0f);
    const float y_min = cfg::read_param("__single_detect_area_ymin_f__", 0.0f);
    const float x_max = cfg::read_param("__single_detect_area_xmax_f__", 1.0f);
    const float y_max = cfg::read_param("__single_detect_area_ymax_f__", 1.0f);
    const auto pixels = [](float fraction, int length) {
        return static_cast<int>(fraction * static_cast<float>(length));
    };
    return {pixels(x_min, image.cols), pixels(y_min, image.rows), pixels(x_max - x_min, image.cols),
            pixels(y_max - y_min, image.rows)};
}

std::vector<PageCorners> find_pages(const cv::Mat& image, const PageSearch& search)
{
    const cv::Rect area = page_detection_area(image);
    cv::Mat part = image(area);
    std::vector<cv::Point2f> corners;
    if (cfg::read_param("_single_cut_pipeline_wild_", false))
        mobile_single_page_detect(part, corners);
    else if (search.multi_page)
        ov_detect_multi_page_keypoints(part, corners, kMultiPageThreshold, kMultiPageMinAreaFraction);
    else if (search.device_type == kContourOnlyDeviceType)
        vurn_detect_single_page_keypoints(part, corners, kContourOnlySizeDivisor);
    else
        ov_detect_single_page_keypoints(part, corners, kMinContourArea, search.refine_corners, search.device_type);
    if (corners.empty())
        corners = PageCorners::of_rect(cv::Rect(0, 0, part.cols - 1, part.rows - 1)).clockwise();

    std::vector<PageCorners> pages;
    for (std::span rest(corners); rest.size() >= 4; rest = rest.subspan(4))
        pages.push_back(PageCorners::from_clockwise(rest).mapped({1, 1}, area.tl()));
    return pages;
}

} // namespace skcv
