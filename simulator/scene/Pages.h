#pragma once

#include <opencv2/core.hpp>

#include <optional>
#include <string>
#include <vector>

/// The printed matter of the scenes: flat, evenly lit and without noise. Any thread.
namespace skrim::sim {

/// As large as a page of the reference book is in a still.
inline const cv::Size kPageSize{1650, 2280};

struct Page {
    cv::Mat picture;                ///< 8-bit BGR on paper of about grey 235.
    std::vector<std::string> lines; ///< The heading and the running text, line by line.
};

/// Every page has running text and its number at the foot. By `number % 4`: 2 adds a heading and a table, 3 a colour
/// picture and a red stamp, 1 a heading, 0 nothing.
[[nodiscard]] Page renderPage(int number);

/// Unprinted paper of `kPageSize`.
[[nodiscard]] cv::Mat renderBlankPage();

/// A visiting card with its number at the foot.
[[nodiscard]] cv::Mat renderCard(int number);

/// Reads the number off an upright page after it was scanned, cut out, scaled or filtered.
[[nodiscard]] std::optional<int> readPageNumber(const cv::Mat& page);

} // namespace skrim::sim
