#include "app/Managers/DeviceCatalogue/SKDeviceFeatures.h"

#include "app/Managers/DeviceCatalogue/FeatureDigits.h"

#include <algorithm>
#include <array>

namespace skrim {

/// A row of the model table. The two lists end at their first 0.
struct DeviceModel {
    std::string_view features;
    std::array<int, 8> dpiItems;
    int defaultDpi;
    double experienceDpi;
    bool customDpi;
    std::array<int, 16> resolutionIds;
    int defaultId;
    bool customResolution;
    int maxId;
    int selectionAreas;
    QSize targetResizeSize{0, 0};
    /// The answer to a number that names no feature: one model answers yes to all of them.
    bool onOutsideTable = false;

    bool dpiFollowsResolution() const { return dpiItems.front() == 0; }
};

namespace {

constexpr DeviceModel kModels[] = {
#include "resources/devices/models.inc"
};

constexpr int kModelNumberOfType[] = {
#include "resources/devices/types.inc"
};

constexpr std::pair<int, int> kPixelCountOfId[] = {
#include "resources/devices/resolutions.inc"
};

constexpr int kFallbackPixelCount = 2592 * 1944;
constexpr int kLastFeature = 72;
constexpr int kScreenDpi = 96;

struct DpiRung {
    int resolutionId;
    int defaultDpi;
    int upperDpi;
    int experienceDpi;
};

constexpr DpiRung kDpiLadder[] = {
    {1200, 230, 300, 230}, {1600, 250, 300, 250}, {2000, 300, 350, 280}, {2400, 320, 350, 320},
    {3200, 380, 450, 380}, {3800, 410, 450, 410}, {4000, 420, 500, 420}, {4800, 470, 500, 470},
};

/// Only the model whose sensor has this size has the rung; larger ones step over it.
constexpr int kTopOnlyRungId = 4000;

/// The model's lowest rung that holds the resolution, or its highest.
const DpiRung& dpiRung(const DeviceModel& model, int resolution)
{
    return *std::find_if(std::begin(kDpiLadder), std::end(kDpiLadder) - 1, [&](const DpiRung& rung) {
        return rung.resolutionId == model.maxId ||
               (rung.resolutionId != kTopOnlyRungId && SKDeviceFeatures::getTrueValue(rung.resolutionId) >= resolution);
    });
}

QList<int> listUpToZero(const auto& values)
{
    return QList<int>(values.begin(), std::ranges::find(values, 0));
}

} // namespace

SKDeviceFeatures::SKDeviceFeatures(int deviceType)
{
    if (deviceType < 1 || deviceType > std::ssize(kModelNumberOfType))
        return;
    modelNumber_ = kModelNumberOfType[deviceType - 1];
    if (modelNumber_ <= std::ssize(kModels))
        model_ = &kModels[modelNumber_ - 1];
}

QString SKDeviceFeatures::appDeviceTypeString() const
{
    return modelNumber_ == 0 ? QStringLiteral("Unknown") : QString::asprintf("SKDeviceModel%03d", modelNumber_);
}

bool SKDeviceFeatures::getFeature(DeviceFeature feature) const
{
    if (!model_)
        return false;
    const int number = static_cast<int>(feature);
    if (number < 1 || number > kLastFeature)
        return model_->onOutsideTable;
    return featureDigit(model_->features, number - 1);
}

QList<int> SKDeviceFeatures::getDPIItems(int resolution) const
{
    if (!model_)
        return {};
    if (!model_->dpiFollowsResolution())
        return listUpToZero(model_->dpiItems);
    const DpiRung& rung = dpiRung(*model_, resolution);
    return {kScreenDpi, rung.defaultDpi, rung.upperDpi};
}

int SKDeviceFeatures::getDefaultDPI(int resolution) const
{
    if (!model_)
        return 0;
    return model_->dpiFollowsResolution() ? dpiRung(*model_, resolution).defaultDpi : model_->defaultDpi;
}

double SKDeviceFeatures::getExperienceDPI(int resolution) const
{
    if (!model_)
        return 0;
    return model_->dpiFollowsResolution() ? dpiRung(*model_, resolution).experienceDpi : model_->experienceDpi;
}

bool SKDeviceFeatures::getCustomDPI() const
{
    return model_ && model_->customDpi;
}

QList<int> SKDeviceFeatures::getResolutionItems() const
{
    if (!model_)
        return {};
    QList<int> items = listUpToZero(model_->resolutionIds);
    std::ranges::transform(items, items.begin(), getTrueValue);
    return items;
}

int SKDeviceFeatures::getDefaultResolution() const
{
    return model_ ? getTrueValue(model_->defaultId) : 0;
}

bool SKDeviceFeatures::getCustomResolution() const
{
    return model_ && model_->customResolution;
}

int SKDeviceFeatures::getMaxResolution() const
{
    return model_ ? getTrueValue(model_->maxId) : 0;
}

int SKDeviceFeatures::getManualSelectionAreaCount() const
{
    return model_ ? model_->selectionAreas : 0;
}

QSize SKDeviceFeatures::getTargetResizeSize() const
{
    return getFeature(DeviceFeature::TargetResizeSize) ? model_->targetResizeSize : QSize(0, 0);
}

QList<InterpolationEntry> SKDeviceFeatures::getDeviceInterpolationList() const
{
    if (!getFeature(DeviceFeature::InterpolationList))
        return {};
    return {{getTrueValue(1202), false}, {getTrueValue(1600), true}, {getTrueValue(4800), false}};
}

int SKDeviceFeatures::getTrueValue(int resolutionId)
{
    const auto* entry = std::ranges::find(kPixelCountOfId, resolutionId, &std::pair<int, int>::first);
    return entry == std::end(kPixelCountOfId) ? kFallbackPixelCount : entry->second;
}

} // namespace skrim
