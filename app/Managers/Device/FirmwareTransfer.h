#pragma once

#include <QString>

#include <functional>

namespace skrim {

class ControlChannel;

/// The last call is (100, true), or (0, false) after any failure.
using FirmwareProgress = std::function<void(int percent, bool success)>;

/// Writes a firmware file to the device and waits until the device has confirmed its checksum.
/// Nothing else may use the channel meanwhile: go through `SKCommand`.
[[nodiscard]] bool transferFirmware(ControlChannel& channel, const QString& path, const FirmwareProgress& progress);

} // namespace skrim
