// Bytes that lie: cut short, claiming more than they hold, lengths of 0 and 1, and noise. Each decodes what is there,
// and (under the address sanitizer) never reads outside its buffer.

#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"
#include "tests/app/Managers/Device/BusProbe/TreeFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace skrim::test {
namespace {

QByteArray asBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Bytes smartCard()
{
    Bytes bytes(54, 0);
    bytes[0] = 54;
    bytes[1] = 0x21;
    bytes[2] = 0x10;
    bytes[3] = 0x01;
    return bytes;
}

/// A configuration with a descriptor of nearly every class the decoders know.
Bytes everyClass()
{
    return configuration(
        Bytes{8, 11, 0, 2, 14, 3, 0, 0} + interfaceDescriptor(0, 0, 1, 14, 1) +
        Bytes{13, 0x24, 1, 0x00, 0x01, 40, 0, 0x80, 0x8D, 0x5B, 0x00, 1, 1} +
        Bytes{18, 0x24, 2, 1, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x0A, 0x00, 0x02} +
        Bytes{28, 0x24, 6, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 8, 1, 1, 3, 0xFF, 0xFF, 3, 0} +
        Bytes{7, 5, 0x83, 3, 16, 0, 8} + Bytes{5, 0x25, 3, 16, 0} + interfaceDescriptor(1, 0, 0, 14, 2) +
        Bytes{15, 0x24, 1, 2, 0x80, 0, 0x81, 0, 3, 0, 0, 0, 1, 0x00, 0x04} +
        Bytes{11, 0x24, 6, 1, 1, 1, 1, 0, 0, 0x50, 0} +
        Bytes{30, 0x24, 7, 1, 0, 0x80, 2,    0xE0, 1, 0, 0, 0,    1,    0, 0,
              0,  2,    0, 0, 0, 1,    0x15, 0x16, 5, 0, 1, 0x15, 0x16, 5, 0} +
        Bytes{10, 0x24, 3, 0x81, 1, 0x80, 2, 0xE0, 1, 0} + Bytes{6, 0x24, 13, 1, 1, 4} +
        interfaceDescriptor(2, 0, 0, 1, 1) + Bytes{11, 0x24, 6, 2, 1, 1, 0x03, 0x01, 0x02, 0x00, 0} +
        Bytes{13, 0x24, 7, 3, 1, 0, 2, 5, 6, 2, 3, 0, 0} + interfaceDescriptor(3, 0, 0, 1, 2, 0x20) +
        Bytes{16, 0x24, 1, 1, 0, 1, 0x01, 0, 0, 0x80, 2, 0x03, 0, 0, 0, 0} + interfaceDescriptor(4, 0, 1, 3, 1, 1) +
        Bytes{9, 0x21, 0x11, 0x01, 0, 1, 0x22, 50, 0} + interfaceDescriptor(5, 0, 0, 2, 2) +
        Bytes{5, 0x24, 0, 0x10, 1} + interfaceDescriptor(6, 0, 0, 254, 1) + Bytes{7, 0x21, 0x0B, 0xFF, 0, 0, 4} +
        interfaceDescriptor(7, 0, 0, 11, 0) + smartCard() + interfaceDescriptor(8, 0, 0, 8, 6, 0x62) +
        Bytes{4, 0x24, 1, 0} + Bytes{9, 0x29, 4, 0x09, 0x00, 50, 100, 0x00, 0xFF});
}

BusProbeDevice decoded(const Bytes& bytes, uint16_t release = 0x0200, uint8_t speed = 2)
{
    BusProbeDevice device = deviceAt(release, speed);
    decodeConfiguration(device, bytes);
    // The text and dictionary forms walk the whole tree.
    EXPECT_FALSE(device.description().isEmpty());
    EXPECT_FALSE(device.dictionaryVersionOfMe().isEmpty());
    return device;
}

TEST(MalformedDescriptors, everyPrefixOfAFullConfiguration)
{
    const Bytes whole = everyClass();
    const BusProbeDevice complete = decoded(whole);
    const QString text = complete.description();
    EXPECT_FALSE(text.contains("Truncated")) << qPrintable(text);
    for (size_t length = 0; length < whole.size(); ++length) {
        // The whole configuration's buffer, cut: wTotalLength claims more than the bytes hold.
        const Bytes prefix(whole.begin(), whole.begin() + ptrdiff_t(length));
        decoded(prefix);
    }
}

TEST(MalformedDescriptors, shortFieldsAreSaidToBeMissing)
{
    // An input terminal that stops after its type, and a frame descriptor whose intervals run past its length.
    const BusProbeDevice device = decoded(configuration(
        interfaceDescriptor(0, 0, 0, 14, 1) + Bytes{6, 0x24, 2, 1, 0x01, 0x02} + interfaceDescriptor(1, 0, 0, 14, 2) +
        Bytes{30, 0x24, 7, 1, 0, 0x80, 2,    0xE0, 1, 0, 0, 0,    1,    0, 0,
              0,  2,    0, 0, 0, 1,    0x15, 0x16, 5, 0, 9, 0x15, 0x16, 5, 0}));
    EXPECT_EQ(valueAt(device.rootNode(), {"Configuration Descriptor (current config)", "Interface #0 - Video/Control",
                                          "VDC (Control) Input Terminal", "Truncated Descriptor:"}),
              "6 of at least 8 bytes");
    const QStringList frame{"Configuration Descriptor (current config)", "Interface #1 - Video/Streaming",
                            "VDC (Streaming) MJPEG Frame Descriptor", "Discrete Frame Intervals supported"};
    EXPECT_EQ(valueAt(device.rootNode(), frame + QStringList{"dwFrameInterval[1] (100 ns)"}), "0x51615 (  33.333 ms)");
    EXPECT_EQ(valueAt(device.rootNode(), frame + QStringList{"Missing:"}), "1 of 9 frame intervals");
}

TEST(MalformedDescriptors, lengthsOfZeroAndOne)
{
    const BusProbeDevice zero = decoded(configuration(Bytes{0, 4, 1, 2}));
    EXPECT_EQ(valueAt(zero.rootNode(), {"Configuration Descriptor (current config)", "Illegal Descriptor:"}),
              "Length of 0");
    const BusProbeDevice one = decoded(configuration(interfaceDescriptor(0, 0, 0, 14, 1) + Bytes{1, 1, 1, 1, 1}));
    EXPECT_TRUE(lineAt(one.rootNode(), {"Configuration Descriptor (current config)", "Interface #0 - Video/Control"}));
}

TEST(MalformedDescriptors, aDeviceThatSendsLessThanItsTotalLength)
{
    Bytes bytes = everyClass();
    bytes.resize(bytes.size() / 2);
    RecordedBus bus(RecordedDevice::plainCameraDeviceDescriptor(), asBytes(bytes));
    const BusProber prober(bus);
    ASSERT_EQ(prober.devicesArray().size(), 1u);
    EXPECT_TRUE(lineAt(prober.devicesArray().front()->rootNode(),
                       {"Configuration Descriptor (current config)", "Interface #0 - Video/Control"}));
}

/// Answers every report-descriptor request with as many bytes as it asks for, each a whole item, and counts them.
class EndlessReports : public UsbDeviceInterface {
public:
    RequestResult deviceRequest(const DeviceRequest& request, std::span<uint8_t> data) override
    {
        if (request.bmRequestType != 0x81 || request.wValue >> 8 != 0x22)
            return {IOReturn::PipeStalled, 0};
        ++reportRequests;
        std::fill(data.begin(), data.end(), uint8_t(0xC0));
        return {IOReturn::Success, int(data.size())};
    }
    int reportRequests = 0;
};

int linesIn(const OutlineViewNode& node)
{
    int lines = 0;
    for (const auto& child : node.children())
        lines += 1 + linesIn(*child);
    return lines;
}

TEST(MalformedDescriptors, aTreeStopsGrowingWhateverTheDeviceClaims)
{
    // A HID descriptor that lists eight report descriptors of 65535 one-byte items each: a line for each item would
    // be half a million lines from 33 bytes of descriptor, and a few more such descriptors would fill the memory.
    Bytes hid{6 + 8 * 3, 0x21, 0x11, 0x01, 0, 8};
    for (int entry = 0; entry < 8; ++entry)
        hid = hid + Bytes{0x22, 0xFF, 0xFF};
    const Bytes bytes = configuration(interfaceDescriptor(0, 0, 1, 3, 0) + hid + Bytes{7, 5, 0x81, 3, 8, 0, 10});
    EndlessReports reports;
    BusProbeDevice device = deviceAt();
    DecodeConfigurationDescriptor::decodeWhole(DescriptorBytes(bytes), device, &reports, 1, false);

    EXPECT_LE(linesIn(device.rootNode()), BusProbeDevice::kMostLines + 1);
    EXPECT_LE(reports.reportRequests, 2) << "no report is read once the tree is full";
    const OutlineViewNode* last = device.rootNode().children().back().get();
    EXPECT_EQ(last->name(), "Truncated Tree:");
}

TEST(MalformedDescriptors, noise)
{
    std::mt19937 random(28);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        Bytes body(size_t(byte(random)));
        for (uint8_t& value : body)
            value = uint8_t(byte(random));
        // Steer half the rounds into the class decoders, which only an interface descriptor opens.
        static const uint8_t classes[] = {1, 2, 3, 8, 11, 14, 254, 255};
        const uint8_t kind = classes[size_t(round) % std::size(classes)];
        Bytes bytes =
            round % 2
                ? configuration(interfaceDescriptor(0, 0, 0, kind, uint8_t(round % 3), round % 4 ? 0 : 0x20) + body)
                : configuration(body);
        const uint16_t release = round % 3 == 0 ? 0x0300 : 0x0200;
        decoded(bytes, release, uint8_t(round % 4));

        BusProbeDevice bos;
        DecodeBOSDescriptor::decodeWhole(DescriptorBytes(body), bos);
        BusProbeDevice report;
        DecodeHIDDescriptor::decodeHIDReport(DescriptorBytes(body), report, 0);
        RecordedBus bus(asBytes(body), asBytes(bytes));
        const BusProber prober(bus);
        EXPECT_EQ(prober.devicesArray().size(), 1u);
    }
}

} // namespace
} // namespace skrim::test
