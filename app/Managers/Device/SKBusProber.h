#pragma once

#include "app/Managers/Device/ControlChannel.h"
#include "app/Managers/Device/camera/CaptureDevice.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

struct libusb_context;
struct libusb_device_handle;

namespace skrim {

struct BusProbeOptions;

/// How a control of the camera's video-control interface is read.
struct SKUVCControlInfo {
    /// 1 the camera terminal, 2 the processing unit, 9 and 3 the maker's extension units.
    int unit = 0;
    int selector = 0;
    int intendedSize = 0;
    bool hasMin = false;
    bool hasMax = false;
    bool hasDef = false;
    bool isSigned = false;
    /// A vendor control whose value is a byte packet.
    bool isCustom = false;
    /// Sent by SET_CUR and overwritten by GET_CUR, for vendor controls and those of more than 4 bytes.
    QByteArray data;
    /// A state byte of the focus control.
    qint64 absVal = 0;
    /// The video driver's control of the same value, used where the driver offers it; 0 for none.
    quint32 driverControl = 0;
};

/// One control, as read when the camera was opened. A control that could not be read is unsupported, with -1 in its
/// values and its size.
struct SKUVCParam {
    bool supported = false;
    /// The bytes of the value as last read, or as set.
    int actualSize = -1;
    qint64 min = -1;
    qint64 max = -1;
    qint64 val = -1;
    qint64 def = -1;
    SKUVCControlInfo ctrlInfo;
};

/// The camera control of the system-camera road, beside the kernel's video driver, which holds the video-control
/// interface while the camera is plugged in: requests to an extension unit through the driver's query, the standard
/// controls (and the terminal's roll, mapped to one) as the driver's controls, and what the driver cannot carry as
/// class requests through libusb, which the kernel refuses while the driver is bound. The unit ids come from the bus
/// probe's tree of the device. Requests run on the caller's thread; one thread at a time.
class SKBusProber : public ControlChannel {
public:
    /// The device with the ids of `device` on its bus and its whole port path ("10.2"), and the camera that its driver
    /// made; nothing when no such device can be opened, or once `overtaken` answers true. That is the connect that asks
    /// for it having been overtaken, by the device's going or by another connect: the device may be gone, and another
    /// come at its port and at the camera's node, which the set-up would then ask in its place. It stops before its
    /// next request.
    static std::unique_ptr<SKBusProber> open(const UsbPlace& device, std::optional<CaptureDevice> camera,
                                             std::function<bool()> overtaken = {});
    ~SKBusProber() override;
    SKBusProber(const SKBusProber&) = delete;
    SKBusProber& operator=(const SKBusProber&) = delete;

    /// The bus probe's switches as the settings hold them ("BusProbeAutoRefresh", "BusProbeSuspended"); the scan that
    /// finds the unit ids runs with them.
    static BusProbeOptions storedProbeOptions();

    uint32_t deviceLocationID() const { return locationID_; }
    int inputTerminalID() const { return inputTerminalID_; }
    int processingUnitID() const { return processingUnitID_; }
    uint8_t interfaceNumber() const { return interfaceNumber_; }
    /// The camera left requests of the set-up at its connect unanswered until the driver's time-out, one after
    /// another. Any thread.
    bool isSilent() const { return silent_; }

    // The vendor operations of the extension units.
    /// The text from byte 2 of selector 29 of `unit` to its first zero; empty when the read fails, nothing when it is
    /// not UTF-8. Unit 9 gives the version of the image processor.
    [[nodiscard]] std::optional<QString> getSkrimDeviceVersion(int unit);
    /// Focus run of the Kex module: with 2 it starts one.
    [[nodiscard]] bool skrimDeviceDoFocus(int value);
    /// The focus state of the Kex module (0 when the read fails).
    [[nodiscard]] int skrim_get_focus_status();
    /// The same, but nothing when the read fails.
    [[nodiscard]] std::optional<int> focusState();
    /// Shutter poll of the Kex module: a press posts the take-photo notification. True when the read moved bytes.
    bool skrimKexGetHardShotStatus();
    /// False, and nothing sent, when the control could not be read when the camera was opened.
    [[nodiscard]] bool skrimKexClearHardShotStatus();
    /// Shutter poll of the ZNDR module: a press whose state shares no bit with `hardshotFlag` posts the take-photo
    /// notification and answers true.
    bool skrimZNDRGetHardShotStatus(int hardshotFlag);

    /// The firmware version: the text between the first two double quotes of selector 29 of the camera terminal.
    [[nodiscard]] QString skrim_getDeviceFWVersion();
    /// The custom focus value of the Kex module.
    [[nodiscard]] bool setCustomAfFocus(int value);
    /// Byte 2 of the focus control; byte 3 is kept as `custonFocus`.
    [[nodiscard]] int skrimDeviceFocusStatus();
    uint32_t custonFocus() const { return uint32_t(customFocus_.ctrlInfo.absVal); }
    void resetCustomFocus() { customFocus_.ctrlInfo.absVal = 0; }
    /// The focus mode of the Kex module as read when the camera was opened: 0, 1 or 2, else -1.
    int customFocusState();
    bool afFocusSupported() const { return afFocus_.supported; }
    int afFocus() const { return afFocus_.supported ? int(afFocus_.val) : 0; }

    // The standard controls of the camera terminal and the processing unit. They go through the video driver where
    // it offers them, else straight to the unit. Getters answer 0 or false for a control that is not supported;
    // values are kept within the control's range.
    [[nodiscard]] bool setAutoExposureMode(int mode);
    int autoExposureMode() const { return int(valueOf(autoExposureMode_)); }
    bool autoExposureModeSupported() const { return autoExposureMode_.supported; }
    bool resetAutoExposureMode() { return resetParamToDefault(autoExposureMode_); }

    [[nodiscard]] bool setAutoExposurePriority(bool on) { return setSwitch(autoExposurePriority_, on ? 1 : 0); }
    bool autoExposurePriority() const { return valueOf(autoExposurePriority_) == 1; }
    bool autoExposurePrioritySupported() const { return autoExposurePriority_.supported; }
    bool resetAutoExposurePriority() { return resetParamToDefault(autoExposurePriority_); }

    [[nodiscard]] bool setExposureTime(long value) { return setValForParam(value, exposureTime_); }
    long exposureTime() const { return long(valueOf(exposureTime_)); }
    bool exposureTimeSupported() const { return exposureTime_.supported; }
    bool resetExposureTime() { return resetParamToDefault(exposureTime_); }
    /// As read, also when unsupported.
    long minExposureTime() const { return long(exposureTime_.min); }
    long maxExposureTime() const { return long(exposureTime_.max); }

    [[nodiscard]] bool setAutoFocus(bool on) { return setSwitch(autoFocus_, on ? 1 : 0); }
    [[nodiscard]] bool setAutoFocusSingle(bool on) { return setSwitch(autoFocus_, on ? 2 : 0); }
    bool autoFocusEnabled() const { return valueOf(autoFocus_) == 1; }
    bool autoFocusSingle() const { return valueOf(autoFocus_) == 2; }
    bool autoFocusSupported() const { return autoFocus_.supported; }
    bool resetAutoFocus() { return resetParamToDefault(autoFocus_); }

    [[nodiscard]] bool setFocus(long value) { return setValForParam(value, focus_); }
    long focus() const { return long(valueOf(focus_)); }
    bool focusSupported() const { return focus_.supported; }
    bool resetFocus() { return resetParamToDefault(focus_); }
    long minFocus() const { return long(rangeOf(focus_).first); }
    long maxFocus() const { return long(rangeOf(focus_).second); }

    [[nodiscard]] bool setAutoContrast(bool on) { return setSwitch(autoContrast_, on ? 1 : 0); }
    bool autoContrast() const { return valueOf(autoContrast_) == 1; }
    bool autoContrastSupported() const { return autoContrast_.supported; }
    bool resetAutoContrast() { return resetParamToDefault(autoContrast_); }

    [[nodiscard]] bool setContrast(long value) { return setValForParam(value, contrast_); }
    long contrast() const { return long(valueOf(contrast_)); }
    bool contrastSupported() const { return contrast_.supported; }
    bool resetContrast() { return resetParamToDefault(contrast_); }
    long minContrast() const { return long(rangeOf(contrast_).first); }
    long maxContrast() const { return long(rangeOf(contrast_).second); }

    [[nodiscard]] bool setSharpness(long value) { return setValForParam(value, sharpness_); }
    long sharpness() const { return long(valueOf(sharpness_)); }
    bool sharpnessSupported() const { return sharpness_.supported; }
    bool resetSharpness() { return resetParamToDefault(sharpness_); }
    long minSharpness() const { return long(rangeOf(sharpness_).first); }
    long maxSharpness() const { return long(rangeOf(sharpness_).second); }

    [[nodiscard]] bool setRoll(long value) { return setValForParam(value, roll_); }
    long roll() const { return long(valueOf(roll_)); }
    bool rollSupported() const { return roll_.supported; }

    [[nodiscard]] bool setBright(long value) { return setValForParam(value, bright_); }
    long bright() const { return long(valueOf(bright_)); }
    bool brightSupported() const { return bright_.supported; }
    bool resetBright() { return resetParamToDefault(bright_); }
    long minBright() const { return long(rangeOf(bright_).first); }
    long maxBright() const { return long(rangeOf(bright_).second); }

    /// The mains frequency against flicker: 50 Hz or 60 Hz.
    [[nodiscard]] bool setDeviceFrequency(bool fiftyHertz);

    // ControlChannel: the command set's packets, on the unit that each names.
    [[nodiscard]] bool setData(const QByteArray& packet, Control control) override;
    void setDataWithoutWait(const QByteArray& packet, Control control) override;
    [[nodiscard]] std::optional<int> getData(QByteArray& buffer, Control control) override;
    void getTeshData(const QByteArray& packet, Control control) override;
    void getTeshKexData(const QByteArray& packet, Control control) override;
    void autoFocus() override;
    void switchDocumentMode() override;

private:
    SKBusProber(libusb_context* context, libusb_device_handle* handle, uint32_t locationID, uint8_t interfaceNumber,
                std::optional<CaptureDevice> camera);

    /// Reads the controls as the camera connects: false where its connect was `overtaken`.
    [[nodiscard]] bool generalInit();
    /// The connect that the set-up or the version's read is for has been overtaken: they ask the camera nothing more.
    bool overtaken() const;
    void populateParam(SKUVCParam& param);
    /// Through the driver, when it offers the control: true where it told of it, though as one that cannot be set.
    bool populateFromDriver(SKUVCParam& param);
    /// `call`'s answer; those of the set-up that failed after the camera left them unanswered, in a row, make the
    /// camera `silent_`.
    template <class Call>
    auto heard(const Call& call);
    /// `call`, made again where the camera refused it for a moment, each try `heard` on its own: three refusals that
    /// take more than a second together were answered all the same. `alsoForAMoment` as `madeAgainIfRefusedForAMoment`
    /// takes it.
    template <class Call>
    auto heardAgainIfRefusedForAMoment(const Call& call, std::optional<int> alsoForAMoment = std::nullopt);
    /// The unit id that the request names in wIndex.
    int entityOf(int unit) const;
    /// The bytes moved, or nothing when the request failed.
    std::optional<int> request(bool get, int code, int unit, int selector, QByteArray& data);
    bool setCur(SKUVCParam& param, int length);
    std::optional<int> getCur(SKUVCParam& param);
    /// Sends `val`, or the payload of a vendor control.
    bool pushParamToDevice(SKUVCParam& param);
    bool resetParamToDefault(SKUVCParam& param);
    bool setValForParam(long value, SKUVCParam& param);
    bool setSwitch(SKUVCParam& param, int value);
    static qint64 valueOf(const SKUVCParam& param) { return param.supported ? param.val : 0; }
    static std::pair<qint64, qint64> rangeOf(const SKUVCParam& param)
    {
        return param.supported ? std::pair(param.min, param.max) : std::pair<qint64, qint64>(0, 0);
    }

    libusb_context* context_;
    libusb_device_handle* handle_;
    uint32_t locationID_;
    uint8_t interfaceNumber_;
    std::optional<CaptureDevice> camera_;
    int inputTerminalID_ = 1;
    int processingUnitID_ = 9;
    /// Those of the device's tree, which requests reach through the video driver.
    QList<int> extensionUnitIDs_;
    /// The first refusal of a request to a unit that the driver holds is told at warning level, the rest at debug.
    bool toldHeldUnit_ = false;
    /// Requests of the set-up that the camera left unanswered until the driver's time-out, one after another, as one
    /// does that has stopped answering its control endpoint while it streams or after a replug: the rest of the
    /// controls and the version read at the connect, before the stream opens, are then taken as unreadable without
    /// asking, rather than waited for each in turn. For this connection; requests made later go to the camera as
    /// before. A camera that answers after one such request was only slow, and is asked the rest.
    std::atomic<bool> silent_ = false;
    int unansweredInARow_ = 0;
    /// The controls are being read, as the camera connects.
    bool settingUp_ = false;
    /// The version is being read, as the camera connects.
    bool readingVersion_ = false;
    /// As `open` was given it, for the set-up and the version's read.
    std::function<bool()> overtaken_;

    SKUVCParam autoExposureMode_;
    SKUVCParam autoExposurePriority_;
    SKUVCParam exposureTime_;
    SKUVCParam autoFocus_;
    SKUVCParam focus_;
    SKUVCParam contrast_;
    SKUVCParam autoContrast_;
    SKUVCParam sharpness_;
    SKUVCParam roll_;
    SKUVCParam bright_;
    SKUVCParam afFocus_;
    SKUVCParam customFocus_;
    SKUVCParam deviceFrequency_;
    SKUVCParam standFrequency_;
    SKUVCParam kexHardShotStatus_;
    SKUVCParam zendroHardShotStatus_;
};

} // namespace skrim
