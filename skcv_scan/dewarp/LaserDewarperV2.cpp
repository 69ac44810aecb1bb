#include "skcv_scan/dewarp/LaserDewarperV2.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/axis_remap.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/line_heights.h"
#include "skcv_scan/dewarp/page_crop.h"
#include "skcv_scan/dewarp/work_frame.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace skcv {
namespace {

constexpr std::size_t kTopLine = 0;
constexpr std::size_t kBottomLine = 2;

constexpr float kColumnPitchV1 = 0.45f;
constexpr float kColumnPitchV2 = 0.5f;
constexpr float kMinLineDistanceRows = 1;
constexpr double kHeightLimit = 1e6;

constexpr int kRemapBandRows = 16;
constexpr int kCopyBandRows = 64;
constexpr int kEdgeTrimPx = 8;
constexpr float kHalfGutterCutPx = 15;

bool corrects_columns()
{
    return cfg::read_param("_dewarp_with_x_direction_correct_b_", true);
}

cv::Point middle_of(const cv::Vec4f& line)
{
    return {static_cast<int>((line[0] + line[2]) * 0.5f), static_cast<int>((line[1] + line[3]) * 0.5f)};
}

void check_lines(const cv::Vec4f& center_line, const std::vector<CurvePoints>& curves)
{
    constexpr const char* kFunction = "get_rotated_src_and_curve";
    require_usable_lines(curves.size() == kLaserLineCount, "laser curves size must be 3!", kFunction, __LINE__);
    for (const CurvePoints& curve : curves)
        require_usable_lines(curve.size() >= 2 && are_pixel_positions(curve), "a laser curve lacks two valid points",
                             kFunction, __LINE__);
    require_usable_lines(are_pixel_positions({{center_line[0], center_line[1]}, {center_line[2], center_line[3]}}),
                         "the centre line lies outside the frame", kFunction, __LINE__);
}

/// Every element holds its own column. Filled in bands of rows on the pool: a picture's map is tens of megabytes.
cv::Mat1f column_index_map(cv::Size size)
{
    cv::Mat1f row(1, size.width);
    std::iota(row.begin(), row.end(), 0.f);
    cv::Mat1f map(size);
    parallel_for_each((size.height + kCopyBandRows - 1) / kCopyBandRows, [&](int band) {
        for (int y = band * kCopyBandRows, end = std::min(y + kCopyBandRows, size.height); y < end; ++y)
            row.copyTo(map.row(y));
    });
    return map;
}

/// Every element holds its own row.
cv::Mat1f row_index_map(cv::Size size)
{
    cv::Mat1f map(size);
    parallel_for_each(size.height, [&](int y) { map.row(y).setTo(static_cast<float>(y)); });
    return map;
}

/// Each point moved by the 2 x 3 matrix `M`.
void __rotate_curve(const cv::Mat& M, const CurvePoints& in, CurvePoints& out)
{
    out = map_points(in, M);
}

cv::Mat enlarged(const cv::Mat& map, cv::Size size, int interpolation)
{
    cv::Mat result;
    cv::resize(map, result, size, 0, 0, interpolation);
    return result;
}

} // namespace

LaserDewarperV2::LaserDewarperV2(const CalibrateParam& calibration, cv::Size image_size, cv::Size work_size)
    : m_calib(calibration), m_image_size(image_size), m_work_size(work_size),
      m_scale_x(static_cast<float>(work_size.width) / static_cast<float>(image_size.width)),
      m_scale_y(static_cast<float>(work_size.height) / static_cast<float>(image_size.height)),
      m_height_surface(work_size, 0.f), m_y_map(work_size, 0.f)
{
}

void LaserDewarperV2::run(cv::Mat& src, cv::Mat& laser, cv::Mat& dst, const std::vector<CurvePoints>& curves,
                          std::vector<cv::Vec4f>& lines)
{
    CV_Assert(src.size() == m_image_size && lines.size() > kCenterLine);
    trace(3, "run", __LINE__, "before get_rotated_src_and_curve");
    cv::Mat rotated;
    get_rotated_src_and_curve(src, rotated, lines[kCenterLine], curves);
    if (cfg::read_param("_laser_dewarp_get_rotated_src_laser_b_", false)) {
        cv::Mat rotated_laser;
        cv::warpAffine(at_size(laser, m_work_size), rotated_laser, m_rot_work, m_work_size);
        laser = rotated_laser;
        dst = src = rotated;
        cfg::set_param("rotated_laser_curve", curves);
        return;
    }
    trace(3, "run", __LINE__, "after get_rotated_src_and_curve");

    trace(3, "run", __LINE__, "before calculate_heights");
    calculate_heights();
    calculate_height_surface();
    calculate_uv_map_v1();

    trace(3, "run", __LINE__, "before dewarp_by_uvmap");
    cv::Mat spread;
    dewarp_by_uvmap(rotated, spread);
    rotated.release();
    trace(3, "run", __LINE__, "after dewarp_by_uvmap");

    if (cfg::read_param("_laser_dewarp_do_post_process", true)) {
        int bright_left = 0;
        int bright_right = 0;
        post_process(spread, bright_left, bright_right);
    }
    cut_out_gutter(spread);
    dst = spread;
    lines[kCenterLine] = {m_center_x, 0, m_center_x, static_cast<float>(dst.cols)};
    trace(3, "run", __LINE__, "after LaserDewarperV2::run");
}

void LaserDewarperV2::get_rotated_src_and_curve(const cv::Mat& src, cv::Mat& rotated, cv::Vec4f center_line,
                                                const std::vector<CurvePoints>& curves)
{
    check_lines(center_line, curves);
    const float lean = lean_degrees({center_line[0], center_line[1]}, {center_line[2], center_line[3]});
    const cv::Vec4f in_image(center_line[0] / m_scale_x, center_line[1] / m_scale_y, center_line[2] / m_scale_x,
                             center_line[3] / m_scale_y);
    m_center_x =
        make_rotation_pair(middle_of(in_image), lean, {in_image[0], in_image[1]}, m_rot_image, m_inv_rot_image);
    make_rotation_pair(middle_of(center_line), lean, {center_line[0], center_line[1]}, m_rot_work, m_inv_rot_work);

    m_rot_curves.resize(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i)
        __rotate_curve(m_rot_work, curves[i], m_rot_curves[i]);
    m_left_x = std::min(m_rot_curves[kTopLine].front().x, m_rot_curves[kBottomLine].front().x);
    m_right_x = std::max(m_rot_curves[kTopLine].back().x, m_rot_curves[kBottomLine].back().x);
    fullfill_curve(m_rot_curves);

    m_work_curves.clear();
    for (const CurvePoints& curve : m_rot_curves)
        m_work_curves.push_back(map_points(curve, m_inv_rot_work));

    cv::Mat upright;
    if (lean == 0)
        upright = src;
    else
        cv::warpAffine(src, upright, m_rot_image, src.size());
    rotated = upright;
}

void LaserDewarperV2::fullfill_curve(std::vector<CurvePoints>& curves) const
{
    for (CurvePoints& curve : curves)
        curve = sample_columns(curve, 0, m_work_size.width - 1);
}

void LaserDewarperV2::calculate_heights()
{
    const auto calculate_line = m_calib.is_v2 ? calculate_line_heights_v2 : calculate_line_heights_v1;
    m_line_heights.resize(m_work_curves.size());
    for (std::size_t line = 0; line < m_work_curves.size(); ++line)
        calculate_line(m_calib, m_work_curves[line], m_line_heights[line], line);
}

void LaserDewarperV2::calculate_height_surface()
{
    std::vector<int> rows(m_work_size.height);
    std::iota(rows.begin(), rows.end(), 0);
    calculate_sparse_height_surface(rows);
}

void LaserDewarperV2::calculate_sparse_height_surface(std::span<const int> rows)
{
    const CurvePoints& top = m_rot_curves.at(kTopLine);
    const CurvePoints& bottom = m_rot_curves.at(kBottomLine);
    const std::vector<float>& top_heights = m_line_heights.at(kTopLine);
    const std::vector<float>& bottom_heights = m_line_heights.at(kBottomLine);
    for (int x = 0; x < m_work_size.width; ++x) {
        require_usable_lines(bottom[x].y - top[x].y >= kMinLineDistanceRows, "the top and the bottom line meet",
                             "calculate_height_surface", __LINE__);
        require_usable_lines(std::abs(top_heights[x]) < kHeightLimit && std::abs(bottom_heights[x]) < kHeightLimit,
                             "the calibration gives no height for a line", "calculate_height_surface", __LINE__);
    }

    parallel_for_each(static_cast<int>(rows.size()), [&](int i) {
        const auto y = static_cast<float>(rows[i]);
        float* heights = m_height_surface.row(rows[i])[0];
        for (int x = 0, width = m_work_size.width; x < width; ++x)
            heights[x] =
                (y - top[x].y) / (bottom[x].y - top[x].y) * (bottom_heights[x] - top_heights[x]) + top_heights[x];
    });
}

void LaserDewarperV2::calculate_uv_map_v1()
{
    double highest = 0;
    cv::minMaxIdx(m_height_surface, nullptr, &highest);
    PageColumns pages{nearest_pixel(m_left_x), nearest_pixel(m_center_x * m_scale_x), nearest_pixel(m_right_x)};
    if (corrects_columns())
        __x_map_construct(pages, highest);
    m_left_x = static_cast<float>(pages.left) / m_scale_x;
    m_center_x = static_cast<float>(pages.centre) / m_scale_x;
    m_right_x = static_cast<float>(pages.right) / m_scale_x;
    construct_y_map(highest);
}

void LaserDewarperV2::__x_map_construct(PageColumns& pages, double highest)
{
    const std::span<const float> middle_row(m_height_surface[m_work_size.height / 2], m_work_size.width);
    const float pitch = m_calib.is_v2 ? kColumnPitchV2 : kColumnPitchV1;
    const UnrolledColumns unrolled = unroll_columns({middle_row, highest, m_camera_height, pitch}, pages);

    pages = unrolled.pages;
    cv::Mat1f columns(1, static_cast<int>(unrolled.sources.size()));
    std::ranges::transform(unrolled.sources, columns.begin(), [&](float column) { return column / m_scale_x; });
    m_x_map.create(m_work_size.height, columns.cols);
    parallel_for_each(m_x_map.rows, [&](int y) { columns.copyTo(m_x_map.row(y)); });
    m_out_width = static_cast<int>(static_cast<float>(m_x_map.cols) *
                                   (static_cast<float>(m_image_size.width) / static_cast<float>(m_work_size.width)));
}

void LaserDewarperV2::construct_y_map(double highest)
{
    // Each point is magnified about the middle row as if it were raised to the highest one.
    const int middle = m_work_size.height / 2;
    parallel_for_each(m_work_size.height, [&](int y) {
        const double offset = m_camera_height * static_cast<float>(middle - y);
        std::transform(m_height_surface[y], m_height_surface[y] + m_work_size.width, m_y_map[y],
                       [=, camera = m_camera_height, scale = m_scale_y](float z) {
                           return static_cast<float>(middle - offset / (camera - z + highest)) / scale;
                       });
    });
}

void LaserDewarperV2::dewarp_by_uvmap(const cv::Mat& rotated, cv::Mat& flat)
{
    const int interpolation = cfg::read_param("_dewarp_with_high_acc_b_", false) ? cv::INTER_CUBIC : cv::INTER_LINEAR;
    const bool unrolls = corrects_columns();
    // With linear weights each band enlarges its own rows of the row map just before its remap, so the picture-sized
    // map is never written out and read back.
    const bool rows_in_bands =
        interpolation == cv::INTER_LINEAR && m_image_size.width >= m_y_map.cols && m_image_size.height >= m_y_map.rows;
    const cv::Mat source_rows = rows_in_bands ? cv::Mat() : enlarged(m_y_map, m_image_size, interpolation);

    // The other maps are the same for every band of rows, and a band stays in the cache between its two remaps. A
    // linear remap that moves pixels only along their column or their row needs no map and no weights across it.
    const bool along_axes = interpolation == cv::INTER_LINEAR && rotated.depth() == CV_8U && rotated.channels() <= 4 &&
                            rotated.cols == m_image_size.width;
    const int band_rows = std::min(kRemapBandRows, m_image_size.height);
    const cv::Size flat_band(unrolls ? m_out_width : m_image_size.width, band_rows);
    // The index maps are alike in every band, whose rows count from 0, so a band of each serves them all: the
    // picture-sized ones took some 60 MB each. Only the remaps that are not along the axes take them.
    const cv::Mat1f columns_of_band = along_axes ? cv::Mat1f() : column_index_map({m_image_size.width, band_rows});
    const cv::Mat1f rows_of_band = unrolls && !along_axes ? row_index_map(flat_band) : cv::Mat1f();
    // The column map is alike in every row, so one of its rows enlarged serves every band.
    const cv::Mat source_columns = unrolls ? enlarged(m_x_map.row(0), flat_band, interpolation) : cv::Mat();
    // remap turns float maps into fixed-point ones on every call; these two serve every band, so they are turned once.
    cv::Mat fixed_columns;
    cv::Mat column_fractions;
    if (unrolls && !along_axes)
        cv::convertMaps(source_columns, rows_of_band, fixed_columns, column_fractions, CV_16SC2);
    const std::optional<ColumnRemap> columns =
        unrolls && along_axes
            ? std::optional<ColumnRemap>(std::in_place, source_columns, rotated.cols, rotated.channels())
            : std::nullopt;

    cv::Mat result(m_image_size.height, flat_band.width, rotated.type());
    parallel_for_each((result.rows + kRemapBandRows - 1) / kRemapBandRows, [&](int band) {
        const cv::Range rows(band * kRemapBandRows, std::min((band + 1) * kRemapBandRows, result.rows));
        const cv::Range in_band(0, rows.size());
        thread_local cv::Mat band_rows;
        if (rows_in_bands)
            enlarge_rows_linear(m_y_map, m_image_size, rows, band_rows);
        const cv::Mat rows_map = rows_in_bands ? band_rows : source_rows.rowRange(rows);
        cv::Mat levelled = unrolls ? cv::Mat() : result.rowRange(rows);
        if (along_axes)
            remap_rows_linear(rotated, rows_map, levelled);
        else
            cv::remap(rotated, levelled, columns_of_band.rowRange(in_band), rows_map, interpolation);
        cv::Mat flat_rows = result.rowRange(rows);
        if (unrolls && along_axes)
            columns->remap(levelled, flat_rows);
        else if (unrolls)
            cv::remap(levelled, flat_rows, fixed_columns.rowRange(in_band), column_fractions.rowRange(in_band),
                      interpolation);
    });
    flat = result;
}

void LaserDewarperV2::dewarp_by_uvmap_umat(const cv::Mat& rotated, cv::Mat& flat) const
{
    const auto uploaded = [](const cv::Mat& matrix) {
        cv::UMat copy;
        matrix.copyTo(copy);
        return copy;
    };
    const cv::Size flat_size(m_out_width, m_image_size.height);
    cv::UMat source_rows;
    cv::UMat source_columns;
    cv::resize(uploaded(m_y_map), source_rows, m_image_size);
    cv::resize(uploaded(m_x_map), source_columns, flat_size);

    cv::UMat levelled;
    cv::UMat result;
    cv::remap(uploaded(rotated), levelled, uploaded(column_index_map(m_image_size)), source_rows, cv::INTER_LINEAR);
    cv::remap(levelled, result, source_columns, uploaded(row_index_map(flat_size)), cv::INTER_LINEAR);
    result.copyTo(flat);
}

void LaserDewarperV2::post_process(cv::Mat& image, int& left, int& right)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    if (cfg::read_param("_dewarp_post_rotate_inner_b_", false))
        straighten_by_segments(image, grey);

    const DeskMargins desk = find_desk_margins(grey);
    left = desk.left;
    right = image.cols - desk.right;

    // The lines end where the top leaf does; beyond that the bright edges of the other leaves show.
    PageRegion page = desk.page(kEdgeTrimPx);
    page.left = std::max(page.left, static_cast<int>(m_left_x));
    page.right = std::min(page.right, static_cast<int>(m_right_x));

    const cv::Size margin(cfg::read_param("_dewarp_cut_width_extend_margin_i_", 0),
                          cfg::read_param("_dewarp_cut_height_extend_margin_i_", 0));
    const cv::Rect crop = widened_crop(page, margin, image.size());
    // As where a still far smaller than its laser frame was flattened by the frame's lines.
    if (crop.empty())
        CV_Error(cv::Error::StsBadSize, "the flattened page leaves nothing to crop");
    image = image(crop);
    m_center_x -= static_cast<float>(crop.x);
}

void LaserDewarperV2::cut_out_gutter(cv::Mat& spread)
{
    const int left_end = static_cast<int>(m_center_x - kHalfGutterCutPx);
    const int right_start = static_cast<int>(m_center_x + kHalfGutterCutPx);
    require_usable_lines(left_end >= 0 && right_start <= spread.cols, "the centre line lies beside the pages", "run",
                         __LINE__);
    // The remap made the spread's pixels, and nothing else holds them yet.
    cut_out_columns(spread, cv::Range(left_end, right_start));
    m_center_x -= kHalfGutterCutPx;
}

} // namespace skcv
