#pragma once

#include <QString>
#include <opencv2/core/mat.hpp>

#include <functional>

namespace skrim::engine {

struct FacingPages {
    cv::Mat left;
    cv::Mat right;
};

/// The two sides of a column, or of the middle when the column does not lie within the spread. They share the
/// spread's pixels: what changes a page in place changes the spread.
[[nodiscard]] FacingPages splitAt(const cv::Mat& spread, int column);

enum class Side { Left, Right };

/// Straightens both pages by their text lines, side by side. A failure is logged and leaves the page as it stood.
/// `pageDone`, if given, gets each page as soon as it is final, on the thread that straightened it, while the other
/// may still be at work.
bool straighten(FacingPages& pages, const std::function<void(Side, const cv::Mat&)>& pageDone = {});

/// Splits and straightens from file to files. A `middleLine` of 0 or less means the middle; one at or past the right
/// edge fails without writing.
[[nodiscard]] int splitImg2Two(const QString& input, int middleLine, const QString& outputL, const QString& outputR);

} // namespace skrim::engine
