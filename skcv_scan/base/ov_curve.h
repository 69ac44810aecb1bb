#pragma once

// Curves as lists of points: polynomial fits, the end of a curve's smooth part, rotation and interpolation.

#include <opencv2/core/mat.hpp>

#include <span>
#include <vector>

namespace skcv {

/// The order of a curve's points: by x, and by y where x is the same.
[[nodiscard]] bool curve_point_before(const cv::Point2f& a, const cv::Point2f& b);

/// Fits y by `n` coefficients (a column of doubles, constant first) in (x - mean) / std_dev, with a slight ridge on all
/// but the constant. With `n` 0, `coeffs` is left alone. If all x are equal, the coefficients are not numbers.
void polyfit_normalized(const std::vector<cv::Point2f>& points, cv::Mat& coeffs, double& mean, double& std_dev, int n);

/// The two steps of that fit. `weights`, if any, multiply the residuals.
void measure_abscissae(const std::vector<cv::Point2f>& points, double& mean, double& std_dev);
[[nodiscard]] cv::Mat solve_ridge_fit(const std::vector<cv::Point2f>& points, int n, double mean, double scale,
                                      std::span<const float> weights = {});

/// Replaces each y by the fit's value. Returns the mean fourth power of the residuals.
double polyval_normalized(const cv::Mat& coeffs, std::vector<cv::Point2f>& points, int n, double mean, double std_dev);

// The cut-off searches sort `points`, take those left of `x0` (side < 0) or from it on, and drop points from the outer
// end until `n` coefficients fit the rest. They return the x at which the smooth part begins.

/// Returns -1 if that side has no point.
[[nodiscard]] int get_left_right_cut_off_pts(std::vector<cv::Point2f>& points, int side, int n, float x0,
                                             float threshold);
/// With five coefficients. Throws `cv::Exception` if that side has no point.
[[nodiscard]] int get_left_right_cut_off_pts(std::vector<cv::Point2f>& points, int side, float x0);
/// Also gives the point; the curve's end if that side has no point.
int get_cut_off_point(std::vector<cv::Point2f>& points, int side, int n, cv::Point2f& cut_point, float x0);

/// Turns clockwise on the image and truncates to whole pixels.
void rotate_point(const cv::Point2f& centre, cv::Point2f& point, float angle_radians);
void rotate_points(const cv::Point2f& centre, std::vector<cv::Point2f>& points, float angle_degrees);

/// Replaces `points` by `n` evenly spaced ones from `from` to `to`; a single one is the midpoint.
void interpolate_points(const cv::Point2f& from, const cv::Point2f& to, std::vector<cv::Point2f>& points, int n);

} // namespace skcv

namespace skrim_alg {

struct PointLineUtils {
    /// Applies a 2 x 3 matrix of doubles to every point. `dst` may be `src`.
    static void rotate_curve(const cv::Mat& transform, const std::vector<cv::Point2f>& src,
                             std::vector<cv::Point2f>& dst);
};

} // namespace skrim_alg
