#include "skcv_scan/edge_dewarp/norm_polyfit.h"

namespace skcv {
namespace {

constexpr double kDeviationGuard = 0.00001;

} // namespace

void polyfit_normalized_weighted(const std::vector<cv::Point2f>& points, cv::Mat& coeffs, double& mean, double& std_dev,
                                 int n, const std::vector<float>* weights)
{
    measure_abscissae(points, mean, std_dev);
    coeffs = solve_ridge_fit(points, n, mean, std_dev, weights ? std::span(*weights) : std::span<const float>());
}

void polyfit_normalized_eps(const std::vector<cv::Point2f>& points, cv::Mat& coeffs, double& mean, double& std_dev,
                            int n)
{
    measure_abscissae(points, mean, std_dev);
    if (n != 0)
        coeffs = solve_ridge_fit(points, n, mean, std_dev + kDeviationGuard);
}

void polyval_normalized_eps(const cv::Mat& coeffs, std::vector<cv::Point2f>& points, int n, double mean, double std_dev)
{
    polyval_normalized(coeffs, points, n, mean, std_dev + kDeviationGuard);
}

} // namespace skcv
