#include "skcv_scan/dewarp/dewarp_with_calib.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"
#include "skcv_scan/dewarp/LaserDewarperV2.h"
#include "skcv_scan/dewarp/LaserExtractor.h"
#include "skcv_scan/dewarp/line_heights.h"
#include "skcv_scan/dewarp/page_region.h"
#include "skcv_scan/dewarp/work_frame.h"
#include "skcv_scan/img_repair_v2/earlier_finger_remover.h"

#include <glog/logging.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <fstream>
#include <iostream>

namespace skcv {
namespace {

const cv::Size kImageSize(4608, 3456);
const cv::Size kWorkSize(kWorkWidth, kWorkHeight);
constexpr float kScale = 0.33333334f; ///< Work pixels per image pixel.
constexpr int kLastWorkColumn = kWorkWidth - 1;
constexpr float kCameraHeight = 351;
constexpr int kFingerModeRemove = 2;
constexpr int kCropBandRows = 16;
constexpr int kAnchorOffset = 10;

/// Milliseconds since `start`, as the timing lines give them.
class Stopwatch {
public:
    void line(const std::string& label) const
    {
        const double ms = static_cast<double>(cv::getTickCount() - start) / cv::getTickFrequency() * 1000;
        std::cout << label << ms << "ms" << std::endl;
    }
    void restart() { start = cv::getTickCount(); }

private:
    int64_t start = cv::getTickCount();
};

int failure(CalibratedDewarpCode code, const std::string& what)
{
    LOG(ERROR) << "Exception!!!  " << what;
    return static_cast<int>(code);
}

void move_points(std::vector<CurveLine>& curves, const cv::Mat& transform)
{
    for (CurveLine& curve : curves)
        transform_points(curve.m_line, transform);
}

/// A rotation about `centre` by -`angle` degrees, shifted to take `first` to column `centre.x`, and its inverse.
/// Returns the column at which the rotation alone put `first`.
float centring_rotation(cv::Point2f centre, cv::Point2f first, double angle, cv::Mat& rotation, cv::Mat& inverse)
{
    const float moved = make_rotation_pair(centre, angle, first, rotation, inverse);
    rotation.at<double>(0, 2) += centre.x - moved;
    inverse.col(2) += (moved - centre.x) * inverse.col(0);
    return moved;
}

double guide_angle(cv::Point2f first, cv::Point2f second)
{
    return std::atan2(second.x - first.x, second.y - first.y) / CV_PI * 180;
}

CurvePoints merged_line(const CurveLine& left, const CurveLine& right)
{
    CurvePoints line = left.m_line;
    line.insert(line.end(), right.m_line.begin(), right.m_line.end());
    std::ranges::sort(line, {}, &cv::Point2f::x);
    return line;
}

/// The page end of `curves` at image scale: the first point of the curve that starts furthest left, or the last
/// of the one that ends furthest right.
cv::Point2f page_end(const std::vector<CurveLine>& curves, bool left, cv::Point2f none)
{
    const CurveLine* outer = nullptr;
    for (const CurveLine& curve : curves) {
        if (curve.m_line.empty())
            continue;
        if (!outer ||
            (left ? curve.m_line.front().x < outer->m_line.front().x : curve.m_line.back().x > outer->m_line.back().x))
            outer = &curve;
    }
    if (!outer)
        return none;
    return (left ? outer->m_line.front() : outer->m_line.back()) / kScale;
}

/// The fractional column at which the arc length `lengths` reaches `target`, searching from `from` by `step`;
/// beyond `last` the column past it.
double source_column(const std::vector<double>& lengths, int from, int last, int step, double target)
{
    for (int k = from; step < 0 ? k >= last : k <= last; k += step) {
        if (lengths[k] >= target) {
            const int previous = k - step;
            const double span = lengths[k] - lengths[previous];
            return previous + step * (span > 0 ? (target - lengths[previous]) / span : 0);
        }
    }
    return last + step;
}

cv::Mat resized(const cv::Mat& map, cv::Size size)
{
    cv::Mat result;
    cv::resize(map, result, size, 0, 0, cv::INTER_LINEAR);
    return result;
}

} // namespace

int auto_dewarp(cv::Mat& out, const CalibrationV1& record, cv::Mat& image, cv::Mat& laser, cv::Mat& result,
                std::vector<cv::Vec4f>& guide_lines, std::vector<CurvePoints>& left_control_points,
                std::vector<CurvePoints>& right_control_points)
try {
    if (image.empty())
        return failure(CalibratedDewarpCode::NoImage, "img.data is NULL");
    if (laser.empty())
        return failure(CalibratedDewarpCode::NoLaser, "laser.data is NULL");
    cv::resize(image, image, kImageSize, 0, 0, cv::INTER_LINEAR);
    const Stopwatch clock;

    // A guide line given leads the search for the gutter; without one the gutter found is the guide.
    CurvePoints gutter;
    if (!guide_lines.empty())
        gutter = {{guide_lines[0][0], guide_lines[0][1]}, {guide_lines[0][2], guide_lines[0][3]}};
    std::vector<CurveLine> left_curves;
    std::vector<CurveLine> right_curves;
    LaserExtractor().run(image, laser, gutter, left_control_points, right_control_points, left_curves, right_curves);

    std::vector<CurvePoints> curves;
    for (std::size_t t = 0; t < kLaserLineCount; ++t)
        curves.push_back(merged_line(left_curves.at(t), right_curves.at(t)));
    const cv::Vec4f centre = guide_lines.empty()
                                 ? cv::Vec4f(gutter.at(0).x, gutter.at(0).y, gutter.at(1).x, gutter.at(1).y)
                                 : guide_lines[0];
    std::vector<cv::Vec4f> lines{{}, centre, {}};

    const CalibrateParam calibration{.v1_data = record, .v2_params = {}, .is_v2 = false};
    LaserDewarperV2 dewarper(calibration, kImageSize, kWorkSize);
    clock.line(" laserExtor.run  cost: ");
    dewarper.run(image, laser, result, curves, lines);
    out = laser;
    clock.line("auto_dewarp cost: ");
    return 0;
} catch (const SKCV_Exception& error) {
    std::cout << error.what() << std::endl;
    return static_cast<int>(CalibratedDewarpCode::LibraryError);
}

int unfold_half_page(const CalibrationV1& record, const cv::Mat& image, cv::Mat& result,
                     const std::vector<cv::Point2f>& guide_points, std::vector<CurveLine>& left_curves,
                     std::vector<CurveLine>& right_curves, int& gutter_column, int finger_mode, int width_margin,
                     int height_margin, int finger_param)
try {
    Stopwatch clock;
    cv::Mat page = image;
    if (finger_mode == kFingerModeRemove) {
        cv::Mat source = image;
        static_cast<void>(ov_remove_finger_fast(source, page, finger_param));
    }
    clock.line("ov_finger_delete_entry cost: ");

    clock.restart();
    cv::Mat rotated;
    cv::Mat M;
    cv::Mat M_inv;
    cv::Mat image_matrix;
    const float centre_column =
        get_rotate_img_and_curves(guide_points, page, rotated, left_curves, right_curves, M, M_inv, image_matrix);
    std::cout << "M: " << M << std::endl << "M_inv: " << M_inv << std::endl;
    clock.line("get_rotate_img_and_curves cost: ");
    std::cout << "cent_col: " << centre_column << std::endl;
    if (centre_column < 0 || M.empty())
        return failure(CalibratedDewarpCode::NoCentreColumn, "cent_col < 0");

    cv::Point2f left_end = page_end(left_curves, true, {static_cast<float>(kImageSize.width), 0});
    cv::Point2f right_end = page_end(right_curves, false, {0, 0});
    const auto print_count = [&] {
        std::cout << "leftFitCurves[2].m_line.size(): "
                  << (left_curves.size() > 2 ? left_curves[2].m_line.size() : std::size_t{0}) << std::endl;
    };
    print_count();

    clock.restart();
    if (get_curves_height(record, left_curves, right_curves, M, M_inv) != 0)
        return failure(CalibratedDewarpCode::HeightsFailed, " get_curves_height");
    clock.line("get_curves_height cost: ");
    print_count();

    for (std::vector<CurveLine>* curves : {&left_curves, &right_curves}) {
        for (CurveLine& curve : *curves)
            extend_curve_ends(curve);
        move_points(*curves, M_inv);
    }

    clock.restart();
    cv::Mat surface = cv::Mat::zeros(kWorkSize, CV_32F);
    const int c = static_cast<int>(std::lround(kScale * centre_column));
    get_height_surface(left_curves, surface, {0, c - 1});
    get_height_surface(right_curves, surface, {c + 1, kLastWorkColumn});
    clock.line("get_height_surface cost: ");

    clock.restart();
    cv::Mat x_map = cv::Mat::zeros(kWorkSize, CV_32F);
    cv::Mat y_map = cv::Mat::zeros(kWorkSize, CV_32F);
    left_end *= kScale;
    right_end *= kScale;
    if (construct_half_uv_map(surface, x_map, y_map, left_end, 0, c - kAnchorOffset, c) != 0 ||
        construct_half_uv_map(surface, x_map, y_map, right_end, c, c + kAnchorOffset, kLastWorkColumn) != 0)
        return static_cast<int>(CalibratedDewarpCode::MapFailed);
    left_end /= kScale;
    right_end /= kScale;
    clock.line("construct uvmap cost: ");

    clock.restart();
    x_map = resized(x_map, kImageSize);
    y_map = resized(y_map, kImageSize);
    clock.line("uv map upsample cost: ");

    clock.restart();
    cv::Mat columns;
    cv::Mat rows;
    init_index_map(columns, true, kImageSize.height, kImageSize.width, CV_32F);
    init_index_map(rows, false, kImageSize.height, kImageSize.width, CV_32F);
    cv::Mat flat;
    cv::remap(rotated, flat, columns, y_map, cv::INTER_CUBIC, cv::BORDER_CONSTANT, 0);
    cv::remap(flat, flat, x_map, rows, cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
    clock.line("remap cost: ");

    PageRegion region;
    try {
        get_page_region(resized(flat, kWorkSize), region, 2, -1, 0.0f);
    } catch (const std::exception&) {
        return failure(CalibratedDewarpCode::NoPageRegion, " unfold_half_page");
    }
    const auto to_image = [](int work) { return static_cast<int>(static_cast<float>(work) / kScale); };
    // Without curves a page has no end of its own, and the page region alone bounds it.
    const int left = left_curves.empty() ? to_image(region.left) : std::max<int>(left_end.x, to_image(region.left));
    const int right =
        right_curves.empty() ? to_image(region.right) : std::min<int>(right_end.x, to_image(region.right));
    const int x0 = std::max(0, left - width_margin);
    const int x1 = std::min(kImageSize.width, right + width_margin);
    const int y0 = std::max(0, to_image(region.top) + kCropBandRows - height_margin);
    const int y1 = std::min(kImageSize.height, to_image(region.bottom) + height_margin - kCropBandRows);
    result = flat(cv::Rect(x0, y0 + kCropBandRows, x1 - x0, y1 - y0 - 2 * kCropBandRows)).clone();
    gutter_column = static_cast<int>(std::lround(centre_column - static_cast<float>(x0)));
    return 0;
} catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    return failure(CalibratedDewarpCode::Failed, "Catch unkown exception!");
}

float get_rotate_img_and_curves(const std::vector<cv::Point2f>& guide_points, const cv::Mat& image, cv::Mat& rotated,
                                std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves, cv::Mat& M,
                                cv::Mat& M_inv, cv::Mat& image_matrix)
try {
    const cv::Point2f first = guide_points.at(0);
    const cv::Point2f second = guide_points.at(1);
    const cv::Point2f image_centre(kImageSize.width / 2.0f, kImageSize.height / 2.0f);
    cv::Mat R;
    const float m =
        centring_rotation(image_centre, first / kScale, guide_angle(first / kScale, second / kScale), R, image_matrix);
    cv::warpAffine(image, rotated, R, image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);

    centring_rotation({kWorkCentreColumn, kWorkCentreRow}, first, guide_angle(first, second), M, M_inv);
    for (std::vector<CurveLine>* curves : {&left_curves, &right_curves}) {
        std::vector<CurveLine> turned;
        for (const CurveLine& curve : *curves)
            turned.push_back(get_filled_curve(get_rot_curve(curve, M)));
        *curves = std::move(turned);
    }
    return (image_centre.x - m) + m;
} catch (const std::exception&) {
    return static_cast<float>(failure(CalibratedDewarpCode::RotationFailed, "Catch unkown exception!"));
}

int get_curves_height(const CalibrationV1& record, std::vector<CurveLine>& left_curves,
                      std::vector<CurveLine>& right_curves, const cv::Mat& M, const cv::Mat& M_inv)
try {
    for (std::vector<CurveLine>* curves : {&left_curves, &right_curves}) {
        for (CurveLine& curve : *curves)
            extend_curve_ends(curve);
        move_points(*curves, M_inv);
        for (std::size_t j = 0; j < curves->size(); ++j)
            get_curve_heights_v1((*curves)[j], j, record);
        move_points(*curves, M);
    }
    return 0;
} catch (const std::exception&) {
    return failure(CalibratedDewarpCode::CurveHeightsFailed, "Catch unkown exception!");
}

void extend_curve_ends(CurveLine& curve)
{
    if (curve.m_line.empty())
        return;
    const cv::Point2f first = curve.m_line.front();
    const cv::Point2f last = curve.m_line.back();
    for (int x = static_cast<int>(last.x + 1); x <= kLastWorkColumn; ++x)
        curve.m_line.emplace_back(static_cast<float>(x), last.y);
    for (int x = 0; static_cast<float>(x) < first.x; ++x)
        curve.m_line.emplace_back(static_cast<float>(x), first.y);
    std::ranges::sort(curve.m_line, [](const cv::Point2f& a, const cv::Point2f& b) {
        return std::abs(a.x - b.x) < 1e-8 ? a.y < b.y : a.x < b.x;
    });
}

void get_curve_heights_v1(CurveLine& curve, std::size_t line, const CalibrationV1& record)
{
    constexpr float kFilledCurveToGrid = 0.75f;
    append_line_heights_v1(record, curve.m_line, curve.m_heights, line, kFilledCurveToGrid);
}

void get_height_surface(const std::vector<CurveLine>& curves, cv::Mat& surface, cv::Range columns)
{
    // A page without its three lines keeps a flat surface.
    if (curves.size() < kLaserLineCount)
        return;
    const CurveLine& top = curves[0];
    const CurveLine& bottom = curves[2];
    const auto usable = [](const CurveLine& curve, int i) {
        return i < std::ssize(curve.m_line) && i < std::ssize(curve.m_heights);
    };
    for (int i = std::max(columns.start, 0); i < std::min(columns.end, surface.cols); ++i) {
        if (!usable(top, i) || !usable(bottom, i))
            continue;
        const float y0 = top.m_line[i].y;
        const float h0 = top.m_heights[i];
        const float y2 = bottom.m_line[i].y;
        const float h2 = bottom.m_heights[i];
        for (int j = 0; j < surface.rows; ++j)
            surface.at<float>(j, i) = (static_cast<float>(j) - y0) / (y2 - y0) * (h2 - h0) + h0;
    }
}

int construct_half_uv_map(const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map, cv::Point2f& end_point, int start,
                          int anchor, int end)
try {
    CV_Assert(start >= 0 && start <= anchor && anchor <= end && end < surface.cols);
    const float* row = surface.ptr<float>(kWorkCentreRow);
    const auto height_at = [&](double column) {
        return row[std::clamp(static_cast<int>(column), 0, surface.cols - 1)];
    };
    const auto step_length = [&](int i) {
        const double rise = static_cast<double>(row[i]) - row[i - 1];
        return std::sqrt(rise * rise + 1);
    };
    // Arc lengths from the anchor along the middle row.
    std::vector<double> lengths(surface.cols, 0.0);
    for (int i = anchor; i > start; --i)
        lengths[i - 1] = lengths[i] + step_length(i);
    for (int i = anchor + 1; i <= end; ++i)
        lengths[i] = lengths[i - 1] + step_length(i);

    bool end_moved = false;
    const auto place = [&](int column, double source) {
        const double value = anchor - (height_at(source) / kCameraHeight + 1) * (anchor - source);
        x_map.col(column).setTo(value / kScale);
        if (!end_moved && std::abs(value - end_point.x) <= 1) {
            end_point.x = static_cast<float>(column);
            end_moved = true;
        }
    };
    for (int g = anchor - 1; g >= start; --g)
        place(g, source_column(lengths, anchor - 1, start, -1, anchor - g));
    for (int i = anchor + 1; i <= end; ++i)
        place(i, source_column(lengths, anchor + 1, end, 1, i - anchor));
    x_map.col(anchor).setTo(anchor / kScale);

    for (int i = 0; i < y_map.rows; ++i) {
        for (int j = start; j <= end; ++j) {
            const float z = surface.at<float>(i, j);
            y_map.at<float>(i, j) =
                (kWorkCentreRow - kCameraHeight / (kCameraHeight - z) * (kWorkCentreRow - i)) / kScale;
        }
    }
    return 0;
} catch (const std::exception&) {
    return failure(CalibratedDewarpCode::MapFailed, "Catch unkown exception!");
}

void init_index_map(cv::Mat& map, bool by_column, int rows, int columns, int type)
{
    if (map.empty())
        map = cv::Mat::zeros(rows, columns, type);
    cv::Mat1f index(1, by_column ? map.cols : map.rows);
    for (int i = 0; i < index.cols; ++i)
        index(0, i) = static_cast<float>(i);
    index.convertTo(index, map.type());
    if (by_column)
        cv::repeat(index, map.rows, 1, map);
    else
        cv::repeat(index.t(), 1, map.cols, map);
}

void construct_full_uv_map(const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map)
{
    constexpr float kFullCentreRow = 1728;
    constexpr float kFullCameraHeight = 351.5f;
    init_index_map(x_map, true, surface.rows, surface.cols, CV_32F);
    y_map.create(surface.size(), CV_32F);
    for (int i = 0; i < surface.rows; ++i) {
        for (int j = 0; j < surface.cols; ++j)
            y_map.at<float>(i, j) =
                kFullCentreRow - (surface.at<float>(i, j) / kFullCameraHeight + 1) * (kFullCentreRow - i);
    }
}

int construct_row_uv_map(const CalibrationV1& record, const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map)
try {
    constexpr double kColumnPitch = 0.093;
    constexpr double kCentreColumn = 3072;
    constexpr double kCentreRow = kWorkCentreRow;
    constexpr double kOutputScale = 0.25;
    CV_Assert(surface.type() == CV_32F);
    const auto [k2, k1, k0] = record.horizontal_scale;
    x_map.create(surface.size(), CV_32F);
    y_map.create(surface.size(), CV_32F);
    for (int i = 0; i < surface.rows; ++i) {
        const float* z = surface.ptr<float>(i);
        double length = 0;
        for (int j = 0; j < surface.cols; ++j) {
            if (j > 0) {
                const double rise = static_cast<double>(z[j]) - z[j - 1];
                length += std::sqrt(kColumnPitch * kColumnPitch + rise * rise);
            }
            const double factor = (k2 * z[j] + k1) * z[j] + k0;
            const double column = kCentreColumn + (length / kColumnPitch - kCentreColumn) * factor;
            x_map.at<float>(i, j) = static_cast<float>(column / kScale * kOutputScale);
            y_map.at<float>(i, j) =
                static_cast<float>((kCentreRow + (i - kCentreRow) * factor) / kScale * kOutputScale);
        }
    }
    return 0;
} catch (const std::exception&) {
    return failure(CalibratedDewarpCode::RowMapFailed, "Catch unkown exception!");
}

void transform_points(CurvePoints& points, const cv::Mat& transform)
{
    points = map_points(points, transform);
}

int unfold_full_page()
{
    return static_cast<int>(CalibratedDewarpCode::LibraryError);
}

void unsharp_mask(const cv::Mat& source, cv::Mat& result, double sigma, int threshold, int amount)
{
    cv::Mat blurred;
    cv::GaussianBlur(source, blurred, cv::Size(), sigma, sigma);
    cv::Mat difference;
    cv::absdiff(source, blurred, difference);
    const cv::Mat keep = difference < threshold;
    const double share = amount / 100.0;
    cv::Mat sharpened;
    cv::addWeighted(source, 1 + share, blurred, -share, 0, sharpened);
    source.copyTo(sharpened, keep);
    result = sharpened;
}

void stretch_brightness_hsv(const cv::Mat& source, cv::Mat& result, int strength)
{
    constexpr float kPercent = 100;
    SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(source, result, static_cast<float>(strength) / kPercent);
}

void debug_dump_curves(const cv::Mat& image, std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves,
                       const cv::Mat& matrix)
{
    cv::Mat small = resized(image, kWorkSize);
    cv::imwrite("img_exp.jpg", small);
    std::ofstream data("curve_data_x1.txt");
    for (const std::vector<CurveLine>* curves : {&left_curves, &right_curves}) {
        if (curves->empty())
            continue;
        for (const cv::Point2f& point : curves->front().m_line)
            data << point.x << "," << point.y << "\n";
    }
    for (std::vector<CurveLine>* curves : {&left_curves, &right_curves}) {
        if (!matrix.empty())
            move_points(*curves, matrix);
        for (const CurveLine& curve : *curves) {
            for (const cv::Point2f& point : curve.m_line)
                cv::circle(small, point, 1, cv::Scalar::all(255), 1, cv::LINE_AA);
        }
    }
    cv::imwrite("__debug_look_fitted_curves.jpg", small);
}

void debug_dump_heights(const std::vector<CurveLine>& curves, const char* name)
{
    constexpr int kPlotRows = 800;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const CurveLine& curve : curves) {
        for (const float h : curve.m_heights) {
            low = std::min(low, h);
            high = std::max(high, h);
        }
    }
    std::cout << "max height: " << high << std::endl;
    cv::Mat plot = cv::Mat::zeros(kPlotRows, kWorkWidth, CV_8UC3);
    for (const CurveLine& curve : curves) {
        for (std::size_t i = 0; i < curve.m_heights.size() && i < curve.m_line.size(); ++i) {
            const float share = high > low ? (curve.m_heights[i] - low) / (high - low) : 0;
            cv::circle(plot, {static_cast<int>(curve.m_line[i].x), static_cast<int>(kPlotRows - share * kPlotRows)}, 1,
                       cv::Scalar::all(255));
        }
    }
    const std::string file = std::string(name) + ".jpg";
    std::cout << file << std::endl;
    cv::imwrite(file, plot);
}

void debug_look_curves_height(const std::vector<CurveLine>& curves)
{
    debug_dump_heights(curves, "__debug_look_curves_height");
}

void debug_look_curves_height_v2(const std::vector<CurveLine>& curves)
{
    debug_dump_heights(curves, "__debug_look_curves_height_v2");
}

void debug_look_height_back_img(const std::vector<CurveLine>& curves)
{
    debug_dump_heights(curves, "__debug_look_height_back_img");
}

} // namespace skcv
