#include "app/Common/Imaging/JpegHeader.h"

#include "platform/ExifNumbers.h"
#include "platform/JpegDensity.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QtEndian>
#include <libexif/exif-data.h>

#include <memory>
#include <optional>
#include <vector>

namespace skrim {
namespace {

enum Marker : uchar { Jfif = 0xE0, Exif = 0xE1, Profile = 0xE2, StartOfScan = 0xDA, Hierarchical = 0xDE };

constexpr QByteArrayView kStartOfImage("\xFF\xD8", 2);
constexpr QByteArrayView kJfifTag("JFIF\0", 5);
constexpr QByteArrayView kExifTag("Exif\0\0", 6);
constexpr QByteArrayView kProfileTag("ICC_PROFILE\0", 12);
constexpr QByteArrayView kAsciiCharacterSet("ASCII\0\0\0", 8);
constexpr qsizetype kMaxSegmentBytes = 0xFFFF - 2;
/// Far more than cameras put between segments. A file that goes on so long without one, such as one that is still
/// being written, has no picture to be found, and would be looked through a byte at a time.
constexpr qint64 kMaxPaddingBytes = 1 << 20;
constexpr qsizetype kIccColourSpaceOffset = 16;
constexpr qsizetype kIccSignatureOffset = 36;
constexpr qsizetype kIccHeaderBytes = 128;

int wordAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

QByteArray wordBytes(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value);
}

QByteArray segment(Marker marker, const QByteArray& body)
{
    return QByteArray(1, char(0xFF)) + char(marker) + wordBytes(int(body.size()) + 2) + body;
}

bool isStartOfFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

void takeDpi(std::optional<QSize> dpi, JpegHeader& header)
{
    if (dpi)
        header.metadata.dpi = *dpi;
}

void takeExif(JpegHeader& header)
{
    const ExifOwner data = loadMainExif(header.metadata.exif);
    takeDpi(exifDotsPerInch(header.metadata.exif), header);
    if (const double orientation = exifNumber(*data, EXIF_TAG_ORIENTATION); orientation >= 1 && orientation <= 8)
        header.orientation = int(orientation);

    const ExifEntry* comment = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_USER_COMMENT);
    if (!comment || !comment->data)
        return;
    QByteArray text(reinterpret_cast<const char*>(comment->data), comment->size);
    if (text.startsWith(kAsciiCharacterSet) || text.startsWith(QByteArray(kAsciiCharacterSet.size(), '\0')))
        text.remove(0, kAsciiCharacterSet.size());
    header.metadata.userComment = QString::fromUtf8(text.constData()); // Up to a closing NUL.
}

std::optional<JpegHeader> readHeader(QIODevice& input)
{
    if ((!input.isOpen() && !input.open(QIODevice::ReadOnly)) || input.read(2) != kStartOfImage)
        return std::nullopt;

    JpegHeader header;
    qint64 paddingBytes = 0;
    for (char byte = 0, previous = 0;
         paddingBytes < kMaxPaddingBytes && input.pos() < kMaxReadBytes && input.getChar(&byte);) {
        const int marker = uchar(byte);
        // Cameras pad between segments, with any bytes.
        if (uchar(std::exchange(previous, byte)) != 0xFF || marker == 0xFF || marker == 0) {
            ++paddingBytes;
            continue;
        }
        const QByteArray length = input.read(2);
        if (marker == StartOfScan) {
            const QByteArray scanComponents = input.read(1);
            header.hasMultipleScans |= scanComponents.size() == 1 && uchar(scanComponents[0]) < header.componentCount;
            header.scanOffsetBytes = input.pos();
            break;
        }
        if (length.size() < 2 || wordAt(length, 0) < 2)
            break;
        const QByteArray body = input.read(wordAt(length, 0) - 2);

        if (isStartOfFrame(marker) && body.size() >= 6) {
            header.bitsPerSample = uchar(body[0]);
            header.size = {wordAt(body, 3), wordAt(body, 1)};
            header.componentCount = uchar(body[5]);
            header.frameMarker = marker;
            header.hasMultipleScans = isProgressive(marker);
        } else if (marker == Hierarchical) {
            header.isHierarchical = true;
        } else if (marker == Jfif && body.startsWith(kJfifTag) && body.size() >= 12 && body[7] != 0) {
            takeDpi(dotsPerInch(wordAt(body, 8), wordAt(body, 10), body[7] == 2), header);
        } else if (marker == Exif && body.startsWith(kExifTag)) {
            header.metadata.exif = body;
        } else if (marker == Profile && body.startsWith(kProfileTag)) {
            header.metadata.profileSegments += segment(Profile, body);
        }
    }
    if (header.size.isEmpty())
        return std::nullopt;
    takeExif(header);
    if (const QByteArray profile = iccProfileOf(header.metadata); !profile.isEmpty())
        header.profileName = QColorSpace::fromIccProfile(profile).description();
    return header;
}

void removeEntry(ExifContent* directory, ExifTag tag)
{
    if (ExifEntry* entry = exif_content_get_entry(directory, tag))
        exif_content_remove_entry(directory, entry);
}

void setEntry(ExifContent* directory, ExifTag tag, ExifFormat format, const QByteArray& value)
{
    removeEntry(directory, tag);
    ExifEntry* entry = exif_entry_new();
    entry->tag = tag;
    entry->format = format;
    entry->size = uint(value.size());
    entry->components = entry->size / exif_format_get_size(format);
    entry->data = static_cast<uchar*>(std::malloc(entry->size)); // libexif frees it.
    std::memcpy(entry->data, value.constData(), entry->size);
    exif_content_add_entry(directory, entry);
    exif_entry_unref(entry);
}

void setResolution(ExifData& data, QSize dpi)
{
    const ExifByteOrder order = exif_data_get_byte_order(&data);
    QByteArray value(8, '\0');
    for (const auto& [tag, density] :
         {std::pair{EXIF_TAG_X_RESOLUTION, dpi.width()}, {EXIF_TAG_Y_RESOLUTION, dpi.height()}}) {
        exif_set_rational(reinterpret_cast<uchar*>(value.data()), order, {ExifLong(density), 1});
        setEntry(data.ifd[EXIF_IFD_0], tag, EXIF_FORMAT_RATIONAL, value);
    }
    constexpr ExifShort kInches = 2;
    exif_set_short(reinterpret_cast<uchar*>(value.data()), order, kInches);
    setEntry(data.ifd[EXIF_IFD_0], EXIF_TAG_RESOLUTION_UNIT, EXIF_FORMAT_SHORT, value.left(2));
}

/// The old thumbnail and pixel size would describe the picture before its edit.
void removeOutdatedEntries(ExifData& data)
{
    removeEntry(data.ifd[EXIF_IFD_EXIF], EXIF_TAG_PIXEL_X_DIMENSION);
    removeEntry(data.ifd[EXIF_IFD_EXIF], EXIF_TAG_PIXEL_Y_DIMENSION);
    for (ExifContent* thumbnail = data.ifd[EXIF_IFD_1]; thumbnail->count > 0;)
        exif_content_remove_entry(thumbnail, thumbnail->entries[0]);
    std::free(std::exchange(data.data, nullptr));
    data.size = 0;
}

QByteArray exifBody(const QByteArray& oldBody, const QString& userComment, QSize dpi)
{
    const ExifOwner data = loadExif(oldBody);
    removeOutdatedEntries(*data);
    setResolution(*data, dpi);
    if (!userComment.isEmpty()) {
        setEntry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED,
                 kAsciiCharacterSet.toByteArray() + userComment.toUtf8());
    }
    uchar* bytes = nullptr;
    uint size = 0;
    exif_data_save_data(data.get(), &bytes, &size);
    const std::unique_ptr<uchar, decltype(&std::free)> owner(bytes, std::free);
    return {reinterpret_cast<const char*>(bytes), size};
}

} // namespace

std::optional<JpegHeader> readJpegHeader(const QString& path)
{
    Status opened;
    const UniqueFd descriptor = openRegularFile(path, opened);
    QFile file;
    if (!descriptor || !file.open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    return readHeader(file);
}

std::optional<JpegHeader> parseJpegHeader(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    return readHeader(buffer);
}

QByteArray iccProfileOf(const JpegMetadata& metadata)
{
    constexpr qsizetype kHeadBytes = 4 + kProfileTag.size() + 2; // Marker, length, tag, and "part n of m".
    const QByteArrayView segments(metadata.profileSegments);
    // As a reader takes them: in the order of their numbers, and none at all where one is missing or doubled, or the
    // segments do not agree on how many they are.
    std::vector<std::optional<QByteArrayView>> pieces;
    for (qsizetype start = 0; start + kHeadBytes <= segments.size();) {
        const qsizetype length =
            std::min<qsizetype>(2 + wordAt(metadata.profileSegments, start + 2), segments.size() - start);
        const int number = uchar(segments[start + kHeadBytes - 2]);
        const qsizetype count = uchar(segments[start + kHeadBytes - 1]);
        if (start == 0)
            pieces.resize(count);
        if (count != qsizetype(pieces.size()) || number < 1 || number > count || pieces[number - 1])
            return {};
        pieces[number - 1] = segments.sliced(start + kHeadBytes, std::max(length - kHeadBytes, qsizetype(0)));
        start += length;
    }
    QByteArray profile;
    for (const std::optional<QByteArrayView>& piece : pieces) {
        if (!piece)
            return {};
        profile += *piece;
    }
    return profile;
}

QByteArray iccProfileFor(const JpegMetadata& metadata, bool forGrey)
{
    const QByteArray profile = iccProfileOf(metadata);
    // A profile of which some segments are missing, whose readers would fail to apply it or refuse the file, is one
    // that the profile's own header says is longer.
    if (profile.size() < kIccHeaderBytes || profile.mid(kIccSignatureOffset, 4) != "acsp" ||
        qFromBigEndian<quint32>(profile.constData()) > quint32(profile.size()))
        return {};
    return profile.mid(kIccColourSpaceOffset, 4) == (forGrey ? "GRAY" : "RGB ") ? profile : QByteArray();
}

QByteArray withJpegMetadata(const QByteArray& jpeg, const JpegMetadata& metadata)
{
    const QSize dpi = metadata.dpi.isEmpty() ? JpegMetadata().dpi : metadata.dpi.boundedTo({0xFFFF, 0xFFFF});
    constexpr QByteArrayView kVersionAndInches("\x01\x01\x01", 3);
    QByteArray result;
    // Room for the page's own segments too, so that appending its scans does not copy them again.
    constexpr qsizetype kHeaderRoom = 4096;
    result.reserve(jpeg.size() + metadata.profileSegments.size() + metadata.exif.size() +
                   2 * metadata.userComment.size() + kHeaderRoom);
    result += kStartOfImage;
    result += segment(Jfif, kJfifTag.toByteArray().append(kVersionAndInches) + wordBytes(dpi.width()) +
                                wordBytes(dpi.height()) + wordBytes(0));

    if (!metadata.exif.isEmpty() || !metadata.userComment.isEmpty()) {
        QByteArray exif = exifBody(metadata.exif, metadata.userComment, dpi);
        // When both do not fit, the page's identity matters more than a camera's notes.
        if (exif.size() > kMaxSegmentBytes)
            exif = exifBody({}, metadata.userComment.left(kMaxSegmentBytes / 8), dpi);
        result += segment(Exif, exif);
    }
    result += metadata.profileSegments;

    const bool hasJfif = jpeg.size() > 6 && uchar(jpeg[3]) == Jfif;
    const qsizetype rest = kStartOfImage.size() + (hasJfif ? 2 + wordAt(jpeg, 4) : 0);
    return result.append(QByteArrayView(jpeg).sliced(std::min(rest, jpeg.size())));
}

QByteArray withUserComment(const QByteArray& jpeg, const QString& userComment)
{
    std::optional<JpegHeader> header = parseJpegHeader(jpeg);
    if (!header)
        return {};
    // The segments in front that the metadata stands for go; any other stays, in its order.
    QByteArray rest = kStartOfImage.toByteArray();
    qsizetype offset = kStartOfImage.size();
    while (offset + 4 <= jpeg.size() && uchar(jpeg[offset]) == 0xFF) {
        const int marker = uchar(jpeg[offset + 1]);
        const qsizetype length = 2 + wordAt(jpeg, offset + 2);
        if (marker < 0xE0 || marker > 0xEF || length < 4 || offset + length > jpeg.size())
            break;
        const QByteArrayView body = QByteArrayView(jpeg).sliced(offset + 4, length - 4);
        const bool isMetadata = (marker == Jfif && body.startsWith(kJfifTag)) ||
                                (marker == Exif && body.startsWith(kExifTag)) ||
                                (marker == Profile && body.startsWith(kProfileTag));
        if (!isMetadata)
            rest += QByteArrayView(jpeg).sliced(offset, length);
        offset += length;
    }
    rest += QByteArrayView(jpeg).sliced(offset);
    header->metadata.userComment = userComment;
    return withJpegMetadata(rest, header->metadata);
}

} // namespace skrim
