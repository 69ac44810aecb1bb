#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace skcv {

/// Indices of `model_paths`. Slots 3 and 17 to 20 have no reader.
enum class ModelSlot : std::size_t {
    BlankPageSvm = 0,
    LaserCalibration = 1, ///< Written when a calibration is loaded, not at the start.
    TextRotation = 2,
    PersonIcon = 4,
    PersonIconConfig = 5,
    HandDetection = 6,
    HandDetectionConfig = 7,
    PageStraighten = 8,
    PageContour = 9,
    LightTemplate = 10,
    CornerTemplate = 11,
    MobileScanModel1 = 12,
    MobileScanModel2 = 13,
    MobileScanModel3 = 14,
    MobileScanModel4 = 15,
    MobileScanLibrary = 16,
    Handwriting1 = 21,
    Handwriting2 = 22,
};

inline constexpr std::size_t kModelSlotCount = 23;

/// Where the model and template files are. Filled at the library's start and only read afterwards, without a lock.
extern std::array<std::string, kModelSlotCount> model_paths;

inline std::string& model_path(ModelSlot slot)
{
    return model_paths[static_cast<std::size_t>(slot)];
}

/// Points the slots at the files in `model_dir`. Nothing is opened.
void set_model_directory(const std::string& model_dir);

} // namespace skcv
