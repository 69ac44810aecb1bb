#pragma once

#include <opencv2/core/mat.hpp>

#include <array>
#include <string>
#include <vector>

// Stand-alone helpers that the repair module offers to its users. No repair depends on them.
namespace skcv {

/// 255 where 20 * (source - weight * blurred) exceeds 127, for a Gaussian blur of size and sigma `kernel`.
void unsharp_binarise(const cv::Mat& source, cv::Mat& destination, int kernel, double weight);
/// The same with a blur along the columns only.
void unsharp_binarise_vertical(const cv::Mat& source, cv::Mat& destination, int kernel, double weight);

/// `size` scaled so that its width (or else its height) becomes `side`.
cv::Size fit_size_to_side(cv::Size size, int side, bool side_is_width);
cv::Size fit_size_to_width(cv::Size size, int width);

/// Draws one row value for each column as a polyline; negative values leave gaps.
void draw_column_profile(cv::Mat& image, const std::vector<float>& values, const cv::Scalar& colour, int thickness);

/// Keeps the size; uncovered corners become black.
void rotate_about_centre(const cv::Mat& image, cv::Mat& result, double angle_degrees);

/// A version 1 laser calibration: three blocks of 13,832 bytes, each starting with the bounds of its line's rows.
struct CalibrationRecord {
    std::array<std::array<float, 3458>, 3> blocks;
    std::array<float, 3> trailer;
};

/// Reads the record and widens each block's bounds by 50. Returns 0, or -1 (and leaves `record` alone) for a missing
/// or short file.
[[nodiscard]] int read_calibration_record(const std::string& path, CalibrationRecord& record);

/// A hook that marks where a routine gave up, by its name and line. It does nothing: a debugger can stop in it.
void trace_point(const char* function, int line);

} // namespace skcv
