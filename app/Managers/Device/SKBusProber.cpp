#include "app/Managers/Device/SKBusProber.h"

#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/LibusbBus.h"
#include "app/Managers/Device/DeviceTraits.h"
#include "app/Managers/Device/Packet.h"
#include "app/Managers/Device/camera/VideoNode.h"
#include "platform/Log.h"

#include <QScopeGuard>
#include <QStringDecoder>
#include <QtEndian>
#include <utility>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <tuple>

#include <libusb-1.0/libusb.h>
#include <linux/videodev2.h>

namespace skrim {
namespace {

constexpr int kSetCurrent = 0x01;
constexpr int kGetCurrent = 0x81;
constexpr int kGetMinimum = 0x82;
constexpr int kGetMaximum = 0x83;
constexpr int kGetInfo = 0x86;
constexpr int kGetDefault = 0x87;
constexpr uint8_t kClassToInterface = 0x21;
constexpr unsigned kTimeoutMs = 2000;

constexpr int kVideoClass = 0x0E;
constexpr int kVideoControlSubclass = 0x01;
constexpr int kCameraTerminal = 1;
constexpr int kProcessingUnit = 2;
constexpr int kKexUnit = 9;
constexpr int kZndrUnit = 3;
constexpr int kVersionSelector = 29;
constexpr int kVersionBytes = 64;
constexpr int kRollSelector = 15;
/// The driver has no control of its own for the terminal's roll, so it is mapped to one in the range of private ones.
constexpr quint32 kRollControl = V4L2_CID_CAMERA_CLASS_BASE + 0x1000;

enum Read { None = 0, Min = 1, Max = 2, Def = 4, All = Min | Max | Def };

/// Requests of the set-up left unanswered one after another, none answered between them, by a camera that has
/// stopped answering its control endpoint.
constexpr int kUnansweredOfASilentCamera = 2;

SKUVCParam control(int unit, int selector, int size, QByteArray payload, int read = None, bool isSigned = false,
                   bool isCustom = false, quint32 driverControl = 0)
{
    return SKUVCParam{.ctrlInfo = {.unit = unit,
                                   .selector = selector,
                                   .intendedSize = size,
                                   .hasMin = (read & Min) != 0,
                                   .hasMax = (read & Max) != 0,
                                   .hasDef = (read & Def) != 0,
                                   .isSigned = isSigned,
                                   .isCustom = isCustom,
                                   .data = payload.leftJustified(size, '\0'),
                                   .driverControl = driverControl}};
}

/// Vendor controls and those of more than 4 bytes carry their payload; the others a number.
bool carriesPayload(const SKUVCControlInfo& info)
{
    return info.intendedSize > 4 || info.isCustom;
}

/// The value of `bytes`, little-endian, within the control's size and sign.
qint64 decode(const SKUVCControlInfo& info, const QByteArray& bytes, int count)
{
    quint64 raw = 0;
    for (int index = std::min<int>(count, int(bytes.size())) - 1; index >= 0; --index)
        raw = raw << 8 | quint64(byteAt(bytes, index));
    const int bits = info.intendedSize == 1 ? 8 : info.intendedSize == 2 ? 16 : info.intendedSize == 4 ? 32 : 48;
    const quint64 mask = (quint64(1) << bits) - 1;
    if (info.isSigned) {
        const quint64 sign = quint64(1) << (bits - 1);
        if (raw & sign)
            return qint64(raw | ~mask);
        return qint64(raw & (sign - 1));
    }
    return qint64(raw & mask);
}

// The camera terminal's exposure modes are bits; the driver numbers them as a menu.
constexpr std::array<std::pair<int, int>, 4> kExposureModes{{
    {1, V4L2_EXPOSURE_MANUAL},
    {2, V4L2_EXPOSURE_AUTO},
    {4, V4L2_EXPOSURE_SHUTTER_PRIORITY},
    {8, V4L2_EXPOSURE_APERTURE_PRIORITY},
}};

int toDriver(const SKUVCControlInfo& info, qint64 value)
{
    if (info.driverControl == V4L2_CID_EXPOSURE_AUTO) {
        const auto mode = std::ranges::find(kExposureModes, int(value), &std::pair<int, int>::first);
        return mode == kExposureModes.end() ? -1 : mode->second;
    }
    return int(value);
}

qint64 fromDriver(const SKUVCControlInfo& info, int value)
{
    if (info.driverControl == V4L2_CID_EXPOSURE_AUTO) {
        const auto mode = std::ranges::find(kExposureModes, value, &std::pair<int, int>::second);
        return mode == kExposureModes.end() ? 0 : mode->first;
    }
    return value;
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

std::unique_ptr<SKBusProber> SKBusProber::open(const UsbPlace& wanted, std::optional<CaptureDevice> camera,
                                               std::function<bool()> overtaken)
{
    if (overtaken && overtaken())
        return nullptr;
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
        // Ports 1 and 10 have the same model id text, and each bus has a port 1.
        if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS ||
            UsbPlace{libusb_get_bus_number(device), portPathOf(device), descriptor.idVendor, descriptor.idProduct} !=
                wanted)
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
    prober->overtaken_ = std::move(overtaken);
    if (!prober->generalInit())
        return nullptr;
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

BusProbeOptions SKBusProber::storedProbeOptions()
{
    return {.autoRefresh = objectForBehaviorKey(keys::BusProbeAutoRefresh).toBool(),
            .resumeSuspended = objectForBehaviorKey(keys::BusProbeSuspended).toBool()};
}

bool SKBusProber::overtaken() const
{
    return (settingUp_ || readingVersion_) && overtaken_ && overtaken_();
}

template <class Call>
auto SKBusProber::heard(const Call& call)
{
    // The device that it was for may be gone, and the call would reach the next one at its port or node.
    if (overtaken()) {
        errno = ENODEV;
        return decltype(call()){};
    }
    const auto started = std::chrono::steady_clock::now();
    auto answer = call();
    const int error = errno;
    const auto waited = std::chrono::steady_clock::now() - started;
    if (!answer && settingUp_ && !silent_ && (error == ETIMEDOUT || waited > kWaitedInVain)) {
        const qint64 waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
        // One may be only a camera slow to answer just after it was plugged in, which answers the rest.
        silent_ = ++unansweredInARow_ >= kUnansweredOfASilentCamera;
        if (silent_)
            logWarning("the camera left %d control requests in a row unanswered, the last for %lld ms: the rest of the "
                       "controls read as it connects are taken as unreadable",
                       unansweredInARow_, waitedMs);
        else
            logWarning("the camera left a control request unanswered for %lld ms", waitedMs);
    }
    errno = error;
    return answer;
}

template <class Call>
auto SKBusProber::heardAgainIfRefusedForAMoment(const Call& call, std::optional<int> alsoForAMoment)
{
    decltype(call()) answer{};
    madeAgainIfRefusedForAMoment(
        [&] {
            answer = heard(call);
            return bool(answer);
        },
        alsoForAMoment);
    return answer;
}

bool SKBusProber::generalInit()
{
    settingUp_ = true;
    const auto setUp = qScopeGuard([this] { settingUp_ = false; });
    const auto stops = [this] {
        if (!overtaken())
            return false;
        logInfo("the camera's connect was overtaken by its going or by another connect: its controls are not read");
        return true;
    };
    if (stops())
        return false;
    // Its controls are read one by one, and the shutter is polled a few times a second while the camera streams.
    if (camera_ && !camera_->keepOpen())
        logWarning("the camera's node %@ could not be kept open: %@", camera_->path(), qt_error_string(errno));
    // The ids of the terminal and the processing unit, from the probe's tree of this device.
    {
        LibusbBus bus;
        const BusProber prober(bus, storedProbeOptions());
        const CameraUnitIds ids = cameraUnitIds(prober.devicesArray(), locationID_);
        inputTerminalID_ = ids.inputTerminalID;
        processingUnitID_ = ids.processingUnitID;
        extensionUnitIDs_ = ids.extensionUnitIDs;
    }
    if (stops())
        return false;
    const bool rollMapped =
        camera_ &&
        heard([this] { return camera_->mapCameraTerminalControl(kRollControl, "Roll, Absolute", kRollSelector, 16); });
    autoExposureMode_ = control(kCameraTerminal, 2, 1, {}, Def, false, false, V4L2_CID_EXPOSURE_AUTO);
    autoExposurePriority_ = control(kCameraTerminal, 3, 1, {}, None, false, false, V4L2_CID_EXPOSURE_AUTO_PRIORITY);
    exposureTime_ = control(kCameraTerminal, 4, 4, {}, All, false, false, V4L2_CID_EXPOSURE_ABSOLUTE);
    autoFocus_ = control(kCameraTerminal, 8, 1, {}, Def, false, false, V4L2_CID_FOCUS_AUTO);
    focus_ = control(kCameraTerminal, 6, 2, {}, All, false, false, V4L2_CID_FOCUS_ABSOLUTE);
    contrast_ = control(kProcessingUnit, 3, 2, {}, All, false, false, V4L2_CID_CONTRAST);
    autoContrast_ = control(kProcessingUnit, 19, 1, {}, Def);
    sharpness_ = control(kProcessingUnit, 8, 2, {}, All, false, false, V4L2_CID_SHARPNESS);
    roll_ = control(kCameraTerminal, kRollSelector, 2, {}, All, true, false, rollMapped ? kRollControl : 0);
    bright_ = control(kProcessingUnit, 2, 2, {}, All, true, false, V4L2_CID_BRIGHTNESS);
    afFocus_ = control(kKexUnit, 22, 6, packet({0x7A, 0x00, 0xA7}));
    customFocus_ = control(kKexUnit, 18, 6, packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7}));
    deviceFrequency_ = control(kCameraTerminal, 30, 4, packet({0x7A, 0x10, 0xAB, 0xA7}));
    standFrequency_ = control(kProcessingUnit, 5, 1, {}, None, false, false, V4L2_CID_POWER_LINE_FREQUENCY);
    kexHardShotStatus_ = control(kKexUnit, 17, 4, packet({0x7A, 0x00, 0xA7, 0x00}), None, false, true);
    zendroHardShotStatus_ = control(kZndrUnit, 1, 4, packet({0x05, 0x10, 0x00, 0xFF}), None, false, true);
    for (SKUVCParam* param : {&autoExposureMode_, &autoExposurePriority_, &exposureTime_, &autoFocus_, &focus_,
                              &contrast_, &autoContrast_, &sharpness_, &roll_, &bright_, &afFocus_, &deviceFrequency_,
                              &standFrequency_, &customFocus_, &kexHardShotStatus_}) {
        if (stops())
            return false;
        populateParam(*param);
        // Read, the control's requests were answered by the camera; those that the driver answers itself, as with
        // the limits that it keeps, tell nothing of it.
        if (param->supported)
            unansweredInARow_ = 0;
    }
    return true;
}

bool SKBusProber::populateFromDriver(SKUVCParam& param)
{
    const SKUVCControlInfo& info = param.ctrlInfo;
    if (!camera_ || !info.driverControl)
        return false;
    const std::optional<ControlRange> range =
        heardAgainIfRefusedForAMoment([&] { return camera_->controlRange(info.driverControl); });
    // The camera's GET_INFO, which the driver read, says that it cannot be set: such a control is unsupported, as one
    // that the camera itself answers so. Its setters would store a value that the driver refuses to send.
    if (range && range->readOnly) {
        logDebug("the driver tells control 0x%x read-only", info.driverControl);
        return true;
    }
    // So is one whose GET_INFO says that it cannot be read, which the driver refuses to read: asked through libusb as
    // one that the driver lacks, the kernel refused each of them, the driver holding the interface.
    if (range && range->writeOnly) {
        logDebug("the driver tells control 0x%x write-only", info.driverControl);
        return true;
    }
    const std::optional<int> value =
        range ? heardAgainIfRefusedForAMoment([&] { return camera_->control(info.driverControl); }) : std::nullopt;
    if (!value)
        return false;
    param.supported = true;
    param.actualSize = info.intendedSize;
    param.val = fromDriver(info, *value);
    if (info.hasMin)
        param.min = fromDriver(info, range->minimum);
    if (info.hasMax)
        param.max = fromDriver(info, range->maximum);
    if (info.hasDef)
        param.def = fromDriver(info, range->defaultValue);
    return true;
}

void SKBusProber::populateParam(SKUVCParam& param)
{
    constexpr int kCanGet = 0x01, kCanSet = 0x02;
    param = SKUVCParam{.ctrlInfo = param.ctrlInfo};
    if (silent_ || populateFromDriver(param) || silent_)
        return;
    const SKUVCControlInfo& info = param.ctrlInfo;
    QByteArray infoByte(1, '\0');
    const std::optional<int> moved = request(true, kGetInfo, info.unit, info.selector, infoByte);
    if (moved.value_or(0) < 1 || (byteAt(infoByte, 0) & (kCanGet | kCanSet)) != (kCanGet | kCanSet))
        return;
    SKUVCParam read{.supported = true, .ctrlInfo = info};
    const auto fails = [&] { param = SKUVCParam{.ctrlInfo = read.ctrlInfo}; };
    QByteArray current = carriesPayload(info) ? info.data : QByteArray(info.intendedSize, '\0');
    const std::optional<int> count = request(true, kGetCurrent, info.unit, info.selector, current);
    if (count.value_or(0) < 1)
        return fails();
    if (carriesPayload(info)) {
        read.ctrlInfo.data = current;
        switch (info.selector) {
        case 22:
            if (byteAt(current, 1) != 1 && byteAt(current, 1) != 2)
                return fails();
            read.val = byteAt(current, 1);
            break;
        case 18:
            if (byteAt(current, 2) > 2)
                return fails();
            read.val = byteAt(current, 2);
            read.actualSize = *count;
            break;
        case kVersionSelector:
            break;
        case 17:
            read.actualSize = *count;
            break;
        default:
            return fails();
        }
    } else {
        read.val = decode(info, current, *count);
        read.actualSize = *count;
    }
    for (const auto& [wanted, code, field] : {std::tuple(info.hasMin, kGetMinimum, &SKUVCParam::min),
                                              std::tuple(info.hasMax, kGetMaximum, &SKUVCParam::max),
                                              std::tuple(info.hasDef, kGetDefault, &SKUVCParam::def)}) {
        if (!wanted)
            continue;
        QByteArray bytes(info.intendedSize, '\0');
        const std::optional<int> limit = request(true, code, info.unit, info.selector, bytes);
        if (limit.value_or(0) < 1)
            return fails();
        read.*field = decode(info, bytes, *limit);
    }
    param = read;
}

int SKBusProber::entityOf(int unit) const
{
    // The extension units are addressed by their own numbers, for every request.
    if (unit == kCameraTerminal)
        return inputTerminalID_;
    if (unit == kProcessingUnit)
        return processingUnitID_;
    return unit;
}

std::optional<int> SKBusProber::request(bool get, int code, int unit, int selector, QByteArray& data)
{
    // While the video driver holds the video-control interface, only its own query reaches an extension unit.
    if (const int entity = entityOf(unit); camera_ && extensionUnitIDs_.contains(entity)) {
        // What is read as the camera connects stays as read for the connection, as the version, which tells how the
        // module's button is polled and its focus run: a module just plugged in may refuse it for a moment. Later
        // requests are polls and commands, which a refusal answers as it stands. The first query of each control since
        // the plugging in is made then, at which uvcvideo asks the control's length and capabilities, and answers a
        // refusal of either with ENOENT, as it does a control that the unit lacks.
        const QByteArray asked = data;
        const auto query = [&] {
            data = asked;
            return camera_->queryExtensionUnit(entity, selector, code, data);
        };
        if (settingUp_ || readingVersion_ ? heardAgainIfRefusedForAMoment(query, ENOENT) : heard(query))
            return int(data.size());
        const int error = errno;
        logDebug("the driver refused request 0x%x on selector %d of unit %d: %s", code, selector, unit,
                 std::strerror(error));
        errno = error;
        return std::nullopt;
    }
    int moved = LIBUSB_ERROR_NO_DEVICE;
    std::ignore = heard([&] {
        moved =
            libusb_control_transfer(handle_, kClassToInterface | (get ? LIBUSB_ENDPOINT_IN : 0), code,
                                    uint16_t(selector << 8), uint16_t(entityOf(unit) << 8 | interfaceNumber_),
                                    reinterpret_cast<unsigned char*>(data.data()), uint16_t(data.size()), kTimeoutMs);
        errno = moved == LIBUSB_ERROR_TIMEOUT ? ETIMEDOUT : 0;
        return moved >= 0;
    });
    if (moved < 0) {
        // A device that has gone tells nothing of what the driver holds.
        if (camera_ && moved != LIBUSB_ERROR_NO_DEVICE && !std::exchange(toldHeldUnit_, true))
            logWarning("the video driver holds unit %d of the camera: request 0x%x on selector %d failed (%d), and so "
                       "do the take-photo, stop, serial-number and other vendor packets of its standard units while "
                       "the system camera is used",
                       entityOf(unit), code, selector, moved);
        else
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
    // Read as the camera connects, before its stream opens.
    readingVersion_ = true;
    const auto read = qScopeGuard([this] { readingVersion_ = false; });
    QByteArray data = packet({0x7A, 0x10}, kVersionBytes);
    if (silent_ || request(true, kGetCurrent, unit, kVersionSelector, data).value_or(0) <= 0)
        return QString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data.sliced(2).split('\0').front());
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

bool SKBusProber::skrimDeviceDoFocus(int value)
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, value, 0x00, 0x00, 0xA7});
    const bool taken = setCur(customFocus_, int(customFocus_.ctrlInfo.data.size()));
    std::ignore = skrimDeviceFocusStatus();
    return taken;
}

int SKBusProber::skrim_get_focus_status()
{
    // The payload keeps its zero where the read fails.
    return focusState().value_or(0);
}

std::optional<int> SKBusProber::focusState()
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7});
    const bool moved = getCur(customFocus_).value_or(0) > 0;
    customFocus_.ctrlInfo.absVal = byteAt(customFocus_.ctrlInfo.data, 3);
    return moved ? std::optional(byteAt(customFocus_.ctrlInfo.data, 4)) : std::nullopt;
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
    if (!moved || !device_traits::isShutterPress(state, hardshotFlag))
        return false;
    emit Notifications::shared().takePhoto();
    return true;
}

bool SKBusProber::pushParamToDevice(SKUVCParam& param)
{
    const SKUVCControlInfo& info = param.ctrlInfo;
    if (param.actualSize <= 0)
        return false;
    // The driver may set another value than the one asked, rounded to the control's steps or kept within its limits,
    // as a switch at 0 or 1: the camera has the one that it answers.
    if (param.supported && info.driverControl && camera_) {
        const std::optional<int> set = camera_->setControl(info.driverControl, toDriver(info, param.val));
        if (set)
            param.val = fromDriver(info, *set);
        return set.has_value();
    }
    if (!carriesPayload(info)) {
        param.ctrlInfo.data = QByteArray(4, '\0');
        qToLittleEndian<qint32>(qint32(param.val), param.ctrlInfo.data.data());
    }
    return setCur(param, param.actualSize);
}

bool SKBusProber::resetParamToDefault(SKUVCParam& param)
{
    param.val = param.def;
    return pushParamToDevice(param);
}

bool SKBusProber::setValForParam(long value, SKUVCParam& param)
{
    const long double clamped =
        std::clamp<long double>(value, std::min(param.min, param.max), std::max(param.min, param.max));
    param.val = qint64(clamped);
    return pushParamToDevice(param);
}

bool SKBusProber::setSwitch(SKUVCParam& param, int value)
{
    param.val = value;
    return pushParamToDevice(param);
}

bool SKBusProber::setAutoExposureMode(int mode)
{
    if (mode == 1 || mode == 2 || mode == 4 || mode == 8)
        autoExposureMode_.val = mode;
    if (pushParamToDevice(autoExposureMode_))
        return true;
    return pushParamToDevice(exposureTime_);
}

bool SKBusProber::setDeviceFrequency(bool fiftyHertz)
{
    return setSwitch(standFrequency_, fiftyHertz ? 1 : 2);
}

QString SKBusProber::skrim_getDeviceFWVersion()
{
    constexpr int kBytes = 256;
    SKUVCParam version = control(kCameraTerminal, kVersionSelector, kBytes, packet({0x7A, 0x10}, kBytes));
    version.actualSize = kBytes;
    version.val = 3;
    std::ignore = setCur(version, kBytes);
    version.ctrlInfo.data = QByteArray(kBytes, '\0');
    std::ignore = getCur(version);
    const QByteArray& reply = version.ctrlInfo.data;
    const qsizetype first = reply.indexOf('"', 1);
    const qsizetype second = first < 0 ? -1 : reply.indexOf('"', first + 1);
    if (second < 0)
        return {};
    return QString::fromUtf8(reply.sliced(first + 1, second - first - 1));
}

bool SKBusProber::setCustomAfFocus(int value)
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, 0x00, value, 0x00, 0xA7});
    return setCur(customFocus_, int(customFocus_.ctrlInfo.data.size()));
}

int SKBusProber::skrimDeviceFocusStatus()
{
    customFocus_.ctrlInfo.data = packet({0x7A, 0x21, 0x00, 0x00, 0x00, 0xA7});
    std::ignore = getCur(customFocus_);
    customFocus_.ctrlInfo.absVal = byteAt(customFocus_.ctrlInfo.data, 3);
    return byteAt(customFocus_.ctrlInfo.data, 2);
}

int SKBusProber::customFocusState()
{
    resetCustomFocus();
    const qint64 state = customFocus_.val;
    return state >= 0 && state <= 2 ? int(state) : -1;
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
    if (setAutoFocus(false))
        std::ignore = setAutoFocus(true);
}

void SKBusProber::switchDocumentMode()
{
    if (rollSupported())
        std::ignore = setRoll(0);
}

} // namespace skrim
