// The class-specific descriptors of USB Video Class interfaces: video control (terminals and units) and video
// streaming (headers, formats and frames).

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"
#include "app/Managers/Device/BusProbe/ProbeHelpers.h"

namespace skrim {

using bus_probe::text;

namespace {

/// Texts built from runs of bytes stay within this.
constexpr qsizetype kMostValueBytes = 256;

enum Subclass { VideoControl = 1, VideoStreaming = 2 };

class VideoLines {
public:
    VideoLines(DescriptorBytes bytes, BusProbeDevice& device, UsbDeviceInterface* deviceInterface)
        : bytes_(bytes), device_(device), deviceInterface_(deviceInterface)
    {
    }

    /// False, with a line that says so, when the descriptor ends before `needed` bytes.
    bool need(size_t needed)
    {
        if (bytes_.size() >= needed)
            return true;
        add("Truncated Descriptor:", bus_probe::truncatedText(bytes_.size(), needed));
        return false;
    }

    void add(const QString& name, const QString& value, int depth = 3) { device_.addProperty(name, value, depth); }
    void decimal(const char* name, size_t offset, size_t size = 1) { add(name, text("%u", field(offset, size))); }
    void hex(const char* name, size_t offset, size_t size = 1) { add(name, text("0x%x", field(offset, size))); }
    void both(const char* name, size_t offset, size_t size) { add(name, hexAndDecimal(field(offset, size))); }
    void id(const char* name, size_t offset)
    {
        const uint8_t value = bytes_.u8(offset);
        add(name, value == 0 ? text("%u [NONE]", value) : text("%u", value));
    }
    /// The string line, or `indexName` with "0 [NONE]" for index 0.
    void string(const char* name, const char* indexName, size_t offset)
    {
        const uint8_t index = bytes_.u8(offset);
        if (index == 0)
            add(indexName, text("%u [NONE]", index));
        else
            device_.addStringProperty(name, index, deviceInterface_, 3);
    }
    void interval(const QString& name, size_t offset, int depth = 3)
    {
        const uint32_t value = bytes_.u32(offset);
        add(name, text("0x%x (%8.3f ms)", value, value / 10000.0), depth);
    }
    /// One line per set bit of the bytes from `offset`, named from `names` (8 to a byte); beyond them, `other`.
    void bits(size_t offset, size_t count, std::span<const char* const> names, const char* other)
    {
        for (size_t byte = 0; byte < count && bytes_.has(offset + byte); ++byte)
            for (int bit = 0; bit < 8; ++bit)
                if (bytes_.u8(offset + byte) & (1 << bit)) {
                    const size_t index = byte * 8 + size_t(bit);
                    add("", index < names.size() ? names[index] : other, 4);
                }
    }

    uint32_t field(size_t offset, size_t size) const { return bytes_.number(offset, size); }
    DescriptorBytes bytes() const { return bytes_; }

    static QString hexAndDecimal(uint32_t value) { return text("0x%x (%u)", value, value); }

private:
    DescriptorBytes bytes_;
    BusProbeDevice& device_;
    UsbDeviceInterface* deviceInterface_;
};

QString title(int subclass, int subtype)
{
    static const char* const control[] = {"Video Control Class Unknown Header", "VDC (Control) Header",
                                          "VDC (Control) Input Terminal",       "VDC (Control) Output Terminal",
                                          "VDC (Control) Selector Unit",        "VDC (Control) Processing Unit",
                                          "VDC (Control) Extension Unit"};
    static const char* const streaming[] = {"VDC (Streaming) Unknown Header",
                                            "VDC (Streaming) Input Header",
                                            "VDC (Streaming) Output Header",
                                            "VDC (Streaming) Still Image Frame Descriptor",
                                            "VDC (Streaming) Uncompressed Format Descriptor",
                                            "VDC (Streaming) Uncompressed Frame Descriptor",
                                            "VDC (Streaming) MJPEG Format Descriptor",
                                            "VDC (Streaming) MJPEG Frame Descriptor",
                                            "VDC (Streaming) MPEG1 Format Descriptor",
                                            "VDC (Streaming) MPEG2-PS Format Descriptor",
                                            "VDC (Streaming) MPEG2-TS Format Descriptor",
                                            "VDC (Streaming) MPEG4-SL Format Descriptor",
                                            "VDC (Streaming) DV Format Descriptor",
                                            "VDC (Streaming) Color Format Descriptor",
                                            "VDC (Streaming) Vendor-specific Format Descriptor",
                                            "VDC (Streaming) Vendor-specific Frame Descriptor",
                                            "VDC (Streaming) Frame-Based Format Descriptor",
                                            "VDC (Streaming) Frame-Based Frame Descriptor",
                                            "VDC (Streaming) Stream-Based Frame Descriptor"};
    if (subclass == VideoControl)
        return size_t(subtype) < std::size(control) ? control[subtype] : "Unknown SC_VIDEOCONTROL SubType Descriptor";
    if (subclass == VideoStreaming)
        return size_t(subtype) < std::size(streaming) ? streaming[subtype]
                                                      : "Unknown SC_VIDEOSTREAMING SubType Descriptor";
    return "Unknown VDC Interface Subclass Type";
}

QString specificationVersion(uint16_t bcd)
{
    const int last = bcd & 0xF;
    QString version = text("%1x%1x.%1x", (bcd >> 12) & 0xF, (bcd >> 8) & 0xF, (bcd >> 4) & 0xF);
    if (bcd < 0x0100)
        return version + QChar(last >= 2 && last <= 9 ? 'b' + (last - 2) : 'a');
    if (last != 0)
        version += text("%1x", last);
    return version;
}

void header(VideoLines& lines)
{
    if (!lines.need(12))
        return;
    lines.add("Specification Version Number:", specificationVersion(uint16_t(lines.field(3, 2))));
    lines.decimal("Device Clock Frequency (Hz):", 7, 4);
    const uint32_t count = lines.field(11, 1);
    lines.decimal("Number of Video Streaming Interfaces:", 11);
    for (size_t index = 0; index < count && lines.bytes().has(12 + index); ++index)
        lines.decimal("Video Interface Number:", 12 + index);
}

void inputTerminal(VideoLines& lines)
{
    if (!lines.need(8))
        return;
    lines.decimal("Terminal ID", 3);
    const uint32_t type = lines.field(4, 2);
    const char* typeName = type == 0x0100   ? "USB vendor specific"
                           : type == 0x0101 ? "USB streaming"
                           : type == 0x0200 ? "Vendor Specific Input Terminal"
                           : type == 0x0201 ? "Camera Sensor"
                           : type == 0x0202 ? "Sequential Media"
                                            : "Invalid Input Terminal Type";
    lines.add("Input Terminal Type:", text("0x%x (%s)", type, typeName));
    lines.id("Input Terminal ID:", 6);
    lines.string("Input Terminal String:", "Input Terminal String Index:", 7);
    if (type != 0x0201 || !lines.need(15))
        return;
    lines.decimal("Minimum Focal Length", 8, 2);
    lines.decimal("Maximum Focal Length", 10, 2);
    lines.decimal("Ocular Focal Length", 12, 2);
    const uint32_t controlSize = lines.field(14, 1);
    if (controlSize == 0)
        return;
    static const char* const names[] = {"Scanning Mode",
                                        "Auto Exposure Mode",
                                        "Auto Exposure Priority",
                                        "Exposure Time (Absolute)",
                                        "Exposure Time (Relative)",
                                        "Focus (Absolute)",
                                        "Focus (Relative)",
                                        "Iris (Absolute)",
                                        "Iris (Relative)",
                                        "Zoom (Absolute)",
                                        "Zoom (Relative)",
                                        "Pan (Absolute)",
                                        "Pan (Relative)",
                                        "Roll (Absolute)",
                                        "Roll (Relative)",
                                        "Tilt (Absolute)",
                                        "Reserved",
                                        "Focus, Auto",
                                        "Privacy",
                                        "Reserved",
                                        "Unknown",
                                        "Unknown",
                                        "Unknown",
                                        "Unknown"};
    lines.add("Controls Supported", "Description");
    for (size_t byte = 0; byte < controlSize && lines.bytes().has(15 + byte); ++byte) {
        if (byte >= 3)
            lines.add("", "Unknown", 4);
        const uint8_t value = lines.bytes().u8(15 + byte);
        for (int bit = 0; bit < 8; ++bit)
            if (value & (1 << bit))
                lines.add("", byte < 3 ? names[byte * 8 + size_t(bit)] : "Unknown", 4);
    }
}

void outputTerminal(VideoLines& lines)
{
    if (!lines.need(9))
        return;
    lines.decimal("Terminal ID:", 3);
    const uint32_t type = lines.field(4, 2);
    const char* typeName = type == 0x0100 || type == 0x0300 ? "USB vendor specific"
                           : type == 0x0101                 ? "USB streaming"
                           : type == 0x0301                 ? "Generic Display"
                           : type == 0x0302                 ? "Sequential Media Output Terminal"
                                                            : "Invalid Output Terminal Type";
    lines.add("Output Terminal Type:", text("0x%x (%s)", type, typeName));
    lines.id("Output Terminal ID:", 6);
    lines.string("Output Terminal String:", "Output Terminal String Index:", 8);
}

void selectorUnit(VideoLines& lines)
{
    if (!lines.need(5))
        return;
    lines.decimal("Unit ID:", 3);
    const uint32_t pins = lines.field(4, 1);
    lines.decimal("Number of pins:", 4);
    for (size_t pin = 0; pin < pins && lines.bytes().has(5 + pin); ++pin)
        lines.add(text("Source ID Pin[%zu]:", pin), text("%u", lines.field(5 + pin, 1)));
    if (lines.bytes().has(5 + pins))
        lines.string("Selector Unit String:", "Selector Unit String Index:", 5 + pins);
}

void processingUnit(VideoLines& lines)
{
    if (!lines.need(8))
        return;
    lines.decimal("Unit ID:", 3);
    lines.decimal("Source ID:", 4);
    lines.decimal("Digital Multiplier (100X):", 5, 2);
    const uint32_t controlSize = lines.field(7, 1);
    if (controlSize != 0) {
        static const char* const names[] = {"Brightness",
                                            "Contrast",
                                            "Hue",
                                            "Saturation",
                                            "Sharpness",
                                            "Gamma",
                                            "White Balance Temperature",
                                            "White Balance Component",
                                            "Backlight Compensation",
                                            "Gain",
                                            "Power Line Frequency",
                                            "Hue, Auto",
                                            "White Balance Temperature, Auto",
                                            "White Balance Component, Auto",
                                            "Digital Multiplier",
                                            "Digital Multiplier Limit",
                                            "Analog Video Standard",
                                            "Analog Video Lock Status",
                                            "Contrast, Auto"};
        lines.add("Controls Supported", "Description");
        lines.bits(8, controlSize, names, "Reserved");
    }
    const size_t stringOffset = 8 + controlSize;
    if (lines.bytes().has(stringOffset))
        lines.string("Processing Unit String:", "Processing Unit String Index:", stringOffset);
}

void extensionUnit(VideoLines& lines)
{
    if (!lines.need(22))
        return;
    lines.decimal("bLength:", 0);
    lines.decimal("bDescriptorType:", 1);
    lines.decimal("bDescriptorSubType:", 2);
    lines.decimal("Unit ID:", 3);
    lines.add("Vendor UUID:", bus_probe::guidText(lines.bytes().sub(4, 16)));
    lines.decimal("Number of Controls:", 20);
    const uint32_t pins = lines.field(21, 1);
    lines.decimal("Number of In pins:", 21);
    for (size_t pin = 0; pin < pins && lines.bytes().has(22 + pin); ++pin)
        lines.add(text("Source ID Pin[%zu]:", pin), text("%u", lines.field(22 + pin, 1)));
    const size_t sizeOffset = 22 + pins;
    if (!lines.bytes().has(sizeOffset))
        return;
    const uint32_t controlSize = lines.field(sizeOffset, 1);
    if (controlSize != 0) {
        lines.add("Controls Supported", "Description");
        for (size_t byte = 0; byte < controlSize && lines.bytes().has(sizeOffset + 1 + byte); ++byte)
            lines.add("", text("Vendor Specific Byte[i] = 0x%x", lines.field(sizeOffset + 1 + byte, 1)), 4);
    }
    const size_t stringOffset = sizeOffset + 1 + controlSize;
    if (lines.bytes().has(stringOffset))
        lines.string("Extension Unit String:", "Extension Unit String Index:", stringOffset);
}

void inputHeader(VideoLines& lines)
{
    if (!lines.need(13))
        return;
    const uint32_t formats = lines.field(3, 1);
    lines.decimal("bNumFormats:", 3);
    lines.both("wTotalLength:", 4, 2);
    lines.hex("bEndpointAddress:", 6);
    const uint32_t info = lines.field(7, 1);
    lines.add(text("Capabilities (0x%x)", info), "bmInfo");
    if (info & 1)
        lines.add("", "Dynamic Format Change supported", 4);
    if (info > 1)
        lines.add("", "Unknown capabilities", 4);
    lines.decimal("bTerminalLink:", 8);
    static const char* const methods[] = {"None", "Method 1", "Method 2", "Method 3"};
    const uint32_t method = lines.field(9, 1);
    lines.add("bStillCaptureMethod:", text("%u (%s)", method, method < 4 ? methods[method] : "Unknown Method"));
    const bool trigger = lines.field(10, 1) != 0;
    lines.add("bTriggerSupport", trigger ? "1 (Supported)" : "0 (Not Supported)");
    lines.add("bTriggerUsage", !trigger                  ? "Ignored because bTriggerSupport is 0"
                               : lines.field(11, 1) != 0 ? "1 (General Purpose)"
                                                         : "(0) Initiate Still Image Capture");
    const uint32_t controlSize = lines.field(12, 1);
    lines.hex("bControlSize:", 12);
    static const char* const names[] = {"Key Frame Rate",          "P frame Rate",       "Compression quality",
                                        "Compression window size", "Generate Key Frame", "Update Frame Segment"};
    for (uint32_t format = 1; format <= formats; ++format) {
        const size_t offset = 13 + (format - 1) * size_t(controlSize);
        if (controlSize > 0 && !lines.bytes().has(offset))
            break;
        QString value;
        for (size_t byte = 0; byte < controlSize && lines.bytes().has(offset + byte); ++byte)
            if (value.size() < kMostValueBytes)
                value += text("0x%x", lines.field(offset + byte, 1));
        lines.add(text("bmaControls( Format %u):", format), value);
        for (size_t byte = 0; byte < controlSize && lines.bytes().has(offset + byte); ++byte) {
            const uint8_t bitsOfByte = uint8_t(lines.field(offset + byte, 1));
            for (int bit = 0; bit < 8; ++bit)
                if (bitsOfByte & (1 << bit))
                    lines.add("", byte == 0 && bit < 6 ? names[bit] : bit >= 6 ? "Unknown" : "Reserved", 4);
        }
    }
}

void outputHeader(VideoLines& lines)
{
    if (!lines.need(8))
        return;
    lines.decimal("Number of Formats:", 3);
    lines.decimal("Total Length of Descriptor:", 4, 2);
    lines.hex("Endpoint Address:", 6);
    lines.decimal("Terminal ID of Output Terminal:", 7);
}

void stillImageFrame(VideoLines& lines)
{
    if (!lines.need(5))
        return;
    lines.hex("bEndpointAddress:", 3);
    const uint32_t patterns = lines.field(4, 1);
    lines.add("bNumImageSizePatterns", text("%d", int(patterns)));
    size_t offset = 5;
    for (uint32_t pattern = 1; pattern <= patterns && lines.bytes().has(offset, 4); ++pattern, offset += 4)
        lines.add(text("wWidth[%d], wHeight[%d]", int(pattern), int(pattern)),
                  text("Width: %d, Height: %d", int(lines.field(offset, 2)), int(lines.field(offset + 2, 2))), 4);
    offset = 5 + 4 * size_t(patterns);
    if (!lines.bytes().has(offset))
        return;
    const uint32_t compressions = lines.field(offset, 1);
    lines.add("bCompressionPatterns", text("%d", int(compressions)), 4);
    for (uint32_t index = 1; index <= compressions && lines.bytes().has(offset + index); ++index)
        lines.add(text("bCompression[%d]", int(index)), text("%d", int(lines.field(offset + index, 1))), 5);
}

void interlaceFlags(VideoLines& lines, size_t offset, bool uncompressed)
{
    const uint32_t flags = lines.field(offset, 1);
    lines.add("bmInterlaceFlags", text("(0x%x)", flags));
    if (uncompressed) {
        lines.add("Interlace Stream or variable", flags & 1 ? "YES" : "NO", 4);
        lines.add("Fields per Frame", flags & 2 ? "1" : "2", 4);
        lines.add("Field 1 First", flags & 4 ? "Yes" : "No", 4);
        if (flags & 8)
            lines.add("", "Reserved field used", 4);
        return;
    }
    static const char* const patterns[] = {"Field 1 only", "Field 2 only", "Regular pattern of fields 1 and 2",
                                           "Random pattern of fields 1 and 2"};
    static const char* const modes[] = {"Bob only", "Weave only", "Bob or weave", "Unknown"};
    lines.add("Interlaced Stream or Variable", flags & 1 ? "Yes" : "No", 4);
    lines.add("Fields per frame", flags & 2 ? "1" : "2", 4);
    lines.add("Field 1 first", flags & 4 ? "Yes" : "No", 4);
    if (flags & 8)
        lines.add("", "Reserved field used!", 4);
    lines.add("Field Pattern", patterns[(flags >> 4) & 3], 4);
    lines.add("Display Mode", modes[(flags >> 6) & 3], 4);
}

void uncompressedFormat(VideoLines& lines, int subtype)
{
    const bool frameBased = subtype == 16;
    if (!lines.need(frameBased ? 28 : 27))
        return;
    lines.hex("bFormatIndex:", 3);
    lines.hex("bNumFrameDescriptors:", 4);
    lines.add("Format GUID:", bus_probe::guidText(lines.bytes().sub(5, 16)));
    lines.both("bBitsPerPixel:", 21, 1);
    lines.hex("bDefaultFrameIndex:", 22);
    lines.hex("bAspectRatioX:", 23);
    lines.hex("bAspectRatioY:", 24);
    interlaceFlags(lines, 25, true);
    const uint32_t flags = lines.field(25, 1);
    if (((flags >> 4) & 3) == 0)
        lines.add("Field Pattern", "Field 1 only", 4);
    if (!frameBased && ((flags >> 6) & 3) == 0)
        lines.add("Display Mode", "Bob only", 4);
    lines.add("Copy Protection:", lines.field(26, 1) != 0 ? "Restrict Duplication" : "No Restrictions");
    if (frameBased)
        lines.hex("bVariableSize:", 27);
}

void mjpegFormat(VideoLines& lines)
{
    if (!lines.need(11))
        return;
    lines.hex("bFormatIndex:", 3);
    lines.hex("bNumFrameDescriptors:", 4);
    const uint32_t flags = lines.field(5, 1);
    lines.add("bmFlags", text("(0x%x)", flags));
    if (flags & 1)
        lines.add("", "Fixed Sample Sizes Supported", 4);
    if (flags > 1)
        lines.add("", "Unknown characteristics", 4);
    lines.hex("bDefaultFrameIndex:", 6);
    lines.hex("bAspectRatioX:", 7);
    lines.hex("bAspectRatioY:", 8);
    interlaceFlags(lines, 9, false);
    if (lines.field(10, 1) == 1)
        lines.add("bCopyProtect:", "Restricted");
    else
        lines.add("bCopyProtect", "No Restriction");
}

void frameIntervals(VideoLines& lines, size_t typeOffset, bool mjpeg)
{
    const uint32_t intervals = lines.field(typeOffset, 1);
    constexpr size_t kFirst = 26;
    if (intervals != 0) {
        lines.add("Discrete Frame Intervals supported", text(mjpeg ? "%u" : "0x%x", intervals));
        for (uint32_t index = 1; index <= intervals; ++index) {
            const size_t offset = kFirst + 4 * size_t(index - 1);
            if (!lines.bytes().has(offset, 4)) {
                lines.add("Missing:", text("%u of %u frame intervals", index - 1, intervals), 4);
                break;
            }
            lines.interval(text("dwFrameInterval[%u] (100 ns)", index), offset, 4);
        }
        return;
    }
    lines.add("bFrameIntervalType:", "Continuous");
    if (!lines.need(kFirst + 12))
        return;
    lines.interval(mjpeg ? "dwMinFrameInterval:" : "dwMinFrameInterval (100 ns):", kFirst, 4);
    lines.interval(mjpeg ? "dwMaxFrameInterval:" : "dwMaxFrameInterval (100 ns):", kFirst + 4, 4);
    lines.interval(mjpeg ? "dwFrameIntervalStep:" : "dwFrameIntervalStep (100 ns):", kFirst + 8, 4);
}

void frame(VideoLines& lines, int subtype)
{
    const bool mjpeg = subtype == 7;
    if (!lines.need(26))
        return;
    lines.add("bFrameIndex:", text(mjpeg ? "%u" : "0x%x", lines.field(3, 1)));
    const uint32_t capabilities = lines.field(4, 1);
    lines.add("bmCapabilities ", text("(0x%x)", capabilities));
    if (capabilities & 1)
        lines.add("", "Still Image supported", 4);
    if (capabilities > 1)
        lines.add("", "Unknown capabilities", 4);
    lines.both("wWidth:", 5, 2);
    lines.both("wHeight:", 7, 2);
    lines.both("dwMinBitRate (bps):", 9, 4);
    lines.both("dwMaxBitRate (bps):", 13, 4);
    lines.both("dwMaxVideoFrameBufferSize (bytes):", 17, 4);
    lines.interval(mjpeg ? "dwDefaultFrameInterval:" : "dwDefaultFrameInterval (100 ns):", 21);
    frameIntervals(lines, 25, mjpeg);
}

void frameBasedFrame(VideoLines& lines)
{
    if (!lines.need(26))
        return;
    lines.hex("bFrameIndex:", 3);
    const uint32_t capabilities = lines.field(4, 1);
    lines.add("bmCapabilities ", text("(0x%x)", capabilities));
    if (capabilities & 1)
        lines.add("", "Still Image supported", 4);
    if (capabilities & 2)
        lines.add("", "Fixed Frame Rate", 4);
    if (capabilities > 3)
        lines.add("", "Unknown capabilities", 4);
    lines.both("wWidth:", 5, 2);
    lines.both("wHeight:", 7, 2);
    lines.both("dwMinBitRate (bps):", 9, 4);
    lines.both("dwMaxBitRate (bps):", 13, 4);
    lines.interval("dwDefaultFrameInterval (100 ns):", 17);
    lines.both("dwBytesPerLine:", 22, 4);
    frameIntervals(lines, 21, false);
}

void dvFormat(VideoLines& lines)
{
    if (!lines.need(9))
        return;
    lines.hex("bFormatIndex:", 3);
    lines.both("dwMaxVideoFrameBufferSize (bytes):", 4, 4);
    static const char* const kinds[] = {"SD-DV", "SDL-DV", "HD-DV", "reserved"};
    const uint32_t format = lines.field(8, 1);
    lines.add("DV Format:", text(format & 0x80 ? "60 Hz %s" : "5b0 Hz %s", kinds[format & 3]));
}

void colorMatching(VideoLines& lines)
{
    if (!lines.need(6))
        return;
    static const char* const primaries[] = {"Unspecified (Image characteristic unknown)",
                                            "BT.709, sRGB (default)",
                                            "BT.470-2(M)",
                                            "BT.470-2(B,G)",
                                            "SMPTE 170M",
                                            "SMPTE 240M"};
    static const char* const transfer[] = {"Unspecified (Image characteristic unknown)",
                                           "BT.709 (default)",
                                           "BT.470-2(M)",
                                           "BT.470-2(B,G)",
                                           "SMPTE 170M",
                                           "SMPTE 240M",
                                           "Linear ( V = Lc)",
                                           "sRGB (very similar to BT.709)"};
    static const char* const matrix[] = {"Unspecified (Image characteristic unknown)",
                                         "BT.709",
                                         "FCC",
                                         "BT.470-2(B,G)",
                                         "SMPTE 170M (BT.601, default)",
                                         "SMPTE 240M"};
    const auto named = [&lines](const char* name, size_t offset, std::span<const char* const> names) {
        const uint32_t value = lines.field(offset, 1);
        lines.add(name, text("%u ( %s )", value, value < names.size() ? names[value] : "reserved"));
    };
    named("Color Primaries:", 3, primaries);
    named("Transfer Characteristics:", 4, transfer);
    named("Matrix Coefficients:", 5, matrix);
}

void decodeControl(VideoLines& lines, int subtype)
{
    switch (subtype) {
    case 1:
        return header(lines);
    case 2:
        return inputTerminal(lines);
    case 3:
        return outputTerminal(lines);
    case 4:
        return selectorUnit(lines);
    case 5:
        return processingUnit(lines);
    case 6:
        return extensionUnit(lines);
    default:
        lines.add("Undefined Descriptor:", "");
        return;
    }
}

void decodeStreaming(VideoLines& lines, int subtype)
{
    switch (subtype) {
    case 1:
        return inputHeader(lines);
    case 2:
        return outputHeader(lines);
    case 3:
        return stillImageFrame(lines);
    case 4:
    case 16:
        return uncompressedFormat(lines, subtype);
    case 5:
    case 7:
        return frame(lines, subtype);
    case 6:
        return mjpegFormat(lines);
    case 12:
        return dvFormat(lines);
    case 13:
        return colorMatching(lines);
    case 17:
        return frameBasedFrame(lines);
    default:
        return;
    }
}

} // namespace

void DecodeVideoInterfaceDescriptor::decodeBytes(DescriptorBytes bytes, BusProbeDevice& device,
                                                 UsbDeviceInterface* deviceInterface)
{
    VideoLines lines(bytes, device, deviceInterface);
    const uint8_t type = bytes.u8(1);
    if (type == 0x25) {
        lines.add(bytes.u8(2) == 3 ? "VDC Specific Interrupt Endpoint" : "Unknown Endpoint SubType Descriptor", "", 2);
        lines.decimal("Length (and contents):", 0);
        DescriptorDecoder::dumpRawDescriptor(bytes, device, 4);
        if (lines.need(5))
            lines.decimal("Max Transfer Size:", 3, 2);
        return;
    }
    if (type != 0x24)
        return;
    const int subclass = device.lastInterfaceClassInfo.subclassNum;
    const int subtype = bytes.u8(2);
    lines.add(title(subclass, subtype), "", 2);
    lines.decimal("Length (and contents):", 0);
    DescriptorDecoder::dumpRawDescriptor(bytes, device, 4);
    lines.hex("bDescriptorType:", 1);
    lines.hex("bDescriptorSubType:", 2);
    if (subclass == VideoControl)
        decodeControl(lines, subtype);
    else if (subclass == VideoStreaming)
        decodeStreaming(lines, subtype);
}

} // namespace skrim
