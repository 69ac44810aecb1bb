// The decoders against descriptors written from the USB class specifications and from the cases that the tree must
// get right.

#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/BusProbe/ProbeHelpers.h"
#include "app/Managers/Device/BusProbe/RecordedDevice.h"
#include "tests/app/Managers/Device/BusProbe/TreeFixture.h"

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

const QString kConfiguration = "Configuration Descriptor (current config)";

TEST(OutlineViewNode, addsByDepthAndKeepsItsForms)
{
    OutlineViewNode root("root", "");
    EXPECT_TRUE(root.addNodeWithName("A", "1", 0));
    EXPECT_FALSE(root.addNodeWithName("lost", "", 2)) << "no depth-1 line to hang it on";
    EXPECT_TRUE(root.addNodeWithName("B", "2", 1));
    EXPECT_TRUE(root.addNodeWithName("", "bare", 1));
    EXPECT_TRUE(root.addNodeWithName("Terminal ID", "1", 1));
    EXPECT_EQ(root.deepestChild().name(), "Terminal ID");

    EXPECT_EQ(root.stringRepresentation(0), "    A   1\n        B   2\n           bare\n        Terminal ID   1\n");
    EXPECT_EQ(root.stringRepresentationOfValues(0), "1\n    2\n    bare\n    1\n");
    EXPECT_EQ(root.stringRepresentation("terminal id", 0), "Terminal ID   1");

    const QVariantList children = root.dictionaryVersionOfMe()["children"].toList();
    ASSERT_EQ(children.size(), 1);
    const QVariantMap a = children[0].toMap();
    EXPECT_EQ(a["nodeName"], "A");
    const QVariantList leaves = a["children"].toList();
    ASSERT_EQ(leaves.size(), 3);
    EXPECT_EQ(leaves[0].toMap(), (QVariantMap{{"B", "2"}}));
    EXPECT_EQ(leaves[1], QVariant("bare"));
    EXPECT_EQ(leaves[2].toMap(), (QVariantMap{{"Terminal ID", "1"}}));
}

TEST(ProbeTexts, numbersStringsClassesAndCodes)
{
    EXPECT_EQ(bus_probe::formatNumber(10, 1, NumberStyle::Hexadecimal), "0x0A");
    EXPECT_EQ(bus_probe::formatNumber(0x200, 2, NumberStyle::Hexadecimal), "0x0200");
    EXPECT_EQ(bus_probe::formatNumber(0x200, 2, NumberStyle::Decimal), "512");

    // "Sé\" as a string descriptor.
    const Bytes string{8, 3, 'S', 0, 0xE9, 0, '\\', 0};
    EXPECT_EQ(bus_probe::nonLossyAscii(DescriptorBytes(string)), "S\\u00e9\\\\");
    EXPECT_EQ(bus_probe::stringIndexText(0, nullptr), "0x00");

    EXPECT_EQ(bus_probe::ioReturnName(IOReturn::NotResponding), "kIOReturnNotResponding");
    EXPECT_EQ(bus_probe::ioReturnName(IOReturn::PipeStalled), "kIOUSBPipeStalled");
    EXPECT_EQ(bus_probe::ioReturnName(IOReturn(0x1234)), "Unknown");
    EXPECT_EQ(bus_probe::vendorNameForID("99999999"), "unknown vendor");

    // Class, subclass, protocol, and the three descriptions.
    const struct {
        bool device;
        uint8_t numbers[3];
        const char* texts[3];
    } classes[] = {
        {true, {239, 2, 1}, {"239   (Miscellaneous)", "2   (Common Class)", "1   (Interface Association)"}},
        {true, {9, 0, 3}, {"9   (Hub)", "0", "3   (SuperSpeed)"}},
        {true, {9, 0, 7}, {"9   (Hub)", "0", "7   (Full/Low Speed)"}},
        {true, {220, 5, 5}, {"220   (Diagnostic Device)", "5   (Unknown)", "5   (Unknown)"}},
        {true, {17, 1, 1}, {"17   (Unknown)", "1", "1"}},
        {false, {8, 6, 0x50}, {"8   (Mass Storage)", "6   (SCSI)", "80   (Bulk Only)"}},
        {false, {10, 9, 0}, {"10   (Communications-Data)", "9   (Unknown Comm Class Model)", "0"}},
        {false,
         {224, 1, 1},
         {"224   (Wireless Controller)", "1   (RF Controller)", "1   (Bluetooth Programming Interface)"}},
        {false, {254, 3, 0}, {"254   (Application Specific)", "3   (Test & Measurement Class)", "0"}},
        {false, {9, 0, 2}, {"9   (Hub)", "0", "2   (Multi TT Hub)"}},
        {false, {3, 0, 1}, {"3   (HID)", "0", "1"}},
        {false, {255, 1, 1}, {"255   (Vendor-specific)", "1   (Vendor-specific)", "1"}},
    };
    for (const auto& c : classes) {
        const BusProbeClass named =
            c.device ? bus_probe::classFromDeviceDescriptor(c.numbers[0], c.numbers[1], c.numbers[2])
                     : bus_probe::classFromInterfaceDescriptor(c.numbers[0], c.numbers[1], c.numbers[2]);
        EXPECT_EQ(named.classDescription(), c.texts[0]) << c.texts[0];
        EXPECT_EQ(named.subclassDescription(), c.texts[1]) << c.texts[0];
        EXPECT_EQ(named.protocolDescription(), c.texts[2]) << c.texts[0];
    }
}

TEST(RawDump, rowsOfSixteenWithTheirNames)
{
    struct Case {
        int length;
        QStringList names;
        QString firstRow;
    };
    const Case cases[] = {
        {9, {"Raw Descriptor (hex)"}, "0000: 09 21 02 03 04 05 06 07  08 "},
        {16, {"Raw Descriptor (hex) "}, "0000: 10 21 02 03 04 05 06 07  08 09 0A 0B 0C 0D 0E 0F  "},
        {17, {"Raw Descriptor (hex) ", "Raw Descriptor (hex) "}, {}},
    };
    for (const Case& c : cases) {
        Bytes bytes(size_t(c.length));
        for (size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = uint8_t(index);
        bytes[0] = uint8_t(c.length);
        bytes[1] = 0x21;
        BusProbeDevice device;
        device.addProperty("holder", "", 0);
        DescriptorDecoder::dumpRawDescriptor(DescriptorBytes(bytes), device, 1);
        const auto& rows = device.rootNode().children().front()->children();
        ASSERT_EQ(int(rows.size()), c.names.size()) << c.length;
        for (int row = 0; row < c.names.size(); ++row)
            EXPECT_EQ(rows[size_t(row)]->name(), c.names[row]);
        if (!c.firstRow.isEmpty()) {
            EXPECT_EQ(rows[0]->value(), c.firstRow);
        }
        if (c.length == 17) {
            EXPECT_EQ(rows[1]->value(), "0010: 10 ");
        }
    }
    BusProbeDevice empty;
    DescriptorDecoder::dump({}, empty, 0);
    EXPECT_EQ(valueAt(empty.rootNode(), {"Unknown Descriptor"}), "0000: ");
}

TEST(ConfigurationDescriptor, namesAttributesAndPower)
{
    BusProbeDevice device = deviceAt();
    Bytes bytes = configuration({});
    bytes[7] = 0xA0;
    decodeConfiguration(device, bytes);
    EXPECT_EQ(valueAt(device.rootNode(), {kConfiguration}), "");
    EXPECT_EQ(valueAt(device.rootNode(), {kConfiguration, "Attributes:"}), "0xA0 (bus-powered, remote wakeup)");

    BusProbeDevice other = deviceAt();
    bytes[7] = 0xC0;
    decodeConfiguration(other, bytes, 2);
    EXPECT_EQ(valueAt(other.rootNode(), {"Configuration Descriptor", "Attributes:"}), "0xC0 (self-powered)");

    struct Power {
        uint16_t release;
        uint8_t speed;
        QString maxPower;
    };
    for (const Power& power : {Power{0x0200, 2, "100 mA"}, Power{0x0300, 2, "100 mA"}, Power{0x0300, 3, "400 mA"}}) {
        BusProbeDevice powered = deviceAt(power.release, power.speed);
        decodeConfiguration(powered, configuration({}));
        EXPECT_EQ(valueAt(powered.rootNode(), {kConfiguration, "MaxPower:"}), power.maxPower) << power.release;
    }
}

TEST(ConfigurationDescriptor, aLengthOfZeroEndsTheWalk)
{
    BusProbeDevice device = deviceAt();
    decodeConfiguration(device, configuration(interfaceDescriptor(0, 0, 0, 3, 0) + Bytes{0, 4, 0, 0} +
                                              interfaceDescriptor(1, 0, 0, 3, 0)));
    EXPECT_EQ(valueAt(device.rootNode(), {kConfiguration, "Illegal Descriptor:"}), "Length of 0");
    EXPECT_TRUE(lineAt(device.rootNode(), {kConfiguration, "Interface #0 - HID"}));
    EXPECT_FALSE(lineAt(device.rootNode(), {kConfiguration, "Interface #1 - HID"}));
}

TEST(EndpointDescriptor, pollingAndPacketTexts)
{
    struct Case {
        uint16_t release;
        uint8_t speed;
        Bytes endpoint;
        QString title;
        QString line;
        QString value;
    };
    const Case cases[] = {
        {0x0200,
         2,
         {7, 5, 0x81, 3, 8, 0, 3},
         "Endpoint 0x81 - Interrupt Input",
         "Polling Interval:",
         "3 (4 microframes (500 microsecs) )"},
        {0x0200,
         2,
         {7, 5, 0x81, 3, 8, 0, 4},
         "Endpoint 0x81 - Interrupt Input",
         "Polling Interval:",
         "4 (8 microframes (1 msecs) )"},
        {0x0110,
         1,
         {7, 5, 0x02, 1, 0, 2, 0},
         "Endpoint 0x02 - Isochronous Output",
         "Polling Interval:",
         "Illegal value for bInterval for a full speed isoch endpoint: 0"},
        {0x0200,
         2,
         {7, 5, 0x82, 5, 0x00, 0x14, 1},
         "Endpoint 0x82 - Isochronous Input",
         "Max Packet Size:",
         "0x1400  (1024 x 3  transactions opportunities per microframe)"},
        {0x0200,
         2,
         {7, 5, 0x03, 2, 0, 2, 0},
         "Endpoint 0x03 - Bulk Output",
         "Polling Interval:",
         "0 ( Endpoint never NAKs)"},
        {0x0300,
         3,
         {7, 5, 0x83, 2, 0, 2, 0},
         "Endpoint 0x83 - Bulk Input",
         "Max Packet Size:",
         "0x200: Illegal value for wMaxPacketSize for a SuperSpeed Bulk endpoint (has to be 1024)"},
    };
    for (const Case& c : cases) {
        BusProbeDevice device = deviceAt(c.release, c.speed);
        decodeConfiguration(device, configuration(interfaceDescriptor(0, 0, 1, 255, 0) + c.endpoint));
        const QString interface = "Interface #0 - Vendor-specific";
        EXPECT_EQ(valueAt(device.rootNode(), {kConfiguration, interface, c.title, c.line}), c.value)
            << qPrintable(c.value);
    }
}

TEST(EndpointDescriptor, superSpeedCompanionFollowsItsEndpoint)
{
    BusProbeDevice device = deviceAt(0x0300, 3);
    decodeConfiguration(device, configuration(interfaceDescriptor(0, 0, 2, 8, 6, 0x62) + Bytes{7, 5, 0x81, 2, 0, 4, 0} +
                                              Bytes{6, 0x30, 3, 4, 0, 0} + Bytes{7, 5, 0x00, 0, 0, 2, 0} +
                                              Bytes{6, 0x30, 0, 0, 0, 0}));
    const QString interface = "Interface #0 - Mass Storage/SCSI";
    const OutlineViewNode* bulk = lineAt(
        device.rootNode(), {kConfiguration, interface, "Endpoint 0x81 - Bulk Input", "SuperSpeed Endpoint Companion"});
    ASSERT_TRUE(bulk);
    EXPECT_EQ(valueAt(*bulk, {"bmAttributes:"}), "4 (16 MaxStreams)");
    EXPECT_EQ(valueAt(*bulk, {"bMaxBurst:"}), "3");
    const OutlineViewNode* control =
        lineAt(device.rootNode(),
               {kConfiguration, interface, "Endpoint 0x00 - Control Endpoint", "SuperSpeed Endpoint Companion"});
    ASSERT_TRUE(control);
    EXPECT_EQ(control->childrenCount(), 2) << "bMaxBurst and one bmAttributes line";
}

TEST(BosDescriptor, superSpeedCapability)
{
    const Bytes bos{5, 15, 15, 0, 1, 10, 16, 3, 0x02, 0x0E, 0x00, 1, 11, 0xFF, 0x07};
    BusProbeDevice device = deviceAt(0x0300, 3);
    device.addProperty("BOS Descriptor", "", 0);
    DecodeBOSDescriptor::decodeWhole(DescriptorBytes(bos), device);
    const QStringList path{"BOS Descriptor", "Number of Capability Descriptors:", "SuperSpeed USB Device:"};
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"bFunctionalitySupport:"}),
              "0x0001:  Full Speed and above");
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"bU1ExitLat:"}), "Illegal value of 11");
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"wU2ExitLat:"}), "Less than 2047 \u00b5s");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), path)),
              (QStringList{"Bit 1:  Latency Tolerance Messages supported", "Bit 1:  Full Speed supported",
                           "Bit 2:  High Speed supported", "Bit 3:  Super Speed (5Gbps) supported"}));
}

TEST(BosDescriptor, rawDumpRunsAsFarAsItsTotalLength)
{
    // Two bytes past wTotalLength, as a device may send, stay out of the dump.
    const Bytes bos{5, 15, 7, 0, 1, 3, 16, 0xEE, 0xFF};
    BusProbeDevice device;
    device.addProperty("holder", "", 0);
    DescriptorDecoder::dumpRawBOSDescriptor(DescriptorBytes(bos), device, 1);
    const auto& rows = device.rootNode().children().front()->children();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->name(), "Raw Descriptor (hex)");
    EXPECT_EQ(rows[0]->value(), "0000: 05 0F 07 00 01 03 10 ");
}

TEST(HidDescriptor, listsEachClassDescriptor)
{
    BusProbeDevice device = deviceAt();
    decodeConfiguration(device, configuration(interfaceDescriptor(0, 0, 0, 3, 1, 2) +
                                              Bytes{12, 0x21, 0x11, 0x01, 0, 2, 0x22, 52, 0, 0x23, 10, 0}));
    const QStringList hid{kConfiguration, "Interface #0 - HID/Boot Interface", "HID Descriptor"};
    EXPECT_EQ(valueAt(device.rootNode(), hid + QStringList{"Descriptor Version Number:"}), "0x0111");
    EXPECT_EQ(valueAt(device.rootNode(), hid + QStringList{"Descriptor 1", "Type:"}), "0x22  (Report Descriptor)");
    EXPECT_EQ(
        valueAt(device.rootNode(), hid + QStringList{"Descriptor 1", "Length (interface does not currently exist):"}),
        "52");
    EXPECT_EQ(valueAt(device.rootNode(), hid + QStringList{"Descriptor 2", "Type:"}), "0x23  (Physical Descriptor)");
    EXPECT_EQ(valueAt(device.rootNode(), hid + QStringList{"Descriptor 2", "Length:"}), "10");
}

TEST(HubDescriptor, characteristicsOfAUsb2Hub)
{
    BusProbeDevice device = deviceAt();
    int noEndpoint = 0;
    const Bytes hub{9, 0x29, 4, 0x09, 0x00, 50, 100, 0x00, 0xFF};
    DescriptorDecoder::decodeBytes(DescriptorBytes(hub), device, nullptr, noEndpoint, false, false);
    EXPECT_EQ(valueAt(device.rootNode(), {"Hub Descriptor", "Hub Characteristics:"}),
              "0x9 (Individually switched standalone hub with individual port overcurrent protection requiring 8 FS "
              "bit times and  no port indicators)");
    EXPECT_EQ(valueAt(device.rootNode(), {"Hub Descriptor", "Number of Ports:"}), "0x04");
    EXPECT_EQ(valueAt(device.rootNode(), {"Hub Descriptor", "PowerOnToGood time:"}), "100 ms");
    EXPECT_EQ(valueAt(device.rootNode(), {"Hub Descriptor", "Device Removable (byte):"}), "0x0");
    EXPECT_EQ(valueAt(device.rootNode(), {"Hub Descriptor", "Port Power Control Mask (byte):"}), "0xff");
}

TEST(HubDescriptor, wideAndSuperSpeedHubs)
{
    int noEndpoint = 0;
    BusProbeDevice wide = deviceAt();
    const Bytes nine{11, 0x29, 9, 0x00, 0x00, 50, 100, 0x34, 0x12, 0xFF, 0x01};
    DescriptorDecoder::decodeBytes(DescriptorBytes(nine), wide, nullptr, noEndpoint, false, false);
    EXPECT_EQ(valueAt(wide.rootNode(), {"Hub Descriptor", "Device Removable (word):"}), "0x1234");
    EXPECT_EQ(valueAt(wide.rootNode(), {"Hub Descriptor", "Port Power Control Mask (word):"}), "0x1ff");

    BusProbeDevice super = deviceAt(0x0300, 3);
    const Bytes four{12, 0x2A, 4, 0x00, 0x00, 10, 0, 4, 0x2C, 0x01, 0x06, 0x00};
    DescriptorDecoder::decodeBytes(DescriptorBytes(four), super, nullptr, noEndpoint, false, false);
    EXPECT_EQ(valueAt(super.rootNode(), {"Hub Descriptor", "Header decode latency:"}), "0.4 microsecs");
    EXPECT_EQ(valueAt(super.rootNode(), {"Hub Descriptor", "Hub delay time:"}), "300 ns");
    EXPECT_EQ(valueAt(super.rootNode(), {"Hub Descriptor", "Device Removable (byte):"}), "0x6");
    EXPECT_EQ(valueAt(super.rootNode(), {"Hub Descriptor", "Hub Characteristics:"}),
              "0x0 (Gang switched standalone hub with global overcurrent protection)");
}

TEST(SmallerClassDescriptors, firmwareUpdateCommunicationsMassStorageAndAssociation)
{
    BusProbeDevice device = deviceAt();
    decodeConfiguration(device, configuration(Bytes{8, 11, 0, 2, 14, 3, 0, 0} + interfaceDescriptor(0, 0, 0, 254, 1) +
                                              Bytes{9, 0x21, 0x0B, 0xFF, 0x00, 0x00, 0x10, 0x10, 0x01} +
                                              interfaceDescriptor(1, 0, 1, 2, 2) + Bytes{5, 0x24, 6, 1, 2} +
                                              Bytes{5, 0x24, 17, 1, 2} + interfaceDescriptor(2, 1, 1, 8, 6, 0x62) +
                                              Bytes{7, 5, 0x81, 2, 0x00, 0x02, 0} + Bytes{4, 0x24, 3, 0}));
    const OutlineViewNode& root = device.rootNode();
    const QStringList association{kConfiguration, "Interface Association"};
    EXPECT_EQ(valueAt(root, association), "Video/Interface Collection");
    EXPECT_EQ(valueAt(root, association + QStringList{"First Interface"}), "0");
    EXPECT_EQ(valueAt(root, association + QStringList{"Interface Count"}), "2");
    EXPECT_EQ(valueAt(root, association + QStringList{"Function Subclass"}), "3   (Interface Collection)");

    const QStringList dfu{kConfiguration, "Interface #0 - Application Specific/Device Firmware Update",
                          "DFU Functional Descriptor"};
    EXPECT_EQ(valueAt(root, dfu + QStringList{"bmAttributes:"}),
              "0x0b (Download, Upload, Not Manifestation Tolerant, Reserved bits: 0x08)");
    EXPECT_EQ(valueAt(root, dfu + QStringList{"wDetachTimeout:"}), "255 ms");
    EXPECT_EQ(valueAt(root, dfu + QStringList{"wTransferSize:"}), "4096 bytes");

    const QStringList comm{kConfiguration, "Interface #1 - Communications-Control"};
    EXPECT_TRUE(lineAt(root, comm + QStringList{"Comm Class Union Functional Descriptor"}));
    EXPECT_TRUE(lineAt(root, comm + QStringList{"Comm Class Reserved Functional Descriptor (17)"}));
    EXPECT_EQ(valueAt(root, comm + QStringList{"Interface Subclass;"}), "2") << "named only for class 10";

    const QStringList storage{kConfiguration, "Interface #2 - Mass Storage/SCSI (#1)"};
    EXPECT_EQ(valueAt(root, storage + QStringList{"Interface Protocol:"}), "98   (UAS)");
    EXPECT_EQ(valueAt(root, storage + QStringList{"Endpoint 0x81 - Bulk Input", "Class-Specific UAS Pipe Usage"}),
              "Data-in");
}

TEST(SmallerClassDescriptors, qualifierAndTheRestOfTheBos)
{
    BusProbeDevice device = deviceAt();
    int noEndpoint = 0;
    const Bytes qualifier{10, 6, 0x00, 0x02, 9, 0, 2, 64, 1, 0};
    DescriptorDecoder::decodeBytes(DescriptorBytes(qualifier), device, nullptr, noEndpoint, false, false);
    const QStringList path{"Device Qualifier Descriptor"};
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"Descriptor Version Number:"}), "0x0200");
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"Device Class"}), "9   (Hub)");
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"Device Protocol"}),
              "2   (High Speed Multiple Transaction Translators)");
    EXPECT_EQ(valueAt(device.rootNode(), path + QStringList{"Device MaxPacketSize:"}), "64");

    const Bytes usb2{7, 16, 2, 0x02, 0x00, 0x00, 0x00};
    const Bytes container{20,   16,   4,    0,    0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A,
                          0xF0, 0xDE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    Bytes bos = Bytes{5, 15, 0, 0, 2} + usb2 + container;
    bos[2] = uint8_t(bos.size());
    device.addProperty("BOS Descriptor", "", 0);
    DecodeBOSDescriptor::decodeWhole(DescriptorBytes(bos), device);
    const QStringList capabilities{"BOS Descriptor", "Number of Capability Descriptors:"};
    const QStringList extension = capabilities + QStringList{"USB 2.0 Extension:"};
    EXPECT_EQ(valueAt(device.rootNode(), extension), "2");
    EXPECT_EQ(valueAt(device.rootNode(), extension + QStringList{"bmAttributes:"}), "0x00000002");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), extension + QStringList{"bmAttributes:"})) +
                  unnamedValues(lineAt(device.rootNode(), extension)),
              QStringList{"Bit 1:  Link Power Management supported"});
    EXPECT_EQ(valueAt(device.rootNode(), capabilities + QStringList{"ContainerID:"}),
              "12345678-9abc-def0-0102-030405060708");
}

// Video control: a camera terminal with the controls of the example, a processing unit, an output terminal and a
// descriptor of a subtype that video control does not define.
Bytes videoControl()
{
    return configuration(interfaceDescriptor(0, 0, 0, 14, 1) +
                         Bytes{13, 0x24, 1, 0x10, 0x01, 40, 0, 0x80, 0x8D, 0x5B, 0x00, 1, 1} +
                         Bytes{18, 0x24, 2, 1, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x0A, 0x00, 0x02} +
                         Bytes{11, 0x24, 5, 9, 1, 0, 0, 2, 0x03, 0x00, 0} + Bytes{9, 0x24, 3, 3, 0x01, 0x01, 0, 9, 0} +
                         Bytes{4, 0x24, 7, 0});
}

TEST(VideoDescriptors, cameraTerminalAndUnits)
{
    BusProbeDevice device = deviceAt();
    decodeConfiguration(device, videoControl());
    const QStringList control{kConfiguration, "Interface #0 - Video/Control"};
    const OutlineViewNode* terminal = lineAt(device.rootNode(), control + QStringList{"VDC (Control) Input Terminal"});
    ASSERT_TRUE(terminal);
    EXPECT_EQ(valueAt(*terminal, {"Terminal ID"}), "1");
    EXPECT_EQ(valueAt(*terminal, {"Input Terminal Type:"}), "0x201 (Camera Sensor)");
    EXPECT_EQ(valueAt(*terminal, {"Input Terminal ID:"}), "0 [NONE]");
    EXPECT_EQ(valueAt(*terminal, {"Input Terminal String Index:"}), "0 [NONE]");
    EXPECT_EQ(valueAt(*terminal, {"Ocular Focal Length"}), "0");
    EXPECT_EQ(unnamedValues(lineAt(*terminal, {"Controls Supported"})),
              (QStringList{"Auto Exposure Mode", "Exposure Time (Absolute)", "Focus, Auto"}));

    EXPECT_EQ(
        valueAt(device.rootNode(), control + QStringList{"VDC (Control) Header", "Specification Version Number:"}),
        "01.1");
    const QStringList unit = control + QStringList{"VDC (Control) Processing Unit"};
    EXPECT_EQ(valueAt(device.rootNode(), unit + QStringList{"Unit ID:"}), "9");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), unit + QStringList{"Controls Supported"})),
              (QStringList{"Brightness", "Contrast"}));
    EXPECT_EQ(valueAt(device.rootNode(), control + QStringList{"VDC (Control) Output Terminal", "Terminal ID:"}), "3");
    EXPECT_EQ(valueAt(device.rootNode(),
                      control + QStringList{"Unknown SC_VIDEOCONTROL SubType Descriptor", "Undefined Descriptor:"}),
              "");

    const CameraUnitIds ids = cameraUnitIds(device.dictionaryVersionOfMe());
    EXPECT_EQ(ids.inputTerminalID, 1);
    EXPECT_EQ(ids.processingUnitID, 9);
}

TEST(VideoDescriptors, streamingHeadersAndFrames)
{
    const Bytes header{15, 0x24, 1, 2, 0x80, 0, 0x81, 0, 3, 0, 0, 0, 1, 0x00, 0x04};
    const Bytes continuous{38, 0x24, 5,    1,    0, 0x80, 2, 0xE0, 1,    0, 0, 0,    1,    0, 0, 0,    2,    0, 0,
                           0,  1,    0x15, 0x16, 5, 0,    0, 0x15, 0x16, 5, 0, 0x20, 0xA1, 7, 0, 0x15, 0x16, 5, 0};
    Bytes frameBased{30, 0x24, 17,   1,    0x03, 0, 5, 0xD0, 2, 0, 0, 0,    1,    0, 0,
                     0,  2,    0x15, 0x16, 5,    0, 1, 0,    0, 0, 0, 0x15, 0x16, 5, 0};
    BusProbeDevice device = deviceAt();
    decodeConfiguration(device, configuration(interfaceDescriptor(1, 0, 0, 14, 2) + header + continuous + frameBased +
                                              Bytes{9, 4, 1, 1, 0, 14, 2, 0, 0}));
    const QStringList streaming{kConfiguration, "Interface #1 - Video/Streaming"};
    const QStringList input = streaming + QStringList{"VDC (Streaming) Input Header"};
    EXPECT_EQ(valueAt(device.rootNode(), input + QStringList{"bmaControls( Format 1):"}), "0x0");
    EXPECT_EQ(valueAt(device.rootNode(), input + QStringList{"bmaControls( Format 2):"}), "0x4");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), input + QStringList{"bmaControls( Format 2):"})),
              QStringList{"Compression quality"});

    // Formats without control bytes are listed all the same, each with an empty value.
    BusProbeDevice bare = deviceAt();
    decodeConfiguration(bare, configuration(interfaceDescriptor(1, 0, 0, 14, 2) +
                                            Bytes{13, 0x24, 1, 2, 0x80, 0, 0x81, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(valueAt(bare.rootNode(), input + QStringList{"bmaControls( Format 1):"}), "");
    EXPECT_EQ(valueAt(bare.rootNode(), input + QStringList{"bmaControls( Format 2):"}), "");

    const QStringList frame = streaming + QStringList{"VDC (Streaming) Uncompressed Frame Descriptor"};
    EXPECT_EQ(valueAt(device.rootNode(), frame + QStringList{"bFrameIntervalType:"}), "Continuous");
    EXPECT_EQ(valueAt(device.rootNode(), frame + QStringList{"bFrameIntervalType:", "dwMinFrameInterval (100 ns):"}),
              "0x51615 (  33.333 ms)");
    EXPECT_EQ(valueAt(device.rootNode(), frame + QStringList{"wWidth:"}), "0x280 (640)");

    const QStringList based = streaming + QStringList{"VDC (Streaming) Frame-Based Frame Descriptor"};
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), based + QStringList{"bmCapabilities "})),
              (QStringList{"Still Image supported", "Fixed Frame Rate"}));
    EXPECT_EQ(valueAt(device.rootNode(),
                      based + QStringList{"Discrete Frame Intervals supported", "dwFrameInterval[1] (100 ns)"}),
              "0x51615 (  33.333 ms)");

    BusProbeDevice untouched = deviceAt();
    untouched.lastInterfaceClassInfo = BusProbeClass::withClass(14, 1, 0);
    DecodeVideoInterfaceDescriptor::decodeBytes(DescriptorBytes(Bytes{9, 4, 0, 0, 0, 14, 1, 0, 0}), untouched, nullptr);
    EXPECT_EQ(untouched.rootNode().childrenCount(), 0);
}

// The USB microphone of the first audio class specification's examples: one mono 16-bit channel at 8 kHz.
Bytes audioMicrophone()
{
    return configuration(interfaceDescriptor(0, 0, 0, 1, 1) + Bytes{9, 0x24, 1, 0x00, 0x01, 0x1E, 0, 1, 1} +
                         Bytes{12, 0x24, 2, 1, 0x01, 0x02, 0, 1, 0, 0, 0, 0} +
                         Bytes{9, 0x24, 3, 2, 0x01, 0x01, 0, 1, 0} + interfaceDescriptor(1, 0, 0, 1, 2) +
                         interfaceDescriptor(1, 1, 1, 1, 2) + Bytes{7, 0x24, 1, 2, 1, 0x01, 0x00} +
                         Bytes{11, 0x24, 2, 1, 1, 2, 16, 1, 0x40, 0x1F, 0} + Bytes{9, 5, 0x81, 0x01, 0x10, 0, 1, 0, 0} +
                         Bytes{7, 0x25, 1, 0, 0, 0, 0});
}

TEST(AudioDescriptors, firstVersionMicrophone)
{
    BusProbeDevice device = deviceAt(0x0110, 1);
    decodeConfiguration(device, audioMicrophone());
    const QStringList control{kConfiguration, "Interface #0 - Audio/Control"};
    const OutlineViewNode* header =
        lineAt(device.rootNode(), control + QStringList{"Audio Control Class Specific Header"});
    ASSERT_TRUE(header);
    EXPECT_EQ(valueAt(*header, {"Descriptor Version Number:"}), "01.00");
    EXPECT_EQ(valueAt(*header, {"Audio Interface Number:"}), "1");
    EXPECT_EQ(valueAt(*header, {"Dump Contents (hex):"}), "09 24 01 00 01 1E 00 01 01 ");
    const QStringList input = control + QStringList{"Audio Class Specific Input Terminal"};
    EXPECT_EQ(valueAt(device.rootNode(), input + QStringList{"Input Terminal Type:"}), "0x201 (Microphone)");
    EXPECT_EQ(valueAt(device.rootNode(), input + QStringList{"Spatial config of channels:"}), "0000000000000000");
    const QStringList output = control + QStringList{"Audio Class Specific Output Terminal"};
    EXPECT_EQ(valueAt(device.rootNode(), output + QStringList{"Output Terminal Type:"}),
              "0x101 (USB Isochronous Stream)");
    EXPECT_EQ(valueAt(device.rootNode(), output + QStringList{"Source ID:"}), "1");

    const QStringList streaming{kConfiguration, "Interface #1 - Audio/Streaming (#1)"};
    const QStringList general = streaming + QStringList{"Audio Control Class Specific Header", "Audio Stream General"};
    EXPECT_EQ(valueAt(device.rootNode(), general + QStringList{"Format Tag:"}), "0x0001 (PCM)");
    EXPECT_EQ(valueAt(device.rootNode(), general + QStringList{"Delay:"}), "1 frames     ");
    const QStringList format =
        streaming + QStringList{"Audio Class Specific Audio Data Format", "Audio Stream Format Type Desc."};
    EXPECT_EQ(valueAt(device.rootNode(), format + QStringList{"Number Of Channels:"}), "1 MONO");
    EXPECT_EQ(valueAt(device.rootNode(), format + QStringList{"Sample Frequency:"}), " 8000 Hz");
    EXPECT_EQ(
        valueAt(device.rootNode(), streaming + QStringList{"Class-Specific AS Audio EndPoint", "bLockDelayUnits:"}),
        "0x00  (UNDEFINED)");
}

TEST(AudioDescriptors, firstVersionProcessingUnitReadsPastItsPins)
{
    BusProbeDevice device = deviceAt(0x0110, 1);
    decodeConfiguration(device,
                        configuration(interfaceDescriptor(0, 0, 0, 1, 1) +
                                      Bytes{17, 0x24, 7, 4, 0x01, 0x00, 2, 5, 6, 2, 0x03, 0x00, 0, 1, 0x01, 0x00, 0}));
    const OutlineViewNode* unit = lineAt(
        device.rootNode(), {kConfiguration, "Interface #0 - Audio/Control", "Audio Class Specific Processing Unit"});
    ASSERT_TRUE(unit);
    EXPECT_EQ(valueAt(*unit, {"Unit ID:"}), "4");
    EXPECT_EQ(valueAt(*unit, {"Process Type:"}), "0x0001");
    EXPECT_EQ(valueAt(*unit, {"Number of Input Pins:"}), "2");
    EXPECT_EQ(valueAt(*unit, {"SourceID(0):"}), "5");
    EXPECT_EQ(valueAt(*unit, {"SourceID(1):"}), "6");
    EXPECT_EQ(valueAt(*unit, {"Number of Channels:"}), "2");
    EXPECT_EQ(valueAt(*unit, {"Channel Configuration:"}), "0x0003");
    EXPECT_EQ(valueAt(*unit, {"Controls:"}), "0x0001");
}

TEST(AudioDescriptors, firstVersionTerminalsAndFeatureUnit)
{
    BusProbeDevice device = deviceAt(0x0110, 1);
    decodeConfiguration(device,
                        configuration(interfaceDescriptor(0, 0, 0, 1, 1) +
                                      Bytes{12, 0x24, 2, 1, 0x01, 0x02, 0, 2, 0x03, 0x00, 0, 0} +
                                      Bytes{11, 0x24, 6, 2, 1, 1, 0x03, 0x01, 0x02, 0x00, 0} +
                                      interfaceDescriptor(1, 0, 0, 1, 3) + Bytes{9, 0x24, 1, 0x00, 0x01, 9, 0, 0, 0}));
    const QStringList control{kConfiguration, "Interface #0 - Audio/Control"};
    const QStringList input = control + QStringList{"Audio Class Specific Input Terminal"};
    EXPECT_EQ(valueAt(device.rootNode(), input + QStringList{"Spatial config of channels:"}), "0000000000000011");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), input)),
              (QStringList{"               ^.  Left Front", "              ^..  Right Front"}));

    const OutlineViewNode* feature = lineAt(device.rootNode(), control + QStringList{"Audio Class Specific Feature"});
    ASSERT_TRUE(feature);
    EXPECT_EQ(valueAt(*feature, {"Number of Channels (ch):"}), "3");
    QStringList channels;
    for (const auto& line : feature->children())
        if (line->name() == " ")
            channels << line->value();
    ASSERT_EQ(channels.size(), 4);
    EXPECT_EQ(channels[0], "Master Channel:......................... ( Volume, Mute )");
    EXPECT_EQ(channels[1], "Left Front:............................. ( Mute )");
    EXPECT_EQ(channels[3], "Center Front:........................... (  )");

    const OutlineViewNode* unknown =
        lineAt(device.rootNode(), {kConfiguration, "Interface #1 - Audio/Streaming", "Uknown Interface SubClass Type"});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->childrenCount(), 0);
}

// A second-version headphone: a fixed internal clock, a stereo stream into a feature unit with its master mute and
// volume, and a speaker.
TEST(AudioDescriptors, secondVersionHeadphone)
{
    const Bytes clock{8, 0x24, 10, 0x10, 0x01, 0x07, 0, 0};
    const Bytes input{17, 0x24, 2, 1, 0x01, 0x01, 0, 0x10, 2, 0x03, 0, 0, 0, 0, 0, 0, 0};
    const Bytes feature{18, 0x24, 6, 2, 1, 0x0F, 0, 0, 0, 0x0C, 0, 0, 0, 0x0C, 0, 0, 0, 0};
    const Bytes output{12, 0x24, 3, 3, 0x02, 0x03, 0, 2, 0x10, 0, 0, 0};
    const Bytes general{16, 0x24, 1, 1, 0, 1, 0x01, 0, 0, 0, 2, 0x03, 0, 0, 0, 0};
    const Bytes format{6, 0x24, 2, 1, 2, 16};
    BusProbeDevice device = deviceAt(0x0200, 2);
    decodeConfiguration(device, configuration(interfaceDescriptor(0, 0, 0, 1, 1, 0x20) +
                                              Bytes{9, 0x24, 1, 0x00, 0x02, 4, 64, 0, 0} + clock + input + feature +
                                              output + interfaceDescriptor(1, 1, 1, 1, 2, 0x20) + general + format));
    const QStringList control{kConfiguration, "Interface #0 - Audio/Control"};
    const QStringList source = control + QStringList{"Audio Class Specific Clock Source"};
    EXPECT_EQ(valueAt(device.rootNode(), source + QStringList{"Attributes:"}), "Internal Fixed Clock");
    EXPECT_EQ(
        valueAt(device.rootNode(), control + QStringList{"Audio Class Specific Input Terminal", "Number of Channels:"}),
        "2");
    const OutlineViewNode* unit = lineAt(device.rootNode(), control + QStringList{"Audio Class Specific Feature"});
    ASSERT_TRUE(unit);
    EXPECT_EQ(valueAt(*unit, {"Number of Channels (ch):"}), "2");
    EXPECT_EQ(unit->childAtIndex(3)->value(), "Master Channel:......................... ( Mute:RW Volume:RW  )");
    EXPECT_EQ(unit->childAtIndex(4)->value(), "Channel 1:............................. ( Volume:RW  )");
    EXPECT_EQ(valueAt(device.rootNode(),
                      control + QStringList{"Audio Class Specific Output Terminal", "Output Terminal Type:"}),
              "0x302 (Headphones)");

    const QStringList streaming{kConfiguration, "Interface #1 - Audio/Streaming (#1)"};
    const QStringList stream = streaming + QStringList{"Audio Control Class Specific Header", "Audio Stream General"};
    EXPECT_EQ(valueAt(device.rootNode(), stream + QStringList{"Formats"}), "PCM ");
    EXPECT_EQ(valueAt(device.rootNode(), stream + QStringList{"Number of Channels"}), "2");
    EXPECT_EQ(valueAt(device.rootNode(), streaming + QStringList{"Audio Class Specific Audio Data Format",
                                                                 "Audio Stream Format Type Desc.", "Bit Resolution:"}),
              "16");
}

TEST(CameraUnitIds, byLocationAndWithoutAProcessingUnit)
{
    RecordedBus withUnits(
        RecordedDevice::plainCameraDeviceDescriptor(),
        QByteArray(reinterpret_cast<const char*>(videoControl().data()), qsizetype(videoControl().size())));
    const BusProber prober(withUnits);
    const CameraUnitIds found = cameraUnitIds(prober.devicesArray(), 0x01100000);
    EXPECT_EQ(found.inputTerminalID, 1);
    EXPECT_EQ(found.processingUnitID, 9);

    const CameraUnitIds elsewhere = cameraUnitIds(prober.devicesArray(), 0x02100000);
    EXPECT_EQ(elsewhere.inputTerminalID, 1);
    EXPECT_EQ(elsewhere.processingUnitID, 9);

    BusProbeDevice device = deviceAt();
    decodeConfiguration(device,
                        configuration(interfaceDescriptor(0, 0, 0, 14, 1) + Bytes{8, 0x24, 2, 4, 0x01, 0x02, 0, 0}));
    const CameraUnitIds onlyTerminal = cameraUnitIds(device.dictionaryVersionOfMe());
    EXPECT_EQ(onlyTerminal.inputTerminalID, 4);
    EXPECT_EQ(onlyTerminal.processingUnitID, 9);
}

TEST(BusProber, endpointTotalsAndPortLines)
{
    const Bytes bytes = configuration(
        interfaceDescriptor(0, 0, 1, 255, 0) + Bytes{7, 5, 0x81, 2, 0, 2, 0} + interfaceDescriptor(0, 1, 3, 255, 0) +
        Bytes{7, 5, 0x81, 2, 0, 2, 0} + Bytes{7, 5, 0x82, 2, 0, 2, 0} + Bytes{7, 5, 0x83, 2, 0, 2, 0} +
        interfaceDescriptor(1, 0, 2, 255, 0) + Bytes{7, 5, 0x84, 2, 0, 2, 0} + Bytes{7, 5, 0x05, 2, 0, 2, 0});
    RecordedBus bus(RecordedDevice::plainCameraDeviceDescriptor(),
                    QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    const BusProber prober(bus);
    ASSERT_EQ(prober.devicesArray().size(), 1u);
    const BusProbeDevice& device = *prober.devicesArray().front();
    EXPECT_EQ(device.deviceName(), "High Speed device @ 1 (0x01100000): .............................................");
    EXPECT_EQ(device.deviceDescription(), "Miscellaneous/Common Class device from unknown vendor");
    EXPECT_EQ(valueAt(device.rootNode(),
                      {"Number Of Endpoints (includes EP0):", "Total Endpoints for Configuration 1 (current):"}),
              "6");
    EXPECT_EQ(unnamedValues(lineAt(device.rootNode(), {"Port Information:"})),
              (QStringList{"Attached to Root Hub", "Connected", "Enabled"}));
    EXPECT_EQ(valueAt(device.rootNode(), {"Device Descriptor", "Product String:"}), "0 (none)");
}

} // namespace
} // namespace skrim::test

namespace skrim::test {
namespace {

/// A bus of one recorded device that counts its scans and lets the test say when a device came.
class WatchedBus : public UsbBus {
public:
    struct Watch : UsbBus::Watch {
        explicit Watch(bool& alive) : alive(alive) { alive = true; }
        ~Watch() override { alive = false; }
        bool& alive;
    };

    std::vector<std::unique_ptr<UsbBusDevice>> devices() override
    {
        ++scans;
        return RecordedBus(RecordedDevice::plainCameraDeviceDescriptor(), {}).devices();
    }
    std::unique_ptr<UsbBus::Watch> watch(std::function<void()> changed) override
    {
        plugged = std::move(changed);
        return std::make_unique<Watch>(watching);
    }

    int scans = 0;
    bool watching = false;
    std::function<void()> plugged;
};

TEST(BusProber, noticesRescanOnlyWhenAutoRefreshIsOn)
{
    for (const bool autoRefresh : {false, true}) {
        WatchedBus bus;
        BusProber prober(bus, {.autoRefresh = autoRefresh});
        EXPECT_EQ(bus.scans, 1);
        ASSERT_TRUE(prober.registerForUSBNotifications());
        EXPECT_TRUE(bus.watching);
        bus.plugged();
        EXPECT_EQ(bus.scans, autoRefresh ? 2 : 1);
        EXPECT_EQ(prober.devicesArray().size(), 1u) << "a rescan replaces the list";
        prober.unregisterForUSBNotifications();
        EXPECT_FALSE(bus.watching);
    }
    RecordedBus silent(RecordedDevice::plainCameraDeviceDescriptor(), {});
    BusProber prober(silent);
    EXPECT_FALSE(prober.registerForUSBNotifications());
}

} // namespace
} // namespace skrim::test
