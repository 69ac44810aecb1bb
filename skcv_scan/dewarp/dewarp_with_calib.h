#pragma once

// The older, calibration-driven flattening: two drivers that work from a version-1 calibration record and the curves
// of laser extraction, for pictures of 4608 x 3456 and a work frame of 1536 x 1152. They report by return codes and
// write their timings to standard output. Nothing in the service calls them. No state; one call at a time per image.

#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/curve_utils.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Return codes of the two drivers.
enum class CalibratedDewarpCode : int {
    Ok = 0,
    LibraryError = -1,
    NoImage = 40,
    NoLaser = 42,
    NoCentreColumn = 427,
    HeightsFailed = 453,
    NoPageRegion = 732,
    Failed = 761,
    RotationFailed = 1014,
    CurveHeightsFailed = 1136,
    MapFailed = 1502,
    RowMapFailed = 1609,
};

/// Extracts the laser lines of `laser` and flattens `image` (resized in place to 4608 x 3456) into `result` by them.
/// The first of `guide_lines`, if any, guides the search for the gutter; without one the gutter found is used.
/// `out` shares the laser frame afterwards. Returns 0, 40 or 42 for a missing picture, or -1 for a failure of the
/// library, whose text goes to standard output.
int auto_dewarp(cv::Mat& out, const CalibrationV1& record, cv::Mat& image, cv::Mat& laser, cv::Mat& result,
                std::vector<cv::Vec4f>& guide_lines, std::vector<CurvePoints>& left_control_points,
                std::vector<CurvePoints>& right_control_points);

/// Flattens both pages of `image` (4608 x 3456) by the curves of each page (three, in the work frame) and the two
/// points of the gutter, and crops them into `result`, `width_margin` and `height_margin` pixels wider than the
/// pages. With `finger_mode` 2, finger cots are removed first with `finger_param`. `gutter_column` receives the
/// gutter's column in `result`. Returns 0 or one of `CalibratedDewarpCode`.
int unfold_half_page(const CalibrationV1& record, const cv::Mat& image, cv::Mat& result,
                     const std::vector<cv::Point2f>& guide_points, std::vector<CurveLine>& left_curves,
                     std::vector<CurveLine>& right_curves, int& gutter_column, int finger_mode, int width_margin,
                     int height_margin, int finger_param);

// The steps of `unfold_half_page`.

/// Turns `image` so that the gutter lands on column 2304, and the curves so that it lands on work column 768, filling
/// them to one point a column. `M` and `M_inv` turn work points; `image_matrix` turns the picture back. Returns 2304,
/// or 1014 after a failure.
float get_rotate_img_and_curves(const std::vector<cv::Point2f>& guide_points, const cv::Mat& image, cv::Mat& rotated,
                                std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves, cv::Mat& M,
                                cv::Mat& M_inv, cv::Mat& image_matrix);
/// Appends each curve's heights by line block j, measured where the camera saw the points. Returns 0, or 1136.
int get_curves_height(const CalibrationV1& record, std::vector<CurveLine>& left_curves,
                      std::vector<CurveLine>& right_curves, const cv::Mat& M, const cv::Mat& M_inv);
/// Carries the curve level from its ends to work columns 0 and 1535.
void extend_curve_ends(CurveLine& curve);
/// Version-1 heights with the grid scale 0.75 of a filled curve, appended to `m_heights`.
void get_curve_heights_v1(CurveLine& curve, std::size_t line, const CalibrationV1& record);
/// Columns `columns` (the end excluded) of `surface`: heights linear in the row between those of curves 0 and 2 at each
/// column.
void get_height_surface(const std::vector<CurveLine>& curves, cv::Mat& surface, cv::Range columns);
/// The maps of one page from column `start` to `end`, unrolled from column `anchor`; `end_point` moves to the
/// flattened column of the page's end. Returns 0, or 1502.
int construct_half_uv_map(const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map, cv::Point2f& end_point, int start,
                          int anchor, int end);
/// Every column of `map` set to its index, or with `by_column` false every row; an empty map is made first.
void init_index_map(cv::Mat& map, bool by_column, int rows, int columns, int type);

/// The full-size maps of one surface: columns unchanged, rows raised by the height about row 1728.
void construct_full_uv_map(const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map);

/// The maps of a surface of another camera, whose columns lie 0.093 apart: each row unrolled from its first column by
/// its arc length, and columns and rows spread about column 3072 and row 576 by the record's horizontal scale
/// polynomial of the height (the three floats after the line blocks, highest power first), at a quarter of the
/// picture's scale. Returns 0, or 1609.
int construct_row_uv_map(const CalibrationV1& record, const cv::Mat& surface, cv::Mat& x_map, cv::Mat& y_map);

// Small operations of the older flattening.

/// Every point moved by a 2 x 3 matrix of doubles, in place.
void transform_points(CurvePoints& points, const cv::Mat& transform);
// The distance of two points is the finger code's `point_distance`.
/// The older flattening's entry for whole-page maps, which never had a body: always -1.
[[nodiscard]] int unfold_full_page();

/// Sharpens `source` by `amount` percent of its difference to a Gaussian blur of `sigma`, except where that difference
/// is below `threshold`, which keeps the source.
void unsharp_mask(const cv::Mat& source, cv::Mat& result, double sigma, int threshold, int amount);
/// Spreads the brightness (HSV value) of an 8-bit BGR picture from its dark to its bright percentile over the whole
/// range, along a curve that lifts the mid tones; `strength` 100 keeps white at 255.
void stretch_brightness_hsv(const cv::Mat& source, cv::Mat& result, int strength);

// Debug dumps, into the current folder.

/// "img_exp.jpg" (the picture at work size), "curve_data_x1.txt" (the first left and right curve) and
/// "__debug_look_fitted_curves.jpg" (every curve point, moved by `matrix` in place unless it is empty).
void debug_dump_curves(const cv::Mat& image, std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves,
                       const cv::Mat& matrix);
/// The heights of the curves plotted into "<name>.jpg", 800 rows high; prints the largest height and the name.
void debug_dump_heights(const std::vector<CurveLine>& curves, const char* name);
/// `debug_dump_heights` under the three names of the steps that dump them: the heights of the curves, the same after
/// a second measurement, and the heights carried back to the picture.
void debug_look_curves_height(const std::vector<CurveLine>& curves);
void debug_look_curves_height_v2(const std::vector<CurveLine>& curves);
void debug_look_height_back_img(const std::vector<CurveLine>& curves);

} // namespace skcv
