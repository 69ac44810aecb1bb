#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <string_view>
#include <vector>

/// The words of the simulated book.
namespace skrim::sim {

inline constexpr std::string_view kBookTitle = "A YEAR ON THE ESTUARY";

[[nodiscard]] std::string_view headingOfPage(int number);

/// The words of a paragraph of three to five sentences.
[[nodiscard]] std::vector<std::string> nextParagraph(cv::RNG& random);

} // namespace skrim::sim
