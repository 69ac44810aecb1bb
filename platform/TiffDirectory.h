#pragma once

#include "platform/ByteReader.h"

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace skrim {

/// The first directory of a TIFF, or of a BigTIFF, whose numbers that place things are of eight bytes: the page that
/// the services read. Both services' decoders take either. Reads nothing beyond the end of the file. Pure; any thread.
class TiffDirectory {
public:
    struct Entry {
        quint64 tag = 0, type = 0, count = 0;
        qint64 at = 0;        ///< Where the entry begins.
        qint64 valuesAt = -1; ///< In the entry itself where they fit, else where it points.
    };

    /// Nothing for any other file, or one whose directory's count of entries lies beyond its end.
    static std::optional<TiffDirectory> firstOf(QByteArrayView bytes);

    bool isLittleEndian() const { return file_.littleEndian; }
    bool isBig() const { return big_; }
    /// As the directory counts them; fewer may lie within the file.
    quint64 entryCount() const { return entries_; }
    /// Nothing where it runs beyond the end of the file.
    std::optional<Entry> entry(quint64 index) const;
    /// The first entry of each tag, in the order of the directory, as the decoders take them: libtiff leaves any later
    /// entry of a tag out. Nothing where an entry runs beyond the end of the file, whose directory libtiff refuses.
    std::optional<std::vector<Entry>> firstEntries() const;

    /// Of 1, 2, 4 or 8 bytes, in the file's byte order.
    std::optional<quint64> number(qint64 at, int size) const { return file_.number(at, size); }
    bool has(qint64 at, qint64 size) const { return file_.has(at, size); }

    /// Of the count in an entry, and of the value that stands in it.
    int countBytes() const { return big_ ? 8 : 4; }
    int valueBytes() const { return big_ ? 8 : 4; }

    /// The bytes of an integer of that type, signed or not, as the decoders take any of them for a number; nought
    /// for any other type.
    static int integerBytes(quint64 type);

private:
    explicit TiffDirectory(QByteArrayView bytes) : file_{bytes} {}

    ByteReader file_;
    bool big_ = false;
    qint64 at_ = 0;
    quint64 entries_ = 0;
};

} // namespace skrim
