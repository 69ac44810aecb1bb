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

/// Numbers outside the table have no bit, so they are never forced on.
unsigned bitOf(AppFeature feature)
{
    const int number = static_cast<int>(feature);
    return number >= 0 && number < 32 ? 1U << number : 0U;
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
