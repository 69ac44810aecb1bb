// The class-specific descriptors of USB Audio Class interfaces, in the layouts of the first and the second version of
// the class (the interface protocol tells which).

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"

#include <utility>

namespace skrim {

using bus_probe::text;

namespace {

enum Subclass { AudioControl = 1, AudioStreaming = 2 };

using Names = std::initializer_list<std::pair<int, const char*>>;

const char* nameOf(Names names, uint32_t number, const char* other)
{
    for (const auto& [key, name] : names)
        if (uint32_t(key) == number)
            return name;
    return other;
}

const Names kSharedTerminals = {{0x100, "USB Undefined"},
                                {0x1FF, "USB vendor specific"},
                                {0x400, "Bi-directional Terminal, Undefined"},
                                {0x401, "Bi-directional Handset"},
                                {0x402, "Bi-directional Headset"},
                                {0x403, "Bi-directional Speakerphone (no echo reduction)"},
                                {0x404, "Bi-directional Speakerphone (echo supression)"},
                                {0x405, "Bi-directional Speakerphone (echo canceling)"},
                                {0x500, "Telephony Terminal, Undefined"},
                                {0x501, "Telephony Phoneline"},
                                {0x502, "Telephony Telephone"},
                                {0x503, "Telephony Down Line Phone"},
                                {0x600, "External Undefined"},
                                {0x601, "Analog connector"},
                                {0x602, "Digital audio connector"},
                                {0x603, "Line connector"},
                                {0x604, "Legacy audio connector"},
                                {0x605, "S/PDIF interface"},
                                {0x606, "1394 DA stream"},
                                {0x607, "1394 DV stream soundtrack"},
                                {0x700, "Embedded Terminal Undefined"},
                                {0x704, "Embedded Digital Audio Tape"},
                                {0x705, "Embedded Digital Compact Cassette"},
                                {0x706, "Embedded MiniDisk"},
                                {0x707, "Embedded Analog Tape"},
                                {0x712, "Embedded Multi-track Recorder"}};

const Names kInputTerminals = {{0x101, "USB streaming"},
                               {0x200, "Input Undefined"},
                               {0x201, "Microphone"},
                               {0x202, "Desktop microphone"},
                               {0x203, "Personal microphone"},
                               {0x204, "Omni-directional microphone"},
                               {0x205, "Microphone array"},
                               {0x206, "Processing microphone array"},
                               {0x703, "Embedded Audio CD"},
                               {0x708, "Embedded Vinyl Record Player"},
                               {0x709, "Embedded VCR Audio"},
                               {0x70A, "Embedded Video Disk Audio"},
                               {0x70B, "Embedded DVD Audio"},
                               {0x70C, "Embedded TV Tuner Audio"},
                               {0x70D, "Embedded Satellite Receiver Audio"},
                               {0x70E, "Embedded Cable Tuner Audio"},
                               {0x70F, "Embedded DSS Audio"},
                               {0x710, "Embedded Radio Receiver"},
                               {0x713, "Embedded Synthesizer"}};

const Names kOutputTerminals = {{0x101, "USB Isochronous Stream"},
                                {0x300, "Output Undefined"},
                                {0x301, "Speaker"},
                                {0x302, "Headphones"},
                                {0x303, "Head Mounted Display Audio"},
                                {0x304, "Desktop speaker"},
                                {0x305, "Room speaker"},
                                {0x306, "Communication speaker"},
                                {0x307, "Low frequency effects speaker"},
                                {0x701, "Embedded Level Calibration Noise"},
                                {0x702, "Embedded Equalization Noise"},
                                {0x708, "Phonograph"},
                                {0x709, "VCR Audio"},
                                {0x70A, "Video Disc Audio"},
                                {0x70B, "DVD Audio"},
                                {0x70C, "TV Tuner Audio"},
                                {0x70D, "Satellite Receiver Audio"},
                                {0x70E, "Cable Tuner Audio"},
                                {0x70F, "DSS Audio"},
                                {0x710, "Radio Receiver"},
                                {0x711, "Embedded AM/FM Radio Transmitter"},
                                {0x713, "Synthesizer"}};

const char* terminalName(uint32_t type, bool input)
{
    const char* shared = nameOf(kSharedTerminals, type, nullptr);
    if (shared)
        return shared;
    return input ? nameOf(kInputTerminals, type, "Invalid Input Terminal Type")
                 : nameOf(kOutputTerminals, type, "Invalid Output Terminal Type");
}

const char* const kSpatialNames[] = {"               ^.  Left Front",     "              ^..  Right Front",
                                     "             ^...  Center",         "            ^....  Low Frequency Effects",
                                     "           ^.....  Left Surround",  "          ^......  Right Surround",
                                     "         ^.......  Left of Center", "        ^........  Right of Center",
                                     "       ^.........  Surround",       "      ^..........  Side Left",
                                     "     ^...........  Side Right",     "    ^............  Top"};

class AudioLines {
public:
    AudioLines(DescriptorBytes bytes, BusProbeDevice& device) : bytes_(bytes), device_(device) {}

    bool need(size_t needed, int depth = 3)
    {
        if (bytes_.size() >= needed)
            return true;
        add("Truncated Descriptor:", bus_probe::truncatedText(bytes_.size(), needed), depth);
        return false;
    }
    bool has(size_t offset, size_t count = 1) const { return bytes_.has(offset, count); }
    uint32_t field(size_t offset, size_t size = 1) const { return bytes_.number(offset, size); }
    void add(const QString& name, const QString& value, int depth = 3) { device_.addProperty(name, value, depth); }
    void decimal(const char* name, size_t offset, size_t size = 1, int depth = 3)
    {
        if (has(offset, size))
            add(name, text("%u", field(offset, size)), depth);
    }
    void id(const char* name, size_t offset)
    {
        if (!has(offset))
            return;
        const uint32_t value = field(offset);
        add(name, value == 0 ? text("%u [NONE]", value) : text("%u", value));
    }
    void pins(const char* format, size_t countOffset, int firstNumber)
    {
        const uint32_t count = field(countOffset);
        for (uint32_t pin = 0; pin < count && has(countOffset + 1 + pin); ++pin)
            add(text(format, int(pin) + firstNumber), text("%u", field(countOffset + 1 + pin)));
    }
    /// Rows of up to 16 bytes, "%02X " each, as long as bLength says.
    void hexDump(int depth = 3)
    {
        const size_t length = std::min<size_t>(bytes_.u8(0), bytes_.size());
        for (size_t row = 0; row < length; row += 16) {
            QString line;
            for (size_t offset = row; offset < std::min(length, row + 16); ++offset)
                line += text("%02X ", bytes_.u8(offset));
            add("Dump Contents (hex):", line, depth);
        }
    }
    void channelConfiguration(size_t offset, size_t size)
    {
        const uint32_t configuration = field(offset, size);
        QString digits;
        for (int bit = 15; bit >= 0; --bit)
            digits += configuration & (1u << bit) ? '1' : '0';
        add("Spatial config of channels:", digits);
        for (int bit = 0; bit < 12; ++bit)
            if (configuration & (1u << bit))
                add("", kSpatialNames[bit]);
    }
    DescriptorBytes bytes() const { return bytes_; }

private:
    DescriptorBytes bytes_;
    BusProbeDevice& device_;
};

QString title(int subclass, int subtype, bool secondVersion)
{
    static const char* const control[] = {nullptr,
                                          "Audio Control Class Specific Header",
                                          "Audio Class Specific Input Terminal",
                                          "Audio Class Specific Output Terminal",
                                          "Audio Class Specific Mixer Unit",
                                          "Audio Class Specific Selector Unit",
                                          "Audio Class Specific Feature",
                                          "Audio Class Specific Processing Unit",
                                          "Audio Class Specific Extension",
                                          nullptr,
                                          "Audio Class Specific Clock Source",
                                          "Audio Class Specific Clock Selector",
                                          "Audio Class Specific Clock Multiplier"};
    if (subclass == AudioControl) {
        const bool known = subtype >= 1 && subtype <= (secondVersion ? 12 : 8) && control[subtype];
        return known ? control[subtype] : "Uknown AC_CONTROL_SUBCLASS SubClass";
    }
    if (subclass == AudioStreaming)
        return subtype == 1   ? "Audio Control Class Specific Header"
               : subtype == 2 ? "Audio Class Specific Audio Data Format"
                              : "Uknown AC_STREAM_SUBCLASS Type";
    return "Uknown Interface SubClass Type";
}

QString version(uint16_t bcd)
{
    return text("%1x%1x.%1x%1x", (bcd >> 12) & 0xF, (bcd >> 8) & 0xF, (bcd >> 4) & 0xF, bcd & 0xF);
}

const char* lockDelayUnits(uint32_t units)
{
    return units == 0   ? "(UNDEFINED)"
           : units == 1 ? "(Milliseconds)"
           : units == 2 ? "(Decoded PCM Samples)"
                        : "(RESERVED)";
}

const char* lockDelayWord(uint32_t units)
{
    return units == 1 ? "ms" : units == 2 ? "Decoded PCM Samples" : "";
}

void endpoint(AudioLines& lines, bool secondVersion)
{
    lines.add("Class-Specific AS Audio EndPoint", "", 2);
    if (!lines.need(secondVersion ? 8 : 7))
        return;
    const uint32_t attributes = lines.field(3);
    if (!secondVersion) {
        lines.add("Attributes:", text("0x%02x  %s %s %s", attributes, attributes & 1 ? "Sample Frequency," : "",
                                      attributes & 2 ? "Pitch," : "", attributes & 0x80 ? "MaxPacketsOnly" : ""));
    } else {
        lines.add("Attributes:", text("0x%02x  %s", attributes, attributes & 0x80 ? "MaxPacketsOnly" : ""));
        lines.add("bmControls:", text("0x%02x", lines.field(4)));
    }
    const size_t unitsOffset = secondVersion ? 5 : 4;
    const uint32_t units = lines.field(unitsOffset);
    lines.add("bLockDelayUnits:", text("0x%02x  %s", units, lockDelayUnits(units)));
    lines.add("wLockDelay:", text("%d %s", int(lines.field(unitsOffset + 1, 2)), lockDelayWord(units)));
}

QString firstVersionChannelName(size_t channel)
{
    static const char* const names[] = {
        "Master Channel:......................... ( ", "Left Front:............................. ( ",
        "Right Front:............................ ( ", "Center Front:........................... ( ",
        "Low Frequency Enhancement:.............. ( ", "Left Surround:.......................... ( ",
        "Right Surround:......................... ( ", "Left of Center:......................... ( ",
        "Right of Center:........................ ( ", "Surround:............................... ( ",
        "Side Left:.............................. ( ", "Side Right:............................. ( ",
        "Side Left:.............................. ( "};
    return channel < std::size(names) ? names[channel] : "Unknown spatial relation:............... ( ";
}

QString firstVersionControls(DescriptorBytes controls)
{
    if (controls.size() != 1 && controls.size() != 2)
        return "** UNDEFINED ATTRIBUTES **";
    QString list;
    uint8_t low = controls.u8(0);
    if (controls.size() == 2) {
        const uint8_t high = controls.u8(1);
        if (high > 3)
            list += "Reserved, ";
        if (high & 2)
            list += "Loudness, ";
        if (high & 1)
            list += "Bass Boost, ";
    }
    if (controls.u8(0) != 0 || controls.u8(1) != 0) {
        static const char* const names[] = {
            "Mute, ", "Volume, ", "Bass, ", "Midi, ", "Treble, ", "Graphic Equalizer, ", "Automatic Gain, ", "Delay, "};
        for (int bit = 7; bit >= 0; --bit)
            if (low & (1 << bit))
                list += names[bit];
        list.chop(2);
    }
    return list;
}

QString secondVersionControls(uint32_t controls)
{
    static const char* const names[] = {
        "Mute:",     "Volume:",     "Bass:",     "Mid:",       "Treble:",       "Graphic EQ:",     "AGC:",
        "Delay:",    "Bass Boost:", "Loudness:", "InputGain:", "InputGainPad:", "Phase Inverter:", "UnderFlow:",
        "OverFlow:", "Reserved:"};
    static const char* const access[] = {"", "RO ", "Invalid ", "RW "};
    QString list;
    for (int field = 0; field < 16; ++field) {
        const uint32_t value = (controls >> (2 * field)) & 3;
        if (value != 0)
            list += QString(names[field]) + access[value];
    }
    return list;
}

void featureUnit(AudioLines& lines, bool secondVersion)
{
    if (!lines.need(secondVersion ? 6 : 7))
        return;
    lines.decimal("Unit ID:", 3);
    lines.decimal("Source ID:", 4);
    const uint32_t length = lines.field(0);
    size_t controlSize = 4;
    size_t first = 5;
    if (!secondVersion) {
        controlSize = lines.field(5);
        first = 6;
        lines.decimal("Control Size:", 5);
        if (controlSize == 0) {
            lines.add("Number of Channels (ch):", "unknown (a control size of 0)");
            return;
        }
    }
    const size_t fixedBytes = secondVersion ? 6 : 7;
    const int channels = length >= fixedBytes ? int((length - fixedBytes) / controlSize) - 1 : -1;
    lines.add("Number of Channels (ch):", text("%u", unsigned(channels)));
    for (int channel = 0; channel <= channels; ++channel) {
        const size_t offset = first + size_t(channel) * controlSize;
        if (!lines.has(offset, controlSize))
            break;
        const DescriptorBytes controls = lines.bytes().sub(offset, controlSize);
        const QString name = !secondVersion ? firstVersionChannelName(size_t(channel))
                             : channel == 0 ? QString("Master Channel:......................... ( ")
                             : channel < 10 ? text("Channel %d:............................. ( ", channel)
                                            : text("Channel %2d:............................ ( ", channel);
        const QString controlText =
            secondVersion ? secondVersionControls(controls.u32(0)) : firstVersionControls(controls);
        lines.add(" ", name + controlText + " )");
    }
    const size_t nameOffset = first + size_t(std::max(channels + 1, 0)) * controlSize;
    if (secondVersion)
        lines.id("Feature Unit Name String Index:", nameOffset);
    else
        lines.decimal("Feature Unit Name String Index:", nameOffset);
}

void processingUnit(AudioLines& lines, bool secondVersion)
{
    if (!lines.need(7))
        return;
    lines.decimal("Unit ID:", 3);
    lines.add("Process Type:", text("0x%04x", lines.field(4, 2)));
    lines.decimal("Number of Input Pins:", 6);
    lines.pins("SourceID(%u):", 6, 0);
    const size_t after = 7 + lines.field(6);
    lines.decimal("Number of Channels:", after);
    if (lines.has(after + 1, 2))
        lines.add("Channel Configuration:", text("0x%04x", lines.field(after + 1, 2)));
    if (!secondVersion) {
        lines.decimal("Channel Names:", after + 3);
        lines.decimal("Control Size:", after + 4);
        if (lines.has(after + 5, 2))
            lines.add("Controls:", text("0x%04x", lines.field(after + 5, 2)));
        lines.decimal("Process Unit Name:", after + 7);
        return;
    }
    lines.decimal("Channel Names:", after + 5);
    if (lines.has(after + 6, 2))
        lines.add("Controls:", text("0x%04x", lines.field(after + 6, 2)));
    lines.decimal("Process Unit Name:", after + 8);
}

void control(AudioLines& lines, int subtype, bool secondVersion)
{
    switch (subtype) {
    case 1:
        if (!lines.need(secondVersion ? 9 : 8))
            return;
        lines.add("Descriptor Version Number:", version(uint16_t(lines.field(3, 2))));
        if (secondVersion) {
            lines.decimal("Category:", 5);
            lines.decimal("Class Specific Size:", 6, 2);
            lines.decimal("bmControls:", 8);
        } else {
            lines.decimal("Class Specific Size:", 5, 2);
            lines.decimal("Number of Audio Interfaces:", 7);
            for (uint32_t index = 0; index < lines.field(7) && lines.has(8 + index); ++index)
                lines.decimal("Audio Interface Number:", 8 + index);
        }
        break;
    case 2: {
        if (!lines.need(secondVersion ? 17 : 12))
            return;
        lines.decimal("Terminal ID:", 3);
        const uint32_t type = lines.field(4, 2);
        lines.add("Input Terminal Type:", text("0x%x (%s)", type, terminalName(type, true)));
        lines.id("OutTerminal ID:", 6);
        lines.decimal("Number of Channels:", secondVersion ? 8 : 7);
        lines.channelConfiguration(secondVersion ? 9 : 8, secondVersion ? 4 : 2);
        lines.decimal("String index for first logical channel:", secondVersion ? 13 : 10);
        lines.id("Terminal Name String Index:", secondVersion ? 16 : 11);
        break;
    }
    case 3: {
        if (!lines.need(secondVersion ? 12 : 9))
            return;
        lines.decimal("Terminal ID:", 3);
        const uint32_t type = lines.field(4, 2);
        lines.add("Output Terminal Type:", text("0x%x (%s)", type, terminalName(type, false)));
        lines.id("InTerminal ID:", 6);
        lines.decimal("Source ID:", 7);
        lines.id("Terminal Name String Index:", secondVersion ? 11 : 8);
        break;
    }
    case 4:
    case 5:
        if (!lines.need(5))
            return;
        lines.decimal("Unit ID:", 3);
        lines.decimal("Number of pins:", 4);
        lines.pins("Source ID Pin[%d]:", 4, subtype == 4 ? 1 : 0);
        break;
    case 6:
        featureUnit(lines, secondVersion);
        if (!secondVersion) {
            lines.hexDump();
            return;
        }
        break;
    case 7:
        processingUnit(lines, secondVersion);
        break;
    case 8:
        if (!lines.need(7))
            return;
        lines.decimal("Unit ID:", 3);
        lines.add("Vendor Ext. Code:", text("0x%x", lines.field(4, 2)));
        lines.decimal("Number of Input Pins:", 6);
        lines.pins("Source ID Pin[%d]:", 6, 0);
        break;
    case 10: {
        if (!secondVersion || !lines.need(8))
            return;
        static const char* const clocks[] = {"External Clock", "Internal Fixed Clock", "Internal Variable Clock",
                                             "Internal Programmable Clock"};
        lines.decimal("Clock ID:", 3);
        const uint32_t attributes = lines.field(4);
        lines.add("Attributes:", QString(clocks[attributes & 3]) + (attributes & 4 ? " Sync'd to SOF" : ""));
        lines.decimal("Controls:", 5);
        lines.decimal("Associated Terminal:", 6);
        lines.id("Clock Source Name String Index:", 7);
        break;
    }
    case 11: {
        if (!secondVersion || !lines.need(5))
            return;
        lines.decimal("Clock ID:", 3);
        lines.pins("Clock Source ID Pin[%d]:", 4, 1);
        const size_t after = 5 + lines.field(4);
        lines.decimal("Controls:", after);
        lines.id("Clock Selector Name String Index:", after + 1);
        break;
    }
    case 12:
        if (!secondVersion || !lines.need(7))
            return;
        lines.decimal("Clock ID:", 3);
        lines.decimal("Clock Source ID:", 4);
        lines.decimal("Controls:", 5);
        lines.id("Clock Multiplier Name String Index:", 6);
        break;
    default:
        return;
    }
    const bool firstVersionDumps = subtype == 1 || subtype == 4 || subtype == 5 || subtype == 7 || subtype == 8;
    if (secondVersion || firstVersionDumps)
        lines.hexDump();
}

void streaming(AudioLines& lines, int subtype, bool secondVersion)
{
    if (subtype == 1) {
        lines.add("Audio Stream General", "");
        if (!lines.need(secondVersion ? 15 : 7, 4))
            return;
        lines.decimal("Endpoint Terminal ID:", 3, 1, 4);
        if (!secondVersion) {
            const uint32_t delay = lines.field(4);
            lines.add("Delay:", text("%u frames     %s", delay, delay == 0 ? "(Delay NOT SUPPORTED)" : ""), 4);
            static const char* const tags[] = {"TYPE_I_UNDEFINED", "PCM", "PCM8", "IEEE_FLOAT", "ALAW", "MULAW"};
            const uint32_t tag = lines.field(5, 2);
            lines.add("Format Tag:", text("0x%.4x (%s)", tag, tag < std::size(tags) ? tags[tag] : "Unknown Format ID"),
                      4);
            return;
        }
        const uint32_t formatType = lines.field(5);
        lines.decimal("Format Type:", 5, 1, 4);
        const uint32_t formats = lines.field(6, 4);
        QString formatText;
        if (formatType == 1) {
            static const char* const names[] = {"PCM ", "PCM8 ", "Float ", "ALAW ", "uLAW "};
            for (int bit = 0; bit < 32; ++bit)
                if (formats & (1u << bit))
                    formatText += bit < 5     ? QString(names[bit])
                                  : bit == 31 ? QString("RAW ")
                                              : text("Reserved:%d ", bit);
        } else {
            formatText = text("%u", formats);
        }
        lines.add("Formats", formatText, 4);
        lines.add("Number of Channels", text("%d", int(lines.field(10))), 4);
        lines.add("Channel Configuration", text("%u", lines.field(11, 4)), 4);
        lines.hexDump(4);
        return;
    }
    if (subtype == 2) {
        lines.add("Audio Stream Format Type Desc.", "");
        if (secondVersion) {
            if (!lines.need(6, 4))
                return;
            lines.decimal("Format Type:", 3, 1, 4);
            lines.decimal("Slot Size:", 4, 1, 4);
            lines.decimal("Bit Resolution:", 5, 1, 4);
            lines.hexDump(4);
            return;
        }
        if (!lines.need(8, 4))
            return;
        const uint32_t formatType = lines.field(3);
        lines.add("Format Type:", text("%u %s", formatType, formatType == 1 ? "PCM" : "NOT Supported by MacOS"), 4);
        const uint32_t channels = lines.field(4);
        lines.add("Number Of Channels:",
                  text("%u %s", channels,
                       channels == 1   ? "MONO"
                       : channels == 2 ? "STEREO"
                                       : "MULTICHANNEL"),
                  4);
        lines.decimal("Sub Frame Size:", 5, 1, 4);
        lines.decimal("Bit Resolution:", 6, 1, 4);
        const uint32_t rates = lines.field(7);
        lines.add("Sample Frequency Type:", text("0x%.2x (%s)", rates, rates == 0 ? "Continuous" : "Discrete"), 4);
        if (rates == 0) {
            if (lines.has(8, 6)) {
                lines.add("Lower Sample Freq:", text("%5u Hz", lines.field(8, 3)), 4);
                lines.add("Upper Sample Freq:", text("%5u Hz", lines.field(11, 3)), 4);
            }
            return;
        }
        for (uint32_t rate = 0; rate < rates && lines.has(8 + 3 * rate, 3); ++rate)
            lines.add("Sample Frequency:", text("%5u Hz", lines.field(8 + 3 * rate, 3)), 4);
        return;
    }
    lines.add("AudioStreaming Subclass", "");
}

} // namespace

void DecodeAudioInterfaceDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device)
{
    const bool secondVersion = device.lastInterfaceClassInfo.protocolNum >= 0x20;
    const int subclass = device.lastInterfaceClassInfo.subclassNum;
    AudioLines lines(bytes, device);
    const uint8_t type = bytes.u8(1);
    if (type == 0x25) {
        endpoint(lines, secondVersion);
        return;
    }
    if (type != 0x24)
        return;
    const int subtype = bytes.u8(2);
    lines.add(title(subclass, subtype, secondVersion), "", 2);
    if (subclass == AudioControl)
        control(lines, subtype, secondVersion);
    else if (subclass == AudioStreaming)
        streaming(lines, subtype, secondVersion);
}

} // namespace skrim
