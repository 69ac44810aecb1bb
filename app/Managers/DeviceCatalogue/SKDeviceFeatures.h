#pragma once

#include "app/Managers/DeviceCatalogue/DeviceFeature.h"

#include <QList>
#include <QSize>
#include <QString>

namespace skrim {

struct DeviceModel;

/// A still resolution that the device can be switched to.
struct InterpolationEntry {
    int resolution = 0;       ///< Pixel count.
    bool interpolate = false; ///< The device scales its sensor's picture to reach it.

    bool operator==(const InterpolationEntry&) const = default;
};

/// What the model of one device type offers. A small immutable value that any thread may use.
/// A type without a model (0 is "no device") answers no, zero or nothing to every question.
/// Resolutions are pixel counts: the width times the height of a still.
class SKDeviceFeatures {
public:
    explicit SKDeviceFeatures(int deviceType);

    /// The model's name, or "Unknown" for a number that is not a device type.
    [[nodiscard]] QString appDeviceTypeString() const;
    [[nodiscard]] bool hasModel() const { return model_ != nullptr; }
    [[nodiscard]] bool getFeature(DeviceFeature feature) const;

    // Some models' DPI values follow `resolution`, the current capture resolution.
    [[nodiscard]] QList<int> getDPIItems(int resolution) const;
    [[nodiscard]] int getDefaultDPI(int resolution) const;
    /// Pixels per inch on the mat, by which physical sizes become pixels.
    [[nodiscard]] double getExperienceDPI(int resolution) const;
    [[nodiscard]] bool getCustomDPI() const;

    [[nodiscard]] QList<int> getResolutionItems() const;
    [[nodiscard]] int getDefaultResolution() const;
    [[nodiscard]] bool getCustomResolution() const;
    [[nodiscard]] int getMaxResolution() const;

    [[nodiscard]] int getManualSelectionAreaCount() const;
    /// 0 × 0 without `DeviceFeature::TargetResizeSize`.
    [[nodiscard]] QSize getTargetResizeSize() const;
    /// Smallest first; empty without `DeviceFeature::InterpolationList`.
    [[nodiscard]] QList<InterpolationEntry> getDeviceInterpolationList() const;

    /// The pixel count of a resolution id of the model table.
    [[nodiscard]] static int getTrueValue(int resolutionId);

private:
    int modelNumber_ = 0;
    const DeviceModel* model_ = nullptr;
};

} // namespace skrim
