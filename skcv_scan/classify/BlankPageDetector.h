#pragma once

#include <opencv2/core/mat.hpp>

#include <optional>
#include <string>

namespace cv::ml {
class SVM;
}

namespace tobrask {

/// Judges a page by a thumbnail: fixed rules settle the clear cases, a support-vector machine the others.
///
/// Copies share the classifier. Once it is loaded, any number of threads may classify.
class BlankPageDetector {
public:
    static constexpr int kNoImage = -1;
    static constexpr int kBlank = 0;
    static constexpr int kContent = 1;

    /// Reads an OpenCV storage document. Throws if it cannot be parsed; an empty machine leaves nothing loaded.
    int load_model_from_text(const std::string& text);
    [[nodiscard]] bool is_loaded() const { return classifier != nullptr; }

    /// The verdict on a BGR page, or `kNoImage`.
    [[nodiscard]] int detect(const cv::Mat& image) const;
    [[nodiscard]] int detect_file(const std::string& path) const;
    [[nodiscard]] int classify(const cv::Mat& image) const;

    static void print_version();

    /// 100 x 100 grey pixels of the page without its margin.
    [[nodiscard]] static cv::Mat thumbnail_of(const cv::Mat& image);
    /// Nothing if the case is not clear.
    [[nodiscard]] static std::optional<int> verdict_by_rules(const cv::Mat& thumbnail);

private:
    cv::Ptr<cv::ml::SVM> classifier;
};

} // namespace tobrask
