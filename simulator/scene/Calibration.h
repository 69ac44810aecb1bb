#pragma once

#include <vector>

namespace skrim::sim {

enum class CalibrationVersion { V1 = 1, V2 = 2 };

/// The content of "laser.data" for the simulated camera and lasers: 41,508 bytes for version 1, 152 for version 2.
[[nodiscard]] std::vector<unsigned char> laserCalibration(CalibrationVersion version = CalibrationVersion::V2);

} // namespace skrim::sim
