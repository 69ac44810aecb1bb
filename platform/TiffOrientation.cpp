#include "platform/TiffOrientation.h"

#include "platform/TiffDirectory.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace skrim {
namespace {

constexpr quint64 kOrientationTag = 274;

/// The entries that name an orientation, in the order of the directory, up to its end or the file's.
std::vector<TiffDirectory::Entry> orientationEntriesOf(const TiffDirectory& directory)
{
    std::vector<TiffDirectory::Entry> found;
    for (quint64 index = 0; index < directory.entryCount(); ++index) {
        const std::optional<TiffDirectory::Entry> entry = directory.entry(index);
        if (!entry)
            break;
        if (entry->tag == kOrientationTag)
            found.push_back(*entry);
    }
    return found;
}

} // namespace

int tiffOrientationOf(QByteArrayView bytes)
{
    const std::optional<TiffDirectory> directory = TiffDirectory::firstOf(bytes);
    if (!directory)
        return 1;
    const std::vector<TiffDirectory::Entry> entries = orientationEntriesOf(*directory);
    // libtiff takes the first entry of a tag and leaves any other out, and a count other than one out too.
    if (entries.empty() || entries.front().count != 1)
        return 1;
    const int size = TiffDirectory::integerBytes(entries.front().type);
    const quint64 orientation = size == 0 ? 0 : directory->number(entries.front().valuesAt, size).value_or(0);
    return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
}

PageTurn turnForTiffOrientation(int orientation)
{
    // Row and column 0 of the stored picture are, as seen: top and left (1), top and right (2), bottom and right (3),
    // bottom and left (4); then the same with rows and columns swapped, left and top (5) and so on.
    static constexpr std::array<PageTurn, 8> kTurns{{{false, false, 0},
                                                     {false, true, 0},
                                                     {true, true, 0},
                                                     {true, false, 0},
                                                     {true, false, 1},
                                                     {false, false, 1},
                                                     {false, true, 1},
                                                     {false, false, 3}}};
    return orientation >= 1 && orientation <= int(kTurns.size()) ? kTurns[size_t(orientation - 1)] : PageTurn{};
}

QByteArray withTiffOrientationUpright(QByteArray bytes)
{
    const std::optional<TiffDirectory> directory = TiffDirectory::firstOf(bytes);
    if (!directory)
        return bytes;
    const std::vector<TiffDirectory::Entry> entries = orientationEntriesOf(*directory);
    constexpr quint64 kShort = 3;
    const auto isUpright = [&](const TiffDirectory::Entry& entry) {
        return entry.type == kShort && entry.count == 1 && directory->number(entry.valuesAt, 2) == 1u;
    };
    // Most pages name themselves upright, and a page of 24 million colour pixels as they stand is 72 MB to copy.
    if (std::ranges::all_of(entries, isUpright))
        return bytes;
    // Each entry becomes one short of 1, whatever it held, so that no reader finds another orientation in it.
    char* const data = bytes.data();
    const auto put = [&](qint64 at, quint64 value, int size) {
        for (int index = 0; index < size; ++index) {
            const int shift = 8 * (directory->isLittleEndian() ? index : size - 1 - index);
            data[at + index] = char(value >> shift & 0xFF);
        }
    };
    for (const TiffDirectory::Entry& entry : entries) {
        put(entry.at + 2, kShort, 2);
        put(entry.at + 4, 1, directory->countBytes());
        const qint64 value = entry.at + 4 + directory->countBytes();
        put(value, 0, directory->valueBytes());
        put(value, 1, 2);
    }
    return bytes;
}

} // namespace skrim
