#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include "app/Managers/DeviceCatalogue/FeatureDigits.h"

#include <array>
#include <atomic>

namespace skrim {
namespace {

constexpr std::array kAppFeatures{
#include "resources/devices/app_features.inc"
};

std::atomic<unsigned> forcedOn = 0;

unsigned bitOf(AppFeature feature)
{
    return 1U << static_cast<int>(feature);
}

} // namespace

bool SKAppTypeFeatures::getAppFeature(AppFeature feature, AppType appType)
{
    return (forcedOn & bitOf(feature)) != 0 ||
           featureDigit(kAppFeatures.at(static_cast<size_t>(appType)), static_cast<int>(feature));
}

void SKAppTypeFeatures::forceOn(std::initializer_list<AppFeature> features)
{
    unsigned bits = 0;
    for (const AppFeature feature : features)
        bits |= bitOf(feature);
    forcedOn = bits;
}

} // namespace skrim
