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

    struct Hole {
        cv::Rect box;
        cv::Rect around; ///< The box and a ring of paper around it, within its strip.
        cv::Mat tone;    ///< Of `around`: the paper's colour, without print and holes.
    };

    void find_holes_in_strip(const cv::Mat& strip, std::vector<Hole>& holes, Side side) const;
    /// Appends the punched discs among the blobs of `marked`, a mask of `strip` whose paper has the colour
    /// `paper_colour` pixel by pixel and `paper` as a rule. Dark ones must also pass `is_dark_hole`.
    void add_holes(const cv::Mat& strip, const cv::Mat& marked, const cv::Mat& paper_colour, const cv::Scalar& paper,
                   bool dark, Side side, std::vector<Hole>& holes) const;
    [[nodiscard]] bool has_hole_size(const cv::Rect& box) const;
    /// Of the page's size: 255 inside every hole's box.
    [[nodiscard]] cv::Mat build_hole_mask(const std::vector<Hole>& holes) const;
    /// `hole_mask` keeps the pixels of every hole out of the grain that the others are given.
    void fill_holes(const std::vector<Hole>& holes, const cv::Mat& hole_mask);
    /// The steps from its tone of each pixel of paper around the hole, one row each; empty where too few are paper.
    [[nodiscard]] cv::Mat grain_around(const Hole& hole, const cv::Mat& hole_mask) const;
    /// The step of a pixel drawn at random from the paper at the box's edges, one row of `grain`; null when there
    /// is none.
    [[nodiscard]] const short* sample_box_edge(const cv::Mat& grain);
    /// Gives each pixel of the box the paper's tone there and a step of `grain`, drawn at random.
    void fill_hole(const Hole& hole, const cv::Mat& grain);

    float margin_of_height;
    float margin_of_width;
    int min_size = 0;
    int max_size = 0;
    cv::RNG random;
    cv::Mat image;
    cv::Mat ink; ///< 255 on the page's dark pixels, as the search takes them.
};

} // namespace skcv
