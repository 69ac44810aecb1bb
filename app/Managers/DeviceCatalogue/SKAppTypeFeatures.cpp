#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include "app/Managers/DeviceCatalogue/FeatureDigits.h"

#include <array>

namespace skrim {
namespace {

constexpr std::array kAppFeatures{
#include "resources/devices/app_features.inc"
};

} // namespace

bool SKAppTypeFeatures::getAppFeature(AppFeature feature, AppType appType)
{
    return featureDigit(kAppFeatures.at(static_cast<size_t>(appType)), static_cast<int>(feature));
}

} // namespace skrim
