#include "platform/TiffOrientation.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <vector>

namespace skrim {
namespace {

struct Entry {
    quint16 tag, type;
    quint64 count, value;
};

/// A first directory of those entries alone, in either byte order, of a TIFF or a BigTIFF, right after the header.
QByteArray tiffWith(const std::vector<Entry>& entries, bool littleEndian, bool big)
{
    QByteArray bytes;
    const auto put = [&](quint64 value, int size) {
        for (int index = 0; index < size; ++index)
            bytes += char(value >> 8 * (littleEndian ? index : size - 1 - index) & 0xFF);
    };
    bytes += littleEndian ? "II" : "MM";
    put(big ? 43 : 42, 2);
    if (big) {
        put(8, 2);
        put(0, 2);
        put(16, 8);
        put(entries.size(), 8);
    } else {
        put(8, 4);
        put(entries.size(), 2);
    }
    const int valueBytes = big ? 8 : 4;
    for (const Entry& entry : entries) {
        put(entry.tag, 2);
        put(entry.type, 2);
        put(entry.count, big ? 8 : 4);
        // Left-justified in the field, as a value that fits stands in it.
        const int size = entry.type == 1 ? 1 : entry.type == 3 ? 2 : entry.type == 16 ? 8 : 4;
        put(entry.value, size);
        put(0, valueBytes - size);
    }
    put(0, valueBytes);
    return bytes;
}

// The orientation is read as libtiff reads it: one integer of any type, in the first entry of the tag; and once made
// upright, no entry names another, whatever the file's byte order or kind.
TEST(TiffOrientation, IsReadAsTheDecoderReadsItAndMadeUpright)
{
    constexpr quint16 kOrientation = 274, kWidth = 256, kByte = 1, kShort = 3, kLong = 4, kLong8 = 16;
    const struct {
        const char* name;
        std::vector<Entry> entries;
        bool littleEndian, big;
        int orientation;
    } cases[] = {
        {"a short", {{kWidth, kShort, 1, 70}, {kOrientation, kShort, 1, 6}}, true, false, 6},
        {"a short, big-endian", {{kOrientation, kShort, 1, 8}}, false, false, 8},
        {"a long", {{kOrientation, kLong, 1, 3}}, true, false, 3},
        {"a byte", {{kOrientation, kByte, 1, 5}}, false, false, 5},
        {"two entries", {{kOrientation, kShort, 1, 7}, {kOrientation, kShort, 1, 2}}, true, false, 7},
        {"two values", {{kOrientation, kShort, 2, 6}}, true, false, 1},
        {"a value beyond the eight", {{kOrientation, kShort, 1, 9}}, true, false, 1},
        {"nought", {{kOrientation, kShort, 1, 0}}, true, false, 1},
        {"none", {{kWidth, kShort, 1, 70}}, true, false, 1},
        {"a short in a BigTIFF", {{kWidth, kShort, 1, 70}, {kOrientation, kShort, 1, 5}}, true, true, 5},
        {"eight bytes in a BigTIFF, big-endian", {{kOrientation, kLong8, 1, 4}}, false, true, 4},
    };
    for (const auto& [name, entries, littleEndian, big, orientation] : cases) {
        const QByteArray tiff = tiffWith(entries, littleEndian, big);
        EXPECT_EQ(tiffOrientationOf(tiff), orientation) << name;
        const QByteArray upright = withTiffOrientationUpright(tiff);
        ASSERT_EQ(upright.size(), tiff.size()) << name;
        EXPECT_EQ(tiffOrientationOf(upright), 1) << name;
        // A short of 1 in each entry of the tag, the others as they were.
        std::vector<Entry> expected = entries;
        for (Entry& entry : expected) {
            if (entry.tag == kOrientation)
                entry = {kOrientation, kShort, 1, 1};
        }
        EXPECT_EQ(upright, tiffWith(expected, littleEndian, big)) << name;
    }
    // A page that names itself upright, as most do, is handed back uncopied.
    const QByteArray upright = tiffWith({{kWidth, kShort, 1, 70}, {kOrientation, kShort, 1, 1}}, true, false);
    EXPECT_TRUE(withTiffOrientationUpright(upright).isSharedWith(upright));
    // A file whose directory lies beyond its end, and any other file, are left as they are.
    for (const QByteArray& other :
         {tiffWith({{kOrientation, kShort, 1, 6}}, true, false).first(10), QByteArray("GIF89a\x10\0\x10\0")}) {
        EXPECT_EQ(tiffOrientationOf(other), 1);
        EXPECT_EQ(withTiffOrientationUpright(other), other);
    }
    EXPECT_TRUE(turnForTiffOrientation(0).isNone());
    EXPECT_TRUE(turnForTiffOrientation(9).isNone());
}

} // namespace
} // namespace skrim
