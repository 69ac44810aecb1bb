#pragma once

// One laser curve and the operations on it. Failed checks throw `cv::Exception`. Any thread.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

using CurvePoints = std::vector<cv::Point2f>;

struct CurveLine {
    CurvePoints m_line;           ///< In the work frame, by ascending x.
    std::vector<float> m_heights; ///< One for each point, or none. Extraction leaves it empty.
};

/// The curve at the columns `first` to `last`: linear between its points, level beyond its ends. It must have a point.
[[nodiscard]] CurvePoints sample_columns(const CurvePoints& curve, int first, int last);
/// The same into `samples`, whose memory is kept for the next call.
void sample_columns(const CurvePoints& curve, int first, int last, CurvePoints& samples);

/// One point for each whole column between the curve's ends.
[[nodiscard]] CurveLine get_filled_curve(const CurveLine& curve);
void fill(CurvePoints& points);

/// Every point moved by a 2 x 3 matrix of doubles.
[[nodiscard]] CurvePoints map_points(const CurvePoints& points, const cv::Mat& transform);
[[nodiscard]] CurveLine get_rot_curve(const CurveLine& curve, const cv::Mat& transform);
/// `get_filled_curve(get_rot_curve(curve, transform)).m_line` into `filled`, through `turned`: both keep their memory
/// for the next call.
void fill_turned(const CurveLine& curve, const cv::Mat& transform, CurvePoints& turned, CurvePoints& filled);

/// The rotation by -`angle_degrees` about `centre`, and its inverse. Returns the column to which the rotation takes
/// `point`.
float make_rotation_pair(cv::Point2f centre, double angle_degrees, cv::Point2f point, cv::Mat& rotation,
                         cv::Mat& inverse);

/// Keeps the points from column `left` to column `right`.
void trim(CurveLine& curve, int left, int right);

/// Marks the curve's points in an 8-bit mask, except in its first row and column.
void paint(const CurveLine& curve, cv::Mat& mask, unsigned char value);

/// The curve with every y replaced by that of a fitted polynomial of `n` coefficients.
[[nodiscard]] CurveLine get_polyfit_line(const CurveLine& curve, int n);

/// Sorts the curve and appends the three to ten points by which a user edits it.
void get_ctrl_ps(CurveLine& curve, CurvePoints& control_points);

/// `round_half_away` as a pixel index.
[[nodiscard]] int nearest_pixel(double coordinate);

} // namespace skcv
