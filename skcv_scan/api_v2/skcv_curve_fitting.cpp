#include "skcv_scan/api_v2/skcv_curve_fitting.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <glog/logging.h>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

constexpr const char* kFileTag = "opt.sourcefile";
constexpr float kSampleStepPx = 4;

} // namespace

void poly_curve_fitting(std::vector<cv::Point2f>& points, std::vector<cv::Point2f>& curve, unsigned int n)
{
    run_entry_point({"poly_curve_fitting", kFileTag, 93}, [&] {
        if (points.empty()) {
            google::LogMessage("skcv_optional", 73, google::GLOG_WARNING).stream() << "points is empty";
            return;
        }
        if (points.size() <= 2) {
            curve = points;
            return;
        }

        CV_Assert(n >= 1 && are_pixel_positions(points));
        sort_curve_by_x(points);
        const float first_x = points.front().x;
        const float last_x = points.back().x;
        if (first_x == last_x)
            return;
        const auto count = static_cast<int>(std::min<std::size_t>(n, points.size() - 1));
        cv::Mat coeffs;
        double mean = 0;
        double std_dev = 0;
        polyfit_normalized(points, coeffs, mean, std_dev, count);
        for (float x = std::trunc(first_x); x < last_x; x += kSampleStepPx)
            curve.emplace_back(x, 0.f);
        polyval_normalized(coeffs, curve, count, mean, std_dev);
    });
}

void bsample_curve_fitting(const std::vector<cv::Point2f>& ctrl_points, std::vector<cv::Point2f>& curve)
{
    run_entry_point({"bsample_curve_fitting", kFileTag, 112}, [&] { get_curve_by_ctrl_ps(ctrl_points, curve); });
}

} // namespace skcv
