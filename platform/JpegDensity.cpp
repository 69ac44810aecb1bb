#include "platform/JpegDensity.h"

#include "platform/ExifNumbers.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace skrim {

namespace {

constexpr qsizetype kTiffAt = 6, kEntryBytes = 12;

/// The numbers of an EXIF body's TIFF structure, in its byte order, at offsets from the body's start.
struct ExifBytes {
    explicit ExifBytes(const QByteArray& body) : body(body), littleEndian(body.sliced(kTiffAt).startsWith("II")) {}

    bool has(qint64 at, qint64 size) const { return at >= 0 && at + size <= body.size(); }
    quint32 number(qint64 at, int size) const
    {
        const char* data = body.constData() + at;
        if (size == 2)
            return littleEndian ? qFromLittleEndian<quint16>(data) : qFromBigEndian<quint16>(data);
        return littleEndian ? qFromLittleEndian<quint32>(data) : qFromBigEndian<quint32>(data);
    }

    const QByteArray& body; ///< Of at least the header's 8 bytes after "Exif\0\0"; edited on by its owner.
    const bool littleEndian;
};

/// The body with the links at these places pointed to an empty directory added at its end, and the next directory
/// after the main one at that place made none. A link beyond the end would do as well in the main directory, but in
/// any other the library gives up the entries after it.
QByteArray withLinksCut(QByteArray body, bool littleEndian, const std::vector<qint64>& links,
                        const std::vector<qint64>& nexts)
{
    const auto put = [&](qint64 at, quint32 value) {
        if (littleEndian)
            qToLittleEndian(value, body.data() + at);
        else
            qToBigEndian(value, body.data() + at);
    };
    for (const qint64 at : nexts)
        put(at, 0);
    if (links.empty())
        return body;
    const quint32 emptyAt = quint32(body.size() - kTiffAt);
    body.append(QByteArray(2 + 4, '\0')); // No entries, and no next directory.
    for (const qint64 at : links)
        put(at, emptyAt);
    return body;
}

} // namespace

QByteArray withEachDirectoryOnce(QByteArray body)
{
    constexpr std::array<std::pair<quint16, ExifIfd>, 3> kFollowed{
        {{0x8769, EXIF_IFD_EXIF}, {0x8825, EXIF_IFD_GPS}, {0xA005, EXIF_IFD_INTEROPERABILITY}}};
    if (body.size() < kTiffAt + 8)
        return body;
    const ExifBytes bytes(body);
    struct Link {
        qint64 at = -1; ///< Where the link itself lies; -1 for the main directory's, in the header.
        qint64 target = 0;
        bool isNext = false;       ///< The main directory's link to the next, which names none with nought.
        ExifIfd into = EXIF_IFD_0; ///< The directory of the data that the entries go to.
    };
    std::map<qint64, qint64> read; // The end of each directory read, by its start.
    std::vector<qint64> cut, cutNext;
    const auto overlapsOneRead = [&](qint64 start, qint64 end) {
        const auto after = read.lower_bound(start);
        return (after != read.end() && after->first < end) ||
               (after != read.begin() && std::prev(after)->second > start);
    };
    // In the library's order: entry after entry, each linked directory whole, and the main one's next after them all.
    std::vector<Link> pending{{-1, kTiffAt + qint64(bytes.number(kTiffAt + 4, 4))}};
    while (!pending.empty()) {
        const Link link = pending.back();
        pending.pop_back();
        if (!bytes.has(link.target, 2))
            continue; // The library reads nothing there.
        const qint64 entries =
            std::min<qint64>(bytes.number(link.target, 2), (body.size() - link.target - 2) / kEntryBytes);
        const qint64 nextAt = link.target + 2 + entries * kEntryBytes;
        // The library reads the link to a next directory of the main one alone, and some writers leave it out of the
        // others, with the directory that one links to right after their entries.
        const qint64 end = std::min(nextAt + (link.at < 0 ? 4 : 0), qint64(body.size()));
        if (overlapsOneRead(link.target, end)) {
            (link.isNext ? cutNext : cut).push_back(link.at);
            continue;
        }
        read.emplace(link.target, end);
        if (link.at < 0 && bytes.has(nextAt, 4) && bytes.number(nextAt, 4) != 0)
            pending.push_back({nextAt, kTiffAt + qint64(bytes.number(nextAt, 4)), true, EXIF_IFD_1});
        for (qint64 at = nextAt - kEntryBytes; at > link.target; at -= kEntryBytes) {
            const auto followed =
                std::ranges::find(kFollowed, quint16(bytes.number(at, 2)), &std::pair<quint16, ExifIfd>::first);
            // The library steps over a link to a directory of the kind that it is reading, which reads nothing.
            if (followed != kFollowed.end() && followed->second != link.into)
                pending.push_back({at + 8, kTiffAt + qint64(bytes.number(at + 8, 4)), false, followed->second});
        }
    }
    return withLinksCut(std::move(body), bytes.littleEndian, cut, cutNext);
}

ExifOwner loadExif(const QByteArray& body)
{
    ExifOwner data(exif_data_new(), exif_data_unref);
    // Left on, these would add and drop entries.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    if (!body.isEmpty()) {
        const QByteArray once = withEachDirectoryOnce(body);
        exif_data_load_data(data.get(), reinterpret_cast<const uchar*>(once.constData()), uint(once.size()));
    }
    return data;
}

double exifNumber(ExifData& data, ExifTag tag)
{
    const ExifEntry* entry = exif_content_get_entry(data.ifd[EXIF_IFD_0], tag);
    const ExifByteOrder order = exif_data_get_byte_order(&data);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->size >= 2)
        return exif_get_short(entry->data, order);
    if (!entry || entry->format != EXIF_FORMAT_RATIONAL || entry->size < 8)
        return 0;
    const ExifRational fraction = exif_get_rational(entry->data, order);
    return fraction.denominator ? double(fraction.numerator) / fraction.denominator : 0;
}

std::optional<QSize> dotsPerInch(double x, double y, bool perCentimetre)
{
    constexpr double kCentimetresPerInch = 2.54;
    const auto dpi = [&](double density) {
        return int(std::lround(std::min(density * (perCentimetre ? kCentimetresPerInch : 1), double(0xFFFF))));
    };
    if (!(dpi(x) > 0 && dpi(y) > 0))
        return std::nullopt;
    return QSize(dpi(x), dpi(y));
}

namespace {

/// The EXIF body with its main directory and the EXIF directory that it links to alone, where the readers of pages
/// look: the library follows every link to another directory, also to one that it is reading, up to a bound of its own
/// on the work, so that a body of 60 KB whose entries were links to itself took it 2.9 s. The other links are pointed
/// beyond the end, which it steps over, and neither directory has a next one; their entries are read as they stand.
QByteArray withMainDirectoriesOnly(QByteArray body)
{
    constexpr quint16 kExifLink = 0x8769;
    constexpr std::array<quint16, 4> kLinks{kExifLink, 0x8825, 0xA005, 0x014A}; // EXIF, GPS, interoperability, subIFDs
    if (body.size() < kTiffAt + 8)
        return body;
    const ExifBytes bytes(body);
    const auto has = [&](qint64 at, qint64 size) { return bytes.has(at, size); };
    const auto number = [&](qint64 at, int size) { return bytes.number(at, size); };
    struct Directory {
        qint64 start = 0, end = 0;
        qint64 exifLinkAt = 0; ///< Where its first link to an EXIF directory lies; 0 for none.
        QByteArray exifLink;
    };
    const auto cutLinks = [&](qint64 start) -> std::optional<Directory> {
        if (!has(start, 2))
            return std::nullopt;
        const qint64 entries = number(start, 2);
        Directory directory{start, start + 2 + entries * kEntryBytes + 4};
        for (qint64 entry = 0; entry < entries && has(start + 2 + entry * kEntryBytes, kEntryBytes); ++entry) {
            const qint64 at = start + 2 + entry * kEntryBytes;
            const quint16 tag = quint16(number(at, 2));
            if (std::ranges::find(kLinks, tag) == kLinks.end())
                continue;
            if (tag == kExifLink && directory.exifLinkAt == 0)
                directory = {directory.start, directory.end, at + 8, body.sliced(at + 8, 4)};
            body.replace(at + 8, 4, QByteArray(4, '\xFF'));
        }
        if (has(directory.end - 4, 4))
            body.replace(directory.end - 4, 4, QByteArray(4, '\0'));
        return directory;
    };
    const std::optional<Directory> main = cutLinks(kTiffAt + qint64(number(kTiffAt + 4, 4)));
    if (!main || main->exifLinkAt == 0)
        return body;
    const qint64 exifAt = kTiffAt + qint64(bytes.littleEndian ? qFromLittleEndian<quint32>(main->exifLink.constData())
                                                              : qFromBigEndian<quint32>(main->exifLink.constData()));
    // One that overlaps the main directory would have its links, or the main one's, given back.
    const std::optional<Directory> exif = cutLinks(exifAt);
    if (exif && (exif->end <= main->start || exif->start >= main->end))
        body.replace(main->exifLinkAt, 4, main->exifLink);
    return body;
}

} // namespace

ExifOwner loadMainExif(const QByteArray& body)
{
    return loadExif(withMainDirectoriesOnly(body));
}

std::optional<QSize> exifDotsPerInch(const QByteArray& exifBody)
{
    if (exifBody.isEmpty())
        return std::nullopt;
    const ExifOwner data = loadMainExif(exifBody);
    return dotsPerInch(exifNumber(*data, EXIF_TAG_X_RESOLUTION), exifNumber(*data, EXIF_TAG_Y_RESOLUTION),
                       exifNumber(*data, EXIF_TAG_RESOLUTION_UNIT) == 3);
}

std::optional<QSize> jpegDotsPerInch(QByteArrayView file)
{
    constexpr int kApp0 = 0xE0, kApp1 = 0xE1, kStartOfScan = 0xDA;
    const auto byteAt = [&](qsizetype at) { return at < file.size() ? int(uchar(file[at])) : -1; };
    std::optional<QSize> jfif;
    // The last EXIF body counts, as it does for the application's reader, which reads it alone.
    QByteArrayView exifBody;
    for (qsizetype at = 2; at + 4 <= file.size();) {
        // Cameras pad between segments, with any bytes.
        if (byteAt(at) != 0xFF || byteAt(at + 1) == 0xFF || byteAt(at + 1) == 0) {
            ++at;
            continue;
        }
        const int marker = byteAt(at + 1);
        const qsizetype length = qFromBigEndian<quint16>(file.data() + at + 2);
        if (marker == kStartOfScan || length < 2 || at + 2 + length > file.size())
            break;
        const QByteArrayView body = file.sliced(at + 4, length - 2);
        if (marker == kApp0 && body.startsWith(QByteArrayView("JFIF\0", 5)) && body.size() >= 12 && body[7] != 0) {
            const auto wordAt = [&](qsizetype offset) { return qFromBigEndian<quint16>(body.data() + offset); };
            jfif = dotsPerInch(wordAt(8), wordAt(10), body[7] == 2);
        } else if (marker == kApp1 && body.startsWith(QByteArrayView("Exif\0\0", 6))) {
            exifBody = body;
        }
        at += 2 + length;
    }
    const std::optional<QSize> exif = exifDotsPerInch(exifBody.toByteArray());
    return exif ? exif : jfif;
}

} // namespace skrim
