#pragma once

#include "protocol/SKDeviceHelperProtocol.h"

#include <array>
#include <string_view>

/// The rights that guard the helper's commands. The polkit policy is generated from this table when building.
namespace skrim::helper {

struct CommandRight {
    std::string_view command;
    /// After the service's name and a dot.
    std::string_view nameSuffix;
    std::string_view description;

    std::string name() const { return std::string(kServiceName) + '.' + std::string(nameSuffix); }
};

// The names of the two get rights stand crosswise to their commands; administrators' rules rely on them.
inline constexpr auto kCommandInfo = std::to_array<CommandRight>({
    {kGetVersion.name, "getVersion", "Skrim is trying to get HelperLaunchService version."},
    {kStopHelperLaunchService.name, "stopHelperLaunchService", "Skrim is trying to stop HelperLaunchService."},
    {kConnectDevice.name, "connectDeviceAuthorization", "Skrim is trying to connect Skrim Device."},
    {kDisconnectDevice.name, "disconnectDeviceAuthorization", "Skrim is trying to disconnect Skrim Device."},
    {kStartStream.name, "startStreamAuthorization", "Skrim is trying to start Skrim Device video stream."},
    {kStopStream.name, "stopStreamAuthorization", "Skrim is trying to stop Skrim Device video stream."},
    {kSetData.name, "deviceAuthorizationSetData", "Skrim is trying to send set command to Skrim Device."},
    {kGetDataFor.name, "deviceAuthorizationGetData", "Skrim is trying to send get command to Skrim Device."},
    {kGetData.name, "deviceAuthorizationGetDataFor", "Skrim is trying to send get command to Skrim Device."},
    {kGetTeshData.name, "deviceAuthorizationGetTeshData", "Skrim is trying to send get command to Skrim Device(Tesh)."},
    {kAutoFocus.name, "deviceAuthorizationAutoFocus", "Skrim is trying to send auto focus to Skrim Device(Tesh)."},
    {kSwitchDocumentMode.name, "deviceAuthorizationSwitchDocumentMode",
     "Skrim is trying to send SwitchDocumentMode to Skrim Device(Pexa)."},
    {kSetStillImageCheckSize.name, "setStillImageAuthorization",
     "Skrim is trying to send setStillImageAuthorization to Skrim Device."},
    {kSetStillImageSaved.name, "setStillImageSaveAuthorization",
     "Skrim is trying to send setStillImageSaveAuthorization to Skrim Device."},
    {kStartAudioCapture.name, "startAudioCapture", "Skrim is trying to send startAudioCapture to Skrim Device."},
    {kStopAudioCapture.name, "stopAudioCapture", "Skrim is trying to send stopAudioCapture to Skrim Device."},
});

/// Nothing for what is not a command of the helper.
inline std::optional<std::string> authorizationRightForCommand(std::string_view command)
{
    // A shot's request and its withdrawal are set requests to the device.
    if (command == kTakePhoto.name || command == kWithdrawPhotos.name)
        command = kSetData.name;
    for (const CommandRight& right : kCommandInfo) {
        if (right.command == command)
            return right.name();
    }
    return std::nullopt;
}

} // namespace skrim::helper
