#pragma once

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <QList>
#include <QString>

namespace skrim {

/// One variant of a model in the maker's product list. A field that its family lacks is empty.
struct DeviceCateRecord {
    QString regular;       ///< The pattern of the variant's serial numbers.
    QString fw;            ///< A code shared by related models.
    QString hf;            ///< Hardware code.
    QString hs;            ///< Series code.
    bool domestic = false; ///< Sold on the domestic market.
    QString deviceName;
    QString vid; ///< Four hexadecimal digits.
    QString pid;
};

struct DeviceFamily {
    QString type; ///< The family's name.
    QList<DeviceCateRecord> deviceCatelog;
};

/// The maker's product list, by family. It is constant and lives as long as the process; any thread may ask.
class SkrimDeviceCate {
public:
    [[nodiscard]] static const QList<DeviceFamily>& allDeviceCatelog();
    /// The records of the family that `appType` serves.
    [[nodiscard]] static const QList<DeviceCateRecord>& deviceCatelog(AppType appType = kAppType);
    // Each family's records, by its name.
    [[nodiscard]] static const QList<DeviceCateRecord>& scannerDeviceCatelog()
    {
        return familyDeviceCatelog("Scanner");
    }
    [[nodiscard]] static const QList<DeviceCateRecord>& orvoDeviceCatelog() { return familyDeviceCatelog("Orvo"); }
    [[nodiscard]] static const QList<DeviceCateRecord>& veyraDeviceCatelog() { return familyDeviceCatelog("Veyra"); }
    [[nodiscard]] static const QList<DeviceCateRecord>& corvelDeviceCatelog() { return familyDeviceCatelog("Corvel"); }
    [[nodiscard]] static const QList<DeviceCateRecord>& teshDeviceCatelog() { return familyDeviceCatelog("Tesh"); }
    [[nodiscard]] static const QList<DeviceCateRecord>& pexaDeviceCatelog() { return familyDeviceCatelog("Pexa"); }
    [[nodiscard]] static const QList<DeviceCateRecord>& mirelDeviceCatelog() { return familyDeviceCatelog("Mirel"); }
    /// The record of that family whose pattern the whole serial number matches, or null. In this application's own
    /// family the record found last is tried first, and a search that finds one keeps it as `deviceCate`.
    [[nodiscard]] static const DeviceCateRecord* matchedDeviceCate(const QString& serialNumber,
                                                                   AppType appType = kAppType);
    /// The record of this application's family that a search found last, which is the connected device's; null until
    /// one is found. A search that finds nothing leaves it.
    [[nodiscard]] static const DeviceCateRecord* deviceCate();
    /// The connected device's record, from its serial number: the one of this application's family that it matches.
    [[nodiscard]] static const DeviceCateRecord* getVerifiedDeviceCatelog(const QString& serialNumber)
    {
        return matchedDeviceCate(serialNumber);
    }

private:
    [[nodiscard]] static const QList<DeviceCateRecord>& familyDeviceCatelog(const QString& type);
};

/// The device type, 1 to 249, of the device with this serial number; 0 when it is not recognised.
/// This searches the product list: ask once per device and keep the answer.
[[nodiscard]] int deviceTypeOfSerialNumber(const QString& serialNumber, AppType appType = kAppType);

/// The hardware-family name by which the update services know the device; empty when it has none.
[[nodiscard]] QString hardwareFamilyOfSerialNumber(const QString& serialNumber, AppType appType = kAppType);

} // namespace skrim
