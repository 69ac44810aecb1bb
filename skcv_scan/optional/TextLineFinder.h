#pragma once

#include "skcv_scan/base/segments.h"
#include "skcv_scan/optional/TextBlob.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Two blobs that may follow one another on a line. The lower the cost, the likelier.
struct BlobLink {
    float cost = 0;
    TextBlob* first = nullptr;
    TextBlob* second = nullptr;
    bool valid = false;
};

/// Blobs from left to right.
using TextLine = std::vector<TextBlob>;

/// Finds the text of a page as elongated blobs and chains them into lines; the steps stand in their order. Any thread.
struct TextLineFinder {
    /// Reduces by the smallest whole factor that fits the limits.
    [[nodiscard]] static cv::Mat downscale(const cv::Mat& image, int max_width, int max_height);
    /// Text becomes 255, with the letters of a word run together.
    [[nodiscard]] static cv::Mat binarize(const cv::Mat& image);
    /// Appends the blobs. Returns 0, or -1 after a failure.
    [[nodiscard]] static int extract_text_blobs(const cv::Mat& two_level, std::vector<TextBlob>& blobs);
    /// 1 inside the polygon of `points`, each rounded to the nearest pixel, in an image of the size of `rect`, which
    /// bounds it.
    [[nodiscard]] static cv::Mat contour_mask(const std::vector<cv::Point2f>& points, const cv::Rect& rect);
    /// The same for a contour of whole pixels. Each of the many contours of a page is filled from its own points,
    /// without copies of them, which the one heap would hand out to both pages at once.
    [[nodiscard]] static cv::Mat contour_mask(const std::vector<cv::Point>& outline, const cv::Rect& rect);
    /// Puts the left blob first. Returns 0 and fills `link` if the two can be neighbours, else 1.
    [[nodiscard]] static int link_cost(TextBlob*& first, TextBlob*& second, BlobLink& link);
    /// Sorts and links `blobs`, and appends the lines that are longer than an eighth of the page's width.
    /// Returns 0, or -1 after a failure.
    [[nodiscard]] static int group_text_lines(const cv::Mat& two_level, std::vector<TextBlob>& blobs,
                                              std::vector<TextLine>& lines);
    /// Whether the lines are pieces of one row of print: side by side, no word of one above or below a word of
    /// another, and every word on one straight line. The words of a single row often chain into several lines, as a
    /// short word's axis tips by its ascenders and descenders.
    [[nodiscard]] static bool lie_on_one_row(const std::vector<TextLine>& lines);
    /// For debugging: a copy of `image` with the first segments in green and the second in red, anti-aliased.
    [[nodiscard]] static cv::Mat draw_segments(const cv::Mat& image, const Segments& first, const Segments& second);
};

} // namespace skcv
