#pragma once

#include "platform/Channel.h"

/// The link between the application and the privileged device helper.
///
/// The first argument of every command is the caller's authorization. Each command has a right of its own
/// (HelperRights.h), and replies a failure when that is refused. The commands of one connection run in order.
namespace skrim::helper {

inline constexpr char kServiceName[] = "com.skrim.device.helper";
inline constexpr char kVersion[] = "24";

/// Where systemd listens for the helper, and the environment variable that names another socket.
inline constexpr char kSocketPath[] = "/run/com.skrim.device.helper.socket";
inline constexpr char kSocketVariable[] = "SKRIM_HELPER_SOCKET";

/// Exactly `kAuthorizationBytes` bytes. Who the caller is comes from the socket, never from these.
using Authorization = QByteArray;
inline constexpr qsizetype kAuthorizationBytes = 32;

// A reply's code is one of these, or a negative error of libusb or libuvc.
inline constexpr int kSuccess = 0;
/// A set request, or a get request without returned bytes, was refused or did not move its whole length.
inline constexpr int kRequestFailed = 1;
/// An audio command was refused.
inline constexpr int kAudioRefused = -1;
/// A shot's request that its caller withdrew before the helper came to it: the device was not asked.
inline constexpr int kWithdrawn = 2;
/// The right was refused, or no device is open.
inline constexpr int kNoAccess = -99;

inline constexpr int kMaxRequestBytes = 65535;
/// The helper gives up on a silent device after this time.
inline constexpr std::chrono::milliseconds kRequestTimeout{10'000};

enum class AuthorizationError { Malformed = -50, Denied = -60005, Unavailable = -60008 };

struct ConnectionReply {
    std::optional<AuthorizationError> error;
    int code = kNoAccess;

    static constexpr auto fields()
    {
        return std::tuple{Field{"error", &ConnectionReply::error}, Field{"code", &ConnectionReply::code}};
    }
};

struct DataReply {
    int code = kNoAccess;
    /// The request's buffer: what the device returned, then the rest as it was sent.
    QByteArray data;
    /// How many bytes crossed the bus. `kGetData` succeeds with fewer than were asked for.
    int transferred = 0;

    static constexpr auto fields()
    {
        return std::tuple{Field{"code", &DataReply::code}, Field{"data", &DataReply::data},
                          Field{"transferred", &DataReply::transferred}};
    }
};

/// Replies nothing in place of the version when refused.
inline constexpr Method<std::optional<QString>(Authorization)> kGetVersion{"getVersion"};
inline constexpr Notice<Authorization> kStopHelperLaunchService{"stopHelperLaunchService"};

/// The helper remembers the ids even when this fails, and reports `kDeviceConnected` once such a device appears.
inline constexpr Method<ConnectionReply(Authorization, int vonderId, int productId)> kConnectDevice{"connectDevice"};
inline constexpr Method<ConnectionReply(Authorization)> kDisconnectDevice{"disconnectDevice"};
inline constexpr Method<int(Authorization, int width, int height)> kStartStream{"startStream"};
inline constexpr Method<int(Authorization)> kStopStream{"stopStream"};
inline constexpr Method<int(Authorization)> kStartAudioCapture{"startAudioCapture"};
inline constexpr Method<int(Authorization)> kStopAudioCapture{"stopAudioCapture"};
inline constexpr Method<int(Authorization, bool checkSize)> kSetStillImageCheckSize{"setStillImageCheckSize"};
inline constexpr Method<int(Authorization, bool saved)> kSetStillImageSaved{"setStillImageSaved"};

inline constexpr Method<DataReply(Authorization, QByteArray data, int length, int selector, int entity)> kSetData{
    "setData"};
/// Reads and keeps the bytes: only the outcome comes back.
inline constexpr Method<int(Authorization, int request, int length, int selector, int entity)> kGetDataFor{
    "getDataFor"};
inline constexpr Method<DataReply(Authorization, QByteArray buffer, int request, int length, int selector, int entity)>
    kGetData{"getData"};
/// Writes the packet, then reads the answer over it.
inline constexpr Method<DataReply(Authorization, QByteArray packet, int length, int selector, int entity)> kGetTeshData{
    "getTeshData"};
/// A set request that asks the device for a shot, as `kSetData` does, numbered by the caller in the order of its
/// requests. It needs the right of `kSetData`. Replies `kWithdrawn`, and leaves the device alone, where
/// `kWithdrawPhotos` has taken it back.
inline constexpr Method<DataReply(Authorization, int request, QByteArray data, int length, int selector, int entity)>
    kTakePhoto{"takePhoto"};
/// Takes back the caller's shots asked by `kTakePhoto` up to the request numbered `throughRequest` that have not begun
/// to come: a request not yet carried out is not, and the pair or loss of a shot that the device takes for one that was
/// is not passed on, nor told as begun. A shot of the device's own button is passed on as before. Handled as soon as it
/// is read, ahead of the commands that wait; it needs the right of `kSetData`.
inline constexpr Notice<Authorization, int> kWithdrawPhotos{"withdrawPhotos", Delivery::AtOnce};
inline constexpr Method<int(Authorization)> kAutoFocus{"autoFocus"};
inline constexpr Method<int(Authorization)> kSwitchDocumentMode{"switchDocumentMode"};

/// Why the helper gave a shot up.
enum class ShotLoss {
    /// A still of it was lost, damaged or not of the size announced.
    StillLost = 0,
    /// No still of the size announced came: the shot was told of only when the next one began to arrive.
    NoStillCame = 1,
    /// A still that came too late for the page held before it, which was given up, and found no partner of its own. It
    /// may have been that page's laser frame, and so a second loss of the same shot, or the half of another shot.
    MaybeLateHalf = 2,
};

/// The callbacks. They go to the newest open connection that has had a command authorised.
namespace SKDeviceHelperDriverProtocal {

/// True once the remembered device is back and open; false when it was removed, or is back but cannot be opened.
inline constexpr Notice<bool> kDeviceConnected{"deviceConnected"};
/// A frame, and below a pair, are read where their message brought them, whose bytes they keep: no copy of their own.
inline constexpr Notice<SharedBytes> kVideoStreamCallback{"videoStreamCallback", Delivery::NewestWins};
/// At once when a still comes that begins a shot, before the shot's pair or loss: the shot's number, from 1 in each
/// stream. Every pair, and every loss but `ShotLoss::NoStillCame`, ends the shot begun last, which it follows; such a
/// loss is of a shot of which no still came, and none began. A `ShotLoss::MaybeLateHalf` may also follow an ended shot:
/// a laser frame that came after its page was given up begins none. A helper of an earlier build sends none.
inline constexpr Notice<int> kStillBegunCallback{"stillBegunCallback"};
/// The page, then the laser frame.
inline constexpr Notice<SharedBytes, SharedBytes> kStillImageCallback{"stillImageCallback"};
/// One for each shot that the helper gave up, in order with the pairs, with its `ShotLoss`. When the sizes are checked,
/// the device has had the failed acknowledgement first.
inline constexpr Notice<int> kStillImageLostCallback{"stillImageLostCallback"};
/// PCM bytes, sample rate, channels, bits per channel.
inline constexpr Notice<QByteArray, int, int, int> kAudioFrameCallback{"audioFrameCallback"};

} // namespace SKDeviceHelperDriverProtocal

} // namespace skrim::helper
