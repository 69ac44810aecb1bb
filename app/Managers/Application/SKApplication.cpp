#include "app/Managers/Application/SKApplication.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Collections.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/Languages.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"
#include "platform/Installation.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QVersionNumber>

#include <algorithm>

namespace skrim {
namespace {

constexpr QSize kStillSizes[] = {
    {640, 480},   {800, 600},   {1160, 870},  {1536, 1152}, {1600, 1200}, {2048, 1536}, {2304, 1728}, {2592, 1944},
    {3072, 1728}, {3264, 2448}, {3840, 2160}, {3648, 2736}, {3672, 2754}, {4000, 3000}, {4032, 3024}, {4160, 3120},
    {4320, 3240}, {4480, 3360}, {4608, 3456}, {4896, 3672}, {5248, 3936}, {5440, 4080}, {5696, 4272}, {5824, 4368},
    {6144, 4608}, {6528, 4896}, {7168, 5376}, {7296, 5472}, {7936, 5952},
};
constexpr QSize kFallbackStillSize(2592, 1944);

// The one size that is known by a number other than its pixel count.
constexpr int kSmallestResolution = 153600;
constexpr QSize kSmallestStillSize(320, 240);

struct ListedDevice {
    int vendorId;
    int productId;
    const char* firmwareScheme;
};

constexpr ListedDevice kDeviceList[] = {
#include "resources/devices/device_list.inc"
};

constexpr const char* kUnfitGpus[] = {
#include "resources/render/unfit_gpus.inc"
};

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::ranges::find(values, value) != values.end();
}

void setKeyFlag(bool& flag, bool held, const char* keyName)
{
    if (std::exchange(flag, held) != held)
        logInfo(held ? R"(Key: %@ "Down")" : R"(Key: %@ "Up" or "Cancel")", keyName);
}

} // namespace

SKApplication& SKApplication::sharedApplication()
{
    // Never destroyed: workers may still ask for features while the program ends.
    static SKApplication& application = *[] {
        auto* created = new SKApplication;
        if (const QCoreApplication* program = QCoreApplication::instance())
            created->moveToThread(program->thread());
        return created;
    }();
    return application;
}

QString SKApplication::appBundleName()
{
    return jn_appBundleName();
}

QString SKApplication::appBundleID()
{
    return jn_appBundleID();
}

QString SKApplication::appVersion()
{
    return jn_appVersion();
}

QString SKApplication::appBuildVersion()
{
    return jn_appBuildVersion();
}

QString SKApplication::systemVersion()
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return formatText("Linux %ld_%ld_%ld", kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion());
}

QString SKApplication::logPath()
{
    return logFilePath();
}

QString SKApplication::getImageCoreBundlePath()
{
    return resourcePath("models");
}

void SKApplication::setDeviceSerialNumber(const QString& serialNumber)
{
    if (serialNumber == serialNumber_)
        return;
    serialNumber_ = serialNumber;
    deviceType_ = deviceTypeOfSerialNumber(serialNumber);
    // The last device's still size stays for the pages that it took.
    if (!serialNumber.isEmpty())
        loadDeviceStillResolution();
    emit deviceChanged();
}

QString SKApplication::appDeviceTypeString() const
{
    return hardwareFamilyOfSerialNumber(serialNumber_);
}

QString SKApplication::strDcviceTypeFromScanner(const QString& serialNumber)
{
    const DeviceCateRecord* record = SkrimDeviceCate::matchedDeviceCate(serialNumber);
    return record ? record->deviceName : QString();
}

bool SKApplication::isA3Device() const
{
    return isOneOf(deviceType_, {0, 132, 133, 134, 135, 137, 149, 150, 152, 153, 154, 155, 156});
}

bool SKApplication::business() const
{
    return isOneOf(deviceType_, {82, 84, 85, 94, 96});
}

double SKApplication::frameCropConfig() const
{
    return isOneOf(deviceType_, {132, 150, 153, 210}) ? 200.0 / 7000 : 200.0 / 5000;
}

bool SKApplication::useDeviceHelper()
{
    return !SKAppTypeFeatures::getAppFeature(AppFeature::SystemCamera) ||
           objectForBehaviorKey(keys::CloseMetalRender).toBool();
}

const QList<QVariantMap>& SKApplication::skrimDeviceList()
{
    static const QList<QVariantMap> list = [] {
        logDebug("加载设备列表");
        QList<QVariantMap> devices;
        for (const ListedDevice& device : kDeviceList)
            devices += QVariantMap{{"vid_number", device.vendorId},
                                   {"pid_number", device.productId},
                                   {"固件方案", QString::fromUtf8(device.firmwareScheme)}};
        return devices;
    }();
    return list;
}

const QList<QVariantMap>& SKApplication::skrimHaldorDeviceList()
{
    static const QList<QVariantMap> list = [] {
        QList<QVariantMap> partners;
        for (const QVariantMap& device : skrimDeviceList()) {
            const QVariant scheme = device.value("固件方案");
            if (scheme.isValid() && scheme.toString().contains("Haldor"))
                partners += device;
        }
        return partners;
    }();
    return list;
}

bool SKApplication::isHaldorDeviceVonder(int vendorId, int productId)
{
    return std::ranges::any_of(skrimHaldorDeviceList(), [=](const QVariantMap& device) {
        return device.value("vid_number").toInt() == vendorId && device.value("pid_number").toInt() == productId;
    });
}

const QStringList& SKApplication::metalErrorGPUList()
{
    static const QStringList list = [] {
        logDebug("加载Metal Render Error GPU列表");
        QStringList names;
        for (const char* name : kUnfitGpus)
            names += QString::fromUtf8(name);
        return names;
    }();
    return list;
}

QList<int> SKApplication::DPIItems() const
{
    return deviceFeatures().getDPIItems(resolution());
}

int SKApplication::defaultDPI() const
{
    return deviceFeatures().getDefaultDPI(resolution());
}

int SKApplication::experienceDPI() const
{
    return int(deviceFeatures().getExperienceDPI(resolution()));
}

QSize SKApplication::computeWidthAndHeight(int pixelCount)
{
    const auto hasThatCount = [pixelCount](QSize size) { return qint64(size.width()) * size.height() == pixelCount; };
    if (objectForBehaviorKey(keys::CustomResolution).toBool()) {
        const QSize typed = sharedApplication().customResolutionSize();
        if (!typed.isEmpty() && hasThatCount(typed))
            return typed;
    }
    if (pixelCount == kSmallestResolution)
        return kSmallestStillSize;
    const auto* found = std::ranges::find_if(kStillSizes, hasThatCount);
    return found != std::end(kStillSizes) ? *found : kFallbackStillSize;
}

void SKApplication::loadDeviceStillResolution()
{
    const QList<InterpolationEntry> entries = deviceFeatures().getDeviceInterpolationList();
    if (entries.isEmpty()) {
        stillResolution_ = maxResolution();
        return;
    }
    const int wanted = resolution();
    const auto found =
        std::ranges::find_if(entries, [wanted](const auto& entry) { return entry.resolution >= wanted; });
    if (found != entries.end()) {
        stillResolution_ = found->resolution;
        hardInterpolation_ = found->interpolate;
    }
}

QString SKApplication::appLanguage()
{
    const QString stored = objectForBehaviorKey(kAppleLanguagesKey).toStringList().value(0);
    return stored.isEmpty() ? systemLanguage() : conversionLanguage(stored);
}

void SKApplication::setAppLanguage(const QString& code)
{
    skrim::setAppLanguage(code);
}

QString SKApplication::systemLanguage()
{
    return conversionLanguage(jn_objectOrNilAtIndex(systemPreferredLanguages(), 0).value_or(QString()));
}

QString SKApplication::conversionLanguage(const QString& code)
{
    if (code == "zh" || code.contains("zh-Hans"))
        return "zh-Hans";
    if (code.contains("zh-Hant"))
        return "zh-Hant";
    const Language* language = findLanguage(code.left(2));
    return language ? language->code : "en";
}

QString SKApplication::appLanguageOfServerFormat()
{
    return findLanguage(appLanguage())->serverCode;
}

void SKApplication::setIsFlagShift(bool held)
{
    setKeyFlag(isFlagShift_, held, "Shift");
}

void SKApplication::setIsFlagCommand(bool held)
{
    setKeyFlag(isFlagCommand_, held, "Command");
}

} // namespace skrim
