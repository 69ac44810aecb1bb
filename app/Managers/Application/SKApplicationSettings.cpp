#include "app/Managers/Application/SKApplication.h"

#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SettingKeys.h"
#include "platform/PointText.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <optional>

// The stored settings of SKApplication: their defaults, and the rules that tie them to the connected model.
namespace skrim {
namespace {

constexpr int kMaxQuality = 100;
constexpr int kMaxDpi = 1000;
/// As far as the settings sheets let a margin go, either way.
constexpr double kLargestCropMarginPx = 100;

std::optional<int> storedNumber(const QString& key)
{
    bool isNumber = false;
    const int number = objectForBehaviorKey(key).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// The first read makes the default permanent.
QVariant storedOrDefault(const QString& key, const QVariant& fallback)
{
    QVariant stored = objectForBehaviorKey(key);
    if (stored.isValid())
        return stored;
    // A read comes on the main thread, often from a timer that the user did nothing for.
    storeDefault(fallback, key);
    return fallback;
}

/// Stores and answers `value` when it is among the allowed ones, and otherwise the first of those.
template <class T>
T storeOneOf(const QString& key, std::optional<int> value, std::initializer_list<T> allowed)
{
    const bool isAllowed = value && std::ranges::find(allowed, T(*value)) != allowed.end();
    const int kept = isAllowed ? *value : int(*allowed.begin());
    if (storedNumber(key) != kept)
        storeDefault(kept, key);
    return T(kept);
}

constexpr auto kCompositeFormats = {CompositeFormat::A4, CompositeFormat::A3};
constexpr auto kCompositeOrientations = {CompositeOrientation::OneAboveTheOther, CompositeOrientation::SideBySide};
constexpr auto kMainsFrequencies = {60, 50};

/// The stored code when it lies from `first` to `last`, and otherwise `first`.
template <class Code>
Code storedCode(const QString& key, Code first, Code last)
{
    const Code stored = Code(storedNumber(key).value_or(0));
    return stored >= first && stored <= last ? stored : first;
}

/// An empty folder counts as none: the files would land in the root folder. One without its start, which only a hand
/// leaves, stands in the home folder, as the image folder's does, and not in the folder that the program started in.
QString storedFolder(const QString& key)
{
    if (objectForBehaviorKey(key).toString().isEmpty())
        removeObjectForBehaviorKey(key);
    return QDir::home().absoluteFilePath(storedOrDefault(key, QDir::home().filePath("SkrimImages")).toString());
}

/// A margin beyond the sheets' range, which only a hand or a damaged file leaves, is taken as far as the range goes:
/// the sheet would show a number that it cannot take, and one past an int's range has no whole number of pixels.
QSizeF storedCropMargins(const QString& key)
{
    const QSizeF stored = sizeFromString(storedOrDefault(key, stringFromSize({0, 0})).toString());
    const auto withinRange = [](double margin) {
        return std::clamp(margin, -kLargestCropMarginPx, kLargestCropMarginPx);
    };
    return {withinRange(stored.width()), withinRange(stored.height())};
}

void storeCropMargins(const QString& key, QSizeF margins)
{
    setObject(stringFromSize(QSizeF(0, 0) - margins), key);
}

} // namespace

int SKApplication::corrected(const QString& key, int value) const
{
    if (deviceFeatures().hasModel() && storedNumber(key) != value)
        storeDefault(value, key);
    return value;
}

SKImageColorMode SKApplication::imageColorMode() const
{
    return storedCode(keys::ImageColorMode, SKImageColorMode::Color, SKImageColorMode::Picture);
}

void SKApplication::setImageColorMode(SKImageColorMode mode)
{
    setObject(int(mode), keys::ImageColorMode);
}

SKImageProcessingMethod SKApplication::imageProcessingMethod() const
{
    return storedCode(keys::ImageProcessingMethod, SKImageProcessingMethod::FlatSinglePage,
                      SKImageProcessingMethod::NoProcessing);
}

void SKApplication::setImageProcessingMethod(SKImageProcessingMethod method)
{
    setObject(int(method), keys::ImageProcessingMethod);
}

FingerRemovalType SKApplication::fingerRemovalType() const
{
    using enum FingerRemovalType;
    const auto stored = FingerRemovalType(storedNumber(keys::RemoalFingerMode).value_or(int(FingerCots)));
    const bool allowed = stored == Off || (stored == BareFingers && hasFeature(DeviceFeature::FingerCotChoice));
    return FingerRemovalType(corrected(keys::RemoalFingerMode, int(allowed ? stored : FingerCots)));
}

void SKApplication::setFingerRemovalType(FingerRemovalType type)
{
    setObject(int(type), keys::RemoalFingerMode);
}

ImageCutType SKApplication::imageCutType() const
{
    using enum ImageCutType;
    const auto stored = ImageCutType(storedNumber(keys::ImageCutType).value_or(int(LeftPageFirst)));
    const bool choosesOrder = hasFeature(DeviceFeature::PaginationPage) || hasFeature(DeviceFeature::KeepBothPages);
    const bool keepsOnePage = choosesOrder && hasFeature(DeviceFeature::KeepOnePage);
    const bool allowed = stored == Unsplit || (stored == RightPageFirst && choosesOrder) ||
                         ((stored == LeftPageOnly || stored == RightPageOnly) && keepsOnePage);
    return ImageCutType(corrected(keys::ImageCutType, int(allowed ? stored : LeftPageFirst)));
}

void SKApplication::setImageCutType(ImageCutType type)
{
    setObject(int(type), keys::ImageCutType);
}

CompositeFormat SKApplication::compositeFormat() const
{
    return storeOneOf(keys::CompositePage, storedNumber(keys::CompositePage), kCompositeFormats);
}

void SKApplication::setCompositeFormat(CompositeFormat format)
{
    storeOneOf(keys::CompositePage, int(format), kCompositeFormats);
}

CompositeOrientation SKApplication::compositeOrientation() const
{
    return storeOneOf(keys::CompositeOrientation, storedNumber(keys::CompositeOrientation), kCompositeOrientations);
}

void SKApplication::setCompositeOrientation(CompositeOrientation orientation)
{
    storeOneOf(keys::CompositeOrientation, int(orientation), kCompositeOrientations);
}

bool SKApplication::isRoundedCorners() const
{
    return hasFeature(DeviceFeature::RoundedCorners) && storedOrDefault(keys::RoundedCorners, false).toBool();
}

void SKApplication::setIsRoundedCorners(bool on)
{
    setObject(on, keys::RoundedCorners);
}

bool SKApplication::isMultiplePage() const
{
    return hasFeature(DeviceFeature::MultiplePage) && storedOrDefault(keys::MultiplePage, false).toBool();
}

void SKApplication::setIsMultiplePage(bool on)
{
    setObject(on, keys::MultiplePage);
}

bool SKApplication::isRemoveBlackEdges() const
{
    return storedOrDefault(keys::RemoveBlackEdges, true).toBool();
}

void SKApplication::setIsRemoveBlackEdges(bool on)
{
    setObject(on, keys::RemoveBlackEdges);
}

bool SKApplication::isTurnPositive() const
{
    return hasFeature(DeviceFeature::TurnPositive) && storedOrDefault(keys::TurnPositive, false).toBool();
}

void SKApplication::setIsTurnPositive(bool on)
{
    setObject(on, keys::TurnPositive);
}

QSizeF SKApplication::flatCropParamValue() const
{
    return storedCropMargins(keys::FlatCropParam);
}

void SKApplication::setFlatCropParamValue(QSizeF margins)
{
    storeCropMargins(keys::FlatCropParam, margins);
}

QSizeF SKApplication::facingCropParamValue() const
{
    return storedCropMargins(keys::FacingCropParam);
}

void SKApplication::setFacingCropParamValue(QSizeF margins)
{
    storeCropMargins(keys::FacingCropParam, margins);
}

int SKApplication::frequency() const
{
    return storeOneOf(keys::Frequency, storedNumber(keys::Frequency), kMainsFrequencies);
}

void SKApplication::setFrequency(int hertz)
{
    storeOneOf(keys::Frequency, hertz, kMainsFrequencies);
    emit frequencyChanged();
}

int SKApplication::largestResolution() const
{
    const QSize largest = computeWidthAndHeight(maxResolution());
    return largest.width() * largest.height();
}

int SKApplication::resolution() const
{
    const int stored = storedNumber(keys::Resolution).value_or(0);
    const bool honoured = stored > 0 && hasFeature(DeviceFeature::ResolutionPage);
    return corrected(keys::Resolution, honoured ? std::min(stored, largestResolution()) : defaultResolution());
}

void SKApplication::setResolution(int pixelCount)
{
    corrected(keys::Resolution, pixelCount > largestResolution() ? defaultResolution() : pixelCount);
    emit resolutionChanged();
}

QSize SKApplication::customResolutionSize() const
{
    // Only a hand leaves a side that no int holds, which has no whole number of pixels, or one below zero.
    const QSizeF stored = sizeFromString(objectForBehaviorKey(keys::CustomResolutionSize).toString());
    const auto isSide = [](double side) { return side >= 0 && side <= std::numeric_limits<int>::max(); };
    return isSide(stored.width()) && isSide(stored.height()) ? stored.toSize() : QSize(0, 0);
}

void SKApplication::setCustomResolutionSize(QSize size)
{
    setObject(stringFromSize(size), keys::CustomResolutionSize);
}

int SKApplication::selectDPIIndex() const
{
    if (const std::optional<int> stored = storedNumber(keys::DPISelectIndex))
        return *stored;
    const int indexOfDefault = int(DPIItems().lastIndexOf(defaultDPI()));
    return corrected(keys::DPISelectIndex, indexOfDefault >= 0 ? indexOfDefault : 1);
}

void SKApplication::setSelectDPIIndex(int index)
{
    setObject(index, keys::DPISelectIndex);
}

int SKApplication::DPI() const
{
    const QList<int> items = DPIItems();
    if (const int index = selectDPIIndex(); index >= 0 && index < items.size())
        return items[index];
    if (!objectForBehaviorKey(keys::DPI).isValid())
        return 0;
    // What `setDPI` would have stored in place of a typed DPI that is none, left by a hand or an older build.
    const int typed = storedNumber(keys::DPI).value_or(0);
    return typed >= 1 && typed <= kMaxDpi ? typed : defaultDPI();
}

void SKApplication::setDPI(int dpi)
{
    setObject(dpi >= 1 && dpi <= kMaxDpi ? dpi : defaultDPI(), keys::DPI);
}

int SKApplication::defaultCompressionQuality() const
{
    return appDeviceType() == 1 ? 90 : 70;
}

int SKApplication::compressionQuality() const
{
    const int stored = storedNumber(keys::ImageQuality).value_or(-1);
    const bool honoured = stored >= 0 && stored <= kMaxQuality && hasFeature(DeviceFeature::ImageQualityPage);
    return corrected(keys::ImageQuality, honoured ? stored : defaultCompressionQuality());
}

void SKApplication::setCompressionQuality(int quality)
{
    setObject(quality >= 0 && quality <= kMaxQuality ? quality : defaultCompressionQuality(), keys::ImageQuality);
}

bool SKApplication::supportPictureMode() const
{
    if (!deviceFeatures().hasModel())
        return objectForBehaviorKey(keys::SupportPictureMode).toBool();
    return storedOrDefault(keys::SupportPictureMode, hasFeature(DeviceFeature::PictureMode)).toBool();
}

void SKApplication::setSupportPictureMode(bool on)
{
    setObject(on, keys::SupportPictureMode);
}

bool SKApplication::support1080Frame() const
{
    return storedOrDefault(keys::Support1080Frame, true).toBool();
}

void SKApplication::setSupport1080Frame(bool on)
{
    setObject(on, keys::Support1080Frame);
}

QString SKApplication::videoSavePath() const
{
    return storedFolder(keys::VideoSavePath);
}

QString SKApplication::screenshotsSavePath() const
{
    return storedFolder(keys::ScreenshotsSavePath);
}

bool SKApplication::isSendNetwork() const
{
    return storedOrDefault(keys::Network, true).toBool();
}

void SKApplication::setIsSendNetwork(bool allowed)
{
    setObject(allowed, keys::Network);
}

int SKApplication::online() const
{
    return storedOrDefault(keys::Online, -1).toInt();
}

void SKApplication::setOnline(int answer)
{
    setObject(answer, keys::Online);
}

QString SKApplication::channel() const
{
    return storedOrDefault(keys::Channel, QString("")).toString();
}

void SKApplication::setChannel(const QString& channel)
{
    setObject(channel, keys::Channel);
}

} // namespace skrim
