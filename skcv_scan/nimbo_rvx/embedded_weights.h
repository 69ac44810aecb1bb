#pragma once

#include "skcv_scan/nimbo_rvx/rvx_networks.h"

#include <span>

namespace skcv::rvx {

/// The weights built into the library; empty for a network that has none yet.
[[nodiscard]] std::span<const unsigned char> embedded_weights(EnhanceNet::Kind kind);

} // namespace skcv::rvx
