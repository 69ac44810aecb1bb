// Report descriptors, from the HID specification's mouse and the cases that the parser must get right.

#include "tests/app/Managers/Device/BusProbe/TreeFixture.h"

#include <gtest/gtest.h>

namespace skrim::test {
namespace {

struct Line {
    QString name;
    QString value;
    int depth;
};

/// Every line under "Parsed Report Descriptor:", with its depth below it.
std::vector<Line> parse(const Bytes& report)
{
    BusProbeDevice device;
    DecodeHIDDescriptor::decodeHIDReport(DescriptorBytes(report), device, 0);
    std::vector<Line> lines;
    const auto walk = [&lines](const auto& self, const OutlineViewNode& node, int depth) -> void {
        for (const auto& child : node.children()) {
            lines.push_back({child->name(), child->value(), depth});
            self(self, *child, depth + 1);
        }
    };
    EXPECT_EQ(device.rootNode().childrenCount(), 1);
    if (device.rootNode().childrenCount() == 1) {
        EXPECT_EQ(device.rootNode().childAtIndex(0)->name(), "Parsed Report Descriptor:");
        walk(walk, *device.rootNode().childAtIndex(0), 1);
    }
    return lines;
}

// The three-button mouse of the HID specification's examples.
const Bytes kMouse{0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29, 0x03, 0x15,
                   0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x05, 0x81, 0x01, 0x05, 0x01,
                   0x09, 0x30, 0x09, 0x31, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};

TEST(HidReport, theSpecificationsMouse)
{
    const std::vector<Line> lines = parse(kMouse);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0].name, "  Usage Page ");
    EXPECT_EQ(lines[0].value, "(Generic Desktop) ");
    EXPECT_EQ(lines[0].depth, 1);
    EXPECT_EQ(lines[1].name, "  Usage (Mouse)");
    EXPECT_EQ(lines[1].value, " ");
    EXPECT_EQ(lines[2].name, "  Collection (Application)");
    EXPECT_EQ(lines[2].depth, 2);
    EXPECT_EQ(lines[3].name, "    Usage (Pointer)");
    EXPECT_EQ(lines[4].name, "    Collection (Physical)");
    EXPECT_EQ(lines[4].depth, 3);
    EXPECT_EQ(lines[5].value, "(Button) ");
    EXPECT_EQ(lines[6].name, "      Usage Minimum........... ");
    EXPECT_EQ(lines[6].value, "(1)  ");
    EXPECT_EQ(lines[12].name, "      Input...................");
    EXPECT_EQ(lines[12].value,
              "(Data, Variable, Absolute, No Wrap, Linear, Preferred State, No Null Position, Bitfield) ");
    EXPECT_EQ(lines[15].value, "(Constant, Array, Absolute) ");
    EXPECT_EQ(lines[17].name, "      Usage (X)");
    EXPECT_EQ(lines[19].value, "(-127)  ") << "signed after the Generic Desktop page";
    EXPECT_EQ(lines[23].value,
              "(Data, Variable, Relative, No Wrap, Linear, Preferred State, No Null Position, Bitfield) ");
    EXPECT_EQ(lines[24].name, "    End Collection ");
    EXPECT_EQ(lines[24].depth, 3);
    EXPECT_EQ(lines[25].name, "  End Collection ");
    EXPECT_EQ(lines[25].depth, 2);
}

TEST(HidReport, signedDisplayFollowsThePage)
{
    struct Case {
        Bytes report;
        QString value;
    };
    const Case cases[] = {
        {{0x15, 0x81}, "(129)  "},
        {{0x05, 0x07, 0x15, 0x81}, "(129)  "},
        {{0x05, 0x01, 0x15, 0x81}, "(-127)  "},
        {{0x05, 0x01, 0x85, 0xFF}, "(255)  "},
        {{0x05, 0x01, 0x85, 0x01, 0x15, 0x81}, "(129)  "},
    };
    for (const Case& c : cases) {
        const std::vector<Line> lines = parse(c.report);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().value, c.value);
    }
    EXPECT_EQ(parse({0x05, 0x09, 0x09, 0x30}).back().name, "  Usage 48 (0x30)");
    EXPECT_EQ(parse({0x81, 0x00}).back().value, "(Data, Array, Absolute) ");
    EXPECT_TRUE(parse({}).empty());
}

TEST(HidReport, brokenReportsStayInsideTheirBytes)
{
    // More ends than collections, data past the end, and a long item with more than four bytes.
    const std::vector<Line> unbalanced = parse({0xC0, 0xC0, 0x09, 0x02});
    EXPECT_EQ(unbalanced.front().name, "  End Collection ");
    const std::vector<Line> cut = parse({0x05, 0x01, 0x27, 0xFF, 0xFF});
    EXPECT_EQ(cut.back().name, "  Logical Maximum......... ");
    const std::vector<Line> longItem = parse({0xFE, 5, 0x10, 1, 2, 3, 4, 5});
    ASSERT_EQ(longItem.size(), 1u);
    EXPECT_EQ(longItem[0].name, "  Reserved ");
    EXPECT_EQ(longItem[0].value, "01 02 03 04 05  ");

    Bytes deep(3000, 0xA1);
    for (size_t index = 1; index < deep.size(); index += 2)
        deep[index] = 0x00;
    const std::vector<Line> nested = parse(deep);
    ASSERT_EQ(nested.size(), 1500u) << "a Collection with no line above it hangs as deep as it can";
    EXPECT_EQ(nested.front().depth, 1);
    EXPECT_EQ(nested.back().depth, 33) << "collections nest no deeper than 32 levels";
}

} // namespace
} // namespace skrim::test
