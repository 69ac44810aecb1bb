#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace skcv {

/// Fills the punched holes in the margins of a grey or BGR page. One object, one call; the result is repeatable.
class BlackHoleFiller {
public:
    /// The margins that are searched, in percent of the page's height (top and bottom) and width (left and right).
    BlackHoleFiller(float margin_of_height, float margin_of_width);

    /// Writes into the pixels of `src`, which `dst` then shares. A hole's size is the square root of its box's area,
    /// about its diameter plus 10. Returns 0.
    int run(cv::Mat& src, cv::Mat& dst, int min_size_px, int max_size_px);

    [[nodiscard]] static bool is_dark_hole(const cv::Rect& box, const cv::Mat& page);

private:
    enum class Side { Top, Bottom, Left, Right };

    void find_holes_in_strip(const cv::Mat& strip, std::vector<cv::Rect>& holes, Side side) const;
    /// Appends the punched discs among the blobs of `marked`, a mask of `strip` whose paper has the colour `paper`.
    /// Dark ones must also pass `is_dark_hole`.
    void add_holes(const cv::Mat& strip, const cv::Mat& marked, const cv::Scalar& paper, bool dark, Side side,
                   std::vector<cv::Rect>& holes) const;
    [[nodiscard]] bool has_hole_size(const cv::Rect& box) const;
    [[nodiscard]] cv::Mat build_hole_mask(const std::vector<cv::Rect>& holes) const;
    void inpaint_holes(const std::vector<cv::Rect>& holes);
    void texture_first_hole(const std::vector<cv::Rect>& holes);
    [[nodiscard]] Side random_side();
    /// The channels of a random pixel on that side of `box`.
    [[nodiscard]] const uchar* sample_box_edge(const cv::Rect& box, Side side);
    /// The same, but draws a column and then a row offset whichever the side, as the remains of a hole do.
    [[nodiscard]] const uchar* sample_box_position(const cv::Rect& box, Side side);

    float margin_of_height;
    float margin_of_width;
    int min_size = 0;
    int max_size = 0;
    cv::RNG random;
    cv::Mat image;
    cv::Mat ink; ///< 255 on the page's dark pixels, as the search takes them.
};

} // namespace skcv
