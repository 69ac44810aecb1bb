// The items of a HID report descriptor as lines of the tree, with the nesting of collections shown by indentation.

#include "app/Managers/Device/BusProbe/DecoderText.h"
#include "app/Managers/Device/BusProbe/Decoders.h"

#include <utility>

namespace skrim {

using bus_probe::text;

namespace {

/// Name and value texts stay within this, as deep nesting and long data would otherwise grow them without end.
constexpr qsizetype kMostTextBytes = 350;
/// Collections nest no deeper in the tree than this; further ones stay at this level.
constexpr int kMostLevels = 32;

using Names = std::initializer_list<std::pair<int, const char*>>;

const char* nameOf(Names names, uint32_t number)
{
    for (const auto& [key, name] : names)
        if (uint32_t(key) == number)
            return name;
    return nullptr;
}

const Names kPages = {{1, "Generic Desktop"},
                      {2, "Simulation Controls"},
                      {3, "VR Controls"},
                      {4, "Sports Controls"},
                      {5, "Game Controls"},
                      {7, "Keyboard/Keypad"},
                      {8, "LED"},
                      {9, "Button"},
                      {10, "Ordinal"},
                      {11, "Telephony Device"},
                      {12, "Consumer"},
                      {13, "Digitizer"},
                      {15, "PID"},
                      {16, "Unicode"},
                      {20, "Alphanumeric Display"},
                      {128, "Monitor"},
                      {129, "Monitor Enumerated Values"},
                      {130, "VESA Virtual Controls"},
                      {131, "Monitor Class reserved"},
                      {132, "Power Device"},
                      {133, "Battery System"},
                      {134, "Power Class reserved"},
                      {135, "Power Class reserved"}};

const Names kGenericDesktop = {{1, "Pointer"},
                               {2, "Mouse"},
                               {4, "Joystick"},
                               {5, "GamePad"},
                               {6, "Keyboard"},
                               {7, "Keypad"},
                               {48, "X"},
                               {49, "Y"},
                               {50, "Z"},
                               {51, "Rx"},
                               {52, "Ry"},
                               {53, "Rz"},
                               {54, "Slider"},
                               {55, "Dial"},
                               {56, "Wheel"},
                               {57, "Hat Switch"},
                               {58, "Counted Buffer"},
                               {59, "Byte Count"},
                               {60, "Motion Wakeup"},
                               {64, "Vx"},
                               {65, "Vy"},
                               {66, "Vz"},
                               {67, "Vbrx"},
                               {68, "Vbry"},
                               {69, "Vbrz"},
                               {70, "Vno"},
                               {128, "System Control"},
                               {129, "System Power Down"},
                               {130, "System Sleep"},
                               {131, "System Wakeup"},
                               {132, "System Context Menu"},
                               {133, "System Main Menu"},
                               {134, "System App Menu"},
                               {135, "System Menu Help"},
                               {136, "System Menu Exit"},
                               {137, "System Menu Select"},
                               {138, "System Menu Right"},
                               {139, "System Menu Left"},
                               {140, "System Menu Up"},
                               {141, "System Menu Down"}};

const Names kBatterySystem = {{0, "Battery System Undefined"},   {1, "SMB Battery Mode"},
                              {2, "SMB Battery Status"},         {3, "SMB Alarm Warning"},
                              {4, "SMB Charger Mode"},           {5, "SMBChargerStatus"},
                              {6, "SMB Charger Specific Info"},  {7, "SMB Selector State"},
                              {8, "SMB Selector Presets"},       {9, "SMB Selector Info"},
                              {16, "Optional Manuf Info 1"},     {17, "Optional Manuf Info 2"},
                              {18, "Optional Manuf Info 3"},     {19, "Optional Manuf Info 4"},
                              {20, "Optional Manuf Info 5"},     {21, "Connection to SMB Bus"},
                              {96, "At Rate Time to Full"},      {97, "At Rate Time to Empty"},
                              {98, "Average Current"},           {99, "Maximum Error"},
                              {100, "Relative State of Charge"}, {101, "Aboslute State of Charge"},
                              {102, "Remaining Capacity"},       {103, "Full Charge Capacity"},
                              {104, "Run Time To Empty"},        {105, "Average Time to Empty"},
                              {106, "Average Time to Full"},     {107, "Cycle Count"}};

const Names kPid = {{1, "Physical Interface Device"},
                    {32, "Normal"},
                    {33, "Set Effect Report"},
                    {34, "Effect Block Index"},
                    {35, "Parameter Block Offset"},
                    {36, "ROM Flag"},
                    {37, "Effect Type"},
                    {38, "ET Constant Force"},
                    {39, "ET Ramp"},
                    {40, "ET Custom Force Data"},
                    {48, "ET Square"},
                    {49, "ET Sine"},
                    {50, "ET Triangle"},
                    {51, "ET Sawtooth Up"},
                    {52, "ET Sawtooth Down"},
                    {64, "ET Spring"},
                    {65, "ET Damper"},
                    {66, "ET Inertia"},
                    {67, "ET Friction"},
                    {80, "Duration"},
                    {81, "Sample Period"},
                    {82, "Gain"},
                    {83, "Trigger Button"},
                    {84, "Trigger Repeat Interval"},
                    {85, "Axes Enable"},
                    {86, "Direction Enable"},
                    {87, "Direction"},
                    {88, "Type Specific Block Offset"},
                    {89, "Block Type"},
                    {90, "Set Envelope Report"},
                    {91, "Attack Level"},
                    {92, "Attack Time"},
                    {93, "Fade Level"},
                    {94, "Fade Time"},
                    {95, "Set Condition Report"},
                    {96, "CP Offset"},
                    {97, "Positive Coefficient"},
                    {98, "Negative Coefficient"},
                    {99, "Positive Saturation"},
                    {100, "Negative Saturation"},
                    {101, "Dead Band"},
                    {102, "Download Force Data Report"},
                    {103, "Isoch Custom Force Enable"},
                    {104, "Custom Force Data Report"},
                    {105, "Custom Force Data"},
                    {106, "Custom Force Vendor Defined Data"},
                    {107, "Set Custom Force Report"},
                    {108, "Custom Force Data Offset"},
                    {109, "Sample Count"},
                    {110, "Set Periodic Report"},
                    {111, "Offset"},
                    {112, "Magnitude"},
                    {113, "Phase"},
                    {114, "Period"},
                    {115, "Set Constant Force Report"},
                    {116, "Set Constant Force"},
                    {117, "Ramp Start"},
                    {118, "Ramp End"},
                    {119, "Effect Operation Report"},
                    {120, "Effect Operation"},
                    {121, "Op Effect Start"},
                    {122, "Op Effect Start Solo"},
                    {123, "Op Effect Stop"},
                    {124, "Loop Count"},
                    {125, "Gain Report"},
                    {126, "Gain"},
                    {127, "PID Pool Report"},
                    {128, "RAM Pool Size"},
                    {129, "ROM Pool Size"},
                    {130, "ROM Effect Block Count"},
                    {131, "Simultaneous Effects Max"},
                    {132, "Pool Alignment"},
                    {133, "PID Pool Move Report"},
                    {134, "Move Source"},
                    {135, "Move Destination"},
                    {136, "Move Length"},
                    {137, "PID Block Load Report"},
                    {139, "Block Load Status"},
                    {140, "Block Load Success"},
                    {141, "Block Load Full"},
                    {142, "Block Load Error"},
                    {143, "Block Handle"},
                    {144, "PID Block Free Report"},
                    {145, "Type Specific Block Handle"},
                    {146, "PID State Report"},
                    {148, "Effect Playing"},
                    {149, "PID Device Control Report"},
                    {150, "PID Device Control"},
                    {151, "DC Enable Actuators"},
                    {152, "DC Disable Actuators"},
                    {153, "DC Stoop All Effects"},
                    {154, "DC Device Reset"},
                    {155, "DC Device Pause"},
                    {156, "DC Device Continue"},
                    {159, "Device Paused"},
                    {160, "Actuators Enabled"},
                    {164, "Safety Switch"},
                    {165, "Actuator Override Switch"},
                    {166, "Actuator Power"},
                    {167, "Start Delay"},
                    {168, "Parameter Block Size"},
                    {169, "Device Managed Pool"},
                    {170, "Shared parameter blocks"},
                    {171, "Create New Effect Report"},
                    {172, "RAM Pool Available"}};

const char* const kGlobalLabels[] = {nullptr,
                                     "Logical Minimum......... ",
                                     "Logical Maximum......... ",
                                     "Physical Minimum........ ",
                                     "Physical Maximum........ ",
                                     "Unit Exponent........... ",
                                     "Unit.................... ",
                                     "Report Size............. ",
                                     "ReportID................ ",
                                     "Report Count............ ",
                                     "Push.................... ",
                                     "Pop..................... "};

const char* const kLocalLabels[] = {nullptr,
                                    "Usage Minimum........... ",
                                    "Usage Maximum........... ",
                                    "Designator Index........ ",
                                    "Designator Minumum...... ",
                                    "Designator Maximum...... ",
                                    nullptr,
                                    "String Index............ ",
                                    "String Minimum.......... ",
                                    "String Maximum.......... ",
                                    "Set Delimiter........... "};

enum ItemType { Main = 0, Global = 1, Local = 2, Reserved = 3 };

struct Item {
    int type = 0;
    int tag = 0;
    DescriptorBytes data;
    bool hasNumber = false;
    uint32_t raw = 0;
    int32_t signedValue = 0;
    size_t length = 0;
};

Item readItem(DescriptorBytes report, size_t offset)
{
    Item item;
    const uint8_t prefix = report.u8(offset);
    size_t dataSize = 0;
    size_t dataOffset = 0;
    item.type = (prefix >> 2) & 3;
    if (prefix >= 0xF0) {
        dataSize = report.u8(offset + 1);
        item.tag = report.u8(offset + 2);
        dataOffset = offset + 3;
    } else {
        static constexpr size_t kSizes[] = {0, 1, 2, 4};
        dataSize = kSizes[prefix & 3];
        item.tag = prefix >> 4;
        dataOffset = offset + 1;
    }
    item.length = dataOffset - offset + dataSize;
    item.data = report.sub(dataOffset, dataSize);
    const size_t size = item.data.size();
    item.hasNumber = size >= 1 && size <= 4 && dataSize <= 4;
    if (item.hasNumber) {
        item.raw = item.data.number(0, size);
        const int unusedBits = int(32 - 8 * size);
        item.signedValue = int32_t(item.raw << unusedBits) >> unusedBits;
        if (size == 3)
            item.raw = uint32_t(item.signedValue);
    }
    return item;
}

QString pageName(uint32_t page)
{
    if (const char* name = nameOf(kPages, page))
        return name;
    if (page >= 0xFF00 && page <= 0xFFFF)
        return text("Vendor defined %d", int(page - 0xFF00));
    return text("%d", int(page));
}

QString usageName(uint32_t page, uint32_t usage)
{
    const Names* names = page == 1 ? &kGenericDesktop : page == 15 ? &kPid : page == 133 ? &kBatterySystem : nullptr;
    if (!names)
        return text("%d (0x%x)", int(usage), usage);
    const char* name = nameOf(*names, usage);
    return "(" + (name ? QString(name) : text("%d (0x%x)", int(usage), usage)) + ")";
}

QString mainFlags(int tag, uint32_t value)
{
    QString flags = QString(value & 1 ? "Constant, " : "Data, ") + (value & 2 ? "Variable, " : "Array, ") +
                    (value & 4 ? "Relative" : "Absolute");
    const bool arrayInput = tag == 8 && !(value & 2);
    if (!arrayInput) {
        flags += QString(value & 8 ? ", Wrap, " : ", No Wrap, ") + (value & 16 ? "Nonlinear, " : "Linear, ") +
                 (value & 32 ? "No Preferred, " : "Preferred State, ") +
                 (value & 64 ? "Null State, " : "No Null Position, ");
        if (tag != 8)
            flags += value & 128 ? "Volatile, " : "Nonvolatile, ";
        flags += value & 256 ? "Buffered bytes" : "Bitfield";
    }
    return "(" + flags + ") ";
}

} // namespace

void DecodeHIDDescriptor::decodeHIDReport(DescriptorBytes report, BusProbeDevice& device, int depth)
{
    device.addProperty("Parsed Report Descriptor:", "", depth);
    int opened = 0;
    // A line goes no deeper than one below the last, so that a report that opens with a Collection loses no line.
    int lastDepth = depth;
    uint32_t page = 0;
    bool signedDisplay = false;
    const auto level = [&opened] { return 1 + std::min(opened, kMostLevels); };
    const auto indent = [](int levels) { return QString(2 * levels, ' '); };

    for (size_t offset = 0; offset < report.size() && !device.isFull();) {
        const Item item = readItem(report, offset);
        offset += item.length;

        QString name = indent(level());
        QString value;
        bool usualValue = true;
        int lineLevel = level();
        switch (item.type) {
        case Main:
            if (item.tag == 8 || item.tag == 9 || item.tag == 11) {
                name += item.tag == 8   ? "Input..................."
                        : item.tag == 9 ? "Output.................."
                                        : "Feature.................";
                value = mainFlags(item.tag, item.raw);
                usualValue = false;
            } else if (item.tag == 10) {
                static const char* const kinds[] = {"Physical", "Application", "Logical"};
                name = indent(level()) + "Collection (" + (item.raw < 3 ? kinds[item.raw] : "") + ")";
                value = " ";
                usualValue = false;
                ++opened;
                lineLevel = level();
            } else if (item.tag == 12) {
                if (opened > 0)
                    --opened;
                name = indent(level()) + "End Collection ";
                lineLevel = level() + 1;
            }
            break;
        case Global:
            if (item.tag == 0) {
                page = item.raw;
                signedDisplay = page != 7;
                name += "Usage Page ";
                value = "(" + pageName(page) + ") ";
                usualValue = false;
            } else if (item.tag <= 11) {
                if (item.tag == 8)
                    signedDisplay = false;
                name += kGlobalLabels[item.tag];
            }
            break;
        case Local:
            if (item.tag == 0) {
                name += "Usage " + usageName(page, item.raw);
                value = " ";
                usualValue = false;
            } else if (item.tag <= 10 && kLocalLabels[item.tag]) {
                name += kLocalLabels[item.tag];
            }
            break;
        default:
            name += "Reserved ";
            break;
        }
        if (usualValue) {
            if (item.hasNumber)
                value += signedDisplay ? text("(%d) ", item.signedValue) : text("(%u) ", item.raw);
            else
                for (size_t index = 0; index < item.data.size() && value.size() < kMostTextBytes; ++index)
                    value += text("%02X ", item.data.u8(index));
            value += ' ';
        }
        lastDepth = std::min(depth + lineLevel, lastDepth + 1);
        device.addProperty(name.left(kMostTextBytes), value.left(kMostTextBytes), lastDepth);
    }
}

} // namespace skrim
