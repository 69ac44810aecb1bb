#pragma once

#include "simulator/scene/Calibration.h"
#include "simulator/scene/Scene.h"

#include <filesystem>

namespace skrim::sim {

/// Writes still.jpg, laser.jpg, laser.data and truth.json into `folder`, which is made if need be.
/// Throws `std::runtime_error` when one cannot be written.
void writeSceneFiles(const Scene& scene, const std::filesystem::path& folder, cv::Size stillSize = kStillSize,
                     CalibrationVersion version = CalibrationVersion::V2);

} // namespace skrim::sim
