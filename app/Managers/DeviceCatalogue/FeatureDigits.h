#pragma once

#include <string_view>

namespace skrim {

/// Reads a row of a feature table: ones and zeros in groups of ten. An index outside the row is off.
constexpr bool featureDigit(std::string_view digits, int index)
{
    constexpr int kGroupLength = 10;
    const int position = index + index / kGroupLength;
    return index >= 0 && position < std::ssize(digits) && digits[position] == '1';
}

} // namespace skrim
