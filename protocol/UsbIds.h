#pragma once

namespace skrim {

/// The USB vendor id of the maker's own camera modules. It is our choice until the maker supplies the real one.
inline constexpr int kMakerVendorId = 0xF5C1;

} // namespace skrim
