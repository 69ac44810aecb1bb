#pragma once

#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/column_map.h"
#include "skcv_scan/dewarp/curve_utils.h"

#include <span>

namespace skcv {

/// Flattens the picture of an open book by its three laser curves and its gutter. All geometry is worked out at the
/// work size; only the finished maps are enlarged to the picture's.
///
/// An instance holds the results of each step for the next, so it serves one flattening at a time. Lines that describe
/// no book throw the library's -300, and the instance stays usable.
class LaserDewarperV2 {
public:
    /// The entries of `run`'s guide lines.
    enum GuideLine : std::size_t { kLeftLine, kCenterLine, kRightLine, kGuideLineCount };

    /// `calibration` must outlive the dewarper.
    LaserDewarperV2(const CalibrateParam& calibration, cv::Size image_size, cv::Size work_size);

    [[nodiscard]] cv::Size image_size() const { return m_image_size; }

    /// Flattens `src` (8-bit BGR of the image size) into `dst`, crops the desk and cuts 30 columns of gutter out.
    /// `curves` and the centre line of `lines` come in the work frame; the latter returns with the column of `dst` in
    /// which the right page begins.
    ///
    /// With the parameter "_laser_dewarp_get_rotated_src_laser_b_" it only turns `src` and `laser` upright.
    void run(cv::Mat& src, cv::Mat& laser, cv::Mat& dst, const std::vector<CurvePoints>& curves,
             std::vector<cv::Vec4f>& lines);

    // The steps of `run`, in their order.

    /// Turns the picture and the curves so that the gutter is vertical. If it is already, `rotated` shares `src`.
    void get_rotated_src_and_curve(const cv::Mat& src, cv::Mat& rotated, cv::Vec4f center_line,
                                   const std::vector<CurvePoints>& curves);
    void calculate_heights();
    /// Heights run linearly down each column, through those of the top and the bottom line.
    void calculate_height_surface();
    void calculate_sparse_height_surface(std::span<const int> rows);
    void calculate_uv_map_v1();
    /// Remaps `rotated` by the row map and then, with x correction, by the column map.
    void dewarp_by_uvmap(const cv::Mat& rotated, cv::Mat& flat);
    /// The same with whole maps in UMats, for OpenCL, with linear weights and x correction.
    void dewarp_by_uvmap_umat(const cv::Mat& rotated, cv::Mat& flat) const;
    /// Crops `image` to the pages. `left` and `right` receive the bounds of its bright columns before that.
    void post_process(cv::Mat& image, int& left, int& right);

    /// Gives each curve exactly one point for each work column.
    void fullfill_curve(std::vector<CurvePoints>& curves) const;

private:
    void __x_map_construct(PageColumns& pages, double highest);
    void construct_y_map(double highest);
    void cut_out_gutter(cv::Mat& spread);

    const CalibrateParam& m_calib;
    cv::Size m_image_size;
    cv::Size m_work_size;
    float m_scale_x; ///< Work pixels per image pixel.
    float m_scale_y;
    const float m_camera_height = 351.5f; ///< Above the book's highest point, for both maps.

    cv::Mat m_rot_work;
    cv::Mat m_inv_rot_work;
    cv::Mat m_rot_image; ///< The same turn at the picture's scale.
    cv::Mat m_inv_rot_image;
    std::vector<CurvePoints> m_rot_curves;  ///< Upright and filled: these say where on the surface a height lies.
    std::vector<CurvePoints> m_work_curves; ///< The same points as the camera saw them: these give the heights.
    std::vector<std::vector<float>> m_line_heights;
    cv::Mat1f m_height_surface;

    cv::Mat1f m_y_map; ///< The image row that each work pixel shows.
    /// The image column that each flattened work column shows, alike in every work row.
    cv::Mat1f m_x_map;
    int m_out_width = 0;

    float m_center_x = 0; ///< The gutter's column in the picture as the last step left it.
    float m_left_x = 0;   ///< The outer ends of the lines: work columns, and image columns once the maps are made.
    float m_right_x = 0;
};

} // namespace skcv
