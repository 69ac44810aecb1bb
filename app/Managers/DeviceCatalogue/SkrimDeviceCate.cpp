#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"

#include "protocol/UsbIds.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>

namespace skrim {
namespace {

constexpr int kModelCodeLength = 6;

struct ModelCode {
    const char* code;
    int deviceType;
};

constexpr ModelCode kModelCodes[] = {
#include "resources/devices/model_codes.inc"
};

struct HardwareFamily {
    int deviceType;
    const char* name;
};

constexpr HardwareFamily kHardwareFamilies[] = {
#include "resources/devices/hardware_families.inc"
};

/// The models that are told by their record's hardware code and market, not by a model code.
struct TypeByHardwareCode {
    const char* hf;
    int domesticType;
    int overseasType;
};

constexpr TypeByHardwareCode kTypesByHardwareCode[] = {
    {"QK31_", 30, 31}, {"QK34_", 33, 34}, {"QK37", 37, 37}, {"QK36", 36, 36}};

/// In the order of `AppType`.
constexpr std::array kFamilyOfAppType{"Scanner", "Veyra", "Tesh", "Tesh", "Orvo", "Corvel", "Pexa", "Mirel"};

struct CatalogueRow {
    const char* regular;
    const char* fw;
    const char* hf;
    const char* hs;
    bool domestic;
    const char* deviceName = "";
    const char* pid = "";
};

struct FamilyRows {
    const char* type;
    std::initializer_list<CatalogueRow> rows;
};

const FamilyRows kFamilies[] = {
#include "resources/devices/catalogue.inc"
};

DeviceFamily makeFamily(const FamilyRows& source)
{
    const QString makerVid = QString::asprintf("%04X", kMakerVendorId);
    DeviceFamily family{source.type, {}};
    for (const CatalogueRow& row : source.rows) {
        family.deviceCatelog.append({row.regular, row.fw, row.hf, row.hs, row.domestic, row.deviceName,
                                     *row.pid ? makerVid : QString(), row.pid});
    }
    return family;
}

} // namespace

const QList<DeviceFamily>& SkrimDeviceCate::allDeviceCatelog()
{
    static const QList<DeviceFamily> families = [] {
        QList<DeviceFamily> made;
        std::ranges::transform(kFamilies, std::back_inserter(made), makeFamily);
        return made;
    }();
    return families;
}

const QList<DeviceCateRecord>& SkrimDeviceCate::familyDeviceCatelog(const QString& type)
{
    return std::ranges::find(allDeviceCatelog(), type, &DeviceFamily::type)->deviceCatelog;
}

const QList<DeviceCateRecord>& SkrimDeviceCate::deviceCatelog(AppType appType)
{
    return familyDeviceCatelog(kFamilyOfAppType.at(static_cast<size_t>(appType)));
}

namespace {

/// The records never move, so a pointer to one serves as the cache.
std::atomic<const DeviceCateRecord*> lastMatched = nullptr;

bool matches(const DeviceCateRecord& record, const QString& serialNumber)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(record.regular)).match(serialNumber).hasMatch();
}

} // namespace

const DeviceCateRecord* SkrimDeviceCate::matchedDeviceCate(const QString& serialNumber, AppType appType)
{
    const bool ownFamily = appType == kAppType;
    // The device type is asked often, and nearly always of the device that is connected.
    if (const DeviceCateRecord* cached = lastMatched.load(); ownFamily && cached && matches(*cached, serialNumber))
        return cached;
    for (const DeviceCateRecord& record : deviceCatelog(appType)) {
        if (matches(record, serialNumber)) {
            if (ownFamily)
                lastMatched = &record;
            return &record;
        }
    }
    return nullptr;
}

const DeviceCateRecord* SkrimDeviceCate::deviceCate()
{
    return lastMatched;
}

namespace {

/// The connected device's record where the family is this application's own.
const DeviceCateRecord* recordOfSerialNumber(const QString& serialNumber, AppType appType)
{
    return appType == kAppType ? SkrimDeviceCate::getVerifiedDeviceCatelog(serialNumber)
                               : SkrimDeviceCate::matchedDeviceCate(serialNumber, appType);
}

} // namespace

int deviceTypeOfSerialNumber(const QString& serialNumber, AppType appType)
{
    if (const DeviceCateRecord* record = recordOfSerialNumber(serialNumber, appType)) {
        for (const TypeByHardwareCode& entry : kTypesByHardwareCode) {
            if (record->hf == entry.hf)
                return record->domestic ? entry.domesticType : entry.overseasType;
        }
    }
    // These serial numbers carry a code of four characters, which the table does not hold.
    if (serialNumber.startsWith('0') || serialNumber.startsWith('F'))
        return 0;
    const QString code = serialNumber.left(kModelCodeLength);
    const auto* entry = std::ranges::find_if(kModelCodes, [&](const ModelCode& known) { return code == known.code; });
    return entry == std::end(kModelCodes) ? 0 : entry->deviceType;
}

QString hardwareFamilyOfSerialNumber(const QString& serialNumber, AppType appType)
{
    const int deviceType = deviceTypeOfSerialNumber(serialNumber, appType);
    const auto* fixed = std::ranges::find(kHardwareFamilies, deviceType, &HardwareFamily::deviceType);
    if (fixed != std::end(kHardwareFamilies))
        return fixed->name;
    const DeviceCateRecord* record = recordOfSerialNumber(serialNumber, appType);
    return record ? record->hf : QString();
}

} // namespace skrim
