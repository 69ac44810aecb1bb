#include "app/Managers/Device/SKBusProber.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/LibusbBus.h"
#include "app/Managers/Device/DeviceTraits.h"
#include "app/Managers/Device/Packet.h"
#include "app/Managers/Device/SKDeviceManager.h"
#include "platform/Log.h"

#include <QStringDecoder>
#include <QtEndian>

#include <libusb-1.0/libusb.h>
#include <linux/videodev2.h>

namespace skrim {
namespace {

constexpr int kSetCurrent = 0x01;
constexpr int kGetCurrent = 0x81;
constexpr int kGetInfo = 0x86;
constexpr uint8_t kClassToInterface = 0x21;
constexpr unsigned kTimeoutMs = 2000;

constexpr int kVideoClass = 0x0E;
constexpr int kVideoControlSubclass = 0x01;
constexpr int kCameraTerminal = 1;
constexpr int kKexUnit = 9;
constexpr int kZndrUnit = 3;
constexpr int kVersionSelector = 29;
constexpr int kVersionBytes = 64;

SKUVCParam control(int unit, int selector, int size, QByteArray payload, bool isCustom = false)
{
    return SKUVCParam{.ctrlInfo = {.unit = unit,
                                   .selector = selector,
                                   .intendedSize = size,
                                   .isCustom = isCustom,
                                   .data = payload.leftJustified(size, '\0')}};
}

/// The number of the first video-control interface of the active configuration.
std::optional<uint8_t> videoControlInterface(libusb_device* device)
{
    libusb_config_descriptor* configuration = nullptr;
    if (libusb_get_active_config_descriptor(device, &configuration) != LIBUSB_SUCCESS)
        return std::nullopt;
    std::optional<uint8_t> number;
    for (int index = 0; index < configuration->bNumInterfaces && !number; ++index) {
        const libusb_interface& interface = configuration->interface[index];
        for (int setting = 0; setting < interface.num_altsetting && !number; ++setting) {
            const libusb_interface_descriptor& descriptor = interface.altsetting[setting];
            if (descriptor.bInterfaceClass == kVideoClass && descriptor.bInterfaceSubClass == kVideoControlSubclass)
                number = descriptor.bInterfaceNumber;
        }
    }
    libusb_free_config_descriptor(configuration);
    return number;
}

QString portPathOf(libusb_device* device)
{
    std::array<uint8_t, 8> ports{};
    const int depth = libusb_get_port_numbers(device, ports.data(), int(ports.size()));
    QStringList path;
    for (int index = 0; index < depth; ++index)
        path += QString::number(ports[size_t(index)]);
    return path.join(u'.');
}

uint32_t locationOf(libusb_device* device)
{
    std::array<uint8_t, 8> ports{};
    const int depth = std::max(0, libusb_get_port_numbers(device, ports.data(), int(ports.size())));
    return locationIDOf(libusb_get_bus_number(device), std::span(ports.data(), size_t(depth)));
}

} // namespace

std::unique_ptr<SKBusProber> SKBusProber::open(int vendorId, int productId, const QString& portPath,
                                               std::optional<CaptureDevice> camera)
{
    libusb_context* context = nullptr;
    if (libusb_init(&context) != LIBUSB_SUCCESS)
        return nullptr;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    libusb_device_handle* handle = nullptr;
    uint32_t location = 0;
    std::optional<uint8_t> interface;
    for (ssize_t index = 0; index < count && !handle; ++index) {
        libusb_device* device = list[index];
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS || descriptor.idVendor != vendorId ||
            descriptor.idProduct != productId || SKDeviceManager::modelIdOf(portPathOf(device)) != portPath)
            continue;
        location = locationOf(device);
        interface = videoControlInterface(device);
        if (!interface || libusb_open(device, &handle) != LIBUSB_SUCCESS)
            handle = nullptr;
    }
    if (count >= 0)
        libusb_free_device_list(list, 1);
    if (!handle) {
        logError("\t\tERR: couldn't create SKBusProber with locationID %d, %X", location, location);
        libusb_exit(context);
        return nullptr;
    }
    std::unique_ptr<SKBusProber> prober(new SKBusProber(context, handle, location, *interface, std::move(camera)));
    prober->generalInit();
    return prober;
}

SKBusProber::SKBusProber(libusb_context* context, libusb_device_handle* handle, uint32_t locationID,
                         uint8_t interfaceNumber, std::optional<CaptureDevice> camera)
    : context_(context), handle_(handle), locationID_(locationID), interfaceNumber_(interfaceNumber),
      camera_(std::move(camera))
{
}

SKBusProber::~SKBusProber()
{
    libusb_close(handle_);
    libusb_exit(context_);
}

void SKBusProber::generalInit()
{
    // The ids of the terminal and the processing unit, from the probe's tree of this device.
    {
        LibusbBus bus;
        const BusProber prober(bus);
        const CameraUnitIds ids = cameraUnitIds(prober.devicesArray(), locationID_);
        inputTerminalID_ = ids.inputTerminalID;
        processingUnitID_ = ids.processingUnitID;
    }
    afFocus_ = control(kKexUnit, 22, 6, packet({0x7A, 0x00, 0xA7}));
    customFocus_ = control(kKexUnit, 18, 6, packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7}));
    deviceFrequency_ = control(kCameraTerminal, 30, 4, packet({0x7A, 0x10, 0xAB, 0xA7}));
    kexHardShotStatus_ = control(kKexUnit, 17, 4, packet({0x7A, 0x00, 0xA7, 0x00}), true);
    zendroHardShotStatus_ = control(kZndrUnit, 1, 4, packet({0x05, 0x10, 0x00, 0xFF}), true);
    roll_ = control(kCameraTerminal, 15, 2, {});
    for (SKUVCParam* param : {&roll_, &afFocus_, &customFocus_, &deviceFrequency_, &kexHardShotStatus_})
        populateParam(*param);
}

void SKBusProber::populateParam(SKUVCParam& param)
{
    constexpr int kCanGet = 0x01, kCanSet = 0x02;
    const SKUVCControlInfo& info = param.ctrlInfo;
    QByteArray infoByte(1, '\0');
    const std::optional<int> moved = request(true, kGetInfo, info.unit, info.selector, infoByte);
    param = SKUVCParam{.ctrlInfo = info};
    if (moved.value_or(0) < 1 || (byteAt(infoByte, 0) & (kCanGet | kCanSet)) != (kCanGet | kCanSet))
        return;
    const std::optional<int> read = getCur(param);
    if (read.value_or(0) < 1)
        return;
    const QByteArray& data = param.ctrlInfo.data;
    switch (info.selector) {
    case 22:
        if (byteAt(data, 1) != 1 && byteAt(data, 1) != 2)
            return;
        param.val = byteAt(data, 1);
        break;
    case 18:
        if (byteAt(data, 2) > 2)
            return;
        param.val = byteAt(data, 2);
        param.actualSize = *read;
        break;
    case 17:
        param.actualSize = *read;
        break;
    default: {
        qint64 value = 0;
        for (int index = *read - 1; index >= 0; --index)
            value = value << 8 | byteAt(data, index);
        param.val = value;
        param.actualSize = *read;
    }
    }
    param.supported = true;
}

int SKBusProber::entityOf(int unit) const
{
    // The extension units are addressed by their own numbers, for every request.
    if (unit == kCameraTerminal)
        return inputTerminalID_;
    if (unit == 2)
        return processingUnitID_;
    return unit;
}

std::optional<int> SKBusProber::request(bool get, int code, int unit, int selector, QByteArray& data)
{
    const int moved =
        libusb_control_transfer(handle_, kClassToInterface | (get ? LIBUSB_ENDPOINT_IN : 0), code,
                                uint16_t(selector << 8), uint16_t(entityOf(unit) << 8 | interfaceNumber_),
                                reinterpret_cast<unsigned char*>(data.data()), uint16_t(data.size()), kTimeoutMs);
    if (moved < 0) {
        logDebug("the camera refused request 0x%x on selector %d of unit %d: %d", code, selector, unit, moved);
        return std::nullopt;
    }
    return moved;
}

bool SKBusProber::setCur(SKUVCParam& param, int length)
{
    QByteArray data = param.ctrlInfo.data.leftJustified(length, '\0', true);
    return request(false, kSetCurrent, param.ctrlInfo.unit, param.ctrlInfo.selector, data) == length;
}

std::optional<int> SKBusProber::getCur(SKUVCParam& param)
{
    return request(true, kGetCurrent, param.ctrlInfo.unit, param.ctrlInfo.selector, param.ctrlInfo.data);
}

std::optional<QString> SKBusProber::getSkrimDeviceVersion(int unit)
{
    QByteArray data = packet({0x7A, 0x10}, kVersionBytes);
    if (request(true, kGetCurrent, unit, kVersionSelector, data).value_or(0) <= 0)
        return QString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data.sliced(2).split('\0').front());
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

bool SKBusProber::skrimDeviceDoFocus(int value)
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, value, 0x00, 0x00, 0xA7});
    const bool taken = setCur(customFocus_, int(customFocus_.ctrlInfo.data.size()));
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7});
    if (getCur(customFocus_))
        customFocus_.ctrlInfo.absVal = byteAt(customFocus_.ctrlInfo.data, 3);
    return taken;
}

int SKBusProber::skrim_get_focus_status()
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7});
    std::ignore = getCur(customFocus_);
    customFocus_.ctrlInfo.absVal = byteAt(customFocus_.ctrlInfo.data, 3);
    return byteAt(customFocus_.ctrlInfo.data, 4);
}

bool SKBusProber::skrimKexGetHardShotStatus()
{
    kexHardShotStatus_.ctrlInfo.data = packet({0x7A, 0x20, 0x00, 0xA7});
    const bool moved = getCur(kexHardShotStatus_).value_or(0) > 0;
    if (moved && byteAt(kexHardShotStatus_.ctrlInfo.data, 2) != 0)
        emit Notifications::shared().takePhoto();
    return moved;
}

bool SKBusProber::skrimKexClearHardShotStatus()
{
    if (kexHardShotStatus_.actualSize <= 0)
        return false;
    kexHardShotStatus_.ctrlInfo.data = packet({0x7A, 0x20, 0x00, 0xA7, 0x00, 0x00});
    return setCur(kexHardShotStatus_, kexHardShotStatus_.actualSize);
}

bool SKBusProber::skrimZNDRGetHardShotStatus(int hardshotFlag)
{
    zendroHardShotStatus_.actualSize = 4;
    zendroHardShotStatus_.ctrlInfo.data = packet({0x05, 0x10, 0x00, 0xFF});
    std::ignore = setCur(zendroHardShotStatus_, 4);
    const bool moved = getCur(zendroHardShotStatus_).value_or(0) > 0;
    const int state = byteAt(zendroHardShotStatus_.ctrlInfo.data, 2);
    if (!moved || state == 0 || (state & hardshotFlag) != 0)
        return false;
    emit Notifications::shared().takePhoto();
    return true;
}

bool SKBusProber::setDeviceFrequency(bool fiftyHertz)
{
    return camera_ &&
           camera_->setControl(V4L2_CID_POWER_LINE_FREQUENCY,
                               fiftyHertz ? V4L2_CID_POWER_LINE_FREQUENCY_50HZ : V4L2_CID_POWER_LINE_FREQUENCY_60HZ);
}

bool SKBusProber::rollSupported() const
{
    return roll_.supported;
}

bool SKBusProber::setRoll(long value)
{
    // The driver has no control of its own for the terminal's roll.
    if (!roll_.supported || roll_.actualSize <= 0)
        return false;
    roll_.val = value;
    roll_.ctrlInfo.data = QByteArray(4, '\0');
    qToLittleEndian<qint32>(qint32(value), roll_.ctrlInfo.data.data());
    return setCur(roll_, roll_.actualSize);
}

bool SKBusProber::setExposureTime(long value)
{
    return camera_ && camera_->setControl(V4L2_CID_EXPOSURE_ABSOLUTE, int(value));
}

bool SKBusProber::setFocus(long value)
{
    return camera_ && camera_->setControl(V4L2_CID_FOCUS_ABSOLUTE, int(value));
}

bool SKBusProber::setData(const QByteArray& packet, Control control)
{
    QByteArray data = packet;
    return request(false, kSetCurrent, control.unit, control.selector, data) == data.size();
}

void SKBusProber::setDataWithoutWait(const QByteArray& packet, Control control)
{
    std::ignore = setData(packet, control);
}

std::optional<int> SKBusProber::getData(QByteArray& buffer, Control control)
{
    QByteArray reply = buffer;
    const std::optional<int> moved = request(true, kGetCurrent, control.unit, control.selector, reply);
    if (moved)
        buffer = reply;
    return moved;
}

void SKBusProber::getTeshData(const QByteArray&, Control)
{
    std::ignore =
        skrimZNDRGetHardShotStatus(device_traits::hardshotFlag(SKApplication::sharedApplication().appDeviceType()));
}

void SKBusProber::getTeshKexData(const QByteArray&, Control)
{
    skrimKexGetHardShotStatus();
}

void SKBusProber::autoFocus()
{
    // One run: automatic focus off and on again.
    if (camera_ && camera_->setControl(V4L2_CID_FOCUS_AUTO, 0))
        std::ignore = camera_->setControl(V4L2_CID_FOCUS_AUTO, 1);
}

void SKBusProber::switchDocumentMode()
{
    if (rollSupported())
        std::ignore = setRoll(0);
}

} // namespace skrim
