#pragma once

#include "SkrimDeviceHelper/ControlRequests.h"
#include "SkrimDeviceHelper/HotPlugWatch.h"
#include "SkrimDeviceHelper/PhotoRequests.h"

#include <QSize>

#include <condition_variable>

namespace skrim::helper {

class ClientList;
class StillPairing;
struct uvc_still_frame;

/// The one device that the helper drives, with its stream and its sound. Any thread: one lock serialises the
/// operations, but a removal of the device cuts a stream start short. The threads that deliver frames and sound never
/// take it, so stopping can wait for them.
/// Results are the protocol's codes.
class DeviceSession {
public:
    explicit DeviceSession(const ClientList& clients);
    ~DeviceSession();

    [[nodiscard]] int connectDevice(UsbIds ids);
    void disconnect();

    /// With no client left to serve, gives the device back to the system and stops waiting for it.
    void releaseIfUnattended();

    [[nodiscard]] int startStream(QSize frameSize);
    /// Also ends the sound. Succeeds without a device too.
    [[nodiscard]] int stopStream();

    [[nodiscard]] int startAudioCapture();
    [[nodiscard]] int stopAudioCapture();

    void setStillImageSizeCheck(bool check) { stillImageSizeCheck_ = check; }
    void setSaveStillImage(bool save) { saveStillImage_ = save; }

    /// The shots asked of the device, by which its stills are passed on or not.
    PhotoRequests& photoRequests() { return photoRequests_; }

    /// The result of `request`, or `kNoAccess` without an open device.
    [[nodiscard]] int withRequests(const std::function<int(const ControlRequests&)>& request);

    void usbDeviceAttached(const UsbNotice& notice);
    void usbDeviceRemoved(const UsbNotice& notice);

private:
    struct OpenDevice;

    // These need the lock.
    int openDevice();
    int tryToStartStream(QSize frameSize, const std::function<bool()>& isCutShort);
    /// False when the wanted device was removed meanwhile.
    bool pauseUnlessRemoved(std::chrono::milliseconds pause, const std::function<bool()>& isCutShort);
    int negotiateAndStart(QSize frameSize);
    void closeStream();

    void previewFrameCallbackInner(const uvc_still_frame& frame, StillPairing& pairing);

    const ClientList& clients_;
    PhotoRequests photoRequests_;
    std::atomic<bool> stillImageSizeCheck_ = true;
    std::atomic<bool> saveStillImage_ = true;

    std::mutex mutex_;
    /// Of the last connect request, successful or not.
    std::optional<UsbIds> ids_;
    std::unique_ptr<OpenDevice> device_;

    /// `ids_`, packed, for the hot-plug thread, which must not wait for the lock to learn that a start is in vain.
    std::atomic<quint32> wantedIds_ = 0;
    std::mutex removalMutex_;
    std::condition_variable removal_;
    /// Of the wanted device, counted before the lock is taken.
    std::atomic<int> removals_ = 0;
};

} // namespace skrim::helper
