#pragma once

#include <opencv2/core/mat.hpp>

#include <array>

namespace skcv {

/// The file tag of the errors of `GMM` and `gb_cut`.
inline constexpr const char* kGbCutFileTag = "base/src/gbcut";

/// A mixture of Gaussians over colours, whose parameters live in the caller's matrix.
class GMM {
public:
    static constexpr int kComponents = 5;

    /// `model` is one row of 65 doubles: the weights, then the means, then the covariances. An empty one is created.
    explicit GMM(cv::Mat& model);

    /// The mixture's density, without the constant factor.
    [[nodiscard]] double operator()(const cv::Vec3d& colour) const;
    [[nodiscard]] double operator()(int component, const cv::Vec3d& colour) const;
    [[nodiscard]] int likeliest_component(const cv::Vec3d& colour) const;

    /// Samples change nothing until `learn`, which replaces the parameters by theirs and forgets them.
    void add_sample(int component, const cv::Vec3d& colour);
    void learn();

private:
    struct Component {
        double weight = 0;
        cv::Vec3d mean;
        cv::Matx33d inverse_covariance;
        double determinant = 0;
    };
    struct Samples {
        int count = 0;
        cv::Vec3d sum;
        cv::Matx33d product_sum;
    };

    void read_component(int index);

    cv::Mat1d weights, means, covariances; ///< Views of the model, one row for each component.
    std::array<Component, kComponents> components;
    std::array<Samples, kComponents> samples;
};

} // namespace skcv
