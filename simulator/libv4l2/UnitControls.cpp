#include "simulator/libv4l2/UnitControls.h"

#include "simulator/device/CameraFunction.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <tuple>
#include <vector>

namespace skrim::sim {

namespace {

// The requests of the USB Video Class that the driver passes on.
constexpr int kSetCurrent = 0x01;
constexpr int kGetCurrent = 0x81;
constexpr int kGetMinimum = 0x82;
constexpr int kGetMaximum = 0x83;
constexpr int kGetResolution = 0x84;
constexpr int kGetLength = 0x85;
constexpr int kGetInfo = 0x86;
constexpr int kGetDefault = 0x87;
constexpr int kCanGet = 0x01;
constexpr int kCanSet = 0x02;

/// The entity of a mapping that names the camera terminal.
constexpr std::array<uint8_t, 16> kCameraTerminalGuid{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

int failure(int error)
{
    errno = error;
    return -1;
}

/// The selectors of each extension unit of the video-control interface, as its descriptor has them: the driver knows
/// no other.
std::map<int, std::set<int>> extensionUnitsOf(const QByteArray& configuration)
{
    constexpr int kInterface = 4, kClassInterface = 0x24, kExtensionUnitSubtype = 6;
    std::map<int, std::set<int>> units;
    bool inVideoControl = false;
    for (qsizetype at = 0; at + 2 < configuration.size() && configuration[at] > 0; at += uint8_t(configuration[at])) {
        const auto byte = [&](qsizetype offset) {
            return at + offset < configuration.size() ? uint8_t(configuration[at + offset]) : uint8_t(0);
        };
        if (byte(1) == kInterface)
            inVideoControl = byte(5) == 0x0E && byte(6) == 0x01;
        if (!inVideoControl || byte(1) != kClassInterface || byte(2) != kExtensionUnitSubtype)
            continue;
        const int pins = byte(21);
        const int controlBytes = byte(22 + pins);
        std::set<int>& selectors = units[byte(3)];
        for (int bit = 0; bit < 8 * controlBytes; ++bit)
            if (byte(23 + pins + bit / 8) & (1 << bit % 8))
                selectors.insert(bit + 1);
    }
    return units;
}

// The driver keeps what it learns of a device until the device goes, whoever opened it: the mappings, and GET_INFO and
// GET_LEN of each control of an extension unit, which it reads at the first query of the control.
std::mutex mappingsMutex;
std::map<QString, std::vector<MappedControl>> mappings;
std::map<std::tuple<QString, int, int>, std::pair<int, int>> extensionControls;

std::optional<std::pair<int, int>> knownExtensionControl(const QString& device, int unit, int selector)
{
    const std::lock_guard lock(mappingsMutex);
    const auto known = extensionControls.find({device, unit, selector});
    return known == extensionControls.end() ? std::nullopt : std::optional(known->second);
}

} // namespace

UnitControls::UnitControls(QString device, const QByteArray& configuration, Request request)
    : device_(std::move(device)), extensionUnits_(extensionUnitsOf(configuration)), request_(std::move(request))
{
}

std::optional<MappedControl> UnitControls::mapped(quint32 id) const
{
    const std::lock_guard lock(mappingsMutex);
    for (const MappedControl& control : mappings[device_])
        if (control.id == id)
            return control;
    return std::nullopt;
}

/// Only for a control that an extension unit's descriptor names, with the length that the device gives for it, and
/// with a request that the device allows on it.
int UnitControls::query(uvc_xu_control_query& query)
{
    const auto unit = extensionUnits_.find(query.unit);
    if (unit == extensionUnits_.end() || !unit->second.contains(query.selector))
        return failure(ENOENT);
    std::optional<std::pair<int, int>> known = knownExtensionControl(device_, query.unit, query.selector);
    if (!known) {
        // A request that fails ends the query, whatever its error, with ENOENT, as with a control that the unit
        // lacks: the control is asked again at its next query.
        const std::optional<QByteArray> info = request_(kGetInfo, query.unit, query.selector, {}, 1);
        if (!info)
            return failure(ENOENT);
        const std::optional<QByteArray> length = request_(kGetLength, query.unit, query.selector, {}, 2);
        if (!length)
            return failure(ENOENT);
        known = {uint8_t(info->at(0)), uint8_t(length->at(0)) | uint8_t(length->at(1)) << 8};
        const std::lock_guard lock(mappingsMutex);
        extensionControls[{device_, query.unit, query.selector}] = *known;
    }
    const auto [info, size] = *known;
    int wanted = size;
    int needed = 0;
    switch (query.query) {
    case kGetCurrent:
        needed = kCanGet;
        break;
    case kSetCurrent:
        needed = kCanSet;
        break;
    case kGetMinimum:
    case kGetMaximum:
    case kGetResolution:
    case kGetDefault:
        break;
    case kGetLength:
        wanted = 2;
        break;
    case kGetInfo:
        wanted = 1;
        break;
    default:
        return failure(EINVAL);
    }
    if (query.size != wanted)
        return failure(ENOBUFS);
    if ((info & needed) != needed)
        return failure(EBADRQC);
    const QByteArray sent =
        query.query == kSetCurrent ? QByteArray(reinterpret_cast<const char*>(query.data), query.size) : QByteArray();
    const std::optional<QByteArray> moved = request_(query.query, query.unit, query.selector, sent, query.size);
    if (!moved)
        return -1;
    if (query.query != kSetCurrent)
        std::memcpy(query.data, moved->constData(), moved->size());
    return 0;
}

/// For a control of the camera terminal that its descriptor names.
int UnitControls::map(const uvc_xu_control_mapping& mapping)
{
    constexpr int kCameraTerminal = 1;
    if (!std::ranges::equal(mapping.entity, kCameraTerminalGuid) || mapping.offset != 0 || mapping.size % 8 ||
        mapping.size == 0 || mapping.size > 32 || mapping.v4l2_type != V4L2_CTRL_TYPE_INTEGER)
        return failure(EINVAL);
    if (!request_(kGetInfo, kCameraTerminal, mapping.selector, {}, 1))
        return failure(ENOENT);
    const std::lock_guard lock(mappingsMutex);
    std::vector<MappedControl>& mapped = mappings[device_];
    if (std::ranges::count(mapped, mapping.id, &MappedControl::id) ||
        std::ranges::count(kCameraControls, mapping.id, &CameraControlRange::id))
        return failure(EEXIST);
    mapped.push_back({mapping.id, QByteArray(reinterpret_cast<const char*>(mapping.name)), kCameraTerminal,
                      mapping.selector, mapping.size / 8, mapping.data_type == UVC_CTRL_DATA_TYPE_SIGNED});
    return 0;
}

std::optional<qint64> UnitControls::read(const MappedControl& control, int request)
{
    const std::optional<QByteArray> bytes = request_(request, control.unit, control.selector, {}, control.bytes);
    if (!bytes)
        return std::nullopt;
    qint64 value = 0;
    for (int index = control.bytes - 1; index >= 0; --index)
        value = value << 8 | uint8_t(bytes->at(index));
    const qint64 sign = qint64(1) << (8 * control.bytes - 1);
    return control.isSigned && (value & sign) ? value - 2 * sign : value;
}

int UnitControls::queryMapped(const MappedControl& control, v4l2_queryctrl& query)
{
    const std::optional<qint64> minimum = read(control, kGetMinimum);
    const std::optional<qint64> maximum = read(control, kGetMaximum);
    const std::optional<qint64> standard = read(control, kGetDefault);
    if (!minimum || !maximum || !standard)
        return -1;
    query = {.id = control.id,
             .type = V4L2_CTRL_TYPE_INTEGER,
             .minimum = qint32(*minimum),
             .maximum = qint32(*maximum),
             .step = 1,
             .default_value = qint32(*standard)};
    std::strncpy(reinterpret_cast<char*>(query.name), control.name.constData(), sizeof query.name - 1);
    return 0;
}

int UnitControls::mappedValue(const MappedControl& control, v4l2_control& value, bool set)
{
    if (!set) {
        const std::optional<qint64> current = read(control, kGetCurrent);
        if (!current)
            return -1;
        value.value = qint32(*current);
        return 0;
    }
    // The driver keeps a value within the control's limits.
    const std::optional<qint64> minimum = read(control, kGetMinimum);
    const std::optional<qint64> maximum = read(control, kGetMaximum);
    if (!minimum || !maximum)
        return -1;
    value.value = qint32(std::clamp<qint64>(value.value, *minimum, *maximum));
    QByteArray bytes;
    for (int index = 0; index < control.bytes; ++index)
        bytes += char(quint32(value.value) >> 8 * index);
    return request_(kSetCurrent, control.unit, control.selector, bytes, control.bytes) ? 0 : -1;
}

} // namespace skrim::sim
