#include "platform/TiffDirectory.h"

namespace skrim {

std::optional<TiffDirectory> TiffDirectory::firstOf(QByteArrayView bytes)
{
    constexpr quint64 kClassic = 42, kBig = 43;
    TiffDirectory directory(bytes);
    directory.file_.littleEndian = bytes.startsWith("II");
    if (!directory.file_.littleEndian && !bytes.startsWith("MM"))
        return std::nullopt;
    const std::optional<quint64> version = directory.number(2, 2);
    directory.big_ = version == kBig;
    if (version != kClassic && !directory.big_)
        return std::nullopt;
    const std::optional<quint64> at = directory.big_ ? directory.number(8, 8) : directory.number(4, 4);
    if (!at || *at > quint64(bytes.size()))
        return std::nullopt;
    directory.at_ = qint64(*at);
    const std::optional<quint64> entries = directory.number(directory.at_, directory.big_ ? 8 : 2);
    if (!entries)
        return std::nullopt;
    directory.entries_ = *entries;
    return directory;
}

std::optional<TiffDirectory::Entry> TiffDirectory::entry(quint64 index) const
{
    const qint64 entryBytes = big_ ? 20 : 12;
    if (index >= entries_ || index > quint64(file_.bytes.size() / entryBytes))
        return std::nullopt;
    Entry entry;
    entry.at = at_ + (big_ ? 8 : 2) + qint64(index) * entryBytes;
    const std::optional<quint64> tag = number(entry.at, 2), type = number(entry.at + 2, 2),
                                 count = number(entry.at + 4, countBytes());
    const qint64 valueAt = entry.at + 4 + countBytes();
    const std::optional<quint64> pointer = number(valueAt, valueBytes());
    if (!tag || !type || !count || !pointer)
        return std::nullopt;
    entry.tag = *tag;
    entry.type = *type;
    entry.count = *count;
    const int size = integerBytes(entry.type);
    const bool fits = size > 0 && entry.count <= quint64(valueBytes() / size);
    entry.valuesAt = fits ? valueAt : *pointer > quint64(file_.bytes.size()) ? -1 : qint64(*pointer);
    return entry;
}

std::optional<std::vector<TiffDirectory::Entry>> TiffDirectory::firstEntries() const
{
    constexpr size_t kTags = 1 << 16;
    std::vector<bool> seen(kTags);
    std::vector<Entry> firsts;
    for (quint64 index = 0; index < entries_; ++index) {
        const std::optional<Entry> read = entry(index);
        if (!read)
            return std::nullopt;
        if (!seen[size_t(read->tag)]) {
            seen[size_t(read->tag)] = true;
            firsts.push_back(*read);
        }
    }
    return firsts;
}

int TiffDirectory::integerBytes(quint64 type)
{
    constexpr quint64 kByte = 1, kShort = 3, kLong = 4, kSignedByte = 6, kSignedShort = 8, kSignedLong = 9, kLong8 = 16,
                      kSignedLong8 = 17;
    switch (type) {
    case kByte:
    case kSignedByte:
        return 1;
    case kShort:
    case kSignedShort:
        return 2;
    case kLong:
    case kSignedLong:
        return 4;
    case kLong8:
    case kSignedLong8:
        return 8;
    default:
        return 0;
    }
}

} // namespace skrim
