#pragma once

#include "app/Managers/Device/ControlChannel.h"
#include "app/Managers/Device/camera/CaptureDevice.h"

#include <QString>

#include <memory>

struct libusb_context;
struct libusb_device_handle;

namespace skrim {

/// How a control of the camera's video-control interface is read.
struct SKUVCControlInfo {
    /// 1 the camera terminal, 2 the processing unit, 9 and 3 the maker's extension units.
    int unit = 0;
    int selector = 0;
    int intendedSize = 0;
    /// A vendor control whose value is a byte packet.
    bool isCustom = false;
    /// Sent by SET_CUR and overwritten by GET_CUR.
    QByteArray data;
    /// A state byte of the focus control.
    qint64 absVal = 0;
};

/// One control, as read when the camera was opened.
struct SKUVCParam {
    bool supported = false;
    /// The bytes of the value as last read; -1 when the control could not be read.
    int actualSize = -1;
    qint64 val = -1;
    SKUVCControlInfo ctrlInfo;
};

/// The camera control of the system-camera road: the maker's vendor requests as class requests on the default pipe of
/// the video-control interface, through libusb and beside the kernel's driver, which stays attached; the standard
/// controls through that driver. The unit ids of the camera terminal and the processing unit come from the bus probe's
/// tree of the device. Requests run on the caller's thread; one thread at a time.
class SKBusProber : public ControlChannel {
public:
    /// The device on the USB port `portPath` ("1.2", as the hot-plug watch names it) with these ids, and the camera
    /// that its driver made; nothing when no such device can be opened.
    static std::unique_ptr<SKBusProber> open(int vendorId, int productId, const QString& portPath,
                                             std::optional<CaptureDevice> camera);
    ~SKBusProber() override;
    SKBusProber(const SKBusProber&) = delete;
    SKBusProber& operator=(const SKBusProber&) = delete;

    uint32_t deviceLocationID() const { return locationID_; }
    int inputTerminalID() const { return inputTerminalID_; }
    int processingUnitID() const { return processingUnitID_; }
    uint8_t interfaceNumber() const { return interfaceNumber_; }

    // The vendor operations of the extension units.
    /// The text from byte 2 of selector 29 of `unit` to its first zero; empty when the read fails, nothing when it is
    /// not UTF-8. Unit 9 gives the version of the image processor.
    [[nodiscard]] std::optional<QString> getSkrimDeviceVersion(int unit);
    /// Focus run of the Kex module: with 2 it starts one.
    [[nodiscard]] bool skrimDeviceDoFocus(int value);
    /// The focus state of the Kex module (0 when the read fails).
    [[nodiscard]] int skrim_get_focus_status();
    /// Shutter poll of the Kex module: a press posts the take-photo notification. True when the read moved bytes.
    bool skrimKexGetHardShotStatus();
    /// False, and nothing sent, when the control could not be read when the camera was opened.
    [[nodiscard]] bool skrimKexClearHardShotStatus();
    /// Shutter poll of the ZNDR module: a press whose state shares no bit with `hardshotFlag` posts the take-photo
    /// notification and answers true.
    bool skrimZNDRGetHardShotStatus(int hardshotFlag);
    bool afFocusSupported() const { return afFocus_.supported; }

    // The standard controls: the terminal's roll directly, the others through the driver.
    [[nodiscard]] bool setDeviceFrequency(bool fiftyHertz);
    bool rollSupported() const;
    [[nodiscard]] bool setRoll(long value);
    [[nodiscard]] bool setExposureTime(long value);
    [[nodiscard]] bool setFocus(long value);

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

    void generalInit();
    void populateParam(SKUVCParam& param);
    /// The unit id that the request names in wIndex.
    int entityOf(int unit) const;
    /// The bytes moved, or nothing when the request failed.
    std::optional<int> request(bool get, int code, int unit, int selector, QByteArray& data);
    bool setCur(SKUVCParam& param, int length);
    std::optional<int> getCur(SKUVCParam& param);

    libusb_context* context_;
    libusb_device_handle* handle_;
    uint32_t locationID_;
    uint8_t interfaceNumber_;
    std::optional<CaptureDevice> camera_;
    int inputTerminalID_ = 1;
    int processingUnitID_ = 9;

    SKUVCParam roll_;
    SKUVCParam afFocus_;
    SKUVCParam customFocus_;
    SKUVCParam deviceFrequency_;
    SKUVCParam kexHardShotStatus_;
    SKUVCParam zendroHardShotStatus_;
};

} // namespace skrim
