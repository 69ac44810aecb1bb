#pragma once

#include <cmath>

namespace skcv {

/// Halves go away from zero, where `cvRound` takes them to the even neighbour.
[[nodiscard]] inline double round_half_away(double x)
{
    return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

} // namespace skcv
