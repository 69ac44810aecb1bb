#pragma once

// Variants of `polyfit_normalized` and `polyval_normalized` for page edges. Any thread.

#include "skcv_scan/base/ov_curve.h"

namespace skcv {

/// One fitted curve: y as a polynomial in (x - x_mean) / x_std.
struct NormPolyCurve {
    cv::Mat coeffs;
    double x_mean = 0;
    double x_std = 0;
};

/// Minimises the sum of (weight * residual)^2. Without weights (null or empty) it is the plain fit. `n` is at least 1.
void polyfit_normalized_weighted(const std::vector<cv::Point2f>& points, cv::Mat& coeffs, double& mean, double& std_dev,
                                 int n, const std::vector<float>* weights);

/// A fit and its evaluation that stay finite when all x are equal. Use them only as a pair.
void polyfit_normalized_eps(const std::vector<cv::Point2f>& points, cv::Mat& coeffs, double& mean, double& std_dev,
                            int n);
void polyval_normalized_eps(const cv::Mat& coeffs, std::vector<cv::Point2f>& points, int n, double mean,
                            double std_dev);

} // namespace skcv
