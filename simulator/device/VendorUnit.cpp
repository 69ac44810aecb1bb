#include "simulator/device/VendorUnit.h"

#include "app/Managers/DeviceCatalogue/SKDeviceFeatures.h"
#include "app/Managers/DeviceCatalogue/SkrimDeviceCate.h"
#include "platform/FormatText.h"
#include "simulator/device/VideoStream.h"

#include <QtEndian>

namespace skrim::sim {
namespace {

constexpr int kCameraUnitOfVendor = 1;

enum Selector {
    FocusAuto = 8,
    TakePhoto = 10,
    PairSizes = 11,
    Acknowledgement = 13,
    SerialNumber = 14,
    Exposure = 15,
    Roll = 15,
    PictureProfile = 18,
    Lamp = 19,
    Button = 20,
    BuzzerAndFirmware = 21,
    StillSize = 23,
    Calibration = 24,
    Clock = 25,
    ExposureMode = 26,
    General = 29,
    MainsFrequency = 30,
    TypeText = 31,
};

constexpr int kBlockBytes = 4096;
constexpr int kSmallestStillSide = 64;
constexpr int kLargestStillSide = 8192;

/// The bytes of `pattern` ("??" is any byte), then only zeros.
bool matches(const QByteArray& packet, const QByteArray& pattern)
{
    const QList<QByteArray> wanted = pattern.split(' ');
    for (qsizetype index = 0; index < packet.size(); ++index) {
        const QByteArray byte = wanted.value(index, "00");
        if (byte != "??" && byte.toInt(nullptr, 16) != uint8_t(packet[index]))
            return false;
    }
    return true;
}

QString modelCodeOf(int deviceType)
{
    return formatText("SK0%03d", deviceType);
}

QString serialNumberOf(const QString& modelCode)
{
    return modelCode + "2401" + "000001";
}

QSize largestStillOfType(int deviceType)
{
    const double pixels = SKDeviceFeatures(deviceType).getMaxResolution();
    if (pixels == 0)
        return {2592, 1944};
    return {qRound(std::sqrt(pixels * 4 / 3)), qRound(std::sqrt(pixels * 3 / 4))};
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

struct VendorUnit::Command {
    Selector selector;
    int length;
    const char* pattern;
    /// Absent where the command changes nothing that the simulation shows.
    void (*act)(VendorUnit& unit) = nullptr;
};

const std::vector<VendorUnit::Command>& VendorUnit::commands()
{
    using U = VendorUnit;
    // clang-format off
    static const std::vector<Command> table{
        {FocusAuto, 1, "00"},
        {FocusAuto, 1, "01"},
        {Roll, 2, "?? ??"},
        {TakePhoto, 5, "7A 10 A9 00 A7", [](U& u) { u.wiring_.takePhoto(); }},
        {Acknowledgement, 5, "7A 20 A9 00 A7", [](U& u) { u.wiring_.video.acknowledge(); }},
        {Acknowledgement, 5, "7A 30 A9 00 A7", [](U& u) { u.wiring_.video.acknowledge(); }},
        {SerialNumber, 21, "7A FF 00 10 A7 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F",
         [](U& u) { u.serialNumberAsked_ = true; }},
        {SerialNumber, 21, "7A 20 00 00 A7", [](U& u) { u.serialNumberAsked_ = false; }},
        {Exposure, 5, "7A FF 00 10 A7"},
        {Exposure, 5, "7A 10 ?? 02 ??", [](U& u) { u.autoExposure_ = true; }},
        {Exposure, 5, "7A 10 ?? 00 ??", [](U& u) { u.autoExposure_ = false; }},
        {Exposure, 6, "7A 30 B9 ?? ?? A7"},
        {PictureProfile, 5, "7A 90 00 00 A7"},
        {PictureProfile, 5, "7A 90 01 00 A7"},
        {Lamp, 5, "7A 40 BD B2 A7"},
        {Lamp, 5, "7A 50 BD B2 A7"},
        {Button, 256, "7A 10 9E 01 A7", [](U& u) { u.buttonArmed_ = true; }},
        {Button, 256, "7A 10 9E 00 A7", [](U& u) { u.buttonArmed_ = false; }},
        {BuzzerAndFirmware, 6, "7A 01 B8 0B 32 A7", [](U& u) { u.buzzerOn_ = true; }},
        {BuzzerAndFirmware, 6, "7A 00 B8 0B 32 A7", [](U& u) { u.buzzerOn_ = false; }},
        {Calibration, kBlockBytes, "00 10", [](U& u) { u.calibrationLengthAsked_ = true; }},
        {Calibration, kBlockBytes, "00 20", [](U& u) { u.calibrationLengthAsked_ = false; u.calibrationOffset_ = 0; }},
        {Clock, 256, "7A 30 C3 ?? ?? ?? ?? ?? ?? ?? A7"},
        {General, 64, "7A 10"},
        {General, 256, "7A 10"},
        {General, 30, "00 B0", [](U& u) { u.wiring_.video.stop(); }},
        {General, 30, "7A 80 BD B2 A7"},
        {General, 30, "7A 40 00 32 FA", [](U& u) { u.buzzerOn_ = true; }},
        {General, 30, "7A 50 00 32 FA", [](U& u) { u.buzzerOn_ = false; }},
        {MainsFrequency, 4, "7A 10 AB A7"},
        {MainsFrequency, 4, "7A 20 B8 A7"},
    };
    // clang-format on
    return table;
}

VendorUnit::VendorUnit(Wiring wiring) : wiring_(std::move(wiring)), stillSize_(largestStillOfType(wiring_.deviceType))
{
}

bool VendorUnit::set(int selector, const QByteArray& packet)
{
    if (selector == BuzzerAndFirmware && packet.size() == FirmwareUpdate::kPacketBytes)
        return receiveFirmware(packet);
    if (selector == StillSize)
        return setStillSize(packet);

    const auto command = std::ranges::find_if(commands(), [&](const Command& known) {
        return known.selector == selector && known.length == packet.size() && matches(packet, known.pattern);
    });
    if (command == commands().end())
        return false;
    if (command->act)
        command->act(*this);
    return true;
}

bool VendorUnit::setStillSize(const QByteArray& packet)
{
    if (packet.size() != 8 || !matches(packet, "7A 21 ?? ?? ?? ?? ?? A7"))
        return false;
    const int width = qFromBigEndian<quint16>(packet.constData() + 3);
    const int height = qFromBigEndian<quint16>(packet.constData() + 5);
    if (std::min(width, height) < kSmallestStillSide || std::max(width, height) > kLargestStillSide)
        return false;
    interpolates_ = packet[2];
    stillSize_ = {width, height};
    return true;
}

bool VendorUnit::receiveFirmware(const QByteArray& packet)
{
    const FirmwareUpdate::Outcome outcome = wiring_.firmware.receive(packet, wiring_.faults);
    if (outcome == FirmwareUpdate::Outcome::Installed)
        wiring_.restart();
    return outcome != FirmwareUpdate::Outcome::Refused;
}

std::optional<QByteArray> VendorUnit::get(int selector, int length)
{
    const std::optional<QByteArray> bytes = answer(selector, length);
    return bytes ? std::optional(bytes->leftJustified(length, '\0', true)) : std::nullopt;
}

std::optional<QByteArray> VendorUnit::answer(int selector, int length)
{
    const auto is = [=](Selector wanted, int wantedLength) { return selector == wanted && length == wantedLength; };
    if (is(PairSizes, 256))
        return wiring_.video.pendingSizes();
    if (is(SerialNumber, 21))
        return hex("7A 30 00 10 A7") + (serialNumberAsked_ ? serialNumber() : QByteArray());
    if (is(BuzzerAndFirmware, 6))
        return hex(buzzerOn_ ? "7A 01 B8 0B 32 A7" : "7A 00 B8 0B 32 A7");
    if (is(BuzzerAndFirmware, FirmwareUpdate::kPacketBytes))
        return wiring_.firmware.answer();
    if (is(StillSize, 8))
        return stillSizePacket();
    if (selector == Calibration && length <= kBlockBytes)
        return nextCalibrationBlock(length);
    if (is(Roll, 2))
        return hex("00 00");
    if (is(ExposureMode, 255))
        return hex(autoExposure_ ? "02" : "00");
    if (is(General, 64) || is(General, 256))
        return hex("7A 10") + '"' + wiring_.firmware.version() + '"';
    if (is(General, 30))
        return hex(buzzerOn_ ? "7A 80 01" : "7A 80 00");
    if (is(TypeText, 256))
        return hardwareFamilyOfSerialNumber(serialNumberOf(modelCodeOf(wiring_.deviceType))).toLatin1();
    return std::nullopt;
}

namespace {

constexpr int kKexUnit = 9;
constexpr int kZndrUnit = 3;
constexpr int kFocusPollsOfARun = 4;

enum ExtensionSelector {
    ZndrButton = 1,
    KexButton = 17,
    KexFocus = 18,
    AutoFocusMode = 22,
    Version = 29,
};

} // namespace

bool VendorUnit::hasControl(int unit, int selector)
{
    return unit == kCameraUnitOfVendor || extensionControlSize(unit, selector).has_value();
}

std::optional<int> VendorUnit::extensionControlSize(int unit, int selector)
{
    const auto control = std::ranges::find_if(kExtensionControls, [=](const ExtensionControl& known) {
        return known.unit == unit && known.selector == selector;
    });
    return control == kExtensionControls.end() ? std::nullopt : std::optional(control->size);
}

bool VendorUnit::setExtension(int unit, int selector, const QByteArray& packet)
{
    if (unit == kZndrUnit)
        return selector == ZndrButton && packet == hex("05 10 00 FF");
    if (unit != kKexUnit)
        return false;
    if (selector == KexButton && (packet == hex("7A 20 00 A7") || packet == hex("7A 20 00 A7 00 00"))) {
        buttonLatched_ = false;
        return true;
    }
    if (selector == KexFocus && packet.size() == 6 && matches(packet, "7A 21 02 00 00 A7")) {
        focusPollsLeft_ = kFocusPollsOfARun;
        return true;
    }
    return selector == KexFocus && packet.size() == 6 && matches(packet, "7A 21 00 ?? 00 A7");
}

std::optional<QByteArray> VendorUnit::getExtension(int unit, int selector, int length)
{
    if (unit == kZndrUnit && selector == ZndrButton && length == 4) {
        // The state of a press is 02, which no model masks.
        return hex("05 10") + char(std::exchange(buttonLatched_, false) ? 0x02 : 0x00) + hex("FF");
    }
    if (unit != kKexUnit)
        return std::nullopt;
    if (selector == Version && length == 64)
        return (hex("7A 10") + wiring_.ispVersion.toUtf8()).leftJustified(length, '\0', true);
    if (selector == KexButton && length == 4)
        return hex("7A 20") + char(buttonLatched_ ? 0x01 : 0x00) + hex("A7");
    if (selector == KexFocus && length == 6) {
        const bool focusing = focusPollsLeft_ > 0 && --focusPollsLeft_ > 0;
        return hex("7A 21 00 44") + char(focusing ? 0x00 : 0x01) + hex("A7");
    }
    if (selector == AutoFocusMode && length == 6)
        return hex("7A") + char(autoFocusMode_) + hex("A7 00 00 00");
    return std::nullopt;
}

QByteArray VendorUnit::serialNumber()
{
    const bool isUnknown = wiring_.faults.strikes(Fault::UnknownSerial).has_value();
    return serialNumberOf(isUnknown ? QString("ZZ9999") : modelCodeOf(wiring_.deviceType)).toLatin1();
}

QByteArray VendorUnit::stillSizePacket() const
{
    QByteArray packet = hex("7A 21 00 00 00 00 00 A7");
    packet[2] = interpolates_;
    qToBigEndian<quint16>(stillSize_.width(), packet.data() + 3);
    qToBigEndian<quint16>(stillSize_.height(), packet.data() + 5);
    return packet;
}

QByteArray VendorUnit::nextCalibrationBlock(int length)
{
    if (calibrationLengthAsked_)
        return littleEndian(wiring_.calibration.size(), 2);
    return wiring_.calibration.mid(std::exchange(calibrationOffset_, calibrationOffset_ + length), length);
}

} // namespace skrim::sim
