#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

// Operations on 8-bit masks (zero is unset) that the repairs share.
namespace skcv {

using Contour = std::vector<cv::Point>;

/// The contours of `mask` with every boundary point. `retrieval` is a cv::RetrievalModes.
std::vector<Contour> find_contours(const cv::Mat& mask, int retrieval);

/// Of the simplified outer and hole contours the first with the most points; empty for an empty mask.
Contour contour_with_most_points(const cv::Mat& mask);

/// Sets `contour`, moved by `offset`, and all inside it to 1.
void fill_contour(cv::Mat& mask, const Contour& contour, cv::Point offset = {});

/// A solid square structuring element.
cv::Mat square_element(int side);
/// A round structuring element.
cv::Mat disc_element(int diameter);

/// Mode 1 clears every region that touches column 1, row 1, the last column or the last row.
/// Any other mode sets the zero regions that touch them to 255.
void fill_border_regions(cv::Mat& mask, int mode);

/// The first and last set row of each column, -1 where there is none.
void column_mask_extent(const cv::Mat& mask, std::vector<float>& top, std::vector<float>& bottom);

} // namespace skcv
