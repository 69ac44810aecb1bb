#include "SkrimDeviceHelper/DeviceSession.h"

#include "SkrimDeviceHelper/AudioCapture.h"
#include "SkrimDeviceHelper/ClientList.h"
#include "SkrimDeviceHelper/StillPairing.h"
#include "SkrimDeviceHelper/StillStream.h"
#include "platform/Log.h"
#include "protocol/UsbIds.h"

namespace skrim::helper {
namespace {

using namespace std::chrono_literals;
using namespace SKDeviceHelperDriverProtocal;

constexpr int kStartRounds = 4;
constexpr int kConnectTriesPerRound = 5;
constexpr int kNegotiationsPerRound = 4;

// The maker's own camera modules are on the bus some seconds before they work.
constexpr auto kSettleAfterAttach = 2s;
constexpr auto kSettleBeforeStream = 3s;

quint32 packed(UsbIds ids)
{
    return quint32(ids.vonderId) << 16 | quint32(ids.productId & 0xFFFF);
}

} // namespace

/// Declared in the order of opening, so that it closes in reverse.
struct DeviceSession::OpenDevice {
    Owned<uvc_context_t, uvc_exit> context;
    Owned<uvc_device_t, uvc_unref_device> device;
    Owned<uvc_device_handle_t, uvc_close> handle;
    UsbConfiguration configuration;
    std::optional<ControlRequests> requests;
    std::optional<StillPairing> pairing;
    std::optional<uvc_still_stream> stream;
    std::optional<uac_capture_state> audio;
    /// libuvc claims the streaming interface when it negotiates, and keeps it when the commit then fails.
    std::optional<int> interfaceOfFailedStart;

    ~OpenDevice()
    {
        if (!interfaceOfFailedStart)
            return;
        libusb_device_handle* usb = uvc_get_libusb_handle(handle.get());
        if (libusb_release_interface(usb, *interfaceOfFailedStart) == LIBUSB_SUCCESS)
            libusb_attach_kernel_driver(usb, *interfaceOfFailedStart);
    }

    int open(UsbIds ids)
    {
        int code = acquire(context, [](auto** out) { return uvc_init(out, nullptr); });
        if (code == UVC_SUCCESS) {
            code = acquire(device, [&](auto** out) {
                return uvc_find_device(context.get(), out, ids.vonderId, ids.productId, nullptr);
            });
        }
        if (code != UVC_SUCCESS) {
            logError("连接: 未找到设备, Code: %d", code);
            return code;
        }
        code = acquire(handle, [&](auto** out) { return uvc_open(device.get(), out); });
        if (code == UVC_SUCCESS)
            code = readConfiguration(uvc_get_libusb_handle(handle.get()), configuration);
        if (code != UVC_SUCCESS) {
            logError("连接: 打开设备失败, Code: %d", code);
            return code;
        }
        requests.emplace(handle.get(), videoControlInterface(*configuration));
        return kSuccess;
    }
};

DeviceSession::DeviceSession(const ClientList& clients) : clients_(clients) {}

DeviceSession::~DeviceSession() = default;

int DeviceSession::connectDevice(UsbIds ids)
{
    const std::lock_guard lock(mutex_);
    if (ids_ != ids)
        device_.reset();
    ids_ = ids;
    wantedIds_ = packed(ids);
    return openDevice();
}

int DeviceSession::openDevice()
{
    if (device_)
        return kSuccess;
    if (!ids_)
        return kNoAccess;
    auto device = std::make_unique<OpenDevice>();
    if (const int code = device->open(*ids_); code != kSuccess)
        return code;
    device_ = std::move(device);
    logInfo("Skrim Device Connected Success");
    return kSuccess;
}

void DeviceSession::disconnect()
{
    const std::lock_guard lock(mutex_);
    device_.reset();
}

void DeviceSession::releaseIfUnattended()
{
    const std::lock_guard lock(mutex_);
    if (clients_.hasCallbackTarget())
        return;
    device_.reset();
    ids_.reset();
    wantedIds_ = 0;
}

int DeviceSession::startStream(QSize frameSize)
{
    const std::lock_guard lock(mutex_);
    const int removalsBefore = removals_;
    const auto isCutShort = [&] { return removals_ != removalsBefore; };
    int code = kNoAccess;
    for (int round = 0; round < kStartRounds && code != kSuccess && !isCutShort(); ++round) {
        code = tryToStartStream(frameSize, isCutShort);
        logDebug("try to start stream");
    }
    if (isCutShort() && code != kSuccess)
        code = kNoAccess;
    logInfo("start uvc stream:%d ", code);
    return code;
}

bool DeviceSession::pauseUnlessRemoved(std::chrono::milliseconds pause, const std::function<bool()>& isCutShort)
{
    std::unique_lock lock(removalMutex_);
    return !removal_.wait_for(lock, pause, isCutShort);
}

int DeviceSession::tryToStartStream(QSize frameSize, const std::function<bool()>& isCutShort)
{
    int code = kNoAccess;
    for (int tried = 0; tried < kConnectTriesPerRound && code != kSuccess; ++tried)
        code = openDevice();
    if (code != kSuccess)
        return kNoAccess;

    if (device_->stream)
        closeStream();
    if (ids_->vonderId == kMakerVendorId) {
        logDebug("wait video attached ...");
        if (!pauseUnlessRemoved(kSettleBeforeStream, isCutShort))
            return kNoAccess;
    }

    code = kNoAccess;
    for (int tried = 0; tried < kNegotiationsPerRound && code != kSuccess && !isCutShort(); ++tried)
        code = negotiateAndStart(frameSize);
    return code;
}

int DeviceSession::negotiateAndStart(QSize frameSize)
{
    uvc_stream_ctrl_t control{};
    if (const int code = negotiateMjpeg(device_->handle.get(), frameSize, control); code != kSuccess) {
        logError("连接: 视频参数失败, Code: %d", code);
        return code;
    }

    photoRequests_.streamEnded();
    const ControlRequests& requests = *device_->requests;
    // The shot begun last answers a withdrawn request: its pair or loss, which ends it, is not passed on either. The
    // delivery thread alone uses it.
    const auto passesOver = std::make_shared<bool>(false);
    const StillPairing::Hooks hooks{
        .pendingSizes = [&requests] { return skrim_getPendingSendFileSize(requests); },
        .acknowledge = [&requests](bool received) { skrim_sendFileValidateOrderSuccess(requests, received); },
        .begun =
            [this, passesOver](int shot) {
                *passesOver = photoRequests_.shotBeginsWithdrawn();
                if (!*passesOver)
                    clients_.sendCallback(kStillBegunCallback, shot);
            },
        .deliver =
            [this, passesOver](const QByteArray& big, const QByteArray& small) {
                if (std::exchange(*passesOver, false))
                    return logInfo("the pair of a withdrawn shot is passed over");
                clients_.sendCallback(kStillImageCallback, big, small);
            },
        .lost =
            [this, passesOver](ShotLoss why) {
                // A shot of which no still came began none, and ends none; but it was the answer to the oldest
                // request that waits for one.
                if (why == ShotLoss::NoStillCame)
                    photoRequests_.oldestShotLost();
                else if (std::exchange(*passesOver, false))
                    return logInfo("the loss of a withdrawn shot is passed over");
                clients_.sendCallback(kStillImageLostCallback, int(why));
            },
    };
    StillPairing& pairing = device_->pairing.emplace(frameSize.width(), hooks);
    device_->stream.emplace(device_->handle.get(), *device_->configuration,
                            [this, &pairing](const auto& frame) { previewFrameCallbackInner(frame, pairing); });

    const int code = device_->stream->uvc_still_start_streaming(control);
    if (code == kSuccess) {
        logInfo("uvc start stream success......");
        device_->interfaceOfFailedStart.reset();
    } else {
        logInfo("uvc start stream fail: %d", code);
        device_->interfaceOfFailedStart = control.bInterfaceNumber;
        device_->stream.reset();
    }
    return code;
}

int DeviceSession::stopStream()
{
    const std::lock_guard lock(mutex_);
    // Without a device nothing streams, which is what was asked.
    if (device_)
        closeStream();
    return kSuccess;
}

void DeviceSession::closeStream()
{
    logInfo("stop video stream");
    if (device_->stream)
        device_->stream->uvc_still_stop_streaming();
    device_->stream.reset();
    device_->audio.reset();
    photoRequests_.streamEnded();
}

void DeviceSession::previewFrameCallbackInner(const uvc_still_frame& frame, StillPairing& pairing)
{
    if (frame.frame_format == UVC_FRAME_FORMAT_UNKNOWN)
        return;
    pairing.giveUpIfOverdue(frame.startedAt);
    if (!frame.still_image || !saveStillImage_) {
        // The message is made before the record's bytes are used again, so they need no copy of their own.
        if (frame.valid_bytes > 0)
            clients_.sendCallback(kVideoStreamCallback,
                                  QByteArray::fromRawData(frame.data.constData(), qsizetype(frame.valid_bytes)));
    } else if (stillImageSizeCheck_) {
        pairing.validateStillImage(frame);
    } else {
        pairing.stillImagePreview(frame);
    }
}

int DeviceSession::startAudioCapture()
{
    const std::lock_guard lock(mutex_);
    if (!device_)
        return kNoAccess;
    uac_capture_state& audio = device_->audio.emplace(
        uvc_get_libusb_handle(device_->handle.get()), [this](const QByteArray& pcm, const AudioFormat& format) {
            clients_.sendCallback(kAudioFrameCallback, pcm, format.sampleRate, format.channels, format.bitResolution);
        });
    const int code = audio.uac_start_capture(*device_->configuration);
    if (code != kSuccess) {
        device_->audio.reset();
        return code;
    }
    logDebug("skrim audio (%0x) rate: %d, channel: %d, bitResolution: %d, getSubframeSize: %d",
             audio.uac_get_format_type(), audio.uac_get_sample_rate(), audio.uac_get_channels(),
             audio.uac_get_bit_resolution(), audio.uac_get_subframe_size());
    return kSuccess;
}

int DeviceSession::stopAudioCapture()
{
    const std::lock_guard lock(mutex_);
    if (device_)
        device_->audio.reset();
    logDebug("audio stream stop ...");
    return kSuccess;
}

int DeviceSession::withRequests(const std::function<int(const ControlRequests&)>& request)
{
    const std::lock_guard lock(mutex_);
    return device_ ? request(*device_->requests) : kNoAccess;
}

void DeviceSession::usbDeviceAttached(const UsbNotice& notice)
{
    const auto& [vonderId, productId] = notice.ids;
    {
        const std::lock_guard lock(mutex_);
        const UsbIds wanted = ids_.value_or(UsbIds());
        logInfo("Device(%@) Attached: vonder id: 0x%0x, productId: 0x%0x || vonder id: 0x%0x, productId: 0x%0x",
                notice.deviceName, vonderId, productId, wanted.vonderId, wanted.productId);
        if (ids_ != notice.ids)
            return;
    }

    logInfo("Skrim Device(%@) Attached: vonder id: 0x%0x, productId: 0x%0x", notice.deviceName, vonderId, productId);
    // The pause leaves the lock free: the clients' commands meanwhile are answered at once, not seconds later.
    if (vonderId == kMakerVendorId) {
        logDebug("wait uvc device attached ...");
        std::this_thread::sleep_for(kSettleAfterAttach);
    }
    const std::lock_guard lock(mutex_);
    // A client may have asked for another device, or for none, meanwhile.
    if (ids_ == notice.ids)
        clients_.sendCallback(kDeviceConnected, openDevice() == kSuccess);
}

void DeviceSession::usbDeviceRemoved(const UsbNotice& notice)
{
    // A stream start that waits for this device gives up, so that the lock below is not held through its pauses.
    if (packed(notice.ids) == wantedIds_) {
        {
            const std::lock_guard lock(removalMutex_);
            ++removals_;
        }
        removal_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    const auto& [vonderId, productId] = notice.ids;
    logInfo("Device(%@) Removed: vonder id: 0x%0x, productId: 0x%0x", notice.deviceName, vonderId, productId);
    if (ids_ != notice.ids)
        return;

    logInfo("Skrim Device(%@) Removed: vonder id: 0x%0x, productId: 0x%0x", notice.deviceName, vonderId, productId);
    // Closing first lets the frames and stills that are on their way reach the client before the news.
    device_.reset();
    clients_.sendCallback(kDeviceConnected, false);
}

} // namespace skrim::helper
