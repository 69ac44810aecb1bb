#pragma once

#include "app/Managers/Device/ControlChannel.h"
#include "app/Managers/Device/FirmwareTransfer.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "platform/WorkQueue.h"

#include <QSize>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace skrim {

class SKBusProber;

/// The maker's vendor commands. Any thread may call.
///
/// All commands run on one serial queue, in the order of the calls, so the requests of two exchanges never interleave.
/// A command without a result returns at once. One with a result waits for the device, which can take many seconds:
/// the main thread asks through `run`.
class SKCommand {
public:
    /// The version text of a device that reports none.
    static constexpr char kNoVersion[] = "Unkonw";

    /// The commands of the shared `SKUVCManager`.
    static SKCommand& sharedSKCommand();

    /// `takeNextFrame` stands in for the take-photo packet with the devices that send no stills.
    SKCommand(ControlChannel& channel, std::function<void()> takeNextFrame, AppType appType = kAppType);
    ~SKCommand();

    /// Runs `work` in its turn. The commands that it calls run at once, with none in between.
    void post(std::function<void()> work);
    /// On the commands' queue, on the system-camera road: whether the connect has read the camera's controls through
    /// the bus prober, and the camera answered them.
    bool controlsAnswered() const;

    /// The same; then hands its result to `done` on the main thread, unless `context` is gone by then.
    template <class Work, class Done>
    void run(QObject* context, Work work, Done done)
    {
        post([context = QPointer(context), work, done] {
            postToMainThread(context, [done, result = work()] { done(result); });
        });
    }

    void waitUntilIdle();

    /// The camera control of the system-camera road, which then carries every command in place of the helper; none
    /// while no device is connected, when the commands reach nothing and answer as for a failed read.
    void useBusProber(std::shared_ptr<SKBusProber> prober);

    /// Whether the vendor packets of the camera terminal (exposure, buzzer, lamp, clock and the rest) reach the
    /// device: only through the helper. On the system camera's road the video driver holds that unit and the kernel
    /// refuses them, so the screens offer no control that only they would carry.
    static bool reachesCameraTerminal();

    // Capture
    void skrim_takePhoto();
    /// Take-photo packets sent, or waiting to be, whose requests have not ended: the device has yet to hear of those
    /// shots, as behind a helper that stands still or behind requests that the device leaves unanswered.
    [[nodiscard]] int unansweredPhotos() const { return unansweredPhotos_; }
    /// The number of the last shot asked, from 1; 0 before the first.
    [[nodiscard]] int lastPhotoRequest() const { return lastPhotoRequest_; }
    /// Takes back the shots asked up to `lastPhotoRequest` as it was then, where the way to the device can (the
    /// helper's): those that have not begun to come are not taken, or their stills not passed on. At once, ahead of
    /// the queue, which may wait for a helper that stands still.
    void withdrawPhotos(int throughRequest);
    /// Runs, on any thread, each time such a request ends. Set it before the first shot.
    void onPhotoAnswered(std::function<void()> answered) { photoAnswered_ = std::move(answered); }
    /// Runs on the commands' queue as the request of the shot numbered as `lastPhotoRequest` gave it goes to the
    /// device, after the commands that waited before it. Set it before the first shot.
    void onPhotoSending(std::function<void(int request)> sending) { photoSending_ = std::move(sending); }
    /// Arms or disarms the device's own button.
    void skrim_setHardTakePhotoStatus(bool on);
    /// Polls the button of the ZNDR module; a press posts the take-photo notification.
    void skrim_getHardshotStatus();
    /// The same for the Kex module.
    void skrim_get_hard_status();
    void skrim_set_hard_status_clean();
    void skrim_hard_stop_uvc();
    void skrim_setStillResolutionWidth(int width, int height, bool iterpolation);
    /// 0 × 0 when the read fails.
    [[nodiscard]] QSize skrim_getStillResolution();

    // Picture
    void skrim_Exposure(bool automatic, int exposure, int gain);
    void skrim_setManualExposureValue(int value);
    [[nodiscard]] bool skrim_setExposureSwitch(bool automatic);
    /// With `kExposureModeQuery`, whether exposure is automatic. Any other query is sent and answers false.
    [[nodiscard]] bool skrim_getExposureStatus(int query);
    static constexpr int kExposureModeQuery = -1;
    [[nodiscard]] bool skrim_setExposureGainStatus();
    struct Exposure {
        int exposure = 0;
        int gain = 0;
    };
    [[nodiscard]] std::optional<Exposure> skrim_getImageExposure();
    [[nodiscard]] bool skrim_setDeviceFrequency(bool fiftyHertz);
    void skrim_switch_iq(bool pictureProfile);
    void switchDocumentMode();

    // Focus
    void skrim_autoFocus();
    /// Starts a focus run of the Kex module. Poll `skrim_get_focus_status` until it is false, then clear `startFocus`.
    [[nodiscard]] bool skrim_set_focus_mode();
    [[nodiscard]] bool skrim_get_focus_status();
    /// The device has reported that the run is under way.
    bool startFocus() const { return startFocus_; }
    void setStartFocus(bool started) { startFocus_ = started; }

    // Clock, buzzer and lamp
    void skrim_setDeviceTimer();
    [[nodiscard]] bool skrim_getBuzzerStatus();
    [[nodiscard]] bool skrim_setBuzzerStatus(bool on);
    void skrim_setRecoderLampStatus(bool on);

    // Identity. A text that the device does not give is empty, unless said otherwise.
    /// `kNoVersion` when there is none.
    [[nodiscard]] QString skrim_getDeviceFWVersion();
    /// The version of the camera's image processor; "Unknow" when it is not text.
    [[nodiscard]] QString skrim_get_FW();
    [[nodiscard]] QString skrim_getDeviceType();
    /// The serial number.
    [[nodiscard]] QString skrim_getDeviceId();
    [[nodiscard]] QString skrim_getDeviceUIDFromSPI();
    [[nodiscard]] QString skrim_getDeviceUIDFromTF();

    /// The laser calibration; nothing unless every byte of it was read.
    [[nodiscard]] std::optional<QByteArray> skrim_getLaserData();

    /// True when the device confirmed the file's checksum. `transferProgress` runs on the commands' queue.
    [[nodiscard]] bool skrim_sendUpgradePackage2Device(const QString& path, const FirmwareProgress& transferProgress);

    // The device's side of a still pair. With the helper, these exchanges are the helper's own business.
    [[nodiscard]] bool skrim_openVideoStream();
    [[nodiscard]] bool skrim_deviceReady();
    [[nodiscard]] int skrim_getDeviceImagesCounts();
    struct PendingSizes {
        int big = 0;
        int small = 0;
    };
    [[nodiscard]] std::optional<PendingSizes> skrim_getPendingSendFileSize();
    [[nodiscard]] bool skrim_sendFileValidateOrderSuccess(bool received);

private:
    /// Runs `work` in its turn and waits for its result.
    template <class Work>
    std::invoke_result_t<Work> exchange(Work work);

    /// Runs a write of a setting of the camera in its turn; a shot asked meanwhile wants its still after it, where the
    /// write reaches the camera.
    void postSetting(bool reachesTheCamera, std::function<void()> work);
    /// Whether a write to `control` reaches the camera: the camera terminal's only through the helper.
    static bool reaches(Control control);
    void send(Control control, const QByteArray& packet);
    /// As `send`, but waited for in its turn, unless a newer value of the same command, the packet's first
    /// `commandBytes` to the same control, is sent before this one's turn has come: then only the newer one is, in its
    /// own turn. A control written at each step of a drag, which a camera that leaves its writes unanswered holds for
    /// the driver's or the helper's time-out each, so holds the commands behind it for one or two writes, not one for
    /// each step.
    void sendNewest(Control control, const QByteArray& packet, int commandBytes);
    [[nodiscard]] bool set(Control control, const QByteArray& packet);
    /// The buffer after a successful read.
    [[nodiscard]] std::optional<QByteArray> get(Control control, QByteArray buffer);
    /// Writes the question and, whatever became of it, reads the answer.
    [[nodiscard]] std::optional<QByteArray> ask(Control control, const QByteArray& question, const QByteArray& buffer);
    [[nodiscard]] QString deviceUid(int store);

    /// The helper's, or on the system-camera road the bus prober (a channel that reaches nothing without one).
    ControlChannel& channel();
    /// The bus prober, on the system-camera road.
    SKBusProber* direct() const;
    /// On the commands' queue, on the system-camera road: the focus state, 0 (focusing) for a read that fails, and
    /// nothing without a bus prober or once `kFailedFocusReadsOfARun` reads in a row have failed, or reads have failed
    /// in a row for `kFocusUntoldLongest`.
    std::optional<int> readFocusStateDirectly();

    ControlChannel& channel_;
    std::shared_ptr<SKBusProber> prober_;
    /// The version of the image processor behind `prober_`, once read.
    std::optional<QString> proberVersion_;
    const std::function<void()> takeNextFrame_;
    const AppType appType_;
    std::atomic<bool> startFocus_ = false;
    /// Ten seconds of the scanning screen's polls, four of the booth's, of reads refused at once.
    static constexpr int kFailedFocusReadsOfARun = 20;
    /// From the start of the first read of those refused in a row.
    static constexpr std::chrono::seconds kFocusUntoldLongest{10};
    /// In a row, of this run; on the commands' queue.
    int failedFocusReads_ = 0;
    std::chrono::steady_clock::time_point firstFailedFocusRead_;
    /// The writes of `sendNewest` not yet started, by their command; one that a newer write has superseded is flagged.
    std::mutex unsentMutex_;
    std::map<QByteArray, std::shared_ptr<std::atomic<bool>>> unsentWrites_;
    /// Writes of settings posted and not yet made, on the system camera's road the still of a shot waits for.
    std::atomic<int> unmadeSettings_ = 0;
    std::atomic<int> unansweredPhotos_ = 0;
    std::atomic<int> lastPhotoRequest_ = 0;
    std::function<void()> photoAnswered_;
    std::function<void(int request)> photoSending_;
    WorkQueue queue_{"device commands"};
};

} // namespace skrim
