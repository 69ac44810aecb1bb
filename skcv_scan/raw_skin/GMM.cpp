#include "skcv_scan/raw_skin/GMM.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace skcv {
namespace {

constexpr int kValuesPerComponent = 1 + 3 + 9;
/// Added to the variances of a component whose colours lie in a plane.
constexpr double kVarianceFloor = 0.01;

} // namespace

GMM::GMM(cv::Mat& model)
{
    const cv::Size model_size(kValuesPerComponent * kComponents, 1);
    if (model.empty())
        model = cv::Mat::zeros(model_size, CV_64FC1);
    if (model.type() != CV_64FC1 || model.size() != model_size) {
        cv::error(cv::Error::StsBadArg, "_model must have CV_64FC1 type, rows == 1 and cols == 13*componentsCount",
                  "GMM", kGbCutFileTag, 387);
    }
    weights = model.colRange(0, kComponents).reshape(1, kComponents);
    means = model.colRange(kComponents, 4 * kComponents).reshape(1, kComponents);
    covariances = model.colRange(4 * kComponents, model.cols).reshape(1, kComponents);
    for (int index = 0; index < kComponents; ++index)
        read_component(index);
}

double GMM::operator()(const cv::Vec3d& colour) const
{
    double density = 0;
    for (int index = 0; index < kComponents; ++index)
        density += components[index].weight * (*this)(index, colour);
    return density;
}

double GMM::operator()(int index, const cv::Vec3d& colour) const
{
    const Component& component = components[index];
    if (!(component.weight > 0))
        return 0;
    const cv::Vec3d offset = colour - component.mean;
    return std::exp(-0.5 * offset.dot(component.inverse_covariance * offset)) / std::sqrt(component.determinant);
}

int GMM::likeliest_component(const cv::Vec3d& colour) const
{
    std::array<double, kComponents> densities;
    for (int index = 0; index < kComponents; ++index)
        densities[index] = (*this)(index, colour);
    return int(std::ranges::max_element(densities) - densities.begin());
}

void GMM::add_sample(int component, const cv::Vec3d& colour)
{
    Samples& own = samples[component];
    ++own.count;
    own.sum += colour;
    own.product_sum += colour * colour.t();
}

void GMM::learn()
{
    double total = 0;
    for (const Samples& own : samples)
        total += own.count;

    for (int index = 0; index < kComponents; ++index) {
        const Samples& own = samples[index];
        weights(index) = own.count > 0 ? own.count / total : 0;
        if (own.count > 0) {
            const cv::Vec3d mean(own.sum.div(cv::Vec3d::all(own.count)).val);
            cv::Matx33d covariance = own.product_sum.div(cv::Matx33d::all(own.count)) - mean * mean.t();
            if (cv::determinant(covariance) <= DBL_EPSILON)
                covariance += cv::Matx33d::eye() * kVarianceFloor;
            std::ranges::copy(mean.val, means[index]);
            std::ranges::copy(covariance.val, covariances[index]);
        }
        read_component(index);
    }
    samples = {};
}

void GMM::read_component(int index)
{
    components[index] = {};
    if (!(weights(index) > 0))
        return;
    const cv::Matx33d covariance(covariances[index]);
    const double determinant = cv::determinant(covariance);
    if (!(determinant > DBL_EPSILON)) {
        cv::error(cv::Error::StsAssert, "dtrm > std::numeric_limits<double>::epsilon()", "calcInverseCovAndDeterm",
                  kGbCutFileTag, 507);
    }
    components[index] = {weights(index), cv::Vec3d(means[index]), covariance.inv(), determinant};
}

} // namespace skcv
