#include "skcv_scan/edge_dewarp/control_points.h"

#include "skcv_scan/edge_dewarp/spline.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

/// The mean square error of the spline between each two neighbouring control points, both included.
std::vector<float> span_errors(const Points& curve, const Points& controls)
{
    Points spline;
    spline_eval_at_points(controls, curve, spline, 0, 0);
    std::vector<float> errors;
    for (std::size_t span = 0; span + 1 < controls.size(); ++span) {
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < spline.size(); ++i) {
            if (spline[i].x >= controls[span].x && spline[i].x <= controls[span + 1].x) {
                const float miss = spline[i].y - curve[i].y;
                sum += miss * miss;
                ++count;
            }
        }
        errors.push_back(static_cast<float>(sum / std::max(count, 1)));
    }
    return errors;
}

bool has_point_inside(const Points& curve, float from, float to)
{
    const auto after = std::ranges::upper_bound(curve, from, {}, &cv::Point2f::x);
    return after != curve.end() && after->x < to;
}

} // namespace

Points greedy_control_points(const Points& curve, const ControlPointLimits& limits)
{
    CV_Assert(!curve.empty());
    Points controls{curve.front()};
    if (curve.back().x != curve.front().x)
        controls.push_back(curve.back());
    std::ptrdiff_t span = 0;
    while (controls.size() >= 2) {
        // A point already held would give the spline a piece of no width: such a span cannot be refined.
        const float middle = (controls[span].x + controls[span + 1].x) * 0.5f;
        auto found = std::ranges::lower_bound(curve, middle, {}, &cv::Point2f::x);
        if (found != curve.begin() && (found == curve.end() || found->x >= controls[span + 1].x))
            --found;
        if (found->x > controls[span].x && found->x < controls[span + 1].x)
            controls.insert(controls.begin() + span + 1, *found);

        std::vector<float> errors = span_errors(curve, controls);
        for (std::size_t i = 0; i < errors.size(); ++i) {
            if (!has_point_inside(curve, controls[i].x, controls[i + 1].x))
                errors[i] = 0;
        }
        span = std::ranges::max_element(errors) - errors.begin();
        if (!(errors[span] > limits.mean_square_error_px) || controls.size() >= limits.max_count)
            break;
    }
    return controls;
}

} // namespace skcv
