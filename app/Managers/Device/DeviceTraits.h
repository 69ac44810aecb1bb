#pragma once

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <QSize>
#include <QString>

/// What follows from the app type and the device type about a device's place on the bus and its stream.
namespace skrim::device_traits {

int vendorId(AppType appType);
int productId(AppType appType, int deviceType, const QString& serialNumber);

QSize teshVideoSize(int deviceType);
QSize defaultVideoSize(AppType appType, int deviceType);
QSize liveVideoShowSize(AppType appType);
inline constexpr QSize kVideoRecordSize{1920, 1080};
/// In place of the recording size, with firmware that cannot send 1080 lines.
inline constexpr QSize kBackupVideoRecordSize{3072, 1728};

/// The bits of a shutter answer that do not count as a press.
int hardshotFlag(int deviceType);
/// Whether the state byte of a shutter answer is a press: not 0, and sharing no bit with `hardshotFlag`.
constexpr bool isShutterPress(int state, int hardshotFlag)
{
    return state != 0 && (state & hardshotFlag) == 0;
}

/// The hexadecimal number at the start of the text, after white space and an optional "0x" or "0X"; 0 when no digit
/// follows, and the largest 32-bit number when it is larger.
quint32 integerFromHexString(QStringView text);

} // namespace skrim::device_traits
