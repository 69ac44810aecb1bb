#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Finds the areas of a page that may hold a finger.
class DetectFinger {
public:
    virtual void detect(const cv::Mat& image, std::vector<cv::Rect>& boxes) = 0;

protected:
    ~DetectFinger() = default;
};

/// Finds finger cots by their yellow. One object serves one BGR image: `detect` may narrow its hue bounds.
class DetectFingerWithColor final : public DetectFinger {
public:
    // Bounds in OpenCV's 8-bit HSV, inclusive.
    float hue_low = 19;
    float hue_high = 38;
    float sat_low = 80;
    float sat_high = 255;
    float val_low = 40;
    float val_high = 255;
    float scale = 0.5f; ///< Of `skin_mask` to the image.
    // Bounds on a box's area in pixels of the image, exclusive.
    float min_area = 250000;
    float max_area = 25000000;
    // The earlier generation of this detector enlarges small boxes by 2 and never narrows its hue.
    float small_box_enlargement = 1.8f;
    bool narrows_hue_for_print = true;

    std::vector<cv::Rect> fingers;
    cv::Mat skin_mask;
    cv::Mat image;

    /// `boxes` all lie inside `page`.
    void detect(const cv::Mat& page, std::vector<cv::Rect>& boxes) override;

    void build_skin_mask(const cv::Mat& page);
    /// Appends a generous box, in pixels of `image`, around each region of `skin_mask`.
    void find_candidates(std::vector<cv::Rect>& candidates) const;
    void merge_overlapping(std::vector<cv::Rect>& boxes) const;
    [[nodiscard]] cv::Rect merged_box(const cv::Rect& a, const cv::Rect& b) const;

private:
    [[nodiscard]] bool suggests_yellow_print(const std::vector<cv::Rect>& candidates) const;
    [[nodiscard]] bool has_finger_on_both_sides(const std::vector<cv::Rect>& boxes) const;
    void retry_with_narrower_hue(std::vector<cv::Rect>& candidates);
    [[nodiscard]] cv::Rect clipped(const cv::Rect& box) const { return box & cv::Rect({}, image.size()); }
};

} // namespace skcv
