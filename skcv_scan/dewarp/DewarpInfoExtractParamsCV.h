#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// The lines that steer the flattening of a spread, on their way to the user for correction and back. Laser lines are
/// in the 1536 x 1152 work frame, page edges in pixels of the image. Straight lines are x1, y1, x2, y2.
struct DewarpInfoExtractParamsCV {
    using PointSets = std::vector<std::vector<cv::Point2f>>;

    cv::Vec4f centerLine;
    cv::Vec4f leftLine;
    cv::Vec4f rightLine;
    PointSets leftPageLaserControlPtss; ///< One set for each laser line or page edge, from the top.
    PointSets rightPageLaserControlPtss;
    PointSets leftPageLaserCurvePtss; ///< The curve through each set of control points.
    PointSets rightPageLaserCurvePtss;

    [[nodiscard]] cv::Vec4f get_center_line() const { return centerLine; }
    [[nodiscard]] cv::Vec4f get_left_line() const { return leftLine; }
    [[nodiscard]] cv::Vec4f get_right_line() const { return rightLine; }
    void set_center_line(const cv::Vec4f& line) { centerLine = line; }
    void set_left_line(const cv::Vec4f& line) { leftLine = line; }
    void set_right_line(const cv::Vec4f& line) { rightLine = line; }

    void get_left_control_ptss(PointSets& sets) const { sets = leftPageLaserControlPtss; }
    void get_right_control_ptss(PointSets& sets) const { sets = rightPageLaserControlPtss; }
    void get_left_curve_ptss(PointSets& sets) const { sets = leftPageLaserCurvePtss; }
    void get_right_curve_ptss(PointSets& sets) const { sets = rightPageLaserCurvePtss; }
    void set_left_control_ptss(PointSets sets) { leftPageLaserControlPtss = std::move(sets); }
    void set_right_control_ptss(PointSets sets) { rightPageLaserControlPtss = std::move(sets); }
    void set_left_curve_ptss(PointSets sets) { leftPageLaserCurvePtss = std::move(sets); }
    void set_right_curve_ptss(PointSets sets) { rightPageLaserCurvePtss = std::move(sets); }

    /// Empties the point sets. The straight lines stay.
    void clear();

    /// Draws the straight lines in yellow, and the control points and curves in red.
    void draw_to_image(cv::Mat& image, float scale_x, float scale_y) const;
};

} // namespace skcv
