#include "app/Managers/Device/DeviceTraits.h"

#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"
#include "protocol/UsbIds.h"

#include <algorithm>
#include <limits>

namespace skrim::device_traits {
namespace {

constexpr int kScannerVendorId = 0x04FC;
constexpr int kScannerProductId = 0x6333;
constexpr int kVeyraProductId = 0x1101;
constexpr int kPexaFallbackProductId = 0x0521;

struct ProductId {
    AppType appType;
    int deviceType;
    int productId;
};

constexpr ProductId kProductIds[] = {
#include "resources/devices/product_ids.inc"
};

struct TypeRange {
    int first;
    int last;

    bool contains(int deviceType) const { return first <= deviceType && deviceType <= last; }
};

struct StreamSize {
    TypeRange types;
    QSize size;
};

constexpr StreamSize kStreamSizes[] = {
#include "resources/devices/stream_sizes.inc"
};

constexpr TypeRange kTypesWithLowShutterMask[] = {{126, 127}, {142, 143}, {158, 162}, {177, 183}, {212, 212}};

bool hasMakersModule(AppType appType)
{
    return appType == AppType::Tesh || appType == AppType::Pexa || appType == AppType::Mirel;
}

} // namespace

int vendorId(AppType appType)
{
    return hasMakersModule(appType) || appType == AppType::TeshPlus ? kMakerVendorId : kScannerVendorId;
}

int productId(AppType appType, int deviceType, const QString& serialNumber)
{
    for (const ProductId& entry : kProductIds) {
        if (entry.appType == appType && entry.deviceType == deviceType)
            return entry.productId;
    }
    switch (appType) {
    case AppType::Veyra:
    case AppType::Orvo:
    case AppType::Corvel:
        return kVeyraProductId;
    case AppType::Pexa:
        return kPexaFallbackProductId;
    case AppType::Mirel: {
        const DeviceCateRecord* record = SkrimDeviceCate::matchedDeviceCate(serialNumber, appType);
        return record ? int(integerFromHexString(record->pid)) : 0;
    }
    default:
        return kScannerProductId;
    }
}

QSize teshVideoSize(int deviceType)
{
    for (const StreamSize& entry : kStreamSizes) {
        if (entry.types.contains(deviceType))
            return entry.size;
    }
    return {4, 3};
}

QSize defaultVideoSize(AppType appType, int deviceType)
{
    if (hasMakersModule(appType))
        return teshVideoSize(deviceType);
    return appType == AppType::TeshPlus ? QSize(0, 0) : QSize(1536, 1152);
}

QSize liveVideoShowSize(AppType appType)
{
    return hasMakersModule(appType) ? QSize(2592, 1944) : kVideoRecordSize;
}

int hardshotFlag(int deviceType)
{
    const auto holdsType = [&](const TypeRange& range) { return range.contains(deviceType); };
    return std::ranges::any_of(kTypesWithLowShutterMask, holdsType) ? 0x01 : 0x08;
}

quint32 integerFromHexString(QStringView text)
{
    QStringView rest = text.trimmed();
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        rest = rest.mid(2);
    quint64 value = 0;
    for (const QChar character : rest) {
        const char16_t c = character.unicode();
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            break;
        value = std::min<quint64>(value * 16 + quint64(digit), std::numeric_limits<quint32>::max());
    }
    return quint32(value);
}

} // namespace skrim::device_traits
